#include "gradesettingsformat.h"

#include "textfields.h"

using namespace textfields;

namespace {

// A letter that no line form can carry is written with its line breaks
// dropped and its double quotes turned into single ones, so that the file
// never falls out of step with its 46 values.
QString letterLine(const QString &letter)
{
    if (const auto written = quotedWhenNeeded(letter))
        return *written + kLineEnd;
    QString safe = letter;
    safe.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).replace(QLatin1Char('"'), QLatin1Char('\''));
    return *quotedWhenNeeded(safe) + kLineEnd;
}

} // namespace

QByteArray WriteGradeSettings(const GradeSettings &settings)
{
    QString text = numberLine(settings.backColor);
    for (const GradeLine &line : settings.scale)
        text += numberLine(line.FirstGrade) + numberLine(line.SecondGrade) + letterLine(line.LetterGrade);
    return toCodePage(text);
}

std::optional<GradeSettings> ReadGradeSettings(const QByteArray &bytes)
{
    FieldReader reader(fromCodePage(bytes));
    GradeSettings settings;
    const auto color = reader.whole<qint32>();
    if (!color)
        return std::nullopt;
    settings.backColor = *color;
    for (GradeLine &line : settings.scale) {
        const auto first = reader.whole<qint16>();
        const auto second = reader.whole<qint16>();
        const auto letter = reader.text();
        if (!first || !second || !letter || letter->size() > kMaxLetterLength)
            return std::nullopt;
        line = {*first, *second, *letter};
    }
    return settings;
}

bool LetterSurvivesFile(const QString &letter)
{
    if (!fitsCodePage(letter))
        return false;
    const auto written = quotedWhenNeeded(letter);
    if (!written)
        return false;
    return FieldReader(*written + kLineEnd).text() == letter;
}
