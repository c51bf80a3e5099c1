// The teacher's language: the program's own texts from the translations in
// the installed data, and Qt's own (the message box's OK, the file and
// print dialogs) from Qt's. The texts as written are English; English's
// own file gives only the plural forms of texts counted with %n ("1
// problem", "25 problems"). The settings files are never translated.
#pragma once

#include <QString>

class ProgramFolder;
class QCoreApplication;
class QLocale;

// Installs the translators for a locale into the application; true when the
// program's own texts were found in its language (English included).
bool InstallTranslations(QCoreApplication &app, const ProgramFolder &folder, const QLocale &locale);

// The help page in the language of the default locale when the data holds
// one ("\Help\Quillbox_es.html"), else the English one.
QString LocalHelpFile(const ProgramFolder &folder, const QString &backslashPath);
