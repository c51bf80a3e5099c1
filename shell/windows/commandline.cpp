/*
 * Reads the program's command line into a request for the grader, a class file and the timer, and
 * refuses bad values with a message and exit code 2 before any window exists. Qt's own options are
 * stripped first, so the parser sees only the program's; help and version end the program with
 * text on output. RefusedForOptions later checks a half-point total against the grader's options
 * file. ApplyStartRequest carries the request out through the windows' commands, and
 * HandedOverArguments makes a class path absolute for a copy that is already running.
 */
#include "commandline.h"

#include "context.h"
#include "countdown.h"
#include "frmClass.h"
#include "frmMake.h"
#include "gradeoptionsfile.h"
#include "numbers.h"
#include "TeachingTimer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

// Qt's own options, which QApplication reads and removes itself. Whatever
// follows "--" is no option, Qt's or ours, and is left as it is.
QStringList withoutQtOptions(const QStringList &arguments)
{
    static const QStringList withValue{QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
                                       QStringLiteral("platformtheme"), QStringLiteral("plugin"),
                                       QStringLiteral("style"),         QStringLiteral("stylesheet"),
                                       QStringLiteral("session"),       QStringLiteral("display"),
                                       QStringLiteral("geometry"),      QStringLiteral("qwindowgeometry"),
                                       QStringLiteral("qwindowtitle"),  QStringLiteral("qwindowicon"),
                                       QStringLiteral("qmljsdebugger")};
    static const QStringList alone{QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                   QStringLiteral("dograb"), QStringLiteral("sync")};
    QStringList kept;
    // The first argument, the program's name, is always kept and never taken as an option.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        if (i > 0 && a == QLatin1String("--")) {
            kept << arguments.mid(i);
            break;
        }
        // Any number of leading dashes is dropped, so '-style', '--style' and '--style=fusion' all
        // name style.
        QString name = a;
        while (name.startsWith(QLatin1Char('-')))
            name.remove(0, 1);
        const QString bare = name.section(QLatin1Char('='), 0, 0);
        if (i > 0 && a.startsWith(QLatin1Char('-')) && withValue.contains(bare)) {
            // '-style fusion' drops both words; '-style=fusion' drops just the one.
            if (!name.contains(QLatin1Char('=')))
                ++i; // its value
            continue;
        }
        if (i > 0 && a.startsWith(QLatin1Char('-')) && alone.contains(name))
            continue;
        kept << a;
    }
    return kept;
}

CommandLine mistake(const QString &text)
{
    CommandLine c;
    c.start = false;
    c.exitCode = 2;
    c.error = text + QStringLiteral("\nTry 'quillbox --help' for the options.\n");
    return c;
}

} // namespace

