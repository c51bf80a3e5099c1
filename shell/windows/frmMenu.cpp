/*
 * Builds the launcher: a fixed-size window with a toolbar for help, the website and exit, two
 * buttons that open the classroom timer and the grade calculator, and a clock or check mark on
 * each side of each button. Form_Load reads both tools' settings files on the first launcher load
 * of a run. Later loads only repaint with the timer's colour, because the flag that decides this
 * lives in the shared context and outlives a closed launcher.
 */
#include "frmMenu.h"

#include "colors.h"
#include "context.h"
#include "controls.h"
#include "MarkwellSettings.h"
#include "Settings.h"
#include "SoundFunctions.h"
#include "startup.h"
#include "titles.h"
#include "windowcommands.h"

#include <QLabel>
#include <QPushButton>

frmMenu::frmMenu(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(Titles::kLauncher);
    SetBorder(this, Border::FixedWithMinimise);
    FixClientTwips(this, 5655, 3660);

    using namespace WindowCommands;
    Toolbar1 = MakeToolbar(
        this, {Help(ctx, this, tr("Quillbox Help")), Website(ctx, this), Exit(this, [this] { EndQuillbox(m_ctx); })});
    PlaceTwips(Toolbar1, {0, 0, 5655, 870});

    const QFont toolFont = DesignFont(QStringLiteral("Arial"), 12, true);
    cmdTimer = Named<WrappingButton>(this, "cmdTimer", tr("Free %1").arg(Titles::kTimer), toolFont,
                                     TwipsBox{900, 1320, 3840, 735});
    cmdMarkwell = Named<WrappingButton>(this, "cmdMarkwell", tr("%1 - Easy Grading Software").arg(Titles::kGrader),
                                        toolFont, TwipsBox{855, 2400, 3840, 735});
    // Tab moves from the timer's button to the grader's.
    setTabOrder(cmdTimer, cmdMarkwell);

    // The pictures only mark which button is which, and say so.
    const QPixmap clock = DrawnPictureForScreen(Art::Clock), check = DrawnPictureForScreen(Art::Checkmark);
    // Index 1 is the left picture of each pair and index 0 the right one, going by their x
    // positions (300 against 4860).
    Picture1[1] = NamedPicture(this, "Picture1", clock, {300, 1440, 495, 495});
    Picture1[0] = NamedPicture(this, "Picture1", clock, {4860, 1440, 495, 495});
    Picture2[1] = NamedPicture(this, "Picture2", check, {240, 2520, 495, 495});
    Picture2[0] = NamedPicture(this, "Picture2", check, {4920, 2520, 495, 495});
    for (QLabel *p : Picture1) {
        p->setAccessibleName(tr("Clock"));
        p->setAccessibleDescription(tr("A clock beside the button of the classroom timer"));
    }
    for (QLabel *p : Picture2) {
        p->setAccessibleName(tr("Check mark"));
        p->setAccessibleDescription(tr("A check mark beside the button of the grade calculator"));
    }

    connect(cmdTimer, &QPushButton::clicked, this, &frmMenu::cmdTimer_Click);
    connect(cmdMarkwell, &QPushButton::clicked, this, &frmMenu::cmdMarkwell_Click);
    FinishButtons(this);
    cmdTimer->setFocus();
}

// The files are read once, as the program starts. A launcher made afresh
// later (a later start brings it back after it was closed) only takes the
// timer's colour in memory.
void frmMenu::Form_Load()
{
    // std::exchange sets the flag and returns its old value, so only the first call reaches the
    // file reads below.
    if (std::exchange(m_ctx.settingsRead, true)) {
        SetBackColor(m_ctx.timerSettings.BackColor);
        return;
    }
    // Stray files are cleared before either settings file is read.
    RemoveStrayTemporaries(m_ctx);
    MarkwellSettings::LoadGradeSettings(m_ctx);
    Settings::LoadTimerSettings(m_ctx);
}

void frmMenu::SetBackColor(qint32 color)
{
    // The casts give the list a single element type, QWidget pointer, so one loop paints the
    // window and all four pictures.
    for (QWidget *w :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(Picture1[0]), static_cast<QWidget *>(Picture2[0]),
          static_cast<QWidget *>(Picture1[1]), static_cast<QWidget *>(Picture2[1])})
        PaintBackground(w, color);
}

void frmMenu::cmdTimer_Click()
{
    SoundFunctions::Play(m_ctx, TimerSound::Click);
    m_ctx.windows.show(WindowId::Timer);
}

void frmMenu::cmdMarkwell_Click()
{
    SoundFunctions::Play(m_ctx, TimerSound::Click);
    m_ctx.windows.show(WindowId::Make);
}
