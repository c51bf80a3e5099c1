#include "frmMenu.h"

#include "colors.h"
#include "context.h"
#include "controls.h"
#include "MarkwellSettings.h"
#include "Settings.h"
#include "ShellActions.h"
#include "SoundFunctions.h"
#include "startup.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

QLabel *picture(QWidget *parent, const char *name, Art art)
{
    auto *p = Named<QLabel>(parent, name);
    p->setPixmap(DrawnPictureForScreen(art));
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return p;
}

} // namespace

frmMenu::frmMenu(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("Quillbox - Corvane"));
    SetBorder(this, Border::FixedWithMinimise);
    FixClientTwips(this, 5655, 3660);

    Toolbar1 = MakeToolbar(this,
                           {{QStringLiteral("Help"), tr("Help"), tr("Quillbox Help"), Art::Help},
                            {QStringLiteral("Website"), tr("Website"), tr("Corvane Website"), Art::Website},
                            {QStringLiteral("Exit"), tr("Exit"), tr("Exit"), Art::Exit}},
                           [this](const QString &key) { Toolbar1_ButtonClick(key); });
    PlaceTwips(Toolbar1, 0, 0, 5655, 870);

    const QFont toolFont = DesignFont(QStringLiteral("Arial"), 12, true);
    cmdTimer = Named<WrappingButton>(this, "cmdTimer", tr("Free Vaduridev Odedo"), toolFont);
    PlaceTwips(cmdTimer, 900, 1320, 3840, 735);
    cmdMarkwell = Named<WrappingButton>(this, "cmdMarkwell", tr("Markwell 3.0 - Easy Grading Software"), toolFont);
    PlaceTwips(cmdMarkwell, 855, 2400, 3840, 735);
    setTabOrder(cmdTimer, cmdMarkwell);

    // The pictures only mark which button is which, and say so.
    Picture1[1] = picture(this, "Picture1", Art::Clock);
    PlaceTwips(Picture1[1], 300, 1440, 495, 495);
    Picture1[0] = picture(this, "Picture1", Art::Clock);
    PlaceTwips(Picture1[0], 4860, 1440, 495, 495);
    Picture2[1] = picture(this, "Picture2", Art::Checkmark);
    PlaceTwips(Picture2[1], 240, 2520, 495, 495);
    Picture2[0] = picture(this, "Picture2", Art::Checkmark);
    PlaceTwips(Picture2[0], 4920, 2520, 495, 495);

    for (QLabel *clock : Picture1) {
        clock->setAccessibleName(tr("Clock"));
        clock->setAccessibleDescription(tr("A clock beside the button of the classroom timer"));
    }
    for (QLabel *check : Picture2) {
        check->setAccessibleName(tr("Check mark"));
        check->setAccessibleDescription(tr("A check mark beside the button of the grade calculator"));
    }

    connect(cmdTimer, &QPushButton::clicked, this, &frmMenu::cmdTimer_Click);
    connect(cmdMarkwell, &QPushButton::clicked, this, &frmMenu::cmdMarkwell_Click);
    FinishButtons(this);
    cmdTimer->setFocus();
}

// The files are read once, as the program starts. A launcher created
// afresh later (the timer's colour command reaches it after it was closed)
// only takes the timer's colour in memory.
void frmMenu::Form_Load()
{
    if (std::exchange(m_ctx.settingsRead, true)) {
        SetBackColor(m_ctx.timerSettings.BackColor);
        return;
    }
    RemoveStrayTemporaries(m_ctx);
    MarkwellSettings::LoadGradeSettings(m_ctx);
    Settings::LoadTimerSettings(m_ctx);
}

void frmMenu::SetBackColor(qint32 color)
{
    for (QWidget *w :
         {static_cast<QWidget *>(this), static_cast<QWidget *>(Picture1[0]), static_cast<QWidget *>(Picture2[0]),
          static_cast<QWidget *>(Picture1[1]), static_cast<QWidget *>(Picture2[1])})
        PaintBackground(w, color);
}

void frmMenu::cmdTimer_Click()
{
    SoundFunctions::PlayClick(m_ctx);
    m_ctx.windows.show(WindowId::Timer);
}

void frmMenu::cmdMarkwell_Click()
{
    SoundFunctions::PlayClick(m_ctx);
    m_ctx.windows.show(WindowId::Make);
}

void frmMenu::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Help"))
        ShellActions::ShowHelpFile(m_ctx.platform, this);
    else if (key == QLatin1String("Website"))
        WebPages::OpenMakerWebsite(m_ctx, this);
    else if (key == QLatin1String("Exit"))
        EndQuillbox(m_ctx);
}
