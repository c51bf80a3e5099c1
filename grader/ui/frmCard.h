// The grade card window: the grade list's rows as a card, with larger
// columns, that prints as a paginated table.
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

    void Form_Load() { }
    void SetBackColor(qint32 color);

    QTreeView *ListView1;
    GradeListModel *ListView1Rows; // what ListView1 shows
    QToolBar *Toolbar1;

private:
    void Toolbar1_ButtonClick(const QString &key);

    AppContext &m_ctx;
};
