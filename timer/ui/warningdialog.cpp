/*
 * Builds the warning-colour dialog from the given settings, and chosen() hands back what the
 * teacher set. The check box and spin box hold their own state. The colour is held only in
 * m_color, which the platform's colour chooser replaces and showColor paints onto the button.
 * Nothing here writes to the context.
 */
#include "warningdialog.h"

#include "colors.h"
#include "context.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

WarningDialog::WarningDialog(AppContext &ctx, const WarningSettings &initial, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_color(initial.color)
{
    setObjectName(QStringLiteral("warningDialog"));
    setWindowTitle(tr("Warning Color"));
    chkWarning = new QCheckBox(tr("Show the last seconds in a warning color"), this);
    chkWarning->setObjectName(QStringLiteral("chkWarning"));
    chkWarning->setChecked(initial.on);
    spnSeconds = new QSpinBox(this);
    spnSeconds->setObjectName(QStringLiteral("spnSeconds"));
    // The range is set before the value, so an initial count outside 1 to 99 is clamped, such as 0
    // shown as 1.
    spnSeconds->setRange(1, 99);
    spnSeconds->setValue(initial.seconds);
    // "1 second", "2 seconds": the word follows the number.
    const auto unit = [this](int seconds) { spnSeconds->setSuffix(tr(" second(s)", nullptr, seconds)); };
    connect(spnSeconds, &QSpinBox::valueChanged, this, unit);
    // The value was set before the connection, so no valueChanged reached unit, and the suffix is
    // set by hand once.
    unit(initial.seconds);
    cmdColor = new QPushButton(this);
    cmdColor->setObjectName(QStringLiteral("cmdColor"));
    cmdColor->setAccessibleName(tr("Warning color"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto *form = new QFormLayout(this);
    form->addRow(chkWarning);
    form->addRow(tr("The last"), spnSeconds);
    form->addRow(tr("Color"), cmdColor);
    form->addRow(buttons);

    connect(cmdColor, &QPushButton::clicked, this, [this] {
        // m_color becomes whatever the chooser returns, given the current colour to start from.
        m_color = m_ctx.platform.colors.choose(this, m_color);
        showColor();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This paints the initial colour before the dialog is first shown.
    showColor();
}

// The button shows the colour itself.
void WarningDialog::showColor()
{
    cmdColor->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid black; min-width: 4em; min-height: 1.5em;")
            .arg(ToQColor(m_color).name()));
}

// This is read from the widgets at the moment of the call, not kept from when the dialog was
// accepted.
WarningSettings WarningDialog::chosen() const { return {chkWarning->isChecked(), spnSeconds->value(), m_color}; }