CommandLine ReadCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quillbox: Markwell 3.0, a grade calculator, and Vaduridev Odedo, a classroom timer."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    const QCommandLineOption timer({QStringLiteral("t"), QStringLiteral("timer")},
                                   QStringLiteral("Open the timer (Vaduridev Odedo)."));
    const QCommandLineOption minutes(QStringLiteral("minutes"), QStringLiteral("Set the timer to N minutes (1 to 99)."),
                                     QStringLiteral("N"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Set the timer to N seconds (1 to 99)."),
                                     QStringLiteral("N"));
    const QCommandLineOption start(QStringLiteral("start"),
                                   QStringLiteral("Start the timer once it is set with --minutes or --seconds."));
    const QCommandLineOption grader({QStringLiteral("g"), QStringLiteral("grader")},
                                    QStringLiteral("Open the grade calculator (Markwell 3.0)."));
    const QCommandLineOption total(
        QStringLiteral("total"),
        QStringLiteral("List the grades for a test of N problems (1 to 999; with Half Points on, 0.5 to 999 in "
                       "halves, such as 37.5)."),
        QStringLiteral("N"));
    const QCommandLineOption classFile(QStringLiteral("class"),
                                       QStringLiteral("Open FILE, a class saved as CSV, to grade it."),
                                       QStringLiteral("FILE"));
    parser.addOptions({help, version, timer, minutes, seconds, start, grader, total, classFile});

    // A parse failure, such as an unknown option or a value missing after --minutes, ends here
    // with the parser's own text.
    if (!parser.parse(withoutQtOptions(arguments)))
        return mistake(parser.errorText());
    CommandLine c;
    // Help and version are answered before any other check, so '--help --minutes 500' still shows
    // the help.
    if (parser.isSet(help)) {
        c.start = false;
        // The parser names the program only once an application exists; this
        // text is printed before one does.
        const QString text = parser.helpText();
        // Keeps the parser's text from its first line break on, in place of its first line.
        c.output = QStringLiteral("Usage: quillbox [options]") + text.mid(text.indexOf(QLatin1Char('\n')));
        return c;
    }
    if (parser.isSet(version)) {
        c.start = false;
        c.output = QStringLiteral("Quillbox %1\n").arg(QStringLiteral(QUILLBOX_VERSION));
        return c;
    }
    if (!parser.positionalArguments().isEmpty())
        return mistake(QStringLiteral("Quillbox takes no file names or words of its own: %1")
                           .arg(parser.positionalArguments().join(QLatin1Char(' '))));
    if (parser.isSet(minutes) && parser.isSet(seconds))
        return mistake(QStringLiteral("Set the timer in minutes or in seconds, not both."));
    StartRequest &r = c.request;
    // At most one of the two can be set by now, so the loop fills the entry once; '--seconds 45'
    // gives the entry '45' with seconds true.
    for (const QCommandLineOption *unit : {&minutes, &seconds}) {
        if (!parser.isSet(*unit))
            continue;
        const QString value = parser.value(*unit);
        const auto n = CountdownNumber(value);
        // The value is refused when CountdownNumber fails or the number lies outside 1 to 99, so
        // '--minutes 0' and '--minutes 120' both end here.
        if (!n || *n < 1 || *n > 99)
            return mistake(
                QStringLiteral("--%1 takes a number from 1 to 99, not '%2'.").arg(unit->names().first(), value));
        r.timerEntry = value;
        r.seconds = unit == &seconds;
    }
    if (parser.isSet(start) && !r.timerEntry)
        return mistake(QStringLiteral("--start needs --minutes or --seconds to set the timer first."));
    r.start = parser.isSet(start);
    // Setting a time opens the timer even without --timer.
    r.timer = parser.isSet(timer) || r.timerEntry;
    if (parser.isSet(total)) {
        // Whether a half is taken depends on the grader's options
        // (RefusedForOptions).
        static const QRegularExpression number(
            QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,3}(\\.5)?")));
        const QString value = parser.value(total);
        const auto points = ReadPoints(value, true);
        // The pattern takes one to three digits and at most a trailing '.5': '37.5' passes it,
        // while '1000' and '37.25' do not. The parsed points must also lie between Points{1} and
        // Points::Whole(999).
        if (!number.match(value).hasMatch() || !points || *points < Points{1} || *points > Points::Whole(999))
            return mistake(
                QStringLiteral("--total takes a whole number of problems from 1 to 999, not '%1'.").arg(value));
        // The text is kept as typed, for the grader's entry box.
        r.total = value;
    }
    // A total opens the grader even without --grader.
    r.grader = parser.isSet(grader) || r.total;
    if (parser.isSet(classFile)) {
        const QFileInfo file(parser.value(classFile));
        // A missing path or a folder is refused here; the path kept is absolute, whatever the
        // working folder.
        if (!file.isFile())
            return mistake(QStringLiteral("--class takes a class file (CSV), and '%1' is not a file.")
                               .arg(parser.value(classFile)));
        r.classFile = file.absoluteFilePath();
    }
    return c;
}

std::optional<CommandLine> RefusedForOptions(const StartRequest &request, const ProgramFolder &folder)
{
    // Only a total with a decimal point can be refused, and only when the options file has Half
    // Points off; a whole total never reads the file.
    if (!request.total || !request.total->contains(QLatin1Char('.')) || GradeOptionsFile::Peek(folder).halfPoints)
        return std::nullopt;
    return mistake(QStringLiteral("--total takes a whole number of problems from 1 to 999, not '%1' (halves only "
                                  "with Half Points on in the grade calculator's Options menu).")
                       .arg(*request.total));
}

void ApplyStartRequest(AppContext &ctx, const StartRequest &request)
{
    // The grader, then the class, then the timer are shown, each only as asked.
    if (request.grader) {
        ctx.windows.show(WindowId::Make);
        if (request.total) {
            frmMake &make = ctx.windows.get<frmMake>();
            make.txtTotalNum->setText(*request.total);
            // BuildGradeList then works from the total now in the entry box.
            make.BuildGradeList();
        }
    }
    if (request.classFile) {
        ctx.windows.show(WindowId::Class);
        ctx.windows.get<frmClass>().OpenFile(*request.classFile);
    }
    if (request.timer) {
        ctx.windows.show(WindowId::Timer);
        TeachingTimer &timer = ctx.windows.get<TeachingTimer>();
        if (request.timerEntry) {
            (request.seconds ? timer.OptSec : timer.OptMin)->setChecked(true);
            timer.txtMin->setText(*request.timerEntry);
            // As the teacher would: Enter sets and starts, Set only sets.
            if (request.start)
                timer.countdown().EnterKey();
            else
                timer.countdown().SetCommand();
        }
    }
}

QStringList HandedOverArguments(const QStringList &arguments)
{
    QStringList handed = arguments;
    const QString option = QStringLiteral("--class");
    // The program's name is skipped, and nothing from '--' on is touched.
    for (qsizetype i = 1; i < handed.size() && handed[i] != QLatin1String("--"); ++i) {
        // In '--class marks.csv' the next word is replaced by the absolute path, and a '--class'
        // with nothing after it is left as it is. '--class=marks.csv' keeps its form, with the
        // path made absolute.
        if (handed[i] == option && i + 1 < handed.size())
            handed[i + 1] = QFileInfo(handed[i + 1]).absoluteFilePath();
        else if (handed[i].startsWith(option + QLatin1Char('=')))
            handed[i] = option + QLatin1Char('=') + QFileInfo(handed[i].mid(option.size() + 1)).absoluteFilePath();
    }
    return handed;
}
