// Writes the menu entry and the AppStream metadata with their texts in
// every language Quillbox is translated into, from the same translations
// as the program: each translatable text of the English file gets its
// translation beside it (Name[es]=..., <summary xml:lang="es">...).
//   packagetexts IN OUT TRANSLATIONS_FOLDER LANGUAGE...
// A text that is not in the list below ends the build with a message, so
// that no text of the files goes untranslated without anyone noticing.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <vector>

namespace {

// The texts of org.quillbox.Quillbox.desktop and .metainfo.xml, as there
// (a paragraph with its lines joined by single spaces).
const char *const kTexts[] = {
    QT_TRANSLATE_NOOP("PackageTexts", "Quillbox"),
    QT_TRANSLATE_NOOP("PackageTexts", "Grade Calculator and Classroom Timer"),
    QT_TRANSLATE_NOOP("PackageTexts", "Work out test grades and run a countdown the whole class can read"),
    QT_TRANSLATE_NOOP("PackageTexts", "grades;grading;percentage;timer;countdown;classroom;teacher;"),
    QT_TRANSLATE_NOOP("PackageTexts", "Classroom Timer"),
    QT_TRANSLATE_NOOP("PackageTexts", "Grade Calculator"),
    QT_TRANSLATE_NOOP("PackageTexts", "Grade calculator and classroom countdown for teachers"),
    QT_TRANSLATE_NOOP("PackageTexts",
                      "Quillbox is a small program for classroom teachers. It opens on a launcher with two tools."),
    QT_TRANSLATE_NOOP("PackageTexts",
                      "Markwell 3.0 is a grade calculator. Type how many problems a test has and it lists, for every "
                      "number of wrong answers, the percentage and the letter grade from your own grading scale. Type "
                      "one student's number of wrong answers to see that grade in large figures, and print a grade "
                      "card to pin up or hand out."),
    QT_TRANSLATE_NOOP("PackageTexts",
                      "Vaduridev Odedo is a countdown for class activities. Set it in minutes or seconds; very large "
                      "digits let the whole room read it, it can tick each second, and a buzzer of your choice sounds "
                      "when the time is up."),
    QT_TRANSLATE_NOOP("PackageTexts",
                      "Your grading scale, colors and buzzer are kept between lessons. From a desktop shortcut you can "
                      "open the timer already set and running, or the grade calculator with a test's total listed."),
};

// QTranslator cannot be copied or moved, so it is held through unique_ptr; this lets a Language be
// moved into the vector.
struct Language {
    QString code;
    std::unique_ptr<QTranslator> translator;
};

// The translation of a text of the files, or nothing (and a message).
std::optional<QString> translated(const Language &language, const QString &text)
{
    // The text is compared as UTF-8 bytes against kTexts, the same bytes the translator uses as
    // its source text. A text in the file that differs by even one character stops here instead of
    // going out untranslated.
    const QByteArray source = text.toUtf8();
    if (std::none_of(std::begin(kTexts), std::end(kTexts), [&](const char *t) { return source == t; })) {
        std::fprintf(stderr, "packagetexts: \"%s\" is not in the list of texts in packagetexts.cpp\n", source.data());
        return std::nullopt;
    }
    // QTranslator returns an empty string, not the source text, when it has no entry, so an empty
    // result counts as a missing translation.
    const QString result = language.translator->translate("PackageTexts", source.constData());
    if (result.isEmpty()) {
        std::fprintf(stderr, "packagetexts: \"%s\" has no translation into %s\n", source.data(),
                     qPrintable(language.code));
        return std::nullopt;
    }
    return result;
}

// Name=, GenericName=, Comment= and Keywords= lines, each followed by its
// translations.
bool translateDesktopEntry(const QString &in, QString &out, const std::vector<Language> &languages)
{
    // Only these four keys get translations. A line that already carries a locale, such as
    // Name[de]=, does not match, because the key must be followed directly by '='.
    static const QRegularExpression translatable(QStringLiteral("^(Name|GenericName|Comment|Keywords)=(.*)$"));
    // A final line break leaves one empty piece after the split. It is copied with its own '\n' as
    // well, and the chop below removes that extra break: "a\n" becomes "a\n\n" and then "a\n".
    for (const QString &line : in.split(QLatin1Char('\n'))) {
        out += line + QLatin1Char('\n');
        const QRegularExpressionMatch m = translatable.match(line);
        if (!m.hasMatch())
            continue;
        for (const Language &language : languages) {
            const auto text = translated(language, m.captured(2));
            if (!text)
                return false;
            // For example, Comment=Grade Calculator with code es adds the line Comment[es]=
            // followed by the Spanish text.
            out += QStringLiteral("%1[%2]=%3\n").arg(m.captured(1), language.code, *text);
        }
    }
    out.chop(1); // the file's own last line break is kept once
    return true;
}

// The component's summary and the paragraphs of its description, each
// followed by its translations.
bool translateMetainfo(const QString &in, QString &out, const std::vector<Language> &languages)
{
    // The reader and writer walk the file token by token. path holds the names of the open
    // elements, so an element is translated only at its exact place under component.
    QXmlStreamReader reader(in);
    QXmlStreamWriter writer(&out);
    // The writer indents its output by two spaces on its own; whitespace tokens from the input are
    // dropped below so that indentation is not doubled.
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            const bool translatable = path == QStringList{QStringLiteral("component"), QStringLiteral("summary")}
                || path == QStringList{QStringLiteral("component"), QStringLiteral("description"), QStringLiteral("p")};
            if (!translatable) {
                writer.writeCurrentToken(reader);
                continue;
            }
            // readElementText consumes the element up to its end tag, which the loop then never
            // sees, so the name is popped here to keep path matched to the open elements.
            const QString name = path.takeLast();
            // simplified() joins a paragraph's wrapped lines with single spaces, the form in which
            // kTexts lists them.
            const QString text = reader.readElementText().simplified();
            // The English element comes first, with no xml:lang, and each translation follows it
            // in the order of the command line.
            writer.writeTextElement(name, text);
            for (const Language &language : languages) {
                const auto translation = translated(language, text);
                if (!translation)
                    return false;
                writer.writeStartElement(name);
                writer.writeAttribute(QStringLiteral("xml:lang"), language.code);
                writer.writeCharacters(*translation);
                writer.writeEndElement();
            }
        } else if (reader.isEndElement()) {
            // Every other start element pushed its name, so each end tag pops one and the list
            // stays balanced.
            path.removeLast();
            writer.writeCurrentToken(reader);
        } else if (!reader.isWhitespace()) {
            writer.writeCurrentToken(reader);
        }
    }
    // A parse error makes atEnd true and ends the loop; main then returns 1 without writing OUT.
    if (reader.hasError()) {
        std::fprintf(stderr, "packagetexts: %s\n", qPrintable(reader.errorString()));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name counts as an argument, so IN, OUT and the folder are required. With no
    // LANGUAGE, nothing is translated and no text is checked against kTexts. Usage errors exit
    // with 2 and every other failure with 1.
    if (args.size() < 4) {
        std::fputs("usage: packagetexts IN OUT TRANSLATIONS_FOLDER LANGUAGE...\n", stderr);
        return 2;
    }
    std::vector<Language> languages;
    for (const QString &code : args.mid(4)) {
        Language language{code, std::make_unique<QTranslator>()};
        // load tries the name in the folder with the usual suffixes such as .qm. A language whose
        // file is not found ends the run before any output is written.
        if (!language.translator->load(QStringLiteral("quillbox_") + code, args[3])) {
            std::fprintf(stderr, "packagetexts: no translation quillbox_%s in %s\n", qPrintable(code),
                         qPrintable(args[3]));
            return 1;
        }
        languages.push_back(std::move(language));
    }
    QFile in(args[1]);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "packagetexts: %s: %s\n", qPrintable(args[1]), qPrintable(in.errorString()));
        return 1;
    }
    const QString text = QString::fromUtf8(in.readAll());
    QString out;
    // The input's name chooses the format: a name ending in .xml or .xml.in is read as AppStream
    // XML, and any other as a desktop entry.
    const bool ok = args[1].endsWith(QLatin1String(".xml")) || args[1].endsWith(QLatin1String(".xml.in"))
        ? translateMetainfo(text, out, languages)
        : translateDesktopEntry(text, out, languages);
    if (!ok)
        return 1;
    QFile file(args[2]);
    // OUT is opened, and so truncated, only after every text has been translated, so a missing
    // translation leaves an existing OUT untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "packagetexts: %s: %s\n", qPrintable(args[2]), qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
