/*
 * Writes the three options as True or False lines in the code page, in the order half points,
 * decimals, zero row, and reads them back in that same order.
 */
#include "gradeoptions.h"

#include "textfields.h"

using namespace textfields;

namespace {
QString flag(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> readFlag(FieldReader &reader)
{
    const auto text = reader.text();
    if (!text)
        return std::nullopt;
    // The match ignores case, so "true" or "FALSE" read as well.
    for (bool value : {true, false})
        if (text->compare(flag(value), Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}
} // namespace

QByteArray WriteGradeOptions(const GradeOptions &options)
{
    return toCodePage(flag(options.halfPoints) + kLineEnd + flag(options.decimals) + kLineEnd + flag(options.zeroRow)
                      + kLineEnd);
}

std::optional<GradeOptions> ReadGradeOptions(const QByteArray &bytes)
{
    FieldReader reader(fromCodePage(bytes));
    const auto halfPoints = readFlag(reader);
    const auto decimals = readFlag(reader);
    const auto zeroRow = readFlag(reader);
    // One missing or unrecognised flag rejects the whole text; no default is filled in.
    if (!halfPoints || !decimals || !zeroRow)
        return std::nullopt;
    return GradeOptions{*halfPoints, *decimals, *zeroRow};
}
