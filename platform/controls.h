// Small builders for the controls the windows share: design fonts with
// their fallbacks, a control named and placed in one call with the
// windows' labels, pictures, boxes and outlines, commands shared by a
// window's menu and toolbar (whose buttons are told apart by key), window
// borders and the blanking of a text box.
#pragma once

#include "artwork.h"
#include "twips.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <QFont>
#include <QPushButton>
#include <QString>
#include <QToolBar>

class QAbstractItemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QTreeView;

// A font by its design face, falling back to the nearest face the desktop
// has (Liberation Sans stands in for Arial with the same metrics).
QFont DesignFont(const QString &face, double points, bool bold = false);

// A control as the windows name it: its object name (the program's name
// for it, such as "cmdSave"), its caption where its kind has one, its font
// where it does not take its window's, and its place where it has one.
template <class Control>
Control *Named(QWidget *parent, const char *name, const QString &caption = {},
               const std::optional<QFont> &font = std::nullopt, const std::optional<TwipsBox> &box = std::nullopt)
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
    if (box)
        PlaceTwips(control, *box);
    return control;
}

// The windows' own kinds of control, each named and placed in one call.
// A label aligned as given.
QLabel *NamedLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, Qt::Alignment align,
                   const TwipsBox &box);
// A picture box, no border, the picture in its top left corner.
QLabel *NamedPicture(QWidget *parent, const char *name, const QPixmap &picture, const TwipsBox &box);
// A single-line entry box, its text centred.
QLineEdit *NamedLineBox(QWidget *parent, const char *name, const QFont &font, const TwipsBox &box);
// A box the program writes and the teacher only reads, its text centred,
// in colours of its own: a plain box, or one that draws itself its own way.
void SetBoxColors(QWidget *box, qint32 back, const QColor &text);
template <class Box = QLineEdit, class... Args>
Box *NamedDisplayBox(QWidget *parent, const char *name, qint32 back, const QColor &text, const TwipsBox &box,
                     Args &&...args)
{
    auto *display = new Box(parent, std::forward<Args>(args)...);
    display->setObjectName(QLatin1String(name));
    display->setReadOnly(true);
    display->setAlignment(Qt::AlignCenter);
    SetBoxColors(display, back, text);
    PlaceTwips(display, box);
    return display;
}
// A rectangle outline that lets clicks through to what it frames.
QFrame *NamedOutline(QWidget *parent, const char *name, const TwipsBox &box);

// A command of a window, declared once: one action that its menu and its
// toolbar share, its keys heard anywhere in the window.
QAction *Command(QWidget *window, const char *name, const QString &text, std::function<void()> run,
                 const QKeySequence &keys = {});
// The command as a toolbar button: its key, by which the button is told
// apart, its picture, its tooltip, and its caption under the picture where
// that is not the menu's. A menu shows the command without the picture.
QAction *AsButton(QAction *command, const QString &key, Art image, const QString &toolTip, const QString &caption = {});
// A toolbar with 32 x 32 images, each caption under its image.
QToolBar *MakeToolbar(QWidget *parent, std::initializer_list<QAction *> buttons);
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
