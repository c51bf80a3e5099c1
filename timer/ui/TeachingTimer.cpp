#include "TeachingTimer.h"

#include "colors.h"
#include "colortargets.h"
#include "context.h"
#include "controls.h"
#include "digitsmenu.h"
#include "frmSound.h"
#include "projectorview.h"
#include "Settings.h"
#include "SoundFunctions.h"
#include "timedigits.h"
#include "timerextrafiles.h"
#include "titles.h"
#include "warningdialog.h"
#include "windowcommands.h"

#include <algorithm>
#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

TeachingTimer::TeachingTimer(AppContext &ctx) : m_ctx(ctx), m_countdown(*this)
{
    setObjectName(QStringLiteral("TeachingTimer"));
    setWindowTitle(Titles::kTimer);
    SetBorder(this, Border::Sizable);
    resize(Px(8355), Px(5385));
    buildToolbar();

    txtMin = NamedLineBox(this, "txtMin", DesignFont(QStringLiteral("Arial Black"), 14.25, true), {480, 960, 975, 450});
    txtMin->setAccessibleName(tr("Minutes or seconds to count down"));
    const QFont unitFont = DesignFont(QStringLiteral("Arial"), 18, true);
    OptMin = Named<QRadioButton>(this, "OptMin", tr("Minutes"), unitFont, TwipsBox{1800, 960, 2055, 495});
    OptSec = Named<QRadioButton>(this, "OptSec", tr("Seconds"), unitFont, TwipsBox{3960, 960, 1935, 495});
    OptMin->setChecked(true);
    auto *units = new QButtonGroup(this);
    units->addButton(OptMin);
    units->addButton(OptSec);
    cmdSet = Named<QPushButton>(this, "cmdSet", tr("Set"), DesignFont(QStringLiteral("Arial Black"), 18),
                                TwipsBox{6120, 960, 1815, 495});

    fraDigits = new TimeDigits(this);
    fraDigits->setSpoken([this] { return SpokenTime(); });
    lblMin = fraDigits->lblMin;
    lblTime = fraDigits->lblTime;
    lblSec = fraDigits->lblSec;
    Shape1 = fraDigits->Shape1;

    const QFont large = DesignFont(QStringLiteral("Arial Black"), 24);
    cmdStart = Named<QPushButton>(this, "cmdStart", tr("Start"), large, TwipsBox{480, 4560, 1575, 735});
    cmdClear = Named<QPushButton>(this, "cmdClear", tr("Clear"), large, TwipsBox{3285, 4560, 1815, 735});
    cmdStop = Named<QPushButton>(this, "cmdStop", tr("Stop"), large, TwipsBox{6240, 4560, 1695, 735});

    QWidget *order[] = {txtMin, OptSec, OptMin, cmdSet, cmdClear, cmdStop, cmdStart};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    txtMin->setFocus();

    tmrSec = new QTimer(this);
    tmrSec->setObjectName(QStringLiteral("tmrSec"));
    tmrSec->setInterval(1000);
    tmrSec->setTimerType(Qt::PreciseTimer); // a coarse timer may move a tick by 5 %

    SetBackColor(RgbValue(0, 0, 255));

    connect(tmrSec, &QTimer::timeout, this, [this] {
        if (tmrSec->interval() != 1000)
            tmrSec->start(1000); // a tick brought back onto its second: the beat goes on from it
        m_countdown.Tick();
    });
    connect(cmdSet, &QPushButton::clicked, this, [this] { m_countdown.SetCommand(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { m_countdown.StartCommand(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { m_countdown.StopCommand(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { m_countdown.ClearCommand(); });
    txtMin->installEventFilter(this);

    // The digits' menu; its minute and projector commands are keys of the
    // whole window as well.
    menu = new DigitsMenu(ctx, *this);
    addActions({menu->actAddMinute, menu->actTakeMinute, menu->actProjector});
    fraDigits->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(fraDigits, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { menu->popup(fraDigits->mapToGlobal(at)); });
    for (QLabel *digits : {lblMin, lblTime, lblSec})
        digits->installEventFilter(this);
    FinishButtons(this);
}

// The toolbar's commands. Help is also F1, as everywhere on the desktop;
// Website and Exit click first; the product pages without an address are
// greyed out.
void TeachingTimer::buildToolbar()
{
    const auto command = [this](const char *key, const QString &caption, Art image, const QString &toolTip,
                                std::function<void()> run) {
        return AsButton(Command(this, key, caption, std::move(run)), QLatin1String(key), image, toolTip);
    };
    const auto product = [&](const char *page, Art image, const QString &toolTip) {
        QAction *button = command(page, QLatin1String(page), image, toolTip,
                                  [this, page] { WebPages::OpenProductPage(m_ctx, QLatin1String(page)); });
        WebPages::OfferProductPage(m_ctx, button);
        return button;
    };
    const auto click = [this] { SoundFunctions::Play(m_ctx, TimerSound::Click); };
    Toolbar1 = MakeToolbar(
        this,
        {WindowCommands::Help(m_ctx, this, tr("Help")),
         command("Markwell", Titles::kGraderName, Art::Markwell,
                 tr("%1 - Easy Grading Software").arg(Titles::kGraderName),
                 [this] {
                     close();
                     m_ctx.windows.show(WindowId::Make);
                 }),
         product("Rotaboard", Art::Rotaboard, tr("Brightling Rotaboard - Classroom Management Software")),
         product("Spellwick", Art::Spellwick, tr("Spellwick Solitaire - Spelling Game ")),
         product("Sumdeck", Art::Sumdeck, tr("Brightling Sumdeck Flashcards")),
         command("Back", tr("Options"), Art::Palette, tr("Change Background Color"), [this] { ChooseBackColor(); }),
         command("Sound", tr("Buzzer"), Art::Bell, tr("Choose Buzzer"),
                 [this] { m_ctx.windows.show(WindowId::Sound); }),
         WindowCommands::Website(m_ctx, this, click), WindowCommands::Exit(this, [this, click] {
             click();
             close();
         })});
    Toolbar1->setGeometry(0, 0, width(), Toolbar1->sizeHint().height());
}

TeachingTimer::~TeachingTimer()
{
    if (tmrSec->isActive())
        setTicking(false); // the program ends with a countdown running
}

// Made, the window shows the colour and unit in memory: the file may be
// older than what the teacher chose. The chooser keeps its own selection.
// Made afresh after a close, it shares its colour, as its load step always
// has; the first one made had that done by start-up.
void TeachingTimer::Form_Load()
{
    Settings::ApplyToTimerWindow(m_ctx.timerSettings, *this);
    setTicking(false);
    if (m_ctx.windows.madeBefore(Id))
        m_ctx.SharedBackColor = BackgroundOf(this);
}

void TeachingTimer::SetBackColor(qint32 color)
{
    for (QWidget *w : std::initializer_list<QWidget *>{this, OptMin, OptSec})
        PaintBackground(w, color);
    if (m_projector)
        m_projector->setFrameColor(ToQColor(color));
}

void TeachingTimer::closeEvent(QCloseEvent *event)
{
    // Whatever closes the window saves first; a running countdown then
    // goes with the window, silently. What was saved stays in memory, saved
    // or not, for the window that opens next.
    const TimerSettings shown = Settings::LiveTimerSettings(m_ctx);
    Settings::SaveTimerSettings(m_ctx);
    m_ctx.timerSettings = shown;
    setTicking(false);
    LeaveProjectorMode();
    event->accept();
}

// The toolbar runs along the whole top edge; the other controls keep their places.
void TeachingTimer::resizeEvent(QResizeEvent *event)
{
    Toolbar1->resize(width(), Toolbar1->height());
    QWidget::resizeEvent(event);
}

bool TeachingTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtMin && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            m_countdown.EnterKey(); // the key never reaches the text
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonDblClick
        && (watched == lblMin || watched == lblTime || watched == lblSec)) {
        EnterProjectorMode();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Keys no control took: Space starts or stops with the focus on the digits
// or on no control; Up and Down add or take a minute on the digits. On a
// button or an option these keys keep their usual meaning.
void TeachingTimer::keyPressEvent(QKeyEvent *event)
{
    const QWidget *focus = focusWidget();
    const bool onDigits = focus == fraDigits;
    if (event->key() == Qt::Key_Space && (!focus || onDigits))
        StartOrStop();
    else if (event->key() == Qt::Key_Up && onDigits)
        m_countdown.AddMinuteCommand();
    else if (event->key() == Qt::Key_Down && onDigits)
        m_countdown.TakeMinuteCommand();
    else
        QWidget::keyPressEvent(event);
}

void TeachingTimer::StartOrStop()
{
    if (ticking())
        m_countdown.StopCommand();
    else
        m_countdown.StartCommand();
}

void TeachingTimer::ChooseBackColor()
{
    const qint32 color = m_ctx.platform.colors.choose(this, BackgroundOf(this));
    // On the windows there are; a launcher or chooser made later takes it
    // from memory.
    m_ctx.timerSettings.BackColor = color;
    PaintBackground(this, color);
    if (auto *sound = m_ctx.windows.find<frmSound>())
        sound->SetBackColor(color);
    else
        m_ctx.chooserColor = color;
    if (auto *launcher = m_ctx.windows.findAs<BackColorTarget>(WindowId::Menu))
        launcher->SetBackColor(color);
    PaintBackground(OptMin, color);
    PaintBackground(OptSec, color);
    if (m_projector)
        m_projector->setFrameColor(ToQColor(color));
    m_ctx.SharedBackColor = color;
}

// The one place a new time arrives: the digits, the projected time, the
// warning colour and a listening screen reader all follow it.
void TeachingTimer::showTime(const QString &minutes, const QString &seconds)
{
    fraDigits->showTime(minutes, seconds, m_countdown.InOvertime());
    if (m_projector) {
        m_projector->setTime(minutes, seconds);
        m_projector->setGlance(m_ctx.display.glance, glanceLeft());
    }
    ShowWarningColor();
}

QString TeachingTimer::SpokenTime() const
{
    const QString minutes = tr("%n minute(s)", nullptr, m_countdown.Minutes());
    const QString seconds = tr("%n second(s)", nullptr, m_countdown.Seconds());
    if (m_countdown.InOvertime())
        return tr("Past the end: %1 %2").arg(minutes, seconds);
    return tr("Time left: %1 %2").arg(minutes, seconds);
}

// How much of the ring or bar is left: all of it until the countdown is
// set, none past the end.
qreal TeachingTimer::glanceLeft() const
{
    if (m_countdown.FullSeconds() <= 0 || m_countdown.InOvertime())
        return m_countdown.InOvertime() ? 0 : 1;
    return qreal(m_countdown.SecondsLeft()) / m_countdown.FullSeconds();
}

void TeachingTimer::ShowDisplayOptions()
{
    if (m_projector)
        m_projector->setGlance(m_ctx.display.glance, glanceLeft());
}

bool TeachingTimer::entryOpen() const { return txtMin->isEnabled(); }
void TeachingTimer::setEntryOpen(bool open) { txtMin->setEnabled(open); }
QString TeachingTimer::entryText() const { return txtMin->text(); }
void TeachingTimer::setEntryText(const QString &text) { txtMin->setText(text); }
bool TeachingTimer::minutesSelected() const { return OptMin->isChecked(); }
bool TeachingTimer::ticking() const { return tmrSec->isActive(); }

// The screen stays awake exactly while the countdown runs. A countdown
// that starts from a control takes the focus to Stop (the entry box it
// came from may just have been locked); on the digits the focus stays, so
// that Space stops again.
void TeachingTimer::setTicking(bool on)
{
    if (on && !tmrSec->isActive())
        tmrSec->start(1000);
    else if (!on)
        tmrSec->stop();
    if (on)
        if (const QWidget *focus = focusWidget(); focus && focus != fraDigits)
            cmdStop->setFocus();
    if (ScreenAwake *awake = m_ctx.platform.screenAwake) {
        if (on)
            awake->hold(tr("A countdown is running"));
        else
            awake->release();
    }
}

void TeachingTimer::nextTickIn(qint64 ms)
{
    if (tmrSec->isActive())
        tmrSec->start(int(std::clamp<qint64>(ms, 1, 2000)));
}

void TeachingTimer::message(const QString &text, const QString &title, MessageIcon icon)
{
    // In projector mode the box stands over the projected time.
    const bool projecting = m_projector && m_projector->isVisible();
    m_ctx.platform.messages.show(projecting ? static_cast<QWidget *>(m_projector) : this, text, title, icon);
}

// Projected, the end is written across the top of the screen, above the
// usual box; once the box is closed the screen shows the time again.
void TeachingTimer::timeUp(const QString &text, const QString &title)
{
    if (m_projector)
        m_projector->setBanner(text);
    message(text, title, MessageIcon::None);
    if (m_projector)
        m_projector->setBanner(QString());
}

void TeachingTimer::ChooseWarning()
{
    WarningDialog dialog(m_ctx, m_ctx.warning, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_ctx.warning = dialog.chosen();
    Settings::SaveWarningSettings(m_ctx);
    ShowWarningColor();
}

// The warning colour in the last seconds, and past the end.
void TeachingTimer::ShowWarningColor()
{
    std::optional<QColor> ink;
    if (m_countdown.InOvertime() || ShowsWarning(m_ctx.warning, m_countdown.SecondsLeft()))
        ink = ToQColor(m_ctx.warning.color);
    fraDigits->setInk(ink);
    if (m_projector)
        m_projector->setDigitColor(fraDigits->ink());
}

void TeachingTimer::play(TimerSound sound) { SoundFunctions::Play(m_ctx, sound); }

bool TeachingTimer::soundOn() const { return IsSet(m_ctx.timerSettings.SoundOn); }

// The chooser's options are the live selection, confirmed or not; it is
// created hidden from the settings when it does not exist.
BuzzerChoice TeachingTimer::buzzer() { return m_ctx.windows.get<frmSound>().Selection(); }

bool TeachingTimer::countsOvertime() const { return m_ctx.display.overtime; }

void TeachingTimer::countdownBegan(int seconds)
{
    if (m_ctx.recentTimes.add(seconds))
        TimerExtraFiles::SaveRecentTimes(m_ctx);
}
