#include "frmSound.h"

#include "SoundFunctions.h"
#include "colors.h"
#include "context.h"
#include "controls.h"
#include "twips.h"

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

namespace {

QRadioButton *option(QWidget *parent, const char *name, const QString &caption, bool large)
{
    auto *o = new QRadioButton(caption, parent);
    o->setObjectName(QLatin1String(name));
    if (large)
        o->setFont(DesignFont(QStringLiteral("Arial"), 14.25, true));
    return o;
}

QFrame *outline(QWidget *parent, const char *name)
{
    auto *shape = new QFrame(parent);
    shape->setObjectName(QLatin1String(name));
    shape->setFrameShape(QFrame::Box);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

} // namespace

frmSound::frmSound(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmSound"));
    setWindowTitle(QStringLiteral("Select Buzzer Sound"));
    SetBorder(this, Border::FixedWithMinimise);
    FixClientTwips(this, 3870, 3555);

    PlaceTwips(outline(this, "Shape2"), 120, 100, 3615, 750);
    PlaceTwips(outline(this, "Shape1"), 120, 960, 3615, 2535);

    FrameSound = new QFrame(this);
    FrameSound->setObjectName(QStringLiteral("FrameSound"));
    PlaceTwips(FrameSound, 240, 120, 3375, 585);
    lblSound = new QLabel(QStringLiteral("Tic Toc Sound"), FrameSound);
    lblSound->setObjectName(QStringLiteral("lblSound"));
    lblSound->setFont(DesignFont(QStringLiteral("Arial"), 8.25, true));
    PlaceTwips(lblSound, 240, 240, 1215, 255);
    OptOn = option(FrameSound, "OptOn", QStringLiteral("On"), false);
    PlaceTwips(OptOn, 1680, 240, 735, 255);
    OptOff = option(FrameSound, "OptOff", QStringLiteral("Off"), false);
    PlaceTwips(OptOff, 2520, 240, 615, 255);

    OptAlarm = option(this, "OptAlarm", QStringLiteral("Alarm"), true);
    PlaceTwips(OptAlarm, 360, 1080, 1455, 495);
    OptWarning = option(this, "OptWarning", QStringLiteral("Warning"), true);
    PlaceTwips(OptWarning, 2040, 1080, 1575, 495);
    OptBuzzer = option(this, "OptBuzzer", QStringLiteral("Buzzer"), true);
    PlaceTwips(OptBuzzer, 360, 1680, 1455, 495);
    OptBlip = option(this, "OptBlip", QStringLiteral("Blip"), true);
    PlaceTwips(OptBlip, 2040, 1680, 1455, 495);
    OptBeep = option(this, "OptBeep", QStringLiteral("Beep"), true);
    PlaceTwips(OptBeep, 360, 2280, 1455, 495);
    OptDrop = option(this, "OptDrop", QStringLiteral("Drop"), true);
    PlaceTwips(OptDrop, 2040, 2280, 1455, 495);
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

    cmdTest = new QPushButton(QStringLiteral("Play Sound"), this);
    cmdTest->setObjectName(QStringLiteral("cmdTest"));
    PlaceTwips(cmdTest, 360, 3000, 975, 375);
    cmdExit = new QPushButton(QStringLiteral("Ok"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    PlaceTwips(cmdExit, 2490, 3000, 1095, 375);

    connect(cmdTest, &QPushButton::clicked, this, &frmSound::cmdTest_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmSound::cmdExit_Click);
    FinishButtons(this);
}

void frmSound::Form_Load()
{
    SelectOptions(m_ctx.timerSettings, kChooserOrder);
    SetBackColor(m_ctx.SharedBackColor);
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
    for (QWidget *w : std::initializer_list<QWidget *>{this, OptWarning, OptBuzzer, OptAlarm, OptBeep, OptBlip,
                                                       OptDrop, OptOn, OptOff, lblSound, FrameSound})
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
    SoundFunctions::PlayClick(m_ctx);
    StoreOptions(m_ctx.timerSettings);
    close();
}
