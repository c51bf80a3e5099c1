/*
 * Builds the class window: a table of students over a ClassModel and an undo stack, a total box
 * that writes through to the grade calculator, and a summary and letter chart refreshed after
 * edits. The window follows the grader's total, options, scale and colour on show, on activation,
 * every 500 ms while shown, and before saving, printing or asking about changes; the model's
 * grading is replaced only when it differs. Files are read as UTF-8 or a code page and written as
 * CSV. Unsaved changes are a dirty undo stack or a total other than the one saved; newClass, open,
 * OpenFile and closing ask through ChangesMayGo first.
 */
#include "frmClass.h"

#include "classmodel.h"
#include "classprinting.h"
#include "classtable.h"
#include "colors.h"
#include "context.h"
#include "controls.h"
#include "frmMake.h"
#include "gradelisttext.h"
#include "letterchart.h"
#include "savefile.h"
#include "ShellActions.h"
#include "textfields.h"
#include "titles.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <QStringDecoder>
#include <QToolBar>
#include <QUndoStack>

namespace {

// Far more than any class; a larger file is not one.
constexpr qint64 kLargestClassFile = 32 * 1024 * 1024;

// Two filters separated by ";;", translated in the window's context.
QString csvFilter() { return QCoreApplication::translate("frmClass", "CSV files (*.csv);;Text files (*.txt)"); }

// A class file's text: UTF-8, or else the code page of older spreadsheets.
QString decoded(const QByteArray &bytes)
{
    // One decoder over the whole file: any invalid sequence sends the whole file to fromCodePage,
    // so UTF-8 and code page text are never mixed.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? textfields::fromCodePage(bytes) : text;
}

} // namespace

// Builds the widgets and layouts, then the commands, then the timers and connections; startAfresh
// at the end gives the first title and a clean state.
frmClass::frmClass(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmClass"));
    SetBorder(this, Border::Sizable);

    // The undo stack and the model are children of the window, and the table shares this stack
    // with the window's undo and redo commands.
    Edits = new QUndoStack(this);
    StudentRows = new ClassModel(this);
    auto *client = new QWidget(this);
    setCentralWidget(client);

    const QFont promptFont = DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    lblTotal = Named<QLabel>(client, "lblTotal", tr("Total Number of Problems"), promptFont);
    txtTotal = Named<QLineEdit>(client, "txtTotal", {}, DesignFont(QStringLiteral("Arial"), 12, true));
    txtTotal->setAlignment(Qt::AlignCenter);
    txtTotal->setMaximumWidth(90);
    lblTotal->setBuddy(txtTotal);
    auto *hint = Named<QLabel>(client, "lblTotalHint", tr("(the grade calculator's total)"), promptFont);

    Students = new ClassTable(StudentRows, Edits, client);
    Students->setFont(DesignFont(QStringLiteral("Arial"), 12));
    Students->setAccessibleName(tr("Students"));
    // The Problems column stays in the model and in copied and saved text; only the view hides it.
    Students->hideColumn(int(ClassColumn::Problems)); // the total stands above the table
    QHeaderView *header = Students->horizontalHeader();
    header->setSectionResizeMode(int(ClassColumn::Student), QHeaderView::Stretch);
    // Widths in pixels; the Student column stretches over the width that is left.
    for (const auto &[column, width] :
         {std::pair{ClassColumn::Wrong, 80}, std::pair{ClassColumn::Percent, 170}, std::pair{ClassColumn::Letter, 120}})
        Students->setColumnWidth(int(column), width);

    auto *summaryFrame = Named<QGroupBox>(client, "FrameSummary", tr("Summary"));
    Summary = Named<QLabel>(summaryFrame, "Summary", {}, DesignFont(QStringLiteral("Arial"), 11));
    Summary->setAccessibleName(tr("Class summary"));
    Summary->setTextFormat(Qt::RichText);
    Summary->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Summary->setMargin(6);
    // The summary keeps a white background while the frames around it take the grader's colour.
    PaintBackground(Summary, RgbValue(255, 255, 255));
    (new QVBoxLayout(summaryFrame))->addWidget(Summary);
    auto *chartFrame = Named<QGroupBox>(client, "FrameChart", tr("Letter Grades"));
    Chart = new LetterChart(chartFrame);
    (new QVBoxLayout(chartFrame))->addWidget(Chart);

    auto *totalRow = new QHBoxLayout;
    totalRow->addWidget(lblTotal);
    totalRow->addWidget(txtTotal);
    totalRow->addWidget(hint);
    totalRow->addStretch();
    auto *left = new QVBoxLayout;
    left->addLayout(totalRow);
    left->addWidget(Students, 1);
    auto *right = new QVBoxLayout;
    right->addWidget(summaryFrame);
    right->addWidget(chartFrame, 1);
    // In the grader's colour, as its window and frames are.
    m_painted = {this, lblTotal, hint, summaryFrame, chartFrame};
    auto *columns = new QHBoxLayout(client);
    // The table side takes three parts of the width to the summary side's two.
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);

    makeCommands();
    statusBar()->setSizeGripEnabled(true);
    // The menu bar, the table (its grid and row numbers) and the status bar
    // keep the desktop's colour when the window is painted.
    for (QWidget *w : std::initializer_list<QWidget *>{menuBar(), Students, statusBar()}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        w->setPalette(p);
    }
    statusBar()->setAutoFillBackground(true);
    resize(900, 620);

    // A paste's report stays in the status bar for ten seconds.
    connect(Students, &ClassTable::told, this, [this](const QString &text) { statusBar()->showMessage(text, 10000); });
    // editingFinished comes on Enter or when the box loses focus; setGraderTotal ignores a text
    // that did not change.
    connect(txtTotal, &QLineEdit::editingFinished, this, [this] { setGraderTotal(txtTotal->text()); });
    // The summary and chart are worked out once for all the changes of one
    // command, after it.
    m_summaryDue.setSingleShot(true);
    m_summaryDue.setInterval(0);
    connect(&m_summaryDue, &QTimer::timeout, this, &frmClass::showSummary);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(StudentRows, signal, &m_summaryDue, qOverload<>(&QTimer::start));
    connect(StudentRows, &QAbstractItemModel::dataChanged, &m_summaryDue, qOverload<>(&QTimer::start));
    // The title's [*] follows the stack's clean state between summaries.
    connect(Edits, &QUndoStack::cleanChanged, this, &frmClass::showTitle);
    // The grader's total, scale, options and colour change in many places
    // of it: the window looks twice a second while it shows, and whenever
    // it is brought to the front.
    m_follow.setInterval(500);
    // Started in showEvent and stopped in hideEvent, so a hidden window does not poll.
    connect(&m_follow, &QTimer::timeout, this, &frmClass::followGrader);

    startAfresh({});
    FinishButtons(this);
}

