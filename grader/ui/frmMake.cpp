// The grader window: its controls, the grade list and single grade shown as
// the grading values decide them, the list's clicks and keys, and its menu
// bar and toolbar commands (the list's own commands, opening the other
// grader windows after a save and reload of the settings, printing, the
// background colour for all grader windows, the grading options, help,
// website and Exit).
#include "frmMake.h"

#include "colors.h"
#include "colortargets.h"
#include "context.h"
#include "controls.h"
#include "displaybox.h"
#include "frmCard.h"
#include "gradecardprinting.h"
#include "gradelistcommands.h"
#include "gradelistmodel.h"
#include "gradelistview.h"
#include "gradeoptionsmenu.h"
#include "grading.h"
#include "MarkwellSettings.h"
#include "ShellActions.h"
#include "twips.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeView>

namespace {

// The smallest sizes of the large boxes' texts: no figure the grader shows
// comes near its floor; a letter of a dozen letters ("Sobresaliente") is
// still whole at its own.
constexpr double kFigureFloor = 12;
constexpr double kLetterFloor = 16;

// The display boxes are written by the program only. A figure or letter too
// wide for its box is shown smaller: a figure always whole, a letter down
// to a size still read across a classroom, and cut short beyond it.
DisplayBox *displayBox(QWidget *parent, const char *name, double points, double floor, qint32 back, const QColor &text)
{
    auto *box = new DisplayBox(parent, DesignFont(QStringLiteral("Arial Rounded MT Bold"), points, true), floor);
    box->setObjectName(QLatin1String(name));
    QPalette p = box->palette();
    p.setColor(QPalette::Base, ToQColor(back));
    p.setColor(QPalette::Text, text);
    box->setPalette(p);
    return box;
}

} // namespace

