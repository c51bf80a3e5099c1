// The About window: the grade calculator's name and version, a legal
// warning and the maker's notice, in the grader background colour.
#pragma once

#include "colortargets.h"
#include "windowregistry.h"

#include <QWidget>

struct AppContext;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmAbout : public QWidget, public GraderColorTarget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::About;
    explicit frmAbout(AppContext &ctx);

    void Form_Load() { }
    void SetWindowColor(qint32 color) override;
    // The name, "TM", version and warning areas.
    void SetLabelColors(qint32 color) override;

    QLabel *Picture1;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QPlainTextEdit *Text2;
    QPushButton *cmdClose;
    QLabel *Label2;

private:
    void cmdClose_Click();

    AppContext &m_ctx;
};
