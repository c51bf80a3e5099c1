// The timer window: very large minutes and seconds for the classroom, the
// entry with its unit, Set, Start, Clear and Stop, and a toolbar. It hosts
// the countdown engine, provides what the engine needs of a window, and
// saves the timer settings whenever it closes. F11 or a double-click on
// the digits shows the countdown alone, full screen (projector mode); the
// digits' right-click menu holds a minute more or less, the recent times
// and the display options.
#pragma once

#include "countdown.h"
#include "windowregistry.h"

#include <QWidget>

struct AppContext;
class DigitsMenu;
class ProjectorView;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QToolBar;
class TimeDigits;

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
    // Space, with the focus on the digits or on no control, and in
    // projector mode.
    void StartOrStop();
    // The display options changed: shown at once.
    void ShowDisplayOptions();
    // What a screen reader says for the digits.
    QString SpokenTime() const;

    QToolBar *Toolbar1;
    QLineEdit *txtMin; // the entry, in minutes or seconds
    QRadioButton *OptMin;
    QRadioButton *OptSec;
    QPushButton *cmdSet;
    TimeDigits *fraDigits;
    QLabel *lblMin;
    QLabel *lblTime; // the colon
    QLabel *lblSec;
    QFrame *Shape1; // the outline round the digits
    QPushButton *cmdStart;
    QPushButton *cmdClear;
    QPushButton *cmdStop;
    QTimer *tmrSec;
    DigitsMenu *menu;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildToolbar();
    void ChooseBackColor();
    qreal glanceLeft() const;

    // What the countdown needs of the window.
    void showTime(const QString &minutes, const QString &seconds) override;
    bool entryOpen() const override;
    void setEntryOpen(bool open) override;
    QString entryText() const override;
    void setEntryText(const QString &text) override;
    bool minutesSelected() const override;
    bool ticking() const override;
    void setTicking(bool on) override;
    void nextTickIn(qint64 ms) override;
    void message(const QString &text, const QString &title, MessageIcon icon) override;
    void timeUp(const QString &text, const QString &title) override;
    void play(TimerSound sound) override;
    bool soundOn() const override;
    BuzzerChoice buzzer() override;
    bool countsOvertime() const override;
    void countdownBegan(int seconds) override;

    AppContext &m_ctx;
    Countdown m_countdown;
    ProjectorView *m_projector = nullptr; // owned by the window
};
