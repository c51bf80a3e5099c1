// The About window: the grade calculator's name and version, Quillbox's
// version and licence, a legal warning and the maker's notice, in the
// grader background colour.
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

    void Form_Load();
    void SetWindowColor(qint32 color) override;
    // The name, "TM", version and warning areas.
    void SetLabelColors(qint32 color) override;

    QLabel *Picture1;   // the banner along the left edge
    QLabel *Label3;     // the name, "Markwell"
    QLabel *Label4;     // "TM", raised beside the name
    QLabel *Label5;     // the version, "3.0"
    QLabel *lblVersion; // "Quillbox" and its version
    QLabel *lblLicence;
    QPlainTextEdit *Text2; // the legal warning
    QPushButton *cmdClose;
    QLabel *Label2; // the maker's notice at the foot

protected:
    void showEvent(QShowEvent *event) override;

private:
    void cmdClose_Click();

    AppContext &m_ctx;
    bool m_warningFitted = false;
};
