// Reading and replacing settings files: only a regular file of a sensible
// size is read, nothing blocks or aborts on anything else, a file that
// cannot be read is kept under a telling name, and a save never replaces
// what is not a regular file.
#include "settingsio.h"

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
        const QString why = settingsio::replaceWholeFile(path(), "new\r\n");
        QCOMPARE(why.isEmpty(), regular);
        if (regular)
            QCOMPARE(settingsio::readSettingsFile(path()).bytes, QByteArray("new\r\n"));
        if (kind == QLatin1String("link to a file")) // the file it points to is replaced
            QVERIFY(QFileInfo(path()).isSymLink());
    }

    void unreadableFileIsKeptUnderATellingName()
    {
        write(path(), "damaged");
        const auto first = settingsio::keepUnreadableCopy(path());
        QCOMPARE(first, dir.filePath(QStringLiteral("Settings (could not be read).txt")));
        // A second damaged file never replaces the first copy.
        write(path(), "damaged again");
        const auto second = settingsio::keepUnreadableCopy(path());
        QCOMPARE(second, dir.filePath(QStringLiteral("Settings (could not be read 2).txt")));
        QFile a(*first), b(*second);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), QByteArray("damaged"));
        QCOMPARE(b.readAll(), QByteArray("damaged again"));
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
