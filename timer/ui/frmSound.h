// The buzzer sound chooser: which of six sounds ends a countdown, and the
// switch for the tick-tock and button sounds. Its options are the live
// selection that the countdown's buzzer and the settings save read.
#pragma once

#include "countdown.h"
#include "timersettingsformat.h"
#include "windowregistry.h"

#include <QWidget>

struct AppContext;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

// Selects or clears an option; a cleared option may leave its group with
// none selected, as the settings file can ask.
void SetOption(QRadioButton *option, bool selected);

class frmSound : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Sound;
    explicit frmSound(AppContext &ctx);

    void Form_Load();
    void SetBackColor(qint32 color);
    BuzzerChoice Selection() const;
    // Writes the eight options into a record as "True" or "False".
    void StoreOptions(TimerSettings &settings) const;

    QFrame *FrameSound;
    QLabel *lblSound;
    QRadioButton *OptOn;
    QRadioButton *OptOff;
    QRadioButton *OptAlarm;
    QRadioButton *OptWarning;
    QRadioButton *OptBuzzer;
    QRadioButton *OptBlip;
    QRadioButton *OptBeep;
    QRadioButton *OptDrop;
    QPushButton *cmdTest;
    QPushButton *cmdExit;

private:
    void cmdTest_Click();
    void cmdExit_Click();

    AppContext &m_ctx;
};