frmMake::frmMake(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmMake"));
    setWindowTitle(QStringLiteral("Markwell 3.0"));
    SetBorder(this, Border::FixedWithMinimise);

    auto *client = new QWidget(this);
    FixClientTwips(client, 9450, 8415);
    setCentralWidget(client);

    Toolbar1 = MakeToolbar(client,
                           {{QStringLiteral("Clear"), tr("Clear"), tr("Clear Grade List"), Art::Clear},
                            {QStringLiteral("Print"), tr("Print"), tr("Print Grade List"), Art::Print},
                            {QStringLiteral("Card"), tr("Grade Card"), tr("Grade Card"), Art::Card},
                            {QStringLiteral("Letter"), tr("Parameters"), tr("Letter Grade Parameters"), Art::Letter},
                            {QStringLiteral("Options"), tr("Options"), tr("Background Options"), Art::Palette},
                            {QStringLiteral("Help"), tr("Help"), tr("Markwell Help"), Art::Help},
                            {QStringLiteral("Website"), tr("Website"), tr("Corvane Website"), Art::Website},
                            {QStringLiteral("Exit"), tr("Exit"), tr("Exit"), Art::Exit}},
                           [this](const QString &key) { Toolbar1_ButtonClick(key); });
    PlaceTwips(Toolbar1, 0, 0, 9450, 870);

    const QFont entryFont = DesignFont(QStringLiteral("Arial"), 18, true);
    const QFont buttonFont = DesignFont(QStringLiteral("Arial"), 9.75, true);
    const QFont promptFont = DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    lblTotalNum = Named<QLabel>(client, "lblTotalNum", tr("Enter Total Number of Problems"), promptFont);
    PlaceTwips(lblTotalNum, 120, 960, 2775, 255);
    txtTotalNum = Named<QLineEdit>(client, "txtTotalNum", {}, entryFont);
    txtTotalNum->setAlignment(Qt::AlignCenter);
    lblTotalNum->setBuddy(txtTotalNum); // and so its name for a screen reader
    PlaceTwips(txtTotalNum, 120, 1200, 855, 510);
    cmdCalculateList = Named<QPushButton>(client, "cmdCalculateList", tr("Grade List"), buttonFont);
    PlaceTwips(cmdCalculateList, 1080, 1200, 1695, 495);
    cmdClearList = Named<QPushButton>(client, "cmdClearList", tr("Clear"), buttonFont);
    PlaceTwips(cmdClearList, 2880, 1200, 735, 495);

    ListView1Rows = new GradeListModel(
        {{tr("WRG"), Qt::AlignLeft}, {tr("GRD"), Qt::AlignHCenter}, {tr("LTR"), Qt::AlignHCenter}}, false, this);
    ListView1 = MakeGradeList(client, DesignFont(QStringLiteral("Arial"), 18, true), ListView1Rows, {1100, 1000, 1000});
    PlaceTwips(ListView1, 120, 1800, 3495, 6495);
    ListView1->setAccessibleName(tr("Grade list"));
    const GradeListCommands::Commands listCommands = GradeListCommands::AddTo(m_ctx, ListView1);

    lblIncorrectAnswers = Named<QLabel>(client, "lblIncorrectAnswers", tr("Enter Number of Wrong Answers"), promptFont);
    PlaceTwips(lblIncorrectAnswers, 3840, 960, 3135, 255);
    txtSingleProblem = Named<QLineEdit>(client, "txtSingleProblem", {}, entryFont);
    txtSingleProblem->setAlignment(Qt::AlignCenter);
    lblIncorrectAnswers->setBuddy(txtSingleProblem);
    PlaceTwips(txtSingleProblem, 3840, 1200, 855, 510);
    cmdCalculateGrade = Named<QPushButton>(client, "cmdCalculateGrade", tr("Single Grade"), buttonFont);
    PlaceTwips(cmdCalculateGrade, 4800, 1200, 1455, 495);
    cmdClearSingle = Named<QPushButton>(client, "cmdClearSingle", tr("Clear"), buttonFont);
    PlaceTwips(cmdClearSingle, 6360, 1200, 735, 495);

    Frame2 = Named<QGroupBox>(client, "Frame2", tr("Number of Wrong Answers"));
    PlaceTwips(Frame2, 3840, 1800, 2775, 2415);
    txtNumberMissed
        = displayBox(Frame2, "txtNumberMissed", 72, kFigureFloor, kButtonShadow, palette().color(QPalette::Text));
    PlaceTwips(txtNumberMissed, 120, 240, 2535, 2055);

    Frame5 = Named<QGroupBox>(client, "Frame5", tr("Letter Grade"));
    PlaceTwips(Frame5, 6600, 1800, 2775, 2415);
    txtLetterGrade = displayBox(Frame5, "txtLetterGrade", 72, kLetterFloor, kButtonShadow, QColor(0, 0, 192));
    PlaceTwips(txtLetterGrade, 120, 240, 2580, 2055);

    Frame4 = Named<QGroupBox>(client, "Frame4", tr("Grade"));
    PlaceTwips(Frame4, 3840, 4200, 5535, 4095);
    txtSingleGrade
        = displayBox(Frame4, "txtSingleGrade", 140.25, kFigureFloor, RgbValue(255, 255, 255), QColor(192, 0, 0));
    PlaceTwips(txtSingleGrade, 120, 240, 5295, 3705);

    // Tab order: the total box and its two buttons, the list, the letter
    // and grade displays, the wrong-answers box and its two buttons, and
    // the wrong-answers display last; frames and labels take no focus.
    QWidget *order[] = {txtTotalNum,    cmdCalculateList, cmdClearList,      ListView1,      txtLetterGrade,
                        txtSingleGrade, txtSingleProblem, cmdCalculateGrade, cmdClearSingle, txtNumberMissed};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    SetBackColor(RgbValue(0, 0, 255));
    buildMenus(listCommands);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdCalculateList, &QPushButton::clicked, this, &frmMake::BuildGradeList);
    connect(cmdCalculateGrade, &QPushButton::clicked, this, &frmMake::GradeSingle);
    connect(cmdClearList, &QPushButton::clicked, this, &frmMake::ClearGradeList);
    connect(cmdClearSingle, &QPushButton::clicked, this, &frmMake::cmdClearSingle_Click);
    txtTotalNum->installEventFilter(this);
    txtSingleProblem->installEventFilter(this);
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);
    FinishButtons(this);
    txtTotalNum->setFocus();
}

