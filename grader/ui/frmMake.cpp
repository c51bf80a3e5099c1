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
#include "titles.h"
#include "windowcommands.h"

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

QFont largeFont(double points) { return DesignFont(QStringLiteral("Arial Rounded MT Bold"), points, true); }

} // namespace

frmMake::frmMake(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmMake"));
    setWindowTitle(Titles::kGrader);
    SetBorder(this, Border::FixedWithMinimise);

    auto *client = new QWidget(this);
    FixClientTwips(client, 9450, 8415);
    setCentralWidget(client);

    const QFont entryFont = DesignFont(QStringLiteral("Arial"), 18, true);
    const QFont buttonFont = DesignFont(QStringLiteral("Arial"), 9.75, true);
    const QFont promptFont = DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    // The grade list, on the left.
    lblTotalNum = Named<QLabel>(client, "lblTotalNum", tr("Enter Total Number of Problems"), promptFont,
                                TwipsBox{120, 960, 2775, 255});
    txtTotalNum = NamedLineBox(client, "txtTotalNum", entryFont, {120, 1200, 855, 510});
    lblTotalNum->setBuddy(txtTotalNum); // and so its name for a screen reader
    cmdCalculateList
        = Named<QPushButton>(client, "cmdCalculateList", tr("Grade List"), buttonFont, TwipsBox{1080, 1200, 1695, 495});
    cmdClearList = Named<QPushButton>(client, "cmdClearList", tr("Clear"), buttonFont, TwipsBox{2880, 1200, 735, 495});
    ListView1Rows = new GradeListModel(
        {{tr("WRG"), Qt::AlignLeft}, {tr("GRD"), Qt::AlignHCenter}, {tr("LTR"), Qt::AlignHCenter}}, false, this);
    ListView1 = MakeGradeList(client, entryFont, ListView1Rows, {1100, 1000, 1000});
    PlaceTwips(ListView1, {120, 1800, 3495, 6495});
    ListView1->setAccessibleName(tr("Grade list"));

    // The single grade, on the right, in three large boxes in their frames.
    lblIncorrectAnswers = Named<QLabel>(client, "lblIncorrectAnswers", tr("Enter Number of Wrong Answers"), promptFont,
                                        TwipsBox{3840, 960, 3135, 255});
    txtSingleProblem = NamedLineBox(client, "txtSingleProblem", entryFont, {3840, 1200, 855, 510});
    lblIncorrectAnswers->setBuddy(txtSingleProblem);
    cmdCalculateGrade = Named<QPushButton>(client, "cmdCalculateGrade", tr("Single Grade"), buttonFont,
                                           TwipsBox{4800, 1200, 1455, 495});
    cmdClearSingle
        = Named<QPushButton>(client, "cmdClearSingle", tr("Clear"), buttonFont, TwipsBox{6360, 1200, 735, 495});
    Frame2 = Named<QGroupBox>(client, "Frame2", tr("Number of Wrong Answers"), {}, TwipsBox{3840, 1800, 2775, 2415});
    txtNumberMissed
        = NamedDisplayBox<DisplayBox>(Frame2, "txtNumberMissed", kButtonShadow, palette().color(QPalette::Text),
                                      {120, 240, 2535, 2055}, largeFont(72), kFigureFloor);
    Frame5 = Named<QGroupBox>(client, "Frame5", tr("Letter Grade"), {}, TwipsBox{6600, 1800, 2775, 2415});
    txtLetterGrade = NamedDisplayBox<DisplayBox>(Frame5, "txtLetterGrade", kButtonShadow, QColor(0, 0, 192),
                                                 {120, 240, 2580, 2055}, largeFont(72), kLetterFloor);
    Frame4 = Named<QGroupBox>(client, "Frame4", tr("Grade"), {}, TwipsBox{3840, 4200, 5535, 4095});
    txtSingleGrade = NamedDisplayBox<DisplayBox>(Frame4, "txtSingleGrade", RgbValue(255, 255, 255), QColor(192, 0, 0),
                                                 {120, 240, 5295, 3705}, largeFont(140.25), kFigureFloor);

    // Tab order: the total box and its two buttons, the list, the letter
    // and grade displays, the wrong-answers box and its two buttons, and
    // the wrong-answers display last; frames and labels take no focus.
    QWidget *order[] = {txtTotalNum,    cmdCalculateList, cmdClearList,      ListView1,      txtLetterGrade,
                        txtSingleGrade, txtSingleProblem, cmdCalculateGrade, cmdClearSingle, txtNumberMissed};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    SetBackColor(RgbValue(0, 0, 255));
    buildCommands(client);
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

// Made, the window takes the colour in memory: the file may be older than
// what the teacher chose. Made afresh after a close, its load step also
// brings the other grader windows to that colour and shares it, as it has
// always done; the first one made had that done by start-up.
void frmMake::Form_Load()
{
    if (m_ctx.windows.madeBefore(Id))
        MarkwellSettings::ApplyGradeColor(m_ctx);
    else
        SetBackColor(m_ctx.grader.backColor);
}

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
    // The grade card empties, and takes the rows of the list made now.
    m_ctx.grader.cardRows = {};
    if (auto *card = m_ctx.windows.find<frmCard>())
        card->ShowRows();
    m_ctx.grader.problemTotal = outcome.problemTotal;
    for (const char *message : outcome.messages)
        m_ctx.platform.messages.show(this, QCoreApplication::translate("Grading", message), Titles::kGrader,
                                     MessageIcon::None);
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
        m_ctx.grader.cardRows = *outcome.rows;
        if (auto *card = m_ctx.windows.find<frmCard>())
            card->ShowRows();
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

// Each command once, shared by the menu bar and the toolbar; the File
// menu also holds the grade list's own commands (the same actions as in
// its context menu), whose keys then work anywhere in the window.
void frmMake::buildCommands(QWidget *client)
{
    QAction *clear = AsButton(Command(
                                  this, "mnuClear", tr("Clear"), [this] { ClearGradeList(); }, Qt::Key_F2),
                              QStringLiteral("Clear"), Art::Clear, tr("Clear Grade List"));
    QAction *print = AsButton(
        Command(this, "Print", tr("Print"), [this] { GradeCardPrinting::Print(m_ctx, this, txtTotalNum->text()); }),
        QStringLiteral("Print"), Art::Print, tr("Print Grade List"));
    QAction *card = AsButton(Command(this, "Card", tr("Grade Card"), [this] { ShowGradeCard(); }),
                             QStringLiteral("Card"), Art::Card, tr("Grade Card"));
    QAction *letters = AsButton(Command(
                                    this, "mnuGradeParameters", tr("Letter Parameters"),
                                    [this] { OpenAfterSaving(WindowId::LetterGrade); }, Qt::Key_F7),
                                QStringLiteral("Letter"), Art::Letter, tr("Letter Grade Parameters"), tr("Parameters"));
    QAction *colour
        = AsButton(Command(
                       this, "mnuBackground", tr("Background Color"), [this] { ChooseBackColor(); }, Qt::Key_F8),
                   QStringLiteral("Options"), Art::Palette, tr("Background Options"), tr("Options"));
    QAction *help = WindowCommands::Help(m_ctx, this, tr("Markwell Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction *website = WindowCommands::Website(m_ctx, this);
    website->setObjectName(QStringLiteral("mnuWebsite"));
    website->setShortcut(Qt::Key_F9);
    QAction *exit = WindowCommands::Exit(this, [this] { Exit(); });
    exit->setObjectName(QStringLiteral("mnuExit"));
    exit->setShortcut(Qt::Key_F6);
    QAction *about = Command(
        this, "mnuAbout", tr("About"), [this] { OpenAfterSaving(WindowId::About); }, Qt::Key_F10);

    Toolbar1 = MakeToolbar(client, {clear, print, card, letters, colour, help, website, exit});
    PlaceTwips(Toolbar1, {0, 0, 9450, 870});

    // The menu bar keeps the desktop's colour when the window is painted.
    QPalette bar = menuBar()->palette();
    bar.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    menuBar()->setPalette(bar);
    menuBar()->setAccessibleName(tr("Menu bar"));
    const auto menu = [this](const char *name, const QString &title) {
        QMenu *m = menuBar()->addMenu(title);
        m->setObjectName(QLatin1String(name));
        return m;
    };
    const GradeListCommands::Commands list = GradeListCommands::AddTo(m_ctx, ListView1);
    QMenu *file = menu("mnuFile", tr("File"));
    for (QAction *command : {list.saveCsv, list.savePdf, list.print}) {
        command->setShortcutContext(Qt::WindowShortcut);
        file->addAction(command);
    }
    file->addSeparator();
    file->addAction(exit);
    QAction *gradeClass = Command(
        this, "mnuGradeClass", tr("Grade a Class..."), [this] { m_ctx.windows.show(WindowId::Class); },
        QKeySequence(Qt::CTRL | Qt::Key_K));
    menu("mnuEdit", tr("Edit"))->addActions({clear, letters, gradeClass});
    QMenu *options = menu("mnuOptions", tr("Options"));
    options->addAction(colour);
    // A list on screen follows a changed option at once.
    AddGradeOptions(m_ctx, options, [this] {
        if (ListView1Rows->rowCount() > 0)
            BuildGradeList();
    });
    menu("mnuHelp2", tr("Help"))->addActions({help, website, about});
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
    BuildGradeList(); // which empties the card first
    if (m_ctx.grader.problemTotal != Points{})
        m_ctx.windows.show<frmCard>();
}

void frmMake::ChooseBackColor()
{
    const qint32 color = m_ctx.platform.colors.choose(this, m_ctx.grader.backColor);
    m_ctx.grader.backColor = color;
    // Painted in this order on the windows there are; the others take it
    // from memory when they are made. The grade card is not painted: it
    // takes the colour when it is next opened.
    auto *letters = m_ctx.windows.findAs<GraderColorTarget>(WindowId::LetterGrade);
    auto *about = m_ctx.windows.findAs<GraderColorTarget>(WindowId::About);
    PaintBackground(this, color);
    PaintBackground(Frame2, color);
    PaintBackground(Frame4, color);
    PaintBackground(Frame5, color);
    if (letters)
        letters->SetWindowColor(color);
    PaintBackground(lblIncorrectAnswers, color);
    PaintBackground(lblTotalNum, color);
    if (about) {
        about->SetWindowColor(color);
        about->SetLabelColors(color);
    }
    if (letters)
        letters->SetLabelColors(color);
}

void frmMake::Exit()
{
    MarkwellSettings::SaveGradeSettings(m_ctx);
    close();
}
