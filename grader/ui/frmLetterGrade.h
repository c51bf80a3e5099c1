// The letter grade parameters dialog: the fifteen scale lines as boxes to
// edit, the built-in default, and Save, which checks the lines before it
// stores the scale and writes the settings file, and keeps what was typed
// when it refuses.
#pragma once

#include "colortargets.h"
#include "gradescale.h"
#include "windowregistry.h"

#include <array>
#include <QWidget>

struct AppContext;
class QLabel;
class QLineEdit;
class QPushButton;

class frmLetterGrade : public QWidget, public GraderColorTarget {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::LetterGrade;
    explicit frmLetterGrade(AppContext &ctx);

    void Form_Load();
    void SetWindowColor(qint32 color) override;
    void SetLabelColors(qint32 color) override;

    std::array<QLineEdit *, kScaleLines> txtFirstGrade{};
    std::array<QLabel *, kScaleLines> lblTo{};
    std::array<QLineEdit *, kScaleLines> txtSecondGrade{};
    std::array<QLabel *, kScaleLines> lblEqual{};
    std::array<QLineEdit *, kScaleLines> txtLetterGrade{};
    QPushButton *cmdSave;
    QPushButton *cmdDefault;
    QPushButton *cmdExit; // leaves without storing, the list made again from the stored scale

private:
    void FillDialog(const LetterGradeScale &scale);
    void FillDialogFromScale();
    void FillDialogDefaults();
    void StoreScaleFromDialog();
    QLineEdit *LettersFitFile();
    QLineEdit *BoxToFix(const std::vector<BoundBox> &boxes) const;
    void cmdSave_Click();
    void cmdExit_Click();

    AppContext &m_ctx;
};