// Created afresh, the window takes the colour in memory: the file may be
// older than what the teacher chose.
void frmMake::Form_Load() { MarkwellSettings::ApplyGradeColor(m_ctx); }

void frmMake::SetBackColor(qint32 color)
{
    for (QWidget *w : std::initializer_list<QWidget *>{this, Frame2, Frame4, Frame5, lblIncorrectAnswers, lblTotalNum})
        PaintBackground(w, color);
}

bool frmMake::eventFilter(QObject *watched, QEvent *event)
{
    const auto isEnter = [](QEvent *e) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    };
    if (event->type() == QEvent::KeyPress && (watched == txtTotalNum || watched == txtSingleProblem)
        && isEnter(event)) {
        // Enter is taken here: it neither reaches the box nor beeps.
        if (watched == txtTotalNum)
            BuildGradeList();
        else
            GradeSingle();
        return true;
    }
    if (watched == ListView1) {
        // The press shows the row selected before the list acts on the key;
        // the release comes after it has, and shows the new row.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            ShowSelectedRow();
    } else if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A click counts once the button is released over the list, when the
        // press has already selected the row.
        if (m_ctx.grader.problemTotal != Points{})
            ShowSelectedRow();
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMake::cmdClearSingle_Click()
{
    Blank(txtSingleGrade);
    Blank(txtNumberMissed);
    Blank(txtLetterGrade);
}

void frmMake::BuildGradeList()
{
    ShowOutcome(::BuildGradeList(txtTotalNum->text(), m_ctx.grader.scale, m_ctx.grader.options));
}

void frmMake::GradeSingle()
{
    ShowOutcome(::GradeSingle(txtTotalNum->text(), txtSingleProblem->text(), m_ctx.grader.scale, m_ctx.grader.options));
}

void frmMake::ShowOutcome(const GradeOutcome &outcome)
{
    frmCard &card = m_ctx.windows.get<frmCard>();
    card.ListView1Rows->clear();
    m_ctx.grader.problemTotal = outcome.problemTotal;
    for (const char *message : outcome.messages)
        m_ctx.platform.messages.show(this, QCoreApplication::translate("Grading", message),
                                     QStringLiteral("Markwell 3.0"), MessageIcon::None);
    const std::pair<GraderBox, QLineEdit *> boxes[] = {{GraderBox::TotalNum, txtTotalNum},
                                                       {GraderBox::SingleProblem, txtSingleProblem},
                                                       {GraderBox::NumberMissed, txtNumberMissed},
                                                       {GraderBox::SingleGrade, txtSingleGrade},
                                                       {GraderBox::LetterGrade, txtLetterGrade}};
    for (const auto &[box, edit] : boxes)
        if (outcome.blanked.testFlag(box))
            Blank(edit);
    if (outcome.emptyList)
        ListView1Rows->clear();
    for (const auto &[edit, text] :
         {std::pair{txtNumberMissed, outcome.numberMissed}, std::pair{txtSingleGrade, outcome.singleGrade},
          std::pair{txtLetterGrade, outcome.letterGrade}})
        if (text)
            edit->setText(*text);
    if (outcome.rows) {
        ShowGradeRows(ListView1, *outcome.rows);
        ShowGradeRows(card.ListView1, *outcome.rows);
    }
    m_ctx.grader.ListCleared = false;
}

void frmMake::ClearGradeList()
{
    for (QLineEdit *box :
         std::initializer_list<QLineEdit *>{txtTotalNum, txtSingleGrade, txtNumberMissed, txtLetterGrade})
        Blank(box);
    ListView1Rows->clear();
    m_ctx.grader.ListCleared = true;
}

// The selected row in the three large boxes, its figures in their plain
// form (without the blank in their sign's place).
void frmMake::ShowSelectedRow()
{
    if (m_ctx.grader.ListCleared)
        return;
    const QModelIndexList selected = ListView1->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const auto cell
        = [&](int column) { return selected.first().siblingAtColumn(column).data(Qt::EditRole).toString(); };
    txtNumberMissed->setText(cell(0));
    txtSingleGrade->setText(cell(1));
    txtLetterGrade->setText(cell(2));
}