// The undo stack, going with the window's children, says it is clean once
// more: by then there is no window to show it.
frmClass::~frmClass() { Edits->disconnect(this); }

// Made, the window takes the grader's grading, total and colour at once.
void frmClass::Form_Load() { followGrader(); }

// Builds each command from one table of name, caption, keys and action, then the menus and toolbar
// from the same actions, so a menu item and its toolbar button are one QAction.
void frmClass::makeCommands()
{
    struct Command {
        QAction **action;
        const char *name;
        const char *caption;
        QKeySequence keys;
        std::function<void()> run;
    };
    Commands &c = m_commands;
    // Undo and redo come from the stack, which keeps their enabled state and text up to date.
    c.undo = Edits->createUndoAction(this, tr("Undo"));
    c.redo = Edits->createRedoAction(this, tr("Redo"));
    c.undo->setShortcut(QKeySequence::Undo);
    c.redo->setShortcuts(QKeySequence::Redo);
    c.undo->setObjectName(QStringLiteral("actUndo"));
    c.redo->setObjectName(QStringLiteral("actRedo"));
    // Captions are only marked here; tr translates them below in the frmClass context.
    const Command commands[] = {
        {&c.newClass, "actNew", QT_TR_NOOP("New"), QKeySequence::New, [this] { newClass(); }},
        {&c.open, "actOpen", QT_TR_NOOP("Open..."), QKeySequence::Open, [this] { open(); }},
        {&c.save, "actSave", QT_TR_NOOP("Save"), QKeySequence::Save, [this] { Save(); }},
        {&c.saveAs, "actSaveAs", QT_TR_NOOP("Save As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
         [this] { saveAs(); }},
        {&c.savePdf, "actSavePdf", QT_TR_NOOP("Save as PDF..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
         [this] {
             // Followed first so the PDF shows grades for the grader's present total and scale.
             followGrader();
             ClassPrinting::SaveAsPdf(m_ctx, this, *StudentRows, className());
         }},
        {&c.print, "actPrint", QT_TR_NOOP("Print..."), QKeySequence::Print,
         [this] {
             followGrader();
             ClassPrinting::Print(m_ctx, this, *StudentRows, className());
         }},
        {&c.close, "actClose", QT_TR_NOOP("Close"), QKeySequence(Qt::CTRL | Qt::Key_W), [this] { close(); }},
        {&c.copy, "actCopy", QT_TR_NOOP("Copy"), QKeySequence::Copy,
         [this] { QGuiApplication::clipboard()->setText(Students->copiedText()); }},
        {&c.copyAll, "actCopyAll", QT_TR_NOOP("Copy All Rows"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         [this] { QGuiApplication::clipboard()->setText(Students->allRowsText()); }},
        {&c.paste, "actPaste", QT_TR_NOOP("Paste"), QKeySequence::Paste,
         [this] { Students->paste(QGuiApplication::clipboard()->text()); }},
        {&c.deleteRows, "actDeleteRows", QT_TR_NOOP("Delete Rows"), QKeySequence::Delete,
         [this] { Students->deleteSelectedRows(); }},
        {&c.selectAll, "actSelectAll", QT_TR_NOOP("Select All"), QKeySequence::SelectAll,
         [this] { Students->selectAll(); }},
        {&c.help, "actHelp", QT_TR_NOOP("Help"), QKeySequence(Qt::Key_F1),
         [this] { ShellActions::ShowHelpSection(m_ctx.platform, this, QStringLiteral("class")); }},
    };
    for (const Command &command : commands) {
        auto *action = new QAction(tr(command.caption), this);
        action->setObjectName(QLatin1String(command.name));
        action->setShortcut(command.keys);
        connect(action, &QAction::triggered, this, command.run);
        *command.action = action;
    }
    // The table's keys act in the table only: in the total's box, Ctrl+C
    // and Delete are the box's own.
    for (QAction *a : {c.copy, c.paste, c.deleteRows, c.selectAll}) {
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        Students->addAction(a);
    }
    const auto icon = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
    c.newClass->setIcon(icon(QStyle::SP_FileIcon));
    c.open->setIcon(icon(QStyle::SP_DialogOpenButton));
    c.save->setIcon(icon(QStyle::SP_DialogSaveButton));
    c.print->setIcon(DrawnIcon(Art::Print));
    c.undo->setIcon(icon(QStyle::SP_ArrowBack));
    c.redo->setIcon(icon(QStyle::SP_ArrowForward));
    c.help->setIcon(DrawnIcon(Art::Help));

    menuBar()->setAccessibleName(tr("Menu bar"));
    // A null action stands for a separator.
    const auto fill = [](QWidget *into, std::initializer_list<QAction *> actions) {
        for (QAction *a : actions)
            if (a)
                into->addAction(a);
            else if (auto *m = qobject_cast<QMenu *>(into))
                m->addSeparator();
            else
                static_cast<QToolBar *>(into)->addSeparator();
    };
    const auto menu = [&](const char *name, const QString &title, std::initializer_list<QAction *> actions) {
        QMenu *m = menuBar()->addMenu(title);
        m->setObjectName(QLatin1String(name));
        fill(m, actions);
    };
    menu("mnuClassFile", tr("File"),
         {c.newClass, c.open, c.save, c.saveAs, nullptr, c.savePdf, c.print, nullptr, c.close});
    menu("mnuClassEdit", tr("Edit"),
         {c.undo, c.redo, nullptr, c.copy, c.copyAll, c.paste, c.deleteRows, nullptr, c.selectAll});
    menu("mnuClassHelp", tr("Help"), {c.help});

    QToolBar *tools = addToolBar(tr("Commands"));
    tools->setObjectName(QStringLiteral("Toolbar1"));
    tools->setAccessibleName(tr("Toolbar"));
    tools->setMovable(false);
    tools->setIconSize(QSize(24, 24));
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    PaintBackground(tools, kButtonFace);
    fill(tools, {c.newClass, c.open, c.save, nullptr, c.print, nullptr, c.undo, c.redo, nullptr, c.help});
}

void frmClass::changeEvent(QEvent *event)
{
    // Each time the window becomes active it picks up what changed in the grader meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        followGrader();
    QMainWindow::changeEvent(event);
}

void frmClass::showEvent(QShowEvent *event)
{
    followGrader();
    // Only a show the program asks for moves focus to the table; one from the window system, such
    // as a restore, leaves focus where it was.
    if (!event->spontaneous())
        Students->setFocus();
    m_follow.start();
    QMainWindow::showEvent(event);
}

void frmClass::hideEvent(QHideEvent *event)
{
    m_follow.stop();
    QMainWindow::hideEvent(event);
}

void frmClass::followGrader()
{
    const GraderState &g = m_ctx.grader;
    // sameAs keeps the twice-a-second poll from replacing an unchanged grading.
    if (!StudentRows->grading().sameAs(g.problemTotal, g.options, g.scale))
        StudentRows->setGrading(ClassGrading(g.problemTotal, g.options, g.scale));
    // A box being typed in is not overwritten by the poll.
    if (!txtTotal->hasFocus())
        txtTotal->setText(totalText());
    // m_color remembers the colour painted, so the widgets are repainted only when it changes.
    if (g.backColor != m_color) {
        m_color = g.backColor;
        for (QWidget *w : m_painted)
            PaintBackground(w, g.backColor);
    }
}

// The total belongs to the grade calculator: typed here, it is typed there
// and listed, with the calculator's own messages.
void frmClass::setGraderTotal(const QString &text)
{
    // A total equal to the one shown does nothing: leaving the box unchanged does not rebuild the
    // calculator's list. "20" typed while the total is 20 stops here.
    if (text.trimmed() == totalText())
        return;
    frmMake &make = m_ctx.windows.get<frmMake>();
    make.txtTotalNum->setText(text);
    // BuildGradeList gives the messages and stores problemTotal; followGrader then brings the new
    // total back into the model and this box.
    make.BuildGradeList();
    Students->setFocus();
    followGrader();
}

QString frmClass::totalText() const
{
    const Points total = StudentRows->grading().total();
    // A total not above zero shows as an empty box.
    return total > Points{} ? StudentRows->grading().text(total) : QString();
}

void frmClass::showSummary()
{
    const ClassSummary summary = StudentRows->summary();
    // The figures on the left, the letters' counts beside them.
    QString columns[2];
    // Labels and values are HTML-escaped because the summary label shows rich text; letter counts
    // go to the right column.
    for (const SummaryLine &line : SummaryLines(summary, StudentRows->grading()))
        columns[line.letter ? 1 : 0] += QStringLiteral("<tr><td>%1</td><td align=\"right\"><b>%2</b></td></tr>")
                                            .arg(line.label.toHtmlEscaped(), line.value.toHtmlEscaped());
    Summary->setText(QStringLiteral("<table><tr><td valign=\"top\"><table cellspacing=\"2\">%1</table></td>"
                                    "<td width=\"24\"></td><td valign=\"top\"><table cellspacing=\"2\">%2</table>"
                                    "</td></tr></table>")
                         .arg(columns[0], columns[1]));
    Chart->setCounts(summary.letters);
    // The title depends on the rows and the total, so it is refreshed with the summary.
    showTitle();
}

QString frmClass::className() const
{
    // completeBaseName drops only the last suffix: "Period 3.v2.csv" gives "Period 3.v2".
    return m_path.isEmpty() ? tr("New Class") : QFileInfo(m_path).completeBaseName();
}

void frmClass::showTitle()
{
    // [*] marks where the modified sign appears when setWindowModified is true.
    setWindowTitle(tr("%1[*] - Grade a Class").arg(className()));
    setWindowModified(isModified());
}

bool frmClass::isModified() const
{
    // With a clean stack, a class that has rows still counts as changed when its total differs
    // from the one saved: saved at 20 and now graded out of 25, it asks to be saved.
    if (!Edits->isClean())
        return true;
    // Graded out of another total since, the file would say otherwise.
    return ClassSheet(*StudentRows).rowCount() > 0 && totalText() != m_savedTotal;
}

// The path, the clean state and the saved total are recorded together, then shown in the title.
void frmClass::markSaved(const QString &path)
{
    m_path = path;
    Edits->setClean();
    m_savedTotal = totalText();
    showTitle();
}

void frmClass::startAfresh(const QString &path)
{
    // Emptying the history means a loaded or new class cannot be undone back into the previous
    // one.
    Edits->clear();
    markSaved(path);
}

bool frmClass::ChangesMayGo()
{
    // Followed first so the comparison uses the grader's present total.
    followGrader(); // what would be saved is graded as the grader grades now
    if (!isModified())
        return true;
    switch (m_ctx.platform.messages.askToSave(
        this, tr("The class %1 has changes that are not saved. Save them?").arg(className()), Titles::kGrader)) {
    // A cancelled save dialog or a failed write returns false, so the window stays and nothing is
    // lost.
    case SaveChoice::Save: return Save();
    case SaveChoice::Discard: return true;
    case SaveChoice::Cancel: break;
    }
    return false;
}

void frmClass::closeEvent(QCloseEvent *event)
{
    if (ChangesMayGo())
        event->accept();
    else
        event->ignore();
}

void frmClass::newClass()
{
    if (!ChangesMayGo())
        return;
    // All rows are removed on the model directly rather than through the stack; startAfresh then
    // empties the history.
    StudentRows->replaceRows(0, int(StudentRows->rows().size()), {});
    startAfresh({});
    statusBar()->clearMessage();
}

void frmClass::open()
{
    if (!ChangesMayGo())
        return;
    // A cancelled dialog, or a file that cannot be read, leaves the current class as it is.
    if (const auto path = m_ctx.platform.files.openFile(this, tr("Open a Class"), csvFilter()))
        load(*path);
}

// The file is read only when the changes may go.
bool frmClass::OpenFile(const QString &path) { return ChangesMayGo() && load(path); }

bool frmClass::load(const QString &path)
{
    const QFileInfo info(path);
    QFile file(path);
    QString why;
    // A pipe or a device would never end: only a file is read.
    if (!info.isFile())
        why = info.exists() ? tr("It is not a file.") : tr("There is no such file.");
    else if (info.size() > kLargestClassFile)
        why = tr("It is too large to be a class.");
    else if (!file.open(QIODevice::ReadOnly))
        why = file.errorString();
    if (!why.isEmpty()) {
        m_ctx.platform.messages.show(
            this, tr("The class %1 could not be opened.\n%2").arg(QDir::toNativeSeparators(path), why), Titles::kGrader,
            MessageIcon::Exclamation);
        return false;
    }
    const ClassText read = ReadClassText(decoded(file.readAll()));
    // A file's own total goes to the grade calculator first; followGrader also runs when there is
    // none, so the rows are graded by the present grading when they go in.
    if (read.total)
        setGraderTotal(*read.total);
    followGrader();
    // Put in directly, not as an undo step, and before startAfresh so the clean state and the
    // saved total describe the file just read.
    StudentRows->replaceRows(0, int(StudentRows->rows().size()), read.rows);
    startAfresh(info.absoluteFilePath());
    statusBar()->showMessage(tr("Students read: %1.").arg(read.rows.size()), 10000);
    return true;
}

bool frmClass::Save() { return m_path.isEmpty() ? saveAs() : writeTo(m_path); }

bool frmClass::saveAs()
{
    // An earlier file's name is offered again; a new class is offered "Class.csv".
    const QString suggested = m_path.isEmpty() ? tr("Class.csv") : QFileInfo(m_path).fileName();
    const auto path = m_ctx.platform.files.saveFile(this, tr("Save the Class"), suggested, csvFilter());
    // A cancelled dialog returns false without writing.
    return path && writeTo(*path);
}

bool frmClass::writeTo(const QString &path)
{
    // Followed first so the CSV's grades match the grader now; a failed write leaves the path and
    // the modified state as they were.
    followGrader();
    if (!SaveOrTell(m_ctx, this, path, ListAsCsv(ClassSheet(*StudentRows)), tr("The class"), Titles::kGrader))
        return false;
    markSaved(QFileInfo(path).absoluteFilePath());
    return true;
}

bool ClassMayEnd(AppContext &ctx)
{
    // exists is checked before get, so with no class window nothing is made and the program may
    // end.
    return !ctx.windows.exists(WindowId::Class) || ctx.windows.get<frmClass>().ChangesMayGo();
}
