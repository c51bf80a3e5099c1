// The grade card window: the grade list's rows as a card, with larger
// columns, that prints as a paginated table.
#pragma once

#include "windowregistry.h"

#include <QWidget>

struct AppContext;
class QToolBar;
class QTreeWidget;

class frmCard : public QWidget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Card;
    explicit frmCard(AppContext &ctx);

    void Form_Load() {}
    void SetBackColor(qint32 color);

    QTreeWidget *ListView1;
    QToolBar *Toolbar1;

private:
    void Toolbar1_ButtonClick(const QString &key);

    AppContext &m_ctx;
};
