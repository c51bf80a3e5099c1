#include "controls.h"

#include "colors.h"
#include "twips.h"

#include <map>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTreeView>

namespace {
// The installed face for a design face: the face itself, else Arial, else
// its metric twin Liberation Sans. The installed families are listed once:
// asking the font system about a face that is missing makes it look for
// stand-ins, which is slow.
QString InstalledFace(const QString &face)
{
    static const QSet<QString> installed = [] {
        QSet<QString> names;
        for (const QString &family : QFontDatabase::families())
            names.insert(family.toCaseFolded());
        return names;
    }();
    for (const QString &candidate : {face, QStringLiteral("Arial")})
        if (installed.contains(candidate.toCaseFolded()))
            return candidate;
    return QStringLiteral("Liberation Sans");
}
} // namespace

QFont DesignFont(const QString &face, double points, bool bold)
{
    QFont font(InstalledFace(face));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QLabel *NamedLabel(QWidget *parent, const char *name, const QString &text, const QFont &font, Qt::Alignment align,
                   const TwipsBox &box)
{
    auto *label = Named<QLabel>(parent, name, text, font, box);
    label->setAlignment(align);
    return label;
}

QLabel *NamedPicture(QWidget *parent, const char *name, const QPixmap &picture, const TwipsBox &box)
{
    auto *p = Named<QLabel>(parent, name, {}, {}, box);
    p->setPixmap(picture);
    p->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return p;
}

QLineEdit *NamedLineBox(QWidget *parent, const char *name, const QFont &font, const TwipsBox &box)
{
    auto *entry = Named<QLineEdit>(parent, name, {}, font, box);
    entry->setAlignment(Qt::AlignCenter);
    return entry;
}

void SetBoxColors(QWidget *box, qint32 back, const QColor &text)
{
    QPalette p = box->palette();
    p.setColor(QPalette::Base, ToQColor(back));
    p.setColor(QPalette::Text, text);
    box->setPalette(p);
}

QFrame *NamedOutline(QWidget *parent, const char *name, const TwipsBox &box)
{
    auto *shape = Named<QFrame>(parent, name, {}, {}, box);
    shape->setFrameShape(QFrame::Box);
    shape->setAttribute(Qt::WA_TransparentForMouseEvents);
    return shape;
}

QAction *Command(QWidget *window, const char *name, const QString &text, std::function<void()> run,
                 const QKeySequence &keys)
{
    auto *command = new QAction(text, window);
    command->setObjectName(QLatin1String(name));
    command->setShortcut(keys);
    command->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(command, &QAction::triggered, window, std::move(run));
    return command;
}

QAction *AsButton(QAction *command, const QString &key, Art image, const QString &toolTip, const QString &caption)
{
    command->setData(key);
    command->setIcon(DrawnIcon(image));
    command->setIconVisibleInMenu(false); // menus show their commands in words alone
    command->setToolTip(toolTip);
    if (!caption.isEmpty())
        command->setIconText(caption);
    return command;
}

QToolBar *MakeToolbar(QWidget *parent, std::initializer_list<QAction *> buttons)
{
    auto *bar = new QToolBar(parent);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setAccessibleName(QCoreApplication::translate("Controls", "Toolbar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25)); // captions in the desktop's small face
    bar->setContentsMargins(0, 0, 0, 0);
    PaintBackground(bar, kButtonFace); // a toolbar keeps its own colour on a painted window
    bar->addActions(QList<QAction *>(buttons));
    return bar;
}

QAction *ToolbarButton(QToolBar *toolbar, const QString &key)
{
    for (QAction *a : toolbar->actions())
        if (a->data().toString() == key)
            return a;
    return nullptr;
}

void AddCloseKeys(QWidget *window, std::function<void()> close)
{
    auto *action = new QAction(window);
    action->setObjectName(QStringLiteral("actCloseKeys"));
    action->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)});
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, window, std::move(close));
    window->addAction(action);
}

void SetBorder(QWidget *window, Border border)
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (border != Border::Fixed)
        flags |= Qt::WindowMinimizeButtonHint;
    if (border == Border::Sizable)
        flags |= Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
}

QTreeView *MakeReportList(QWidget *parent, const QFont &font, QAbstractItemModel *model,
                          std::initializer_list<int> widthsTwips)
{
    auto *list = new QTreeView(parent);
    list->setObjectName(QStringLiteral("ListView1"));
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true); // rows are laid out without asking for each one
    list->setAllColumnsShowFocus(true);
    list->setFont(font);
    list->setModel(model);
    list->header()->setSectionsMovable(false);
    list->header()->setStretchLastSection(false);
    int c = 0;
    for (int twips : widthsTwips)
        list->setColumnWidth(c++, Px(twips));
    return list;
}

namespace {
// The caption fits between the button's edges as the style draws them (a
// radio button's beside its circle), with a push button's margin on either
// side so that it does not touch them.
bool captionFits(const QAbstractButton *button, const QFont &font)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton *>(button);
    const QStyle *style = button->style();
    int room
        = style->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button)
              .width();
    if (!radio)
        room -= 2 * style->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
    return QFontMetrics(font).horizontalAdvance(button->text()) <= room;
}

// The size at which the caption fits: its own, or smaller in 0.25 pt steps.
double fittingSize(const QAbstractButton *button)
{
    QFont font = button->font();
    while (!captionFits(button, font) && font.pointSizeF() > 6)
        font.setPointSizeF(font.pointSizeF() - 0.25);
    return font.pointSizeF();
}

// Buttons of one kind in one face and size are a group: where one of them
// must shrink, all of them take that size, so that a row of buttons or a
// set of options reads as one.
void fitCaptions(QWidget *window)
{
    std::map<std::pair<bool, QString>, std::vector<QAbstractButton *>> groups;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        const bool radio = qobject_cast<QRadioButton *>(button);
        const bool fitted = radio || (qobject_cast<QPushButton *>(button) && !dynamic_cast<WrappingButton *>(button));
        if (fitted)
            groups[{radio, button->font().toString()}].push_back(button);
    }
    for (const auto &[kind, buttons] : groups) {
        double size = buttons.front()->font().pointSizeF();
        for (const QAbstractButton *button : buttons)
            size = std::min(size, fittingSize(button));
        if (size == buttons.front()->font().pointSizeF())
            continue;
        for (QAbstractButton *button : buttons) {
            QFont font = button->font();
            font.setPointSizeF(size);
            button->setFont(font);
        }
    }
}

// Fits the captions when the window is first shown: measuring text loads
// the fonts, which a window made but not yet shown (a buzzer chooser asked
// for its choice) needs only then.
class FitCaptionsWhenShown final : public QObject {
public:
    explicit FitCaptionsWhenShown(QWidget *window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            fitCaptions(static_cast<QWidget *>(watched));
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
} // namespace

void FinishButtons(QWidget *window)
{
    // A push button outside a dialog ignores Enter unless it is an
    // automatic default; only a focused button hears the key.
    for (QPushButton *button : window->findChildren<QPushButton *>())
        button->setAutoDefault(true);
    new FitCaptionsWhenShown(window); // owned by the window
}

void Blank(QLineEdit *box) { box->setText(QStringLiteral(" ")); }

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    p.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}
