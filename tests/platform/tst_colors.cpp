// Colour values as the settings files hold them and as they are painted:
// the byte order of an RGB value, the system colours, and a round trip.
#include "colors.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

class TestColors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toQColor_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<QColor>("color");
        const QPalette p = QApplication::palette();
        QTest::newRow("red is the low byte") << qint32(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("green the middle") << qint32(0x00FF00) << QColor(0, 255, 0);
        QTest::newRow("blue the high") << qint32(0xFF0000) << QColor(0, 0, 255);
        QTest::newRow("mixed") << RgbValue(10, 120, 230) << QColor(10, 120, 230);
        QTest::newRow("black") << qint32(0) << QColor(0, 0, 0);
        QTest::newRow("button face (15)") << qint32(0x8000000F) << p.color(QPalette::Button);
        QTest::newRow("button shadow (16)") << qint32(0x80000010) << p.color(QPalette::Dark);
    }
    void toQColor()
    {
        QFETCH(qint32, value);
        QFETCH(QColor, color);
        QCOMPARE(ToQColor(value), color);
    }

    void fromQColor_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<qint32>("value");
        QTest::newRow("red") << QColor(255, 0, 0) << qint32(255);
        QTest::newRow("blue") << QColor(0, 0, 255) << qint32(16711680);
        QTest::newRow("mixed") << QColor(10, 120, 230) << qint32(10 + 120 * 256 + 230 * 65536);
    }
    void fromQColor()
    {
        QFETCH(QColor, color);
        QFETCH(qint32, value);
        QCOMPARE(FromQColor(color), value);
        QCOMPARE(FromQColor(ToQColor(value)), value);
    }

    // What was read is painted, and the raw value (a system colour too) is
    // what the window gives back to be written.
    void paintingKeepsTheRawValue_data()
    {
        QTest::addColumn<qint32>("value");
        QTest::newRow("RGB") << RgbValue(200, 30, 40);
        QTest::newRow("system colour") << kButtonShadow;
    }
    void paintingKeepsTheRawValue()
    {
        QFETCH(qint32, value);
        QWidget w;
        PaintBackground(&w, value);
        QCOMPARE(w.palette().color(QPalette::Window), ToQColor(value));
        QCOMPARE(BackgroundOf(&w), value);
    }
};

QTEST_MAIN(TestColors)
#include "tst_colors.moc"
