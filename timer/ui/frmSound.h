// The buzzer sound chooser: which of six sounds ends a countdown, and the
// switch for the tick-tock and button sounds. Its options are the live
// selection that the countdown's buzzer and the settings save read.
#pragma once

#include "buzzers.h"
#include "timersettingsformat.h"
#include "windowregistry.h"

#include <array>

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
    // Selects or clears the six buzzer options from a record in the given
    // order, then "On" and "Off".
    void SelectOptions(const TimerSettings &settings, const BuzzerOrder &order);
    // Writes the eight options into a record as "True" or "False".
    void StoreOptions(TimerSettings &settings) const;
    QRadioButton *Option(Buzzer b) const { return m_buzzerOptions[size_t(b)]; }

    QFrame *FrameSound; // round the sound switch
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
    QPushButton *cmdExit; // "Ok": confirms the options and closes

private:
    void cmdTest_Click();
    void cmdExit_Click();

    AppContext &m_ctx;
    std::array<QRadioButton *, kBuzzerCount> m_buzzerOptions{}; // by Buzzer
};
