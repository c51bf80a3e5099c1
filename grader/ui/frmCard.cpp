#include "frmCard.h"

#include "colors.h"
#include "context.h"
#include "controls.h"
#include "gradecardprinting.h"
#include "gradelistcommands.h"
#include "gradelistmodel.h"
#include "ShellActions.h"
#include "twips.h"

#include <QTreeView>

frmCard::frmCard(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmCard"));
    setWindowTitle(QStringLiteral("Grade Card"));
    SetBorder(this, Border::FixedWithMinimise);
    FixClientTwips(this, 8085, 8325);

    ListView1Rows = new GradeListModel({{QStringLiteral("Problems"), Qt::AlignLeft},
                                        {QStringLiteral("Wrong"), Qt::AlignHCenter},
                                        {QStringLiteral("Grade"), Qt::AlignHCenter},
                                        {QStringLiteral("Letter Grade"), Qt::AlignHCenter}},
                                       true, this);
    ListView1
        = MakeReportList(this, DesignFont(QStringLiteral("Arial"), 15.75), ListView1Rows, {1600, 1200, 2000, 2600});
    PlaceTwips(ListView1, 120, 960, 7815, 7215);
    ListView1->setAccessibleName(QStringLiteral("Grade card"));
    GradeListCommands::AddTo(m_ctx, ListView1);

    Toolbar1 = MakeToolbar(
        this,
        {{QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("Print Grade List"), Art::Print},
         {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("Markwell Help"), Art::Help},
         {QStringLiteral("Website"), QStringLiteral("Website"), QStringLiteral("Corvane Website"), Art::Website},
         {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("Exit"), Art::Exit}},
        [this](const QString &key) { Toolbar1_ButtonClick(key); });
    PlaceTwips(Toolbar1, 0, 0, 8085, 870);
    setTabOrder(ListView1, Toolbar1);
    PaintBackground(this, kButtonFace);
}

void frmCard::SetBackColor(qint32 color) { PaintBackground(this, color); }

void frmCard::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Print"))
        GradeCardPrinting::Print(m_ctx, this);
    else if (key == QLatin1String("Help"))
        ShellActions::ShowHelpFile(m_ctx.platform, this);
    else if (key == QLatin1String("Website"))
        ShellActions::OpenWebPage(m_ctx.platform, ShellActions::MakerWebsiteUrl);
    else if (key == QLatin1String("Exit"))
        close();
}
