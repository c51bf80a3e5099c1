// The grader window's menu bar and toolbar commands: opening the other
// grader windows after a save and reload of the settings, printing, the
// background colour for all grader windows, help, website and Exit.
#include "frmMake.h"

#include "GraderCommands.h"
#include "GraderFunctions.h"
#include "MarkwellSettings.h"
#include "ShellActions.h"
#include "colors.h"
#include "colortargets.h"
#include "context.h"
#include "frmCard.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QTreeWidget>

void frmMake::buildMenus()
{
    struct Command {
        const char *name;
        const char *caption;
        Qt::Key key;
        std::function<void()> run;
    };
    const auto addMenu = [this](const char *name, const char *title, std::initializer_list<Command> commands) {
        QMenu *menu = menuBar()->addMenu(QLatin1String(title));
        menu->setObjectName(QLatin1String(name));
        for (const Command &c : commands) {
            QAction *action = menu->addAction(QLatin1String(c.caption));
            action->setObjectName(QLatin1String(c.name));
            action->setShortcut(QKeySequence(c.key));
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, this, c.run);
        }
    };
    // The menu bar keeps the desktop's colour when the window is painted.
    QPalette bar = menuBar()->palette();
    bar.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    menuBar()->setPalette(bar);
    addMenu("mnuFile", "File", {{"mnuExit", "Exit", Qt::Key_F6, [this] { Exit(); }}});
    addMenu("mnuEdit", "Edit",
            {{"mnuClear", "Clear", Qt::Key_F2, [this] { GraderFunctions::ClearGradeList(m_ctx); }},
             {"mnuGradeParameters", "Letter Parameters", Qt::Key_F7,
              [this] { OpenAfterSaving(WindowId::LetterGrade); }}});
    addMenu("mnuOptions", "Options", {{"mnuBackground", "Background Color", Qt::Key_F8, [this] { ChooseBackColor(); }}});
    addMenu("mnuHelp2", "Help",
            {{"mnuHelp", "Help", Qt::Key_F1, [this] { ShellActions::ShowHelpFile(m_ctx.platform, this); }},
             {"mnuWebsite", "Website", Qt::Key_F9,
              [this] { ShellActions::OpenWebPage(m_ctx.platform, ShellActions::MakerWebsiteUrl); }},
             {"mnuAbout", "About", Qt::Key_F10, [this] { OpenAfterSaving(WindowId::About); }}});
}

void frmMake::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Clear"))
        GraderFunctions::ClearGradeList(m_ctx);
    else if (key == QLatin1String("Print"))
        GraderCommands::Print(m_ctx, this);
    else if (key == QLatin1String("Card"))
        ShowGradeCard();
    else if (key == QLatin1String("Letter"))
        OpenAfterSaving(WindowId::LetterGrade);
    else if (key == QLatin1String("Options"))
        ChooseBackColor();
    else if (key == QLatin1String("Help"))
        ShellActions::ShowHelpFile(m_ctx.platform, this);
    else if (key == QLatin1String("Website"))
        ShellActions::OpenWebPage(m_ctx.platform, ShellActions::MakerWebsiteUrl);
    else if (key == QLatin1String("Exit"))
        Exit();
}

// The save and reload hand the current colour and scale to every grader
// window before the next one is shown.
void frmMake::OpenAfterSaving(WindowId window)
{
    MarkwellSettings::SaveAndReload(m_ctx);
    m_ctx.windows.show(window);
}

void frmMake::ShowGradeCard()
{
    MarkwellSettings::SaveAndReload(m_ctx);
    m_ctx.windows.get<frmCard>().ListView1->clear();
    GraderFunctions::BuildGradeList(m_ctx);
    if (m_ctx.grader.problemTotal != 0)
        m_ctx.windows.show<frmCard>();
}

void frmMake::ChooseBackColor()
{
    const qint32 color = m_ctx.platform.colors.choose(this, m_ctx.grader.backColor);
    m_ctx.grader.backColor = color;
    // Painted in this order; windows not open yet are created hidden and
    // show the colour when they are next opened.
    PaintBackground(this, color);
    PaintBackground(Frame2, color);
    PaintBackground(Frame4, color);
    PaintBackground(Frame5, color);
    auto &letters = m_ctx.windows.as<GraderColorTarget>(WindowId::LetterGrade);
    letters.SetWindowColor(color);
    PaintBackground(lblIncorrectAnswers, color);
    PaintBackground(lblTotalNum, color);
    auto &about = m_ctx.windows.as<GraderColorTarget>(WindowId::About);
    about.SetWindowColor(color);
    about.SetLabelColors(color);
    letters.SetLabelColors(color);
}

void frmMake::Exit()
{
    MarkwellSettings::SaveGradeSettings(m_ctx);
    close();
}
