// Small builders for the controls the windows share: design fonts with
// their fallbacks, toolbars whose buttons are told apart by key, window
// borders and the blanking of a text box.
#pragma once

#include "artwork.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <QToolBar>

class QAbstractItemModel;
class QLineEdit;
class QTreeView;

// A font by its design face, falling back to the nearest face the desktop
// has (Liberation Sans stands in for Arial with the same metrics).
QFont DesignFont(const QString &face, double points, bool bold = false);

// A control as the windows name it: its object name (the program's name
// for it, such as "cmdSave"), its caption where its kind has one, and its
// font where it does not take its window's.
template <class Control>
Control *Named(QWidget *parent, const char *name, const QString &caption = {},
               const std::optional<QFont> &font = std::nullopt)
{
    auto *control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    if constexpr (requires { control->setTitle(caption); })
        control->setTitle(caption);
    else if constexpr (requires { control->setText(caption); })
        control->setText(caption);
    else if constexpr (requires { control->setPlainText(caption); })
        control->setPlainText(caption);
    if (font)
        control->setFont(*font);
    return control;
}

struct ToolButtonSpec {
    QString key;
    QString caption;
    QString tooltip;
    Art image;
};

// A toolbar with 32 x 32 images, each caption under its image. A click
// reports the button's key.
QToolBar *MakeToolbar(QWidget *parent, std::initializer_list<ToolButtonSpec> buttons,
                      std::function<void(const QString &key)> onClick);
// The button with that key, for tests that press it.
QAction *ToolbarButton(QToolBar *toolbar, const QString &key);

// A push button whose caption wraps onto a second line when it is too
// long for the button, as captions do on the classroom desktop.
class WrappingButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A list in report style showing a model: column headers, whole rows, no
// tree decoration. Every column keeps its given width; none stretches to
// fill the list.
QTreeView *MakeReportList(QWidget *parent, const QFont &font, QAbstractItemModel *model,
                          std::initializer_list<int> widthsTwips);

// The finishing touches every window gets once its controls are placed:
// Enter presses the push button that has the focus, as on the classroom
// desktop; and where a caption's face is a stand-in wider than the design
// face, its size is made just small enough for the caption to fit, when the
// window is first shown (push and radio buttons; buttons that wrap their
// caption keep their size). A longer caption in another language shrinks
// the same way.
void FinishButtons(QWidget *window);

// Ctrl+W and Esc, the keys that close a window: they run close, the
// window's own way of closing.
void AddCloseKeys(QWidget *window, std::function<void()> close);

enum class Border { Fixed, FixedWithMinimise, Sizable };
void SetBorder(QWidget *window, Border border);

// Clearing commands leave a box holding one space, not an empty text.
void Blank(QLineEdit *box);