void frmMake::buildMenus(const GradeListCommands::Commands &listCommands)
{
    struct Command {
        const char *name;
        const char *caption;
        Qt::Key key;
        std::function<void()> run;
    };
    const auto addMenu = [this](const char *name, const char *title, std::initializer_list<Command> commands) {
        QMenu *menu = menuBar()->addMenu(tr(title));
        menu->setObjectName(QLatin1String(name));
        for (const Command &c : commands) {
            QAction *action = menu->addAction(tr(c.caption));
            action->setObjectName(QLatin1String(c.name));
            action->setShortcut(QKeySequence(c.key));
            action->setShortcutContext(Qt::WindowShortcut);
            connect(action, &QAction::triggered, this, c.run);
        }
        return menu;
    };
    // The menu bar keeps the desktop's colour when the window is painted.
    QPalette bar = menuBar()->palette();
    bar.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    menuBar()->setPalette(bar);
    menuBar()->setAccessibleName(tr("Menu bar"));
    QMenu *file
        = addMenu("mnuFile", QT_TR_NOOP("File"), {{"mnuExit", QT_TR_NOOP("Exit"), Qt::Key_F6, [this] { Exit(); }}});
    // The grade list's own commands, the same actions as in its context
    // menu; from the menu their keys work anywhere in the window.
    QAction *exit = file->actions().constFirst();
    for (QAction *command : {listCommands.saveCsv, listCommands.savePdf, listCommands.print}) {
        command->setShortcutContext(Qt::WindowShortcut);
        file->insertAction(exit, command);
    }
    file->insertSeparator(exit);
    QMenu *edit = addMenu("mnuEdit", QT_TR_NOOP("Edit"),
                          {{"mnuClear", QT_TR_NOOP("Clear"), Qt::Key_F2, [this] { ClearGradeList(); }},
                           {"mnuGradeParameters", QT_TR_NOOP("Letter Parameters"), Qt::Key_F7,
                            [this] { OpenAfterSaving(WindowId::LetterGrade); }}});
    QAction *gradeClass = edit->addAction(tr("Grade a Class..."));
    gradeClass->setObjectName(QStringLiteral("mnuGradeClass"));
    gradeClass->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    gradeClass->setShortcutContext(Qt::WindowShortcut);
    connect(gradeClass, &QAction::triggered, this, [this] { m_ctx.windows.show(WindowId::Class); });
    QMenu *options
        = addMenu("mnuOptions", QT_TR_NOOP("Options"),
                  {{"mnuBackground", QT_TR_NOOP("Background Color"), Qt::Key_F8, [this] { ChooseBackColor(); }}});
    // A list on screen follows a changed option at once.
    AddGradeOptions(m_ctx, options, [this] {
        if (ListView1Rows->rowCount() > 0)
            BuildGradeList();
    });
    addMenu("mnuHelp2", QT_TR_NOOP("Help"),
            {{"mnuHelp", QT_TR_NOOP("Help"), Qt::Key_F1, [this] { ShellActions::ShowHelpFile(m_ctx.platform, this); }},
             {"mnuWebsite", QT_TR_NOOP("Website"), Qt::Key_F9, [this] { WebPages::OpenMakerWebsite(m_ctx, this); }},
             {"mnuAbout", QT_TR_NOOP("About"), Qt::Key_F10, [this] { OpenAfterSaving(WindowId::About); }}});
}

void frmMake::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Clear"))
        ClearGradeList();
    else if (key == QLatin1String("Print"))
        GradeCardPrinting::Print(m_ctx, this, txtTotalNum->text());
    else if (key == QLatin1String("Card"))
        ShowGradeCard();
    else if (key == QLatin1String("Letter"))
        OpenAfterSaving(WindowId::LetterGrade);
    else if (key == QLatin1String("Options"))
        ChooseBackColor();
    else if (key == QLatin1String("Help"))
        ShellActions::ShowHelpFile(m_ctx.platform, this);
    else if (key == QLatin1String("Website"))
        WebPages::OpenMakerWebsite(m_ctx, this);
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
    m_ctx.windows.get<frmCard>().ListView1Rows->clear();
    BuildGradeList();
    if (m_ctx.grader.problemTotal != Points{})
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
