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
    if (!translator->load(locale, name, QStringLiteral("_"), folder))
        return false;
    translator->setParent(&app); // lives as long as the application
    return QCoreApplication::installTranslator(translator.release());
}
} // namespace

bool InstallTranslations(QCoreApplication &app, const ProgramFolder &folder, const QLocale &locale)
{
    const QString ours = folder.file(QStringLiteral("\\translations"));
    // English plural forms come first, so that any language without a
    // file of its own still counts "1 minute", "2 minutes".
    install(app, QLocale(QLocale::English), QStringLiteral("quillbox"), ours);
    install(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (locale.language() == QLocale::English)
        return false;
    return install(app, locale, QStringLiteral("quillbox"), ours);
}

QString LocalHelpFile(const ProgramFolder &folder, const QString &backslashPath)
{
    const QString language = QLocale().name().section(QLatin1Char('_'), 0, 0);
    QString local = backslashPath;
    local.insert(local.lastIndexOf(QLatin1Char('.')), QLatin1Char('_') + language);
    const QString path = folder.file(local);
    return QFileInfo::exists(path) ? path : folder.file(backslashPath);
}
