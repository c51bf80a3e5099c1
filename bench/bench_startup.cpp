// Start-up until the launcher is shown, against a minimal Qt program that
// shows one empty window (minimal_window, linked with Qt Widgets alone),
// measured in the same run as separate processes; and the peak memory of each.
//   bench_startup [RUNS]
#include "benchutil.h"
#include "context.h"
#include "printerseam.h"
#include "programidentity.h"
#include "qtplatform.h"
#include "startup.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The child process: Quillbox starting as main starts it, reporting its
// peak memory once the launcher is up, then ending.
int child(const QString &folder, int argc, char *argv[])
{
    QApplication app(argc, argv);
    IdentifyQuillbox(QStringLiteral("1.0"));
    const auto report = [] {
        std::printf("peak %ld\n", peakKb());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    };
    QtMessageBoxes messages;
    QtSoundPlayer sound;
    QtDesktop desktop;
    QtColorChooser colors;
    DefaultPrinterSeam printer;
    QtFileChooser files;
    AppContext ctx(Platform{messages, sound, desktop, colors, files, ProgramFolder(folder), &printer});
    DefineWindows(ctx);
    StartQuillbox(ctx);
    QTimer::singleShot(0, report);
    return app.exec();
}

struct Sample {
    double ms;
    long kb;
};

// Runs a program to its end: wall time and the peak memory it reports.
Sample runChild(const QString &program, const QStringList &args)
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    p.waitForFinished(30000);
    const double ms = t.nsecsElapsed() / 1e6;
    const QByteArray out = p.readAllStandardOutput();
    return {ms, out.mid(out.indexOf("peak ") + 5).trimmed().toLong()};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QByteArray(argv[1]) == "--child")
        return child(QString::fromLocal8Bit(argv[2]), argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 15;
    const QString folder = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")).absolutePath();
    std::vector<double> quillMs, minimalMs, quillKb, minimalKb;
    for (int i = 0; i < runs; ++i) { // interleaved, so that both meet the same machine
        const Sample q = runChild(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), folder});
        const Sample m = runChild(QCoreApplication::applicationDirPath() + QStringLiteral("/minimal_window"), {});
        quillMs.push_back(q.ms);
        minimalMs.push_back(m.ms);
        quillKb.push_back(double(q.kb));
        minimalKb.push_back(double(m.kb));
    }
    std::printf("start-up to the first window shown, median of %d runs:\n", runs);
    std::printf("  Quillbox launcher: %.1f ms, peak %.0f KiB\n", median(quillMs), median(quillKb));
    std::printf("  minimal Qt window: %.1f ms, peak %.0f KiB\n", median(minimalMs), median(minimalKb));
    std::printf("  ratio: time %.2f, memory %.2f\n", median(quillMs) / median(minimalMs),
                median(quillKb) / median(minimalKb));
    return 0;
}
