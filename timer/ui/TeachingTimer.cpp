#include "TeachingTimer.h"

#include "colors.h"
#include "colortargets.h"
#include "context.h"
#include "controls.h"
#include "frmSound.h"
#include "projectorview.h"
#include "Settings.h"
#include "ShellActions.h"
#include "SoundFunctions.h"
#include "twips.h"
#include "warningdialog.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace {

QLabel *digits(QWidget *parent, const char *name, const QString &text)
{
    auto *l = Named<QLabel>(parent, name, text, DesignFont(QStringLiteral("Arial"), 123.75, true));
    l->setAlignment(Qt::AlignCenter);
    PaintBackground(l, RgbValue(255, 255, 255));
    return l;
}

} // namespace

TeachingTimer::TeachingTimer(AppContext &ctx) : m_ctx(ctx), m_countdown(*this)
{
    setObjectName(QStringLiteral("TeachingTimer"));
    setWindowTitle(QStringLiteral("Vaduridev Odedo"));
    SetBorder(this, Border::Sizable);
    resize(Px(8355), Px(5385));

    const auto key = [](const char *k) { return QLatin1String(k); };
    Toolbar1
        = MakeToolbar(this,
                      {{key("Help"), tr("Help"), tr("Help"), Art::Help},
                       {key("Markwell"), key("Markwell"), tr("Markwell - Easy Grading Software"), Art::Markwell},
                       {key("Rotaboard"), key("Rotaboard"), tr("Brightling Rotaboard - Classroom Management Software"),
                        Art::Rotaboard},
                       {key("Spellwick"), key("Spellwick"), tr("Spellwick Solitaire - Spelling Game "), Art::Spellwick},
                       {key("Sumdeck"), key("Sumdeck"), tr("Brightling Sumdeck Flashcards"), Art::Sumdeck},
                       {key("Back"), tr("Options"), tr("Change Background Color"), Art::Palette},
                       {key("Sound"), tr("Buzzer"), tr("Choose Buzzer"), Art::Bell},
                       {key("Website"), tr("Website"), tr("Corvane Website"), Art::Website},
                       {key("Exit"), tr("Exit"), tr("Exit"), Art::Exit}},
                      [this](const QString &k) { Toolbar1_ButtonClick(k); });
    Toolbar1->setGeometry(0, 0, width(), Toolbar1->sizeHint().height());
    for (const char *page : {"Rotaboard", "Spellwick", "Sumdeck"})
        WebPages::OfferProductPage(m_ctx, ToolbarButton(Toolbar1, key(page)));

    txtMin = Named<QLineEdit>(this, "txtMin", {}, DesignFont(QStringLiteral("Arial Black"), 14.25, true));
    txtMin->setAlignment(Qt::AlignCenter);
    txtMin->setAccessibleName(tr("Minutes or seconds to count down"));
    PlaceTwips(txtMin, 480, 960, 975, 450);
    const QFont unitFont = DesignFont(QStringLiteral("Arial"), 18, true);
    OptMin = Named<QRadioButton>(this, "OptMin", tr("Minutes"), unitFont);
    PlaceTwips(OptMin, 1800, 960, 2055, 495);
    OptSec = Named<QRadioButton>(this, "OptSec", tr("Seconds"), unitFont);
    PlaceTwips(OptSec, 3960, 960, 1935, 495);
    OptMin->setChecked(true);
    auto *units = new QButtonGroup(this);
    units->addButton(OptMin);
    units->addButton(OptSec);
    cmdSet = Named<QPushButton>(this, "cmdSet", tr("Set"), DesignFont(QStringLiteral("Arial Black"), 18));
    PlaceTwips(cmdSet, 6120, 960, 1815, 495);

    // The outline lies beneath the digits it frames.
    Shape1 = Named<QFrame>(this, "Shape1");
    Shape1->setFrameShape(QFrame::Box);
    PlaceTwips(Shape1, 465, 1560, 7455, 2775);
    lblMin = digits(this, "lblMin", QStringLiteral("00"));
    PlaceTwips(lblMin, 480, 1560, 3255, 2775);
    lblTime = digits(this, "lblTime", QStringLiteral(":"));
    PlaceTwips(lblTime, 3600, 1560, 975, 2775);
    lblSec = digits(this, "lblSec", QStringLiteral("00"));
    PlaceTwips(lblSec, 4560, 1560, 3375, 2775);
    sayTimeLeft();

    cmdStart = Named<QPushButton>(this, "cmdStart", tr("Start"), DesignFont(QStringLiteral("Arial Black"), 24));
    PlaceTwips(cmdStart, 480, 4560, 1575, 735);
    cmdClear = Named<QPushButton>(this, "cmdClear", tr("Clear"), DesignFont(QStringLiteral("Arial Black"), 24));
    PlaceTwips(cmdClear, 3285, 4560, 1815, 735);
    cmdStop = Named<QPushButton>(this, "cmdStop", tr("Stop"), DesignFont(QStringLiteral("Arial Black"), 24));
    PlaceTwips(cmdStop, 6240, 4560, 1695, 735);

    QWidget *order[] = {txtMin, OptSec, OptMin, cmdSet, cmdClear, cmdStop, cmdStart};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    txtMin->setFocus();

    tmrSec = new QTimer(this);
    tmrSec->setObjectName(QStringLiteral("tmrSec"));
    tmrSec->setInterval(1000);
    tmrSec->setTimerType(Qt::PreciseTimer); // a coarse timer may move a tick by 5 %

    SetBackColor(RgbValue(0, 0, 255));

    connect(tmrSec, &QTimer::timeout, this, [this] { m_countdown.Tick(); });
    connect(cmdSet, &QPushButton::clicked, this, [this] { m_countdown.SetCommand(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { m_countdown.StartCommand(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { m_countdown.StopCommand(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { m_countdown.ClearCommand(); });
    txtMin->installEventFilter(this);

    // Projector mode and the warning colour, from the keyboard and from
    // the digits' own menu.
    auto *projector = new QAction(tr("Projector Mode"), this);
    projector->setObjectName(QStringLiteral("actProjector"));
    projector->setShortcut(Qt::Key_F11);
    projector->setShortcutContext(Qt::WindowShortcut);
    connect(projector, &QAction::triggered, this, [this] {
        if (m_projector && m_projector->isVisible())
            LeaveProjectorMode(); // F11 leaves as it entered
        else
            EnterProjectorMode();
    });
    auto *warning = new QAction(tr("Warning Color..."), this);
    warning->setObjectName(QStringLiteral("actWarning"));
    connect(warning, &QAction::triggered, this, [this] { ChooseWarning(); });
    addAction(projector);
    for (QLabel *digits : {lblMin, lblTime, lblSec}) {
        digits->addActions({projector, warning});
        digits->setContextMenuPolicy(Qt::ActionsContextMenu);
        digits->installEventFilter(this);
    }
    m_digitColor = lblMin->palette().color(QPalette::WindowText);
    FinishButtons(this);
}

TeachingTimer::~TeachingTimer()
{
    if (tmrSec->isActive())
        setTicking(false); // the program ends with a countdown running
}

// Created afresh, the window shows the colour and unit in memory: the file
// may be older than what the teacher chose. The chooser keeps its own
// selection.
void TeachingTimer::Form_Load()
{
    Settings::ApplyToTimerWindow(m_ctx.timerSettings, *this);
    setTicking(false);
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
    Settings::SaveTimerSettings(m_ctx, shown);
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

void TeachingTimer::Toolbar1_ButtonClick(const QString &key)
{
    using namespace ShellActions;
    if (key == QLatin1String("Help")) {
        ShowHelpFile(m_ctx.platform, this);
    } else if (key == QLatin1String("Markwell")) {
        close();
        m_ctx.windows.show(WindowId::Make);
    } else if (!m_ctx.web.productPage(key).isEmpty()) {
        WebPages::OpenProductPage(m_ctx, key);
    } else if (key == QLatin1String("Back")) {
        ChooseBackColor();
    } else if (key == QLatin1String("Sound")) {
        m_ctx.windows.show(WindowId::Sound);
    } else if (key == QLatin1String("Website")) {
        SoundFunctions::PlayClick(m_ctx);
        WebPages::OpenMakerWebsite(m_ctx, this);
    } else if (key == QLatin1String("Exit")) {
        SoundFunctions::PlayClick(m_ctx);
        close();
    }
}

void TeachingTimer::ChooseBackColor()
{
    const qint32 color = m_ctx.platform.colors.choose(this, BackgroundOf(this));
    m_ctx.timerSettings.BackColor = color; // for a launcher created afresh
    PaintBackground(this, color);
    m_ctx.windows.get<frmSound>().SetBackColor(color);
    m_ctx.windows.as<BackColorTarget>(WindowId::Menu).SetBackColor(color);
    PaintBackground(OptMin, color);
    PaintBackground(OptSec, color);
    if (m_projector)
        m_projector->setFrameColor(ToQColor(color));
    m_ctx.SharedBackColor = color;
}

QString TeachingTimer::minutesText() const { return lblMin->text(); }
QString TeachingTimer::secondsText() const { return lblSec->text(); }
void TeachingTimer::setMinutesText(const QString &text)
{
    lblMin->setText(text);
    showTime();
}

void TeachingTimer::setSecondsText(const QString &text)
{
    lblSec->setText(text);
    showTime();
}

// A screen reader reads the digits as the time left, not as "04" ":" "59".
void TeachingTimer::sayTimeLeft()
{
    const auto amount = [](const QString &digits) { return QString::number(CountdownNumber(digits).value_or(0)); };
    const QString said = tr("Time left: %1 minutes %2 seconds").arg(amount(lblMin->text()), amount(lblSec->text()));
    for (QLabel *digits : {lblMin, lblTime, lblSec})
        digits->setAccessibleName(said);
}
bool TeachingTimer::entryOpen() const { return txtMin->isEnabled(); }
void TeachingTimer::setEntryOpen(bool open) { txtMin->setEnabled(open); }
QString TeachingTimer::entryText() const { return txtMin->text(); }
void TeachingTimer::setEntryText(const QString &text) { txtMin->setText(text); }
bool TeachingTimer::minutesSelected() const { return OptMin->isChecked(); }
bool TeachingTimer::ticking() const { return tmrSec->isActive(); }

// The screen stays awake exactly while the countdown runs.
void TeachingTimer::setTicking(bool on)
{
    if (on && !tmrSec->isActive())
        tmrSec->start();
    else if (!on)
        tmrSec->stop();
    if (ScreenAwake *awake = m_ctx.platform.screenAwake) {
        if (on)
            awake->hold(tr("A countdown is running"));
        else
            awake->release();
    }
}

void TeachingTimer::message(const QString &text, const QString &title, MessageIcon icon)
{
    // In projector mode the box stands over the projected time.
    const bool projecting = m_projector && m_projector->isVisible();
    m_ctx.platform.messages.show(projecting ? static_cast<QWidget *>(m_projector) : this, text, title, icon);
}

// Projected, the end is written across the screen behind the usual box;
// once the box is closed the screen shows 00:00 again.
void TeachingTimer::timeUp(const QString &text, const QString &title)
{
    if (m_projector)
        m_projector->setBanner(text);
    message(text, title, MessageIcon::None);
    if (m_projector)
        m_projector->setBanner(QString());
}

void TeachingTimer::EnterProjectorMode()
{
    if (!m_projector) {
        m_projector = new ProjectorView(this);
        connect(m_projector, &ProjectorView::leaveRequested, this, [this] { LeaveProjectorMode(); });
        connect(m_projector, &ProjectorView::startOrStopRequested, this, [this] {
            if (ticking())
                m_countdown.StopCommand();
            else
                m_countdown.StartCommand();
        });
    }
    m_projector->setFrameColor(ToQColor(BackgroundOf(this)));
    showTime();
    if (const QScreen *on = screen())
        m_projector->setGeometry(on->geometry());
    m_projector->showFullScreen();
    m_projector->raise();
    m_projector->activateWindow();
    m_projector->setFocus();
}

void TeachingTimer::LeaveProjectorMode()
{
    if (!m_projector || !m_projector->isVisible())
        return;
    m_projector->hide();
    if (isVisible())
        activateWindow();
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

// Every change of the digits reaches the screen reader, the projected time
// and the warning colour.
void TeachingTimer::showTime()
{
    sayTimeLeft();
    if (m_projector)
        m_projector->setTime(lblMin->text(), lblSec->text());
    ShowWarningColor();
}

void TeachingTimer::ShowWarningColor()
{
    const double left = CountdownNumber(lblMin->text()).value_or(0) * 60 + CountdownNumber(lblSec->text()).value_or(0);
    const bool warn = ShowsWarning(m_ctx.warning, left);
    const QColor color = warn ? ToQColor(m_ctx.warning.color) : m_digitColor;
    if (m_projector)
        m_projector->setDigitColor(color);
    // The digits' palette is touched only once a warning has shown, so that
    // without one the window is exactly as it always was.
    if (warn == m_warningShown)
        return;
    m_warningShown = warn;
    for (QLabel *digits : {lblMin, lblTime, lblSec}) {
        QPalette p = digits->palette();
        p.setColor(QPalette::WindowText, color);
        digits->setPalette(p);
    }
}

void TeachingTimer::play(TimerSound sound) { SoundFunctions::Play(m_ctx, sound); }

bool TeachingTimer::soundOn() const { return IsSet(m_ctx.timerSettings.SoundOn); }

// The chooser's options are the live selection, confirmed or not; it is
// created hidden from the settings when it does not exist.
BuzzerChoice TeachingTimer::buzzer() { return m_ctx.windows.get<frmSound>().Selection(); }
