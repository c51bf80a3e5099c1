// The timer's digits drawn from images of their glyphs, against Qt's own
// painting of the very same labels: the same pixels for every text they
// show (a time, past the end in the smaller size, a text Qt clips, a
// fraction), in the usual black and in warning colours, at one, two and
// one and a half device pixels per pixel, and in a window laid out right
// to left. And the projected time drawn the same way at the sizes of a
// screen.
#include "cachedlabeltext.h"
#include "glyphimages.h"
#include "timedigits.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

namespace {

// Qt's own painting: a label's paint event goes to the label itself, past
// every other filter.
class OwnPainting : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        static_cast<QObject *>(watched)->event(event);
        return true;
    }
};

QImage Shot(QWidget *w, qreal scale)
{
    QImage image(w->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    w->render(&image);
    return image;
}

// Nothing when the images are the same, else how they differ.
QString Differences(const QImage &a, const QImage &b)
{
    int pixels = 0, most = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (pa[x] == pb[x])
                continue;
            ++pixels;
            for (int shift : {0, 8, 16, 24})
                most = qMax(most, qAbs(int((pa[x] >> shift) & 0xff) - int((pb[x] >> shift) & 0xff)));
        }
    }
    return pixels ? QStringLiteral("%1 pixels differ, by up to %2").arg(pixels).arg(most) : QString();
}

} // namespace

class TestGlyphImages : public QObject {
    Q_OBJECT

