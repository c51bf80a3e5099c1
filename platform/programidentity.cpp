#include "programidentity.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// Draws the SVG at the size asked for, when asked: the desktop wants a few
// sizes of a window's icon, the taskbar and the window switcher others.
class SvgIconEngine final : public QIconEngine {
public:
    explicit SvgIconEngine(QByteArray svg) : m_svg(std::move(svg)) { }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer(m_svg).render(painter, rect);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, picture.rect(), mode, state);
        return picture;
    }
    QIconEngine *clone() const override { return new SvgIconEngine(m_svg); }

private:
    QByteArray m_svg;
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
