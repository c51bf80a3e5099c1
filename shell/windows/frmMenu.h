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
    QLabel *Picture1[2]; // the clocks beside the timer's button
    QLabel *Picture2[2]; // the check marks beside the grader's button

private:
    void cmdTimer_Click();
    void cmdMarkwell_Click();

    AppContext &m_ctx;
};
