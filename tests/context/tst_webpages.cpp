// The web pages the windows link to: every "Website" command opens the
// maker's site when the build names it, else the help's About Quillbox
// section; the timer's product buttons open their pages, or are disabled
// and say why.
#include "controls.h"
#include "frmCard.h"
#include "frmMake.h"
#include "frmMenu.h"
#include "recorders.h"
#include "TeachingTimer.h"

#include <QAction>
#include <QTest>
#include <QToolBar>

class TestWebPages : public QObject {
    Q_OBJECT

    // Every window's Website command: the launcher's toolbar, the grader's
    // menu (F9) and toolbar, the grade card's and the timer's toolbars.
    static void pressEveryWebsite(TestApp &app)
    {
        WindowRegistry &windows = app.ctx->windows;
        ToolbarButton(windows.get<frmMenu>().Toolbar1, QStringLiteral("Website"))->trigger();
        windows.get<frmMake>().findChild<QAction *>(QStringLiteral("mnuWebsite"))->trigger();
        ToolbarButton(windows.get<frmMake>().Toolbar1, QStringLiteral("Website"))->trigger();
        ToolbarButton(windows.get<frmCard>().Toolbar1, QStringLiteral("Website"))->trigger();
        ToolbarButton(windows.get<TeachingTimer>().Toolbar1, QStringLiteral("Website"))->trigger();
    }

private Q_SLOTS:
    void websiteCommands()
    {
        TestApp app;
        app.ctx->web = {};
        app.start();
        pressEveryWebsite(app);
        QVERIFY(app.desktop.pages.isEmpty());
        const QString about = app.file(QStringLiteral("Help/Quillbox.html#about"));
        QCOMPARE(app.desktop.help, QStringList(5, about));

        TestApp configured;
        configured.ctx->web.maker = QStringLiteral("https://corvane.example/");
        configured.start();
        pressEveryWebsite(configured);
        QVERIFY(configured.desktop.help.isEmpty());
        QCOMPARE(configured.desktop.pages, QStringList(5, QStringLiteral("https://corvane.example/")));
    }

    // The help section a Website command shows is there, in both languages.
    void theHelpHasItsAboutSection_data()
    {
        QTest::addColumn<QString>("page");
        QTest::newRow("English") << "Help/Quillbox.html";
        QTest::newRow("Spanish") << "Help/Quillbox_es.html";
    }
    void theHelpHasItsAboutSection()
    {
        QFETCH(QString, page);
        TestApp app;
        QVERIFY(app.read(page).contains("<a name=\"about\"></a>"));
    }

    void productPages()
    {
        TestApp app;
        app.ctx->web = {};
        app.ctx->web.spellwick = QStringLiteral("https://corvane.example/spellwick");
        app.start();
        QToolBar *bar = app.ctx->windows.get<TeachingTimer>().Toolbar1;
        for (const char *key : {"Rotaboard", "Sumdeck"}) {
            QAction *button = ToolbarButton(bar, QLatin1String(key));
            QVERIFY2(!button->isEnabled(), key);
            QVERIFY2(button->toolTip().contains(QLatin1String("no web address")), qPrintable(button->toolTip()));
            button->trigger();
        }
        QAction *spellwick = ToolbarButton(bar, QStringLiteral("Spellwick"));
        QVERIFY(spellwick->isEnabled());
        QCOMPARE(spellwick->toolTip(), QStringLiteral("Spellwick Solitaire - Spelling Game "));
        spellwick->trigger();
        QCOMPARE(app.desktop.pages, QStringList{"https://corvane.example/spellwick"});
        // The buttons stay where they were, in their order.
        QStringList keys;
        for (QAction *a : bar->actions())
            keys << a->data().toString();
        QCOMPARE(
            keys,
            (QStringList{"Help", "Markwell", "Rotaboard", "Spellwick", "Sumdeck", "Back", "Sound", "Website", "Exit"}));
    }
};

QTEST_MAIN(TestWebPages)
#include "tst_webpages.moc"
