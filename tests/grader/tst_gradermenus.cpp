// The grader window's menus, shortcuts and toolbar, the background colour
// for all grader windows, the grade card and About windows, and printing
// through a recording page.
#include "colors.h"
#include "controls.h"
#include "frmAbout.h"
#include "frmCard.h"
#include "frmLetterGrade.h"
#include "frmMake.h"
#include "gradecardprinting.h"
#include "gradesettingsformat.h"
#include "grading.h"
#include "gui.h"
#include "recorders.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

// Drives the real grader window with a RecordingPrinter handed to TestApp, so printing ends up in
// printer.log and printer.jobs instead of on a device.
class TestGraderMenus : public QObject {
    Q_OBJECT

    RecordingPrinter printer;
    std::unique_ptr<TestApp> app;
    frmMake *w = nullptr;

    QAction *menuCommand(const char *name) { return w->findChild<QAction *>(QLatin1String(name)); }
    // The settings file as the app last wrote it; several tests delete it first so that its
    // reappearance shows a command saved.
    QByteArray settingsFile() const { return app->read(QStringLiteral("MarkwellSettings/Settings.txt")); }
    // Finds a toolbar button by its key (the action's data, as listed in menuBar) and triggers it.
    void press(const char *key) { ToolbarButton(w->Toolbar1, QLatin1String(key))->trigger(); }

private Q_SLOTS:
    void initTestCase()
    {
        // Static so the directory outlives every test; XDG_CONFIG_HOME points at it before the
        // first TestApp starts.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init()
    {
        // The printer is a member that outlives each TestApp, so its log is emptied before every
        // test.
        printer.log = {};
        app = std::make_unique<TestApp>(&printer);
        app->start();
        app->ctx->windows.show(WindowId::Make);
        w = &app->ctx->windows.get<frmMake>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup() { app.reset(); }

    void menuBar()
    {
        QStringList titles;
        for (QAction *a : w->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, (QStringList{"File", "Edit", "Options", "Help"}));
        const auto captions = [this](const char *menu) {
            QStringList texts;
            for (QAction *a : w->findChild<QMenu *>(QLatin1String(menu))->actions())
                texts << a->text();
            return texts;
        };
        QCOMPARE(captions("mnuFile"), (QStringList{"Save as CSV...", "Save as PDF...", "Print...", "", "Exit"}));
        QCOMPARE(captions("mnuOptions"),
                 (QStringList{"Background Color", "", "Half Points", "Grades with Decimals", "Row for 0 Wrong"}));
        // The File menu's commands are the grade list's own, not copies; a
        // command on the toolbar and in a menu is one command.
        const QList<QAction *> file = w->findChild<QMenu *>(QStringLiteral("mnuFile"))->actions();
        // The first three File entries are the same QAction objects as the list's context
        // commands, so they share text, shortcut and handler.
        for (int i = 0; i < 3; ++i)
            QVERIFY(w->ListView1->actions().contains(file[i]));
        QStringList keys;
        for (QAction *a : w->Toolbar1->actions())
            keys << a->data().toString();
        QCOMPARE(keys, (QStringList{"Clear", "Print", "Card", "Letter", "Options", "Help", "Website", "Exit"}));
        QCOMPARE(ToolbarButton(w->Toolbar1, QStringLiteral("Exit")), file.last());
        QCOMPARE(ToolbarButton(w->Toolbar1, QStringLiteral("Letter")), menuCommand("mnuGradeParameters"));
    }

    void functionKeys()
    {
        // F7 opens the letter grade dialog, F8 the colour chooser, F10 About.
        QTest::keyClick(w, Qt::Key_F7);
        QVERIFY(app->ctx->windows.get<frmLetterGrade>().isVisible());
        app->ctx->windows.get<frmLetterGrade>().close();
        QTest::keyClick(w, Qt::Key_F8);
        QCOMPARE(app->colors.offered.size(), size_t(1));
        QTest::keyClick(w, Qt::Key_F10);
        QVERIFY(app->ctx->windows.get<frmAbout>().isVisible());
        app->ctx->windows.get<frmAbout>().close();
        // About took the focus; the grader window is activated again so the key clicks that follow
        // reach it.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));

        typeAndEnter(w->txtTotalNum, QStringLiteral("8"));
        // F2 clears the list and leaves the total box holding a single blank.
        QTest::keyClick(w, Qt::Key_F2);
        QCOMPARE(rowCount(w->ListView1), 0);
        QCOMPARE(w->txtTotalNum->text(), QStringLiteral(" "));
        QTest::keyClick(w, Qt::Key_F1);
        QCOMPARE(app->desktop.help.size(), 1);
        QTest::keyClick(w, Qt::Key_F9);
        QCOMPARE(app->desktop.help.size(), 2);
        // F6 saves the settings, which the deleted file reappearing shows, and closes the window.
        QFile::remove(app->file(QStringLiteral("MarkwellSettings/Settings.txt")));
        QTest::keyClick(w, Qt::Key_F6);
        QVERIFY(!settingsFile().isEmpty());
        QVERIFY(!w->isVisible());
    }

    void backgroundColour()
    {
        typeAndEnter(w->txtTotalNum, QStringLiteral("3"));
        press("Card");
        auto &card = app->ctx->windows.get<frmCard>();
        // The colour chooser is first offered the stored colour, 16711680, not green.
        const qint32 green = RgbValue(0, 160, 80);
        app->colors.answers.push_back(green);
        press("Options");
        QCOMPARE(app->colors.offered, std::vector<qint32>{16711680});
        auto &about = app->ctx->windows.get<frmAbout>();
        auto &letters = app->ctx->windows.get<frmLetterGrade>();
        for (QWidget *painted : std::initializer_list<QWidget *>{
                 w, w->Frame2, w->Frame4, w->Frame5, w->lblIncorrectAnswers, w->lblTotalNum, &about, about.Label3,
                 about.Label4, about.Label5, about.Text2, &letters, letters.lblTo[0], letters.lblEqual[14]})
            QCOMPARE(BackgroundOf(painted), green);
        // The open card and the About window's Label2 keep their colours.
        QCOMPARE(BackgroundOf(&card), 16711680); // the open card only at the next load
        QCOMPARE(BackgroundOf(about.Label2), kButtonFace);
        // What the teacher sees: the painted colour itself, and a menu bar
        // that keeps the desktop's.
        QCOMPARE(w->palette().color(QPalette::Window), QColor(0, 160, 80));
        QCOMPARE(letters.lblTo[3]->palette().color(letters.lblTo[3]->backgroundRole()), QColor(0, 160, 80));
        QCOMPARE(w->menuBar()->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
        // Choosing a colour writes nothing to the settings file.
        QCOMPARE(ReadGradeSettings(settingsFile())->backColor, 16711680); // nothing written yet

        // A cancel changes nothing.
        press("Options");
        QCOMPARE(BackgroundOf(w), green);

        // Closed with its close box (which saves nothing), the window comes
        // back in the colour the teacher chose; Exit writes it.
        w->close();
        app->ctx->windows.show(WindowId::Make);
        w = &app->ctx->windows.get<frmMake>();
        QCOMPARE(BackgroundOf(w), green);
        QCOMPARE(ReadGradeSettings(settingsFile())->backColor, 16711680);
        press("Exit");
        // Only Exit writes the chosen colour to the file.
        QCOMPARE(ReadGradeSettings(settingsFile())->backColor, green);
    }

    void windowsOpenAfterASaveAndLoad_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("window");
        QTest::newRow("Parameters") << "Letter" << int(WindowId::LetterGrade);
        QTest::newRow("Letter Parameters") << "mnuGradeParameters" << int(WindowId::LetterGrade);
        QTest::newRow("About") << "mnuAbout" << int(WindowId::About);
    }
    void windowsOpenAfterASaveAndLoad()
    {
        QFETCH(QString, command);
        QFETCH(int, window);
        const qint32 pink = RgbValue(250, 200, 220);
        app->colors.answers.push_back(pink);
        press("Options");
        QFile::remove(app->file(QStringLiteral("MarkwellSettings/Settings.txt")));
        // A command is either a menu action's object name or, when no action has that name, a
        // toolbar key.
        if (QAction *menu = menuCommand(command.toLatin1().constData()))
            menu->trigger();
        else
            press(command.toLatin1().constData());
        // Opening either window saves the settings, since the deleted file comes back holding
        // pink; the card follows the new colour as well.
        QCOMPARE(ReadGradeSettings(settingsFile())->backColor, pink);
        QWidget *opened = app->ctx->windows.touch(WindowId(window));
        QVERIFY(opened->isVisible());
        QCOMPARE(BackgroundOf(opened), pink);
        QCOMPARE(BackgroundOf(&app->ctx->windows.get<frmCard>()), pink);
    }

    void gradeCard()
    {
        press("Card"); // empty total: the list message, no card
        QCOMPARE(app->messages.texts(), QStringList{kMessageTotalMissing});
        QVERIFY(!app->ctx->windows.get<frmCard>().isVisible());

        // The total is set without Enter; Card still computes the list: row 0 is 1 wrong of 20,
        // 19/20 = 95, an A.
        w->txtTotalNum->setText(QStringLiteral("20"));
        press("Card");
        auto &card = app->ctx->windows.get<frmCard>();
        QVERIFY(card.isVisible());
        QCOMPARE(rowCount(card.ListView1), 20);
        QCOMPARE(rowCount(w->ListView1), 20);
        QCOMPARE(rowTexts(card.ListView1, 0), (QStringList{"20", " 1", " 95", "A"}));

        // A single grade while the card is open refills it.
        w->txtTotalNum->setText(QStringLiteral("25"));
        // Enter in the single problem box recomputes with the new total of 25 and refills the open
        // card.
        typeAndEnter(w->txtSingleProblem, QStringLiteral("2"));
        QCOMPARE(rowCount(card.ListView1), 25);
        QCOMPARE(rowTexts(card.ListView1, 24), (QStringList{"25", " 25", " 0", "F"}));

        ToolbarButton(card.Toolbar1, QStringLiteral("Help"))->trigger();
        ToolbarButton(card.Toolbar1, QStringLiteral("Website"))->trigger();
        // The card's Help and Website each add one help entry; its Exit destroys the card rather
        // than hiding it.
        QCOMPARE(app->desktop.help.size(), 2);
        ToolbarButton(card.Toolbar1, QStringLiteral("Exit"))->trigger();
        QVERIFY(!app->ctx->windows.exists(WindowId::Card));
    }

    void printing()
    {
        typeAndEnter(w->txtTotalNum, QStringLiteral("3"));
        press("Print");
        // One job, so one "end" in the log; with 3 problems, 1 wrong is 2/3 = 66.7, printed as 67.
        QCOMPARE(printer.log.count(QStringLiteral("end")), 1);
        const QString title = QStringLiteral("Markwell 3.0 Grade Card");
        QCOMPARE(printer.log.printedTexts().first(), title);
        QVERIFY(printer.jobs.back().title.startsWith(QStringLiteral("Markwell 3.0 Grade Card – 3 problem")));
        QCOMPARE(printer.jobs.back().fileName, QStringLiteral("Grade Card.pdf"));
        QVERIFY(printer.log.texts().first().endsWith(QLatin1String("] 12 underline")));
        QVERIFY(printer.log.texts().last().endsWith(QLatin1String("] 14")));
        QVERIFY(printer.log.printedTexts().contains(QStringLiteral("Letter Grade")));
        QVERIFY(printer.log.printedTexts().contains(QStringLiteral(" 67")));
        QCOMPARE(printer.log.printedTexts().last(), QStringLiteral("Page 1"));

        // A total typed but no list computed: the card as it stands.
        printer.log = {};
        w->txtTotalNum->setText(QStringLiteral("9"));
        press("Print");
        // A total of 9 typed without Enter does not recompute; the three-problem rows are printed
        // again.
        QVERIFY(printer.log.printedTexts().contains(QStringLiteral(" 67")));

        // After the card was closed: header row and no rows.
        app->ctx->windows.get<frmCard>().close();
        printer.log = {};
        press("Print");
        QCOMPARE(printer.log.printedTexts(),
                 (QStringList{title, "Problems", "Wrong", "Grade", "Letter Grade", "Page 1"}));

        // A blank total: the message, nothing printed; from the card as well.
        w->cmdClearList->click();
        auto &card = app->ctx->windows.get<frmCard>();
        ToolbarButton(card.Toolbar1, QStringLiteral("Print"))->trigger();
        press("Print");
        QCOMPARE(app->messages.texts(), QStringList(2, kMessagePrintWithoutTotal));
        // The log was last emptied before the header-only print, so its single "end" shows that
        // neither blank-total print started a job.
        QCOMPARE(printer.log.count(QStringLiteral("end")), 1);
    }

    void aboutWindow()
    {
        menuCommand("mnuAbout")->trigger();
        auto &about = app->ctx->windows.get<frmAbout>();
        QCOMPARE(about.windowTitle(), QStringLiteral("About Markwell 3.0"));
        QVERIFY(about.Text2->isReadOnly());
        // About shows read-only text with five line ends.
        QCOMPARE(about.Text2->toPlainText().count(QLatin1Char('\n')), 5);
        // OK saves even without a change; the close box does not.
        QFile::remove(app->file(QStringLiteral("MarkwellSettings/Settings.txt")));
        // OK saves even with nothing changed; the close box further down writes nothing.
        QTest::mouseClick(about.cmdClose, Qt::LeftButton);
        QVERIFY(!settingsFile().isEmpty());
        menuCommand("mnuAbout")->trigger();
        QFile::remove(app->file(QStringLiteral("MarkwellSettings/Settings.txt")));
        app->ctx->windows.get<frmAbout>().close();
        QVERIFY(settingsFile().isEmpty());
    }
};

QTEST_MAIN(TestGraderMenus)
#include "tst_gradermenus.moc"
