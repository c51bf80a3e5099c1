#include "frmCard.h"

#include "GraderCommands.h"
#include "ShellActions.h"
#include "colors.h"
#include "context.h"
#include "controls.h"
#include "twips.h"

#include <QHeaderView>
#include <QTreeWidget>

frmCard::frmCard(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmCard"));
    setWindowTitle(QStringLiteral("Grade Card"));
    SetBorder(this, Border::FixedWithMinimise);
    FixClientTwips(this, 8085, 8325);

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    ListView1->setFont(DesignFont(QStringLiteral("Arial"), 15.75));
    ListView1->setHeaderLabels({QStringLiteral("Problems"), QStringLiteral("Wrong"), QStringLiteral("Grade"),
                                QStringLiteral("Letter Grade")});
    const int widths[] = {1600, 1200, 2000, 2600};
    for (int c = 0; c < 4; ++c) {
        ListView1->setColumnWidth(c, Px(widths[c]));
        const Qt::Alignment align = c == 0 ? Qt::AlignLeft : Qt::AlignHCenter;
        ListView1->headerItem()->setTextAlignment(c, align | Qt::AlignVCenter);
    }
    ListView1->header()->setSectionsMovable(false);
    PlaceTwips(ListView1, 120, 960, 7815, 7215);

    Toolbar1 = MakeToolbar(this,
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

void frmCard::AddRows(const QList<QTreeWidgetItem *> &rows)
{
    // Aligned before they join the list, so that no change is signalled.
    for (QTreeWidgetItem *row : rows)
        for (int c = 1; c < 4; ++c)
            row->setTextAlignment(c, Qt::AlignHCenter | Qt::AlignVCenter);
    ListView1->addTopLevelItems(rows);
}

void frmCard::Toolbar1_ButtonClick(const QString &key)
{
    if (key == QLatin1String("Print"))
        GraderCommands::Print(m_ctx, this);
    else if (key == QLatin1String("Help"))
        ShellActions::ShowHelpFile(m_ctx, this);
    else if (key == QLatin1String("Website"))
        ShellActions::OpenWebPage(m_ctx, ShellActions::MakerWebsiteUrl);
    else if (key == QLatin1String("Exit"))
        close();
}
