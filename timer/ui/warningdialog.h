// Where the teacher turns the warning colour on or off and chooses how many
// of the last seconds it colours, and which colour (through the desktop's
// colour chooser).
#pragma once

#include "warningsettings.h"

#include <QDialog>

struct AppContext;
class QCheckBox;
class QPushButton;
class QSpinBox;

class WarningDialog : public QDialog {
    Q_OBJECT
public:
    WarningDialog(AppContext &ctx, const WarningSettings &initial, QWidget *parent);
    WarningSettings chosen() const;

    QCheckBox *chkWarning;
    QSpinBox *spnSeconds;
    QPushButton *cmdColor;

private:
    void showColor();

    AppContext &m_ctx;
    qint32 m_color;
};