    // One timer window's digits for every row, so that each row also
    // follows a change from the row before it: another ink, size or scale
    // must not be drawn from images made for the last.
    std::unique_ptr<QWidget> window;
    TimeDigits *digits = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        window = std::make_unique<QWidget>();
        window->resize(600, 300);
        digits = new TimeDigits(window.get());
    }
    void cleanupTestCase() { window.reset(); }

    void digitsAsBefore_data()
    {
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<bool>("pastTheEnd");
        QTest::addColumn<QColor>("ink"); // none: the usual black
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("fromImages"); // of the glyphs drawn (the colon's included)
        QTest::addColumn<Qt::LayoutDirection>("direction");
        const QColor usual, warning(255, 0, 0), chosen(255, 128, 64);
        // Twice the density, and one and a half (where a label starts half
        // way into a device pixel).
        for (const qreal scale : {1.0, 2.0, 1.5}) {
            const QByteArray at = " x" + QByteArray::number(scale);
            QTest::newRow("00:00" + at) << "00"
                                        << "00" << false << usual << scale << 5 << Qt::LeftToRight;
            QTest::newRow("05:59" + at) << "05"
                                        << "59" << false << usual << scale << 5 << Qt::LeftToRight;
            QTest::newRow("99:59" + at) << "99"
                                        << "59" << false << usual << scale << 5 << Qt::LeftToRight;
            // Wider than its label: Qt clips it, and paints it itself.
            QTest::newRow("007:00" + at) << "007"
                                         << "00" << false << usual << scale << 3 << Qt::LeftToRight;
            // Not a time's characters: painted as usual.
            QTest::newRow("00.5:00" + at) << "00.5"
                                          << "00" << false << usual << scale << 3 << Qt::LeftToRight;
            QTest::newRow("00:09 warning" + at) << "00"
                                                << "09" << false << warning << scale << 5 << Qt::LeftToRight;
            QTest::newRow("+01:05 past the end, warning" + at)
                << "+01"
                << "05" << true << warning << scale << 6 << Qt::LeftToRight;
            QTest::newRow("+007:59 past the end, warning" + at)
                << "007"
                << "59" << true << warning << scale << 6 << Qt::LeftToRight;
            QTest::newRow("+99:59 past the end, chosen colour" + at)
                << "+99"
                << "59" << true << chosen << scale << 6 << Qt::LeftToRight;
            QTest::newRow("00:05 chosen colour" + at) << "00"
                                                      << "05" << false << chosen << scale << 5 << Qt::LeftToRight;
            QTest::newRow("10:00 usual again" + at) << "10"
                                                    << "00" << false << usual << scale << 5 << Qt::LeftToRight;
        }
        // A window laid out right to left: a time is still aligned as
        // left-to-right text.
        QTest::newRow("12:34 right to left") << "12"
                                             << "34" << false << usual << 1.0 << 5 << Qt::RightToLeft;
        QTest::newRow("+01:05 right to left") << "+01"
                                              << "05" << true << warning << 1.0 << 6 << Qt::RightToLeft;
    }
    void digitsAsBefore()
    {
        QFETCH(QString, minutes);
        QFETCH(QString, seconds);
        QFETCH(bool, pastTheEnd);
        QFETCH(QColor, ink);
        QFETCH(qreal, scale);
        QFETCH(int, fromImages);
        QFETCH(Qt::LayoutDirection, direction);
        digits->setLayoutDirection(direction);
        digits->showTime(minutes, seconds, pastTheEnd);
        digits->setInk(ink.isValid() ? std::optional<QColor>(ink) : std::nullopt);

        OwnPainting own;
        for (QLabel *l : {digits->lblMin, digits->lblTime, digits->lblSec})
            l->installEventFilter(&own);
        const QImage before = Shot(digits, scale);
        for (QLabel *l : {digits->lblMin, digits->lblTime, digits->lblSec})
            l->removeEventFilter(&own);

        const GlyphImages &images = digits->findChild<CachedLabelText *>()->images();
        const qint64 drawn = images.drawn();
        const QImage now = Shot(digits, scale);
        QCOMPARE(images.drawn() - drawn, fromImages);
        QString differ = Differences(before, now);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
        // Drawn again, from the images now made.
        differ = Differences(before, Shot(digits, scale));
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
    }

    // The projected time: QPainter::drawText from a baseline anywhere, at
    // the sizes of a screen, one time after the other from the same images.
    void projectedAsBefore_data()
    {
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QPointF>("baseline");
        QTest::addColumn<QColor>("ink");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("1024 x 768") << 251 << QPointF(61.37, 402.81) << QColor(Qt::black) << 1.0;
        QTest::newRow("1920 x 1080") << 461 << QPointF(107.5, 700.03) << QColor(Qt::black) << 1.0;
        QTest::newRow("1920 x 1080, warning") << 461 << QPointF(107.5, 700.03) << QColor(255, 0, 0) << 1.0;
        QTest::newRow("1280 x 800 at twice the density") << 311 << QPointF(75.2, 480.66) << QColor(Qt::black) << 2.0;
    }
    void projectedAsBefore()
    {
        QFETCH(int, pixelSize);
        QFETCH(QPointF, baseline);
        QFETCH(QColor, ink);
        QFETCH(qreal, scale);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(pixelSize);
        QWidget screen;
        const QSize size(int(baseline.x() * 2 + pixelSize * 3), int(baseline.y() + pixelSize * 0.4));
        GlyphImages images;
        for (const QString &text : {QStringLiteral("00:00"), QStringLiteral("12:34"), QStringLiteral("56:07"),
                                    QStringLiteral("+89:00"), QStringLiteral("00:00")}) {
            QImage before(size * scale, QImage::Format_ARGB32_Premultiplied), now = before;
            for (QImage *image : {&before, &now}) {
                image->setDevicePixelRatio(scale);
                image->fill(Qt::white);
            }
            {
                QPainter p(&before);
                p.setFont(font);
                p.setPen(ink);
                p.drawText(baseline, text);
            }
            {
                QPainter p(&now);
                QVERIFY(images.draw(p, GlyphImages::FromBaseline(text, font, &screen, baseline), ink));
            }
            const QString differ = Differences(before, now);
            QVERIFY2(differ.isEmpty(), qPrintable(text + QStringLiteral(": ") + differ));
        }
    }
};

QTEST_MAIN(TestGlyphImages)
#include "tst_glyphimages.moc"
