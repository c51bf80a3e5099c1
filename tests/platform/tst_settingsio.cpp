// Reading and replacing settings files: only a regular file of a sensible
// size is read, nothing blocks or aborts on anything else, a file that
// cannot be read is kept under a telling name (once, and only its
// beginning when huge), a save never replaces what is not a regular file
// and leaves the old file on a full disk, and what killed saves left
// behind is tidied away.
#include "fulldisk.h"
#include "settingsio.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using settingsio::FileRead;
Q_DECLARE_METATYPE(FileRead::State)

class TestSettingsIo : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Settings.txt")); }

    // Makes the settings path one kind of thing or another.
    void make(const QString &kind)
    {
        if (kind == QLatin1String("file"))
            write(path(), " 255 \r\n");
        else if (kind == QLatin1String("largest"))
            write(path(), QByteArray(settingsio::kLargestSettingsFile, 'x'));
        else if (kind == QLatin1String("too large"))
            write(path(), QByteArray(settingsio::kLargestSettingsFile + 1, 'x'));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path()));
        else if (kind == QLatin1String("named pipe"))
            QCOMPARE(mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
        else if (kind == QLatin1String("link to a device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path()));
        else if (kind == QLatin1String("link to a pipe")) {
            const QString pipe = dir.filePath(QStringLiteral("pipe"));
            QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
            QVERIFY(QFile::link(pipe, path()));
        } else if (kind == QLatin1String("link to a file")) {
            write(dir.filePath(QStringLiteral("elsewhere.txt")), " 255 \r\n");
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere.txt")), path()));
        }
    }
    static void write(const QString &p, const QByteArray &bytes)
    {
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    static QByteArray read(const QString &p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void cleanup()
    {
        for (const QFileInfo &info :
             QDir(dir.path()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
            info.isDir() && !info.isSymLink() ? QDir(info.filePath()).removeRecursively()
                                              : QFile::remove(info.filePath());
    }

    void reading_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<FileRead::State>("state");
        QTest::newRow("missing") << "" << FileRead::State::Missing;
        QTest::newRow("file") << "file" << FileRead::State::Read;
        QTest::newRow("link to a file") << "link to a file" << FileRead::State::Read;
        QTest::newRow("largest") << "largest" << FileRead::State::Read;
        QTest::newRow("too large") << "too large" << FileRead::State::Unreadable;
        QTest::newRow("folder") << "folder" << FileRead::State::Unreadable;
        QTest::newRow("named pipe") << "named pipe" << FileRead::State::Unreadable;
        QTest::newRow("link to a device") << "link to a device" << FileRead::State::Unreadable;
    }
    void reading()
    {
        QFETCH(QString, kind);
        QFETCH(FileRead::State, state);
        make(kind);
        const FileRead read = settingsio::readSettingsFile(path());
        QCOMPARE(read.state, state);
        if (state == FileRead::State::Read)
            QVERIFY(!read.bytes.isEmpty());
    }

    // Only a regular file is replaced; anything else keeps what it is. (A
    // link to a pipe stands in for one to a device, which a test run as
    // root must never risk replacing.)
    void saving_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind : {"", "file", "link to a file", "too large", "folder", "named pipe", "link to a pipe"})
            QTest::newRow(*kind ? kind : "missing") << QString::fromLatin1(kind);
    }
    void saving()
    {
        QFETCH(QString, kind);
        make(kind);
        const bool regular = kind.isEmpty() || QFileInfo(path()).isFile();
        const auto failed = settingsio::replaceWholeFile(path(), "new\r\n");
        QCOMPARE(!failed, regular);
        if (regular)
            QCOMPARE(settingsio::readSettingsFile(path()).bytes, QByteArray("new\r\n"));
        if (kind == QLatin1String("link to a file")) // the file it points to is replaced
            QVERIFY(QFileInfo(path()).isSymLink());
    }

    // One copy for each damaged content, however often it is met: a second
    // damaged file never replaces the first copy.
    void unreadableFileIsKeptUnderATellingName()
    {
        write(path(), "damaged");
        const auto first = settingsio::keepUnreadableCopy(path());
        QVERIFY(first && first->whole);
        QCOMPARE(first->path, dir.filePath(QStringLiteral("Settings (could not be read).txt")));
        QCOMPARE(settingsio::keepUnreadableCopy(path())->path, first->path); // the next start
        write(path(), "damaged again");
        const auto second = settingsio::keepUnreadableCopy(path());
        QCOMPARE(second->path, dir.filePath(QStringLiteral("Settings (could not be read 2).txt")));
        write(path(), "damaged");
        QCOMPARE(settingsio::keepUnreadableCopy(path())->path, first->path);
        QCOMPARE(read(first->path), QByteArray("damaged"));
        QCOMPARE(read(second->path), QByteArray("damaged again"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
    }

    // Of a file far larger than any settings file only its beginning is
    // kept: a sparse gigabyte costs no gigabyte and no wait.
    void ofAHugeFileOnlyItsBeginningIsKept()
    {
        write(path(), "begins like this");
        QFile huge(path());
        QVERIFY(huge.resize(qint64(1) << 30));
        const auto kept = settingsio::keepUnreadableCopy(path());
        QVERIFY(kept && !kept->whole);
        const QByteArray copy = read(kept->path);
        QCOMPARE(copy.size(), settingsio::kLargestSettingsFile);
        QVERIFY(copy.startsWith("begins like this"));
        QCOMPARE(settingsio::keepUnreadableCopy(path())->path, kept->path);
    }

    // What an editor does to a file is read as the file it was: a UTF-8
    // byte-order mark, and the text after it in UTF-8.
    void byteOrderMarkIsPassedOver_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("plain") << QByteArray(" 255 \r\nA\r\n") << QByteArray(" 255 \r\nA\r\n");
        QTest::newRow("mark") << QByteArray("\xEF\xBB\xBF 255 \r\nA\r\n") << QByteArray(" 255 \r\nA\r\n");
        QTest::newRow("mark and UTF-8 letters")
            << QByteArray("\xEF\xBB\xBF\xC3\xA9\xE2\x82\xAC\r\n") << QByteArray("\xE9\x80\r\n");
        QTest::newRow("mark, then no UTF-8") << QByteArray("\xEF\xBB\xBF\xE9\r\n") << QByteArray("\xE9\r\n");
    }
    void byteOrderMarkIsPassedOver()
    {
        QFETCH(QByteArray, file);
        write(path(), file);
        const FileRead r = settingsio::readSettingsFile(path());
        QCOMPARE(r.state, FileRead::State::Read);
        QTEST(r.bytes, "read");
    }

    // Left behind by saves that were killed: removed once a minute old;
    // younger ones, and every other file, stay.
    void strayTemporariesOfOldSavesGo()
    {
        write(path(), "kept");
        const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
        for (const char *name :
             {"Settings.txt.a1B2c3", "Settings.txt.ZZZZZZ", "Settings.txt.young1", "Settings.txt.bak",
              "Settings.txt.abcdefg", "Other.txt.a1B2c3", "Settings (could not be read).txt"}) {
            const QString p = dir.filePath(QLatin1String(name));
            write(p, "x");
            if (QByteArray(name) != "Settings.txt.young1") {
                QFile f(p);
                QVERIFY(f.open(QIODevice::ReadWrite));
                QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
            }
        }
        using namespace std::chrono_literals;
        settingsio::removeStrayTemporaries(path(), 60s);
        QStringList left = QDir(dir.path()).entryList(QDir::Files);
        left.sort();
        QCOMPARE(left,
                 (QStringList{"Other.txt.a1B2c3", "Settings (could not be read).txt", "Settings.txt",
                              "Settings.txt.abcdefg", "Settings.txt.bak", "Settings.txt.young1"}));
    }

    // A full disk, made real: the old file stays, and the failure says why
    // in the system's words.
    void fullDiskLeavesTheOldFile()
    {
        FullDisk disk(dir.filePath(QStringLiteral("full")));
        if (!disk.mounted())
            QSKIP("a full disk needs a small tmpfs, which only root may mount");
        const QString file = disk.path() + QStringLiteral("/Settings.txt");
        write(file, " 255 \r\n");
        disk.fill();
        for (const QByteArray &bytes : {QByteArray(600, 'x'), QByteArray(100'000, 'x')}) {
            const auto failed = settingsio::replaceWholeFile(file, bytes);
            QVERIFY(failed);
            QVERIFY2(failed->why.contains(QLatin1String("No space left on device")), qPrintable(failed->why));
            QCOMPARE(read(file), QByteArray(" 255 \r\n"));
            QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // the file and the filler
        }
    }

    void nothingToKeepOfWhatIsNotAFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "";
        QTest::newRow("folder") << "folder";
        QTest::newRow("named pipe") << "named pipe";
        QTest::newRow("link to a device") << "link to a device";
    }
    void nothingToKeepOfWhatIsNotAFile()
    {
        QFETCH(QString, kind);
        make(kind);
        QCOMPARE(settingsio::keepUnreadableCopy(path()), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestSettingsIo)
#include "tst_settingsio.moc"
