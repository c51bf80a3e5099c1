/*
 * Turns the display options into their two-line file and back again, through the settings files'
 * code page and field reader.
 */
#include "displayoptions.h"

#include "textfields.h"
#include "timersettingsformat.h"

#include <array>

using namespace textfields;

namespace {
// The glance's words in the file, in the order of Glance.
const std::array<QString, 3> kGlanceWords{QStringLiteral("Off"), QStringLiteral("Ring"), QStringLiteral("Bar")};
} // namespace

QByteArray WriteDisplayOptions(const DisplayOptions &options)
{
    return toCodePage(FlagText(options.overtime) + kLineEnd + kGlanceWords[size_t(options.glance)] + kLineEnd);
}

std::optional<DisplayOptions> ReadDisplayOptions(const QByteArray &bytes)
{
    FieldReader reader(fromCodePage(bytes));
    const auto overtime = reader.text();
    const auto glance = reader.text();
    if (!overtime || !FlagValue(*overtime) || !glance)
        return std::nullopt;
    // The glance word is matched ignoring surrounding blanks and letter case, and its place in
    // kGlanceWords gives the Glance, so " ring " reads as Ring; any other word fails the whole
    // read.
    for (size_t i = 0; i < kGlanceWords.size(); ++i)
        if (glance->trimmed().compare(kGlanceWords[i], Qt::CaseInsensitive) == 0)
            return DisplayOptions{IsSet(*overtime), Glance(i)};
    return std::nullopt;
}
