// The launcher: the program's start-up window and home, from which the
// teacher opens the grade calculator and the classroom timer.
#pragma once

#include "colortargets.h"
#include "windowregistry.h"

#include <QWidget>

struct AppContext;
class QLabel;
class QPushButton;
class QToolBar;

class frmMenu : public QWidget, public BackColorTarget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Menu;
    explicit frmMenu(AppContext &ctx);

    void Form_Load();
    // Paints the window and its four pictures, so that they blend in.
    void SetBackColor(qint32 color) override;

    QToolBar *Toolbar1;
    QPushButton *cmdTimer;
    QPushButton *cmdMarkwell;
    QLabel *Picture1[2];
    QLabel *Picture2[2];

private:
    void cmdTimer_Click();
    void cmdMarkwell_Click();
    void Toolbar1_ButtonClick(const QString &key);

    AppContext &m_ctx;
};
