#include "programstyle.h"

#include "artwork.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

// Every toolbar makes a button for what does not fit, whose picture the
// style reads from an image file; reading the first image loads Qt's
// image-format plugins, a large part of start-up for a button that never
// shows on our toolbars, which always fit.
class ProgramStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override
    {
        if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton)
            return DrawnIcon(Art::MoreButtons);
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

// Wraps the style Qt chose (the desktop's, or the one -style names), which
// the wrapper then owns.
void UseProgramStyle() { QApplication::setStyle(new ProgramStyle(QApplication::style())); }
