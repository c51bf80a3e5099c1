#include "frmCard.h"

#include "colors.h"
#include "context.h"
#include "controls.h"
#include "frmMake.h"
#include "gradecardprinting.h"
#include "gradelistcommands.h"
#include "gradelistmodel.h"
#include "gradelistview.h"
#include "ShellActions.h"
#include "twips.h"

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
    PlaceTwips(ListView1, 120, 960, 7815, 7215);
    ListView1->setAccessibleName(tr("Grade card"));
    GradeListCommands::AddTo(m_ctx, ListView1);

    Toolbar1 = MakeToolbar(this,
                           {{QStringLiteral("Print"), tr("Print"), tr("Print Grade List"), Art::Print},
                            {QStringLiteral("Help"), tr("Help"), tr("Markwell Help"), Art::Help},
                            {QStringLiteral("Website"), tr("Website"), tr("Corvane Website"), Art::Website},
                            {QStringLiteral("Exit"), tr("Exit"), tr("Exit"), Art::Exit}},
                           [this](const QString &key) { Toolbar1_ButtonClick(key); });
    PlaceTwips(Toolbar1, 0, 0, 8085, 870);
    setTabOrder(ListView1, Toolbar1);
    PaintBackground(this, kButtonFace);
    AddCloseKeys(this, [this] { close(); });
}

void frmCard::SetBackColor(qint32 color) { PaintBackground(this, color); }

void frmCard::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Print"))
        // The total as typed in the grader window (created afresh, with an
        // empty box, when it was closed).
        GradeCardPrinting::Print(m_ctx, this, m_ctx.windows.get<frmMake>().txtTotalNum->text());
    else if (key == QLatin1String("Help"))
        ShellActions::ShowHelpFile(m_ctx.platform, this);
    else if (key == QLatin1String("Website"))
        WebPages::OpenMakerWebsite(m_ctx, this);
    else if (key == QLatin1String("Exit"))
        close();
}
