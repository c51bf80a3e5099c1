// The teacher's language: with a Spanish locale the windows, menus, messages
// and help are Spanish; with an English or the C locale every text is the
// one written in the sources (English's own file holds only plural forms).
#include "frmMake.h"
#include "frmMenu.h"
#include "recorders.h"
#include "TeachingTimer.h"
#include "translations.h"

#include <QApplication>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTranslator>

class TestLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;

    static QStringList texts(const QList<QAction *> &actions)
    {
        QStringList t;
        for (const QAction *a : actions)
            t << a->text();
        return t;
    }

private Q_SLOTS:
    void cleanup()
    {
        app.reset();
        qDeleteAll(qApp->findChildren<QTranslator *>()); // each one leaves the application as it goes
        QLocale::setDefault(QLocale::c());
    }

    void windowsMenusMessagesAndHelp_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QStringList>("launcher"); // the two tool buttons, then the toolbar captions
        QTest::addColumn<QStringList>("menus");    // the grader window's menu bar, then its Edit menu
        QTest::addColumn<QStringList>("messages"); // Grade List without a total; Start before Set
        QTest::addColumn<QString>("help");

        const QStringList englishMessages{
            "Please enter the total number of problems and click on the 'Grade List' button",
            "Please set the timer first"};
        const QStringList englishLauncher{"Free Vaduridev Odedo", "Markwell 3.0 - Easy Grading Software", "Help",
                                          "Website", "Exit"};
        const QStringList englishMenus{
            "File", "Edit", "Options", "Help", "Clear", "Letter Parameters", "Grade a Class..."};
        const QStringList spanishLauncher{"Vaduridev Odedo gratuito", "Markwell 3.0 - Calificar es fácil", "Ayuda",
                                          "Sitio web", "Salir"};
        const QStringList spanishMenus{
            "Archivo", "Edición", "Opciones", "Ayuda", "Borrar", "Escala de letras", "Calificar una clase..."};
        const QStringList spanishMessages{"Escriba el número total de problemas y pulse el botón 'Lista de notas'",
                                          "Primero ajuste el temporizador"};

        QTest::newRow("Spanish (Spain)") << "es_ES" << true << spanishLauncher << spanishMenus << spanishMessages
                                         << "Help/Quillbox_es.html";
        QTest::newRow("Spanish (Mexico)")
            << "es_MX" << true << spanishLauncher << spanishMenus << spanishMessages << "Help/Quillbox_es.html";
        QTest::newRow("English") << "en_US" << false << englishLauncher << englishMenus << englishMessages
                                 << "Help/Quillbox.html";
        QTest::newRow("C") << "C" << false << englishLauncher << englishMenus << englishMessages
                           << "Help/Quillbox.html";
    }
    void windowsMenusMessagesAndHelp()
    {
        QFETCH(QString, locale);
        QFETCH(bool, translated);
        QFETCH(QStringList, launcher);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, messages);
        QFETCH(QString, help);

        // As main does: the translations found beside the built program.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(InstallTranslations(*qApp, ProgramFolder(QStringLiteral(QUILLBOX_BUILT_DATA)), QLocale()), translated);

        app = std::make_unique<TestApp>();
        app->start();
        auto &menu = app->ctx->windows.get<frmMenu>();
        QCOMPARE((QStringList{menu.cmdTimer->text(), menu.cmdMarkwell->text()} + texts(menu.Toolbar1->actions())),
                 launcher);

        auto &grader = app->ctx->windows.get<frmMake>();
        QStringList shown = texts(grader.menuBar()->actions());
        shown += texts(grader.menuBar()->actions().at(1)->menu()->actions());
        QCOMPARE(shown, menus);

        QTest::mouseClick(grader.cmdCalculateList, Qt::LeftButton);
        QTest::mouseClick(app->ctx->windows.get<TeachingTimer>().cmdStart, Qt::LeftButton);
        QCOMPARE(app->messages.texts(), messages);

        grader.findChild<QAction *>(QStringLiteral("mnuHelp"))->trigger();
        QCOMPARE(app->desktop.help, QStringList{app->file(help)});
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
