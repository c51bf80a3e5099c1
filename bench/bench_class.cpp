// How long the Class window takes to take 10,000 students pasted from the
// clipboard, grade them, and show the summary and the chart (the window
// drawn again whole); and the peak memory of the program with 10,000
// students against an empty class, each in a process of its own. Exits 0
// when every case ran as meant: every student graded, no message.
//   bench_class                  the timings, then the memory comparison
//   bench_class --peak N         (the child) pastes N students, shows them
#include "benchutil.h"
#include "classmodel.h"
#include "classtable.h"
#include "frmClass.h"
#include "frmMake.h"
#include "letterchart.h"
#include "recorders.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

namespace {

struct Quillbox {
    TestApp app;
    frmClass *w = nullptr;
    Quillbox()
    {
        app.start();
        frmMake &make = app.ctx->windows.get<frmMake>();
        make.txtTotalNum->setText(QStringLiteral("40"));
        make.BuildGradeList();
        app.ctx->windows.show(WindowId::Class);
        w = &app.ctx->windows.get<frmClass>();
        QApplication::processEvents();
    }
    // As a teacher pastes: the clipboard's text, at the empty row.
    void paste()
    {
        w->commands().paste->trigger();
        QApplication::processEvents(); // the summary and chart follow the change
        w->repaint();
    }
    void empty()
    {
        app.messages.saveAnswers.push_back(SaveChoice::Discard);
        w->commands().newClass->trigger();
        QApplication::processEvents();
    }
};

// A class from a spreadsheet: names and counts, tab-separated.
QString students(int n)
{
    QString text;
    for (int i = 0; i < n; ++i)
        text += QStringLiteral("Student %1\t%2\n").arg(i + 1).arg(i * 7 % 41);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 3 && arguments[1] == QLatin1String("--peak")) {
        Quillbox quillbox;
        QGuiApplication::clipboard()->setText(students(arguments[2].toInt()));
        quillbox.paste();
        quillbox.w->Students->scrollToBottom();
        QApplication::processEvents();
        std::printf("%ld\n", peakKb());
        return 0;
    }

    Quillbox quillbox;
    constexpr int kStudents = 10000;
    QGuiApplication::clipboard()->setText(students(kStudents));
    std::vector<double> ms;
    bool asMeant = true;
    for (int i = 0; i < 21; ++i) {
        quillbox.empty();
        ms.push_back(timeMs([&] { quillbox.paste(); }));
        const ClassSummary s = quillbox.w->StudentRows->summary();
        asMeant = asMeant && s.students == kStudents && s.ungraded == 0 && quillbox.app.messages.shown.empty();
    }
    std::printf("10,000 students pasted, graded, summary and chart shown, window drawn: median %.1f ms "
                "(min %.1f, max %.1f, %zu runs)%s\n",
                median(ms), *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), ms.size(),
                asMeant ? "" : "; NOT AS MEANT");
    std::vector<double> none, many;
    for (int i = 0; i < 5; ++i) {
        none.push_back(double(childPeak({QStringLiteral("--peak"), QStringLiteral("0")})));
        many.push_back(double(childPeak({QStringLiteral("--peak"), QString::number(kStudents)})));
    }
    std::printf("peak memory, median of 5 processes: an empty class %.0f KiB, 10,000 students %.0f KiB, "
                "difference %.0f KiB\n",
                median(none), median(many), median(many) - median(none));
    return asMeant ? 0 : 1;
}
