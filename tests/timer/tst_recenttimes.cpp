// The recent times: the last five different countdowns, newest first,
// their own small file, and how the menu names them in English and
// Spanish (with the plural forms of the built translations).
#include "recenttimes.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTest>
#include <QTranslator>

// Tests only data and text, with no window, so the test runs without a GUI; nothing is shared
// between the cases.
class TestRecentTimes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Adding 300, 90 and 30 gives {30, 90, 300}. Adding 300 again moves it from the back to the
    // front rather than keeping two, and add still reports a change.
    void keepsFiveDifferentNewestFirst()
    {
        RecentTimes recent;
        for (int s : {300, 90, 30})
            QVERIFY(recent.add(s));
        QVERIFY(recent.add(300)); // again: to the front, once
        QCOMPARE(recent.seconds, (QList<int>{300, 30, 90}));
        // 300 is already at the front, so nothing moves and add reports no change.
        QVERIFY(!recent.add(300));
        for (int s : {60, 120, 45})
            recent.add(s);
        // Six different values would be 45, 120, 60, 300, 30, 90; the oldest, 90, falls off the
        // end.
        QCOMPARE(recent.seconds, (QList<int>{45, 120, 60, 300, 30}));
    }

    void roundTripThroughTheFile()
    {
        RecentTimes recent;
        for (int s : {300, 90, 6030, 1})
            recent.add(s);
        // Written in the list's own order, newest first (1 was added last), each number with a
        // blank on either side and ended by CR LF.
        QCOMPARE(WriteRecentTimes(recent), QByteArray(" 1 \r\n 6030 \r\n 90 \r\n 300 \r\n"));
        QCOMPARE(ReadRecentTimes(WriteRecentTimes(recent)), recent);
        // No bytes read as an empty list, not as a refusal.
        QCOMPARE(ReadRecentTimes(QByteArray()), RecentTimes{});
        // Written by hand: blanks, bare line feeds, a repeat and a sixth line.
        const auto byHand = ReadRecentTimes("30\n 60 \r\n30\r\n90\r\n120\r\n150\r\n180\r\n");
        QVERIFY(byHand);
        // The file's order stands. The second 30 is dropped and, of the six different values left,
        // only the first five are kept, so 180 goes.
        QCOMPARE(byHand->seconds, (QList<int>{30, 60, 90, 120, 150}));
    }

    void damagedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("text") << QByteArray("five minutes\r\n");
        QTest::newRow("zero") << QByteArray(" 0 \r\n");
        QTest::newRow("negative") << QByteArray(" -30 \r\n");
        // 99:99 as minutes and seconds is 6039 seconds, so 6040 is refused while 6030 in the round
        // trip is kept.
        QTest::newRow("past 99:99") << QByteArray(" 6040 \r\n");
        QTest::newRow("a fraction") << QByteArray(" 1.5 \r\n");
        // One bad line refuses the whole file rather than keeping the good lines before it.
        QTest::newRow("good, then bad") << QByteArray(" 30 \r\nx\r\n");
    }
    void damagedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(ReadRecentTimes(bytes), std::nullopt);
    }

    void names_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("name");
        QTest::newRow("5 minutes") << "en_US" << 300 << "5 minutes";
        QTest::newRow("1 minute") << "en_US" << 60 << "1 minute";
        // Times that are not whole minutes are named as m:ss, seconds padded to two digits, as 605
        // gives 10:05.
        QTest::newRow("1:30") << "en_US" << 90 << "1:30";
        QTest::newRow("10:05") << "en_US" << 605 << "10:05";
        QTest::newRow("30 seconds") << "en_US" << 30 << "30 seconds";
        QTest::newRow("1 second") << "en_US" << 1 << "1 second";
        QTest::newRow("5 minutos") << "es_ES" << 300 << "5 minutos";
        QTest::newRow("1 minuto") << "es_ES" << 60 << "1 minuto";
        QTest::newRow("1:30, es") << "es_ES" << 90 << "1:30";
        QTest::newRow("1 segundo") << "es_ES" << 1 << "1 segundo";
        QTest::newRow("30 segundos") << "es_ES" << 30 << "30 segundos";
    }
    void names()
    {
        QFETCH(QString, locale);
        QFETCH(int, seconds);
        QFETCH(QString, name);
        // As the program loads them: English plurals first, then the language.
        const QString folder = QStringLiteral(QUILLBOX_BUILT_DATA "/translations");
        QTranslator english, language;
        QVERIFY(english.load(QStringLiteral("quillbox_en"), folder));
        QCoreApplication::installTranslator(&english);
        if (locale != QLatin1String("en_US")) {
            QVERIFY(language.load(QLocale(locale), QStringLiteral("quillbox"), QStringLiteral("_"), folder));
            // Qt asks the most recently installed translator first, so the language answers where
            // it can and the English file supplies the rest.
            QCoreApplication::installTranslator(&language);
        }
        QCOMPARE(RecentTimeName(seconds), name);
        // Both are removed so the next row starts with none; for en_US the language translator was
        // never installed.
        QCoreApplication::removeTranslator(&language);
        QCoreApplication::removeTranslator(&english);
    }
};

QTEST_GUILESS_MAIN(TestRecentTimes)
#include "tst_recenttimes.moc"
