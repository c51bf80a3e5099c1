#include "programidentity.h"

#include <map>
#include <memory>
#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Draws the SVG at the size asked for, when asked: the desktop wants a few
// sizes of a window's icon, the taskbar and the window switcher others.
// The drawing is read once and each size drawn once, for every window.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(const QByteArray &svg) : m_shared(std::make_shared<Shared>(svg)) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        m_shared->renderer.render(painter, rect);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap &picture = m_shared->drawn[{size.width(), size.height()}];
        if (picture.isNull()) {
            picture = QPixmap(size);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            paint(&painter, picture.rect(), mode, state);
        }
        return picture;
    }
    // The sizes window managers and task switchers show. Without a list the
    // desktop is handed eight sizes up to 256 pixels for every window, most
    // of start-up's drawing; a menu entry's icon comes from the installed
    // SVG, not from here.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }
    QIconEngine *clone() const override { return new SvgIconEngine(*this); }

private:
    struct Shared {
        explicit Shared(const QByteArray &svg) : renderer(svg) { }
        QSvgRenderer renderer;
        std::map<std::pair<int, int>, QPixmap> drawn;
    };
    std::shared_ptr<Shared> m_shared;
};

} // namespace

const QString kDesktopFileName = QStringLiteral("org.quillbox.Quillbox");

QIcon ProgramIcon()
{
    QFile svg(QStringLiteral(":/quillbox/org.quillbox.Quillbox.svg"));
    if (!svg.open(QIODevice::ReadOnly))
        return {};
    return QIcon(new SvgIconEngine(svg.readAll()));
}

void IdentifyQuillbox(const QString &version)
{
    QApplication::setApplicationName(QStringLiteral("quillbox"));
    QApplication::setApplicationVersion(version);
    QGuiApplication::setDesktopFileName(kDesktopFileName);
    QApplication::setWindowIcon(ProgramIcon());
}
