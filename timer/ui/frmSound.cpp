#include "frmSound.h"

#include "colors.h"
#include "context.h"
#include "controls.h"
#include "SoundFunctions.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

void SetOption(QRadioButton *option, bool selected)
{
    // An exclusive group refuses to clear its selected option by itself.
    QButtonGroup *group = option->group();
    if (group)
        group->setExclusive(false);
    option->setChecked(selected);
    if (group)
        group->setExclusive(true);
}

frmSound::frmSound(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmSound"));
    setWindowTitle(tr("Select Buzzer Sound"));
    SetBorder(this, Border::FixedWithMinimise);
    FixClientTwips(this, 3870, 3555);

    NamedOutline(this, "Shape2", {120, 100, 3615, 750});  // round the sound switch
    NamedOutline(this, "Shape1", {120, 960, 3615, 2535}); // round the six buzzers

    // The tick-tock and button sounds, on or off.
    FrameSound = Named<QFrame>(this, "FrameSound", {}, {}, TwipsBox{240, 120, 3375, 585});
    lblSound = Named<QLabel>(FrameSound, "lblSound", tr("Tic Toc Sound"),
                             DesignFont(QStringLiteral("Arial"), 8.25, true), TwipsBox{240, 240, 1215, 255});
    OptOn = Named<QRadioButton>(FrameSound, "OptOn", tr("On"), {}, TwipsBox{1680, 240, 735, 255});
    OptOff = Named<QRadioButton>(FrameSound, "OptOff", tr("Off"), {}, TwipsBox{2520, 240, 615, 255});

    const QFont buzzerFont = DesignFont(QStringLiteral("Arial"), 14.25, true);
    const auto buzzer = [&](const char *name, const QString &caption, const TwipsBox &box) {
        return Named<QRadioButton>(this, name, caption, buzzerFont, box);
    };
    OptAlarm = buzzer("OptAlarm", tr("Alarm"), {360, 1080, 1455, 495});
    OptWarning = buzzer("OptWarning", tr("Warning"), {2040, 1080, 1575, 495});
    OptBuzzer = buzzer("OptBuzzer", tr("Buzzer"), {360, 1680, 1455, 495});
    OptBlip = buzzer("OptBlip", tr("Blip"), {2040, 1680, 1455, 495});
    OptBeep = buzzer("OptBeep", tr("Beep"), {360, 2280, 1455, 495});
    OptDrop = buzzer("OptDrop", tr("Drop"), {2040, 2280, 1455, 495});
    OptWarning->setChecked(true);
    m_buzzerOptions = {OptWarning, OptBuzzer, OptAlarm, OptBeep, OptBlip, OptDrop}; // in Buzzer's order

    // Two groups: the six buzzers, and the switch in its frame. Grouped
    // explicitly, since options group by their parent's whole subtree.
    auto *buzzers = new QButtonGroup(this);
    for (QRadioButton *o : {OptAlarm, OptWarning, OptBuzzer, OptBlip, OptBeep, OptDrop})
        buzzers->addButton(o);
    auto *onOff = new QButtonGroup(this);
    onOff->addButton(OptOn);
    onOff->addButton(OptOff);

    cmdTest = Named<QPushButton>(this, "cmdTest", tr("Play Sound"), {}, TwipsBox{360, 3000, 975, 375});
    cmdExit = Named<QPushButton>(this, "cmdExit", tr("Ok"), {}, TwipsBox{2490, 3000, 1095, 375});

    connect(cmdTest, &QPushButton::clicked, this, &frmSound::cmdTest_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSound::cmdExit_Click);
    FinishButtons(this);
}

// Made, the chooser shows the confirmed options in memory, in the colour
// held for it, else the one last shared.
void frmSound::Form_Load()
{
    SelectOptions(m_ctx.timerSettings, kChooserOrder);
    SetBackColor(std::exchange(m_ctx.chooserColor, std::nullopt).value_or(m_ctx.SharedBackColor));
}

void frmSound::SelectOptions(const TimerSettings &s, const BuzzerOrder &order)
{
    for (Buzzer b : order)
        SetOption(Option(b), IsSet(s.*RowOf(b).flag));
    SetOption(OptOn, IsSet(s.SoundOn));
    SetOption(OptOff, IsSet(s.SoundOff));
}

void frmSound::SetBackColor(qint32 color)
{
    for (QWidget *w : std::initializer_list<QWidget *>{this, OptWarning, OptBuzzer, OptAlarm, OptBeep, OptBlip, OptDrop,
                                                       OptOn, OptOff, lblSound, FrameSound})
        PaintBackground(w, color);
}

BuzzerChoice frmSound::Selection() const
{
    BuzzerChoice choice;
    for (const BuzzerRow &row : kBuzzers)
        choice.set(row.id, Option(row.id)->isChecked());
    return choice;
}

void frmSound::cmdTest_Click()
{
    // Played whether or not the sound switch is on, so the teacher hears it.
    for (Buzzer b : kPlaySoundOrder)
        if (Option(b)->isChecked())
            SoundFunctions::Play(m_ctx, RowOf(b).sound);
}

void frmSound::StoreOptions(TimerSettings &s) const
{
    for (const BuzzerRow &row : kBuzzers)
        s.*row.flag = FlagText(Option(row.id)->isChecked());
    s.SoundOn = FlagText(OptOn->isChecked());
    s.SoundOff = FlagText(OptOff->isChecked());
}

void frmSound::cmdExit_Click()
{
    SoundFunctions::Play(m_ctx, TimerSound::Click);
    StoreOptions(m_ctx.timerSettings);
    close();
}
