// The grade card window: the grade list's rows as a card, with larger
// columns, that prints as a paginated table. The rows are those of the last
// grade list or single grade (GraderState::cardRows); closing the card lets
// them go.
#pragma once

#include "windowregistry.h"

#include <QWidget>

struct AppContext;
class QToolBar;
class GradeListModel;
class QTreeView;

class frmCard : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Card;
    explicit frmCard(AppContext &ctx);

    void Form_Load();
    void SetBackColor(qint32 color);
    // Shows the card's rows as they are in memory now.
    void ShowRows();

    QTreeView *ListView1;
    GradeListModel *ListView1Rows; // what ListView1 shows
    QToolBar *Toolbar1;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Print();

    AppContext &m_ctx;
};
