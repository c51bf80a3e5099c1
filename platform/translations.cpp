/*
 * Loads the interface translations: Qt's own catalogue from Qt's install, then the program's from
 * its data folder, with English as the fallback when the locale has none. It also picks a help
 * page in the default locale's language when the data holds one.
 */
#include "translations.h"

#include "seams.h"

#include <memory>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
bool install(QCoreApplication &app, const QLocale &locale, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // False when no catalogue for the locale is found in folder; the translator is then discarded
    // with the unique_ptr.
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return false;
    translator->setParent(&app); // lives as long as the application
    // Ownership passes to the application only after the parent is set, so the release comes last.
    return QCoreApplication::installTranslator(translator.release());
}
} // namespace

bool InstallTranslations(QCoreApplication &app, const ProgramFolder &folder, const QLocale &locale)
{
    install(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QString ours = folder.file(QStringLiteral("\\translations"));
    if (install(app, locale, QStringLiteral("quillbox"), ours))
        return true;
    // A language without a translation reads the texts as written, with
    // English plural forms.
    install(app, QLocale(QLocale::English), QStringLiteral("quillbox"), ours);
    return false;
}

QString LocalHelpFile(const ProgramFolder &folder, const QString &backslashPath)
{
    // "es_ES" gives "es"; the suffix goes just before the last dot of the path.
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    QString local = backslashPath;
    local.insert(local.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + language);
    const QString path = folder.file(local);
    return QFileInfo::exists(path) ? path : folder.file(backslashPath);
}
