// The Qt implementations of the desktop seams, wired by main.
#pragma once

#include "seams.h"
#include "soundplayer.h"

#include <functional>
#include <memory>
#include <QPointer>

class QScreen;
class QTextBrowser;

// Show parents the box to the owner if visible, else to the active window; with neither visible it
// stays on the hidden owner and is moved to the screen's centre once laid out.
class QtMessageBoxes final : public MessageBoxes {
public:
    void show(QWidget *owner, const QString &text, const QString &title, MessageIcon icon) override;
    SaveChoice askToSave(QWidget *owner, const QString &text, const QString &title) override;
};

// Keeps at most one help viewer at a time; the destructor deletes one still open.
class QtDesktop final : public Desktop {
public:
    ~QtDesktop() override;
    void openWebPage(const QString &address) override;
    void showHelp(const QString &path, QWidget *owner, const QString &section) override;

private:
    static QTextBrowser *newHelpViewer(const QScreen *screen);

    // Becomes null by itself when the viewer, deleted on close, is gone; showHelp also drops one
    // that is merely hidden.
    QPointer<QTextBrowser> m_help;
    // The file the viewer shows; asking for another path reloads the same window instead of
    // opening a second.
    QString m_helpPath;
};

class QtFileChooser final : public FileChooser {
public:
    std::optional<QString> saveFile(QWidget *owner, const QString &title, const QString &suggestedName,
                                    const QString &filter) override;
    std::optional<QString> openFile(QWidget *owner, const QString &title, const QString &filter) override;
};

class QtColorChooser final : public ColorChooser {
public:
    qint32 choose(QWidget *owner, qint32 initial) override;
};
