// Where the program finds its files: everything beside it when it runs
// portable (the build folder), or the installed data beside bin/ and the
// teacher's settings in their own configuration folder when installed or
// when the folder beside it cannot be written.
#include "recorders.h"
#include "seams.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
void touchFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}
} // namespace

class TestProgramFolder : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString at(const QString &relative) const { return root.filePath(relative); }

private Q_SLOTS:
    void portableBesideTheProgram()
    {
        for (const char *folder : {"bin/MarkwellSettings", "bin/Settings", "bin/sounds"})
            QDir().mkpath(at(QLatin1String(folder)));
        const ProgramFolder place = ProgramFolder::Find(at(QStringLiteral("bin")), at(QStringLiteral("config")));
        QVERIFY(place.portable());
        QCOMPARE(place.settingsFile(QStringLiteral("\\Settings\\Settings.txt")),
                 at(QStringLiteral("bin/Settings/Settings.txt")));
        QCOMPARE(place.settingsToRead(QStringLiteral("\\Settings\\Settings.txt")),
                 at(QStringLiteral("bin/Settings/Settings.txt")));
        QCOMPARE(place.file(QStringLiteral("\\sounds\\Click.wav")), at(QStringLiteral("bin/sounds/Click.wav")));
    }

    void installedUnderShare()
    {
        QDir().mkpath(at(QStringLiteral("usr/bin")));
        touchFile(at(QStringLiteral("usr/share/quillbox/Settings/Settings.txt")));
        QDir().mkpath(at(QStringLiteral("usr/share/quillbox/sounds")));
        const ProgramFolder place
            = ProgramFolder::Find(at(QStringLiteral("usr/bin")), at(QStringLiteral("home/quillbox")));
        QVERIFY(!place.portable());
        const QString settings = QStringLiteral("\\Settings\\Settings.txt");
        QCOMPARE(place.file(QStringLiteral("\\Help\\Quillbox.html")),
                 at(QStringLiteral("usr/share/quillbox/Help/Quillbox.html")));
        QCOMPARE(place.settingsFile(settings), at(QStringLiteral("home/quillbox/Settings/Settings.txt")));
        // The shipped file is read until the teacher's own exists.
        QCOMPARE(place.settingsToRead(settings), at(QStringLiteral("usr/share/quillbox/Settings/Settings.txt")));
        touchFile(at(QStringLiteral("home/quillbox/Settings/Settings.txt")));
        QCOMPARE(place.settingsToRead(settings), at(QStringLiteral("home/quillbox/Settings/Settings.txt")));
    }

    // A program folder that holds the settings folders but cannot be
    // written (installed by hand into a system folder) keeps the settings
    // in the teacher's own folder; its sounds are still read beside it.
    void readOnlyProgramFolder()
    {
        for (const char *folder : {"ro/MarkwellSettings", "ro/Settings", "ro/sounds"})
            QDir().mkpath(at(QLatin1String(folder)));
        ReadOnlyFolder grader(at(QStringLiteral("ro/MarkwellSettings")));
        ReadOnlyFolder timer(at(QStringLiteral("ro/Settings")));
        if (!grader.holds() || !timer.holds())
            QSKIP("the folders cannot be made read-only here");
        if (QFileInfo(at(QStringLiteral("ro/Settings"))).isWritable())
            QSKIP("this file system reports read-only folders as writable to this user");
        const ProgramFolder place = ProgramFolder::Find(at(QStringLiteral("ro")), at(QStringLiteral("home2")));
        QVERIFY(!place.portable());
        QCOMPARE(place.settingsFile(QStringLiteral("\\Settings\\Settings.txt")),
                 at(QStringLiteral("home2/Settings/Settings.txt")));
        QCOMPARE(place.file(QStringLiteral("\\sounds\\Click.wav")), at(QStringLiteral("ro/sounds/Click.wav")));
    }
};

QTEST_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
