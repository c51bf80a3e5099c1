// The pictures are drawn for the screen's pixel ratio: at twice the density
// they have twice the pixels, drawn afresh rather than blown up.
#include "artwork.h"

#include <QApplication>
#include <QTest>

class TestArtwork : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawnForThePixelRatio_data()
    {
        QTest::addColumn<int>("art");
        QTest::addColumn<QSize>("size");
        QTest::newRow("clock") << int(Art::Clock) << QSize(32, 32);
        QTest::newRow("banner") << int(Art::Banner) << QSize(56, 308);
    }
    void drawnForThePixelRatio()
    {
        QFETCH(int, art);
        QFETCH(QSize, size);
        const QPixmap one = DrawnPicture(Art(art)), two = DrawnPicture(Art(art), 2);
        QCOMPARE(one.size(), size);
        // For the clock, 32x32 becomes 64x64 device pixels at ratio 2, yet its device-independent
        // size stays 32x32, so layouts see the same size.
        QCOMPARE(two.size(), size * 2);
        QCOMPARE(two.devicePixelRatio(), 2.0);
        QCOMPARE(two.deviceIndependentSize(), QSizeF(size));
        // A smooth upscale of the ratio-1 picture stands for a blown-up copy; the ratio-2 picture,
        // converted to the same format so only pixels are compared, must differ from it.
        const QImage blownUp = one.toImage().scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(two.toImage().convertToFormat(blownUp.format()) != blownUp);
    }

    void toolbarIconsAskForTheirPixels()
    {
        // Asking for 32x32 logical pixels at ratio 2 means 64x64 device pixels.
        const QPixmap icon = DrawnIcon(Art::Help).pixmap(QSize(32, 32), 2.0);
        QCOMPARE(icon.size(), QSize(64, 64));
        QCOMPARE(icon.devicePixelRatio(), 2.0);
    }
};

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
