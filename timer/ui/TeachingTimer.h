// The timer window: very large minutes and seconds for the classroom, the
// entry with its unit, Set, Start, Clear and Stop, and a toolbar. It hosts
// the countdown engine, provides what the engine needs of a window, and
// saves the timer settings whenever it closes. F11 or a double-click on
// the digits shows the countdown alone, full screen (projector mode).
#pragma once

#include "countdown.h"
#include "windowregistry.h"

#include <QColor>
#include <QWidget>

struct AppContext;
class ProjectorView;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;

class TeachingTimer : public QWidget, private CountdownSurroundings {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Timer;
    explicit TeachingTimer(AppContext &ctx);
    ~TeachingTimer() override;

    void Form_Load();
    // The window and its two unit options.
    void SetBackColor(qint32 color);
    Countdown &countdown() { return m_countdown; }

    // Projector mode: the countdown alone, full screen, and back.
    void EnterProjectorMode();
    void LeaveProjectorMode();
    ProjectorView *projector() const { return m_projector; } // none until first used
    // The warning colour's dialog, and the colour shown on the digits.
    void ChooseWarning();
    void ShowWarningColor();

    QToolBar *Toolbar1;
    QLineEdit *txtMin;
    QRadioButton *OptMin;
    QRadioButton *OptSec;
    QPushButton *cmdSet;
    QLabel *lblMin;
    QLabel *lblTime;
    QLabel *lblSec;
    QFrame *Shape1;
    QPushButton *cmdStart;
    QPushButton *cmdClear;
    QPushButton *cmdStop;
    QTimer *tmrSec;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Toolbar1_ButtonClick(const QString &key);
    void sayTimeLeft();
    void showTime();
    void ChooseBackColor();

    // What the countdown needs of the window.
    QString minutesText() const override;
    QString secondsText() const override;
    void setMinutesText(const QString &text) override;
    void setSecondsText(const QString &text) override;
    bool entryOpen() const override;
    void setEntryOpen(bool open) override;
    QString entryText() const override;
    void setEntryText(const QString &text) override;
    bool minutesSelected() const override;
    bool ticking() const override;
    void setTicking(bool on) override;
    void message(const QString &text, const QString &title, MessageIcon icon) override;
    void timeUp(const QString &text, const QString &title) override;
    void play(TimerSound sound) override;
    bool soundOn() const override;
    BuzzerChoice buzzer() override;

    AppContext &m_ctx;
    Countdown m_countdown;
    ProjectorView *m_projector = nullptr; // owned by the window
    QColor m_digitColor;
    bool m_warningShown = false;
};
