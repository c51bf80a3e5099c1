// Start-up, from exec until the launcher is on screen (its first paint),
// against a Qt program that shows one window holding a label and a button
// (minimal_window): wall time, processor time and peak memory, each program
// in processes of its own, interleaved so that both meet the same machine;
// and the time from a click on the launcher's buttons until the grade
// calculator or the timer, opened for the first time, is on screen.
//   bench_startup [RUNS]            the timings and memory, median of RUNS (15)
//   bench_startup --instructions    the instructions of each start-up (valgrind's callgrind)
//   bench_startup --child FOLDER [--open grader|timer]    one start-up (the child)
#include "benchutil.h"
#include "context.h"
#include "frmMenu.h"
#include "laterstarts.h"
#include "printerseam.h"
#include "programend.h"
#include "programidentity.h"
#include "programstyle.h"
#include "qtplatform.h"
#include "screenawake.h"
#include "singleinstance.h"
#include "startup.h"
#include "translations.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Tells how long a click took to put the window of that name on screen.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QString window) : m_window(std::move(window)) { m_clock.start(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == m_window) {
            std::printf("open %.2f\n", m_clock.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            _exit(0);
        }
        return false;
    }

private:
    QString m_window;
    QElapsedTimer m_clock;
};

// Quillbox starting as main starts it, in the program folder given.
int child(const QString &path, const QString &open, int argc, char *argv[])
{
    QApplication app(argc, argv);
    IdentifyQuillbox(QStringLiteral("1.0"));
    UseProgramStyle();
    const ProgramFolder folder(path);
    SingleInstance oneCopy(folder.settingsFile(QStringLiteral("\\")));
    if (oneCopy.begin({QStringLiteral("quillbox")}) == SingleInstance::Start::HandedOver)
        return 1;
    QtMessageBoxes messages;
    QtSoundPlayer sound;
    QtDesktop desktop;
    QtColorChooser colors;
    QtFileChooser files;
    DefaultPrinterSeam printer;
    ChosenPrinterSeam chosenPrinter;
    DesktopScreenAwake screenAwake;
    InstallTranslations(app, folder, QLocale());
    AppContext ctx(Platform{messages, sound, desktop, colors, files, folder, &printer, &chosenPrinter, &screenAwake});
    DefineWindows(ctx);
    SaveWhenQuillboxEnds(ctx);
    ListenForLaterStarts(ctx, oneCopy);
    StartQuillbox(ctx);
    auto &launcher = ctx.windows.get<frmMenu>();
    if (open.isEmpty()) {
        ReportWhenPainted(&launcher);
    } else {
        WhenPainted(&launcher, [&] {
            const bool grader = open == QLatin1String("grader");
            qApp->installEventFilter(
                new FirstPaint(grader ? QStringLiteral("frmMake") : QStringLiteral("TeachingTimer")));
            (grader ? launcher.cmdMarkwell : launcher.cmdTimer)->click();
        });
    }
    return app.exec();
}

// A private copy of the program's data (its settings, sounds, help and
// translations).
void copyData(const QString &from, const QString &to)
{
    QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (QFileInfo(file).fileName() != QLatin1String("quillbox"))
            QFile::copy(file, target);
    }
}

struct Sample {
    double ms = 0, cpu = 0, kb = 0;
};

// Runs a child to its end: its wall time, and what it reports.
Sample run(const QString &program, const QStringList &args)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    p.waitForFinished(60000);
    Sample s;
    s.ms = t.nsecsElapsed() / 1e6;
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("peak (\\d+) cpu ([0-9.]+)")).match(out);
    if (m.hasMatch()) {
        s.kb = m.captured(1).toDouble();
        s.cpu = m.captured(2).toDouble();
    }
    const QRegularExpressionMatch open = QRegularExpression(QStringLiteral("open ([0-9.]+)")).match(out);
    if (open.hasMatch())
        s.ms = open.captured(1).toDouble();
    return s;
}

// The instructions a program runs from exec to its end, by callgrind.
double instructions(const QString &program, const QStringList &args)
{
    QTemporaryDir out;
    const QString file = out.filePath(QStringLiteral("callgrind.out"));
    QProcess p;
    p.start(QStringLiteral("valgrind"),
            QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + file, program}
                + args);
    p.waitForFinished(600000);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^(?:summary|totals): (\\d+)"), QRegularExpression::MultilineOption)
              .match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 3 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLocal8Bit(argv[2]), argc >= 5 ? QString::fromLocal8Bit(argv[4]) : QString(), argc,
                     argv);

    QCoreApplication app(argc, argv);
    // A private copy of the data, so that no settings of a Quillbox in use
    // are read, and no copy of it that runs is met.
    QTemporaryDir data;
    copyData(QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath(), data.path());
    const QString self = QCoreApplication::applicationFilePath();
    const QString minimal = QCoreApplication::applicationDirPath() + QStringLiteral("/minimal_window");
    const QStringList quillbox{QStringLiteral("--child"), data.path()};

    if (argc > 1 && QByteArray(argv[1]) == "--instructions") {
        const double q = instructions(self, quillbox), m = instructions(minimal, {});
        std::printf("instructions from exec to the first window on screen (callgrind):\n");
        std::printf("  Quillbox launcher: %.1f M\n  label and button:  %.1f M\n  ratio: %.2f\n", q / 1e6, m / 1e6,
                    q / m);
        return q > 0 && m > 0 ? 0 : 1;
    }

    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 15;
    std::vector<double> ms[2], cpu[2], kb[2], open[2];
    for (int i = 0; i < runs; ++i) {
        for (int which : {0, 1}) {
            const Sample s = which == 0 ? run(self, quillbox) : run(minimal, {});
            ms[which].push_back(s.ms);
            cpu[which].push_back(s.cpu);
            kb[which].push_back(s.kb);
        }
        for (int tool : {0, 1})
            open[tool].push_back(run(self,
                                     quillbox
                                         + QStringList{QStringLiteral("--open"),
                                                       tool == 0 ? QStringLiteral("grader") : QStringLiteral("timer")})
                                     .ms);
    }
    std::printf("start-up to the first window on screen, median of %d runs:\n", runs);
    const char *names[] = {"Quillbox launcher", "label and button "};
    for (int w : {0, 1})
        std::printf("  %s: %.1f ms, processor %.1f ms, peak %.0f KiB\n", names[w], median(ms[w]), median(cpu[w]),
                    median(kb[w]));
    std::printf("  ratio: time %.2f, processor %.2f, memory %.2f\n", median(ms[0]) / median(ms[1]),
                median(cpu[0]) / median(cpu[1]), median(kb[0]) / median(kb[1]));
    std::printf("from the click to the tool on screen, opened for the first time, median of %d runs:\n", runs);
    std::printf("  grade calculator: %.1f ms\n  timer: %.1f ms\n", median(open[0]), median(open[1]));
    return 0;
}
