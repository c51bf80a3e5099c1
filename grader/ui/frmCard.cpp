#include "frmCard.h"

#include "colors.h"
#include "context.h"
#include "controls.h"
#include "frmMake.h"
#include "gradecardprinting.h"
#include "gradelistcommands.h"
#include "gradelistmodel.h"
#include "gradelistview.h"
#include "windowcommands.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QTreeView>

frmCard::frmCard(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmCard"));
    setWindowTitle(tr("Grade Card"));
    SetBorder(this, Border::FixedWithMinimise);
    FixClientTwips(this, 8085, 8325);

    ListView1Rows = new GradeListModel({{tr("Problems"), Qt::AlignLeft},
                                        {tr("Wrong"), Qt::AlignHCenter},
                                        {tr("Grade"), Qt::AlignHCenter},
                                        {tr("Letter Grade"), Qt::AlignHCenter}},
                                       true, this);
    ListView1
        = MakeGradeList(this, DesignFont(QStringLiteral("Arial"), 15.75), ListView1Rows, {1600, 1200, 2000, 2600});
    PlaceTwips(ListView1, {120, 960, 7815, 7215});
    ListView1->setAccessibleName(tr("Grade card"));
    GradeListCommands::AddTo(m_ctx, ListView1);

    QAction *print = AsButton(Command(this, "Print", tr("Print"), [this] { Print(); }), QStringLiteral("Print"),
                              Art::Print, tr("Print Grade List"));
    Toolbar1 = MakeToolbar(this,
                           {print, WindowCommands::Help(ctx, this, tr("Markwell Help")),
                            WindowCommands::Website(ctx, this), WindowCommands::Exit(this, [this] { close(); })});
    PlaceTwips(Toolbar1, {0, 0, 8085, 870});
    setTabOrder(ListView1, Toolbar1);
    PaintBackground(this, kButtonFace);
    AddCloseKeys(this, [this] { close(); });
}

// Made, the card takes the grader colour and its rows from memory.
void frmCard::Form_Load()
{
    SetBackColor(m_ctx.grader.backColor);
    ShowRows();
}

void frmCard::SetBackColor(qint32 color) { PaintBackground(this, color); }

void frmCard::ShowRows()
{
    if (m_ctx.grader.cardRows.count() > 0)
        ShowGradeRows(ListView1, m_ctx.grader.cardRows);
    else
        ListView1Rows->clear();
}

// Its rows go with it: a card printed or opened afterwards has none until a
// new grade list or single grade is made.
void frmCard::closeEvent(QCloseEvent *event)
{
    m_ctx.grader.cardRows = {};
    QWidget::closeEvent(event);
}

// The total as typed in the grader window (made afresh, with an empty box,
// when it was closed).
void frmCard::Print() { GradeCardPrinting::Print(m_ctx, this, m_ctx.windows.get<frmMake>().txtTotalNum->text()); }
