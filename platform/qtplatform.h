// The Qt implementations of the desktop seams, wired by main.
#pragma once

#include "seams.h"

#include <QPointer>
#include <functional>
#include <memory>

class QSoundEffect;
class QTextBrowser;

class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget *owner, const QString &text, const QString &title, MessageIcon icon) override;
};

class QtSoundPlayer final : public SoundPlayer {
public:
    // The alert is the desktop's own unless a test listens for it.
    explicit QtSoundPlayer(std::function<void()> alert = {});
    ~QtSoundPlayer() override;
    void play(const QString &path) override;

private:
    std::function<void()> m_alert;
    std::unique_ptr<QSoundEffect> m_current;
};

class QtDesktop final : public Desktop {
public:
    ~QtDesktop() override;
    void openWebPage(const QString &address) override;
    void showHelp(const QString &path, QWidget *owner) override;

private:
    QPointer<QTextBrowser> m_help;
    QString m_helpPath;
};

class QtColorChooser final : public ColorChooser {
public:
    qint32 choose(QWidget *owner, qint32 initial) override;
};
