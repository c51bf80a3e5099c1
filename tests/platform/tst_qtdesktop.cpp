// The desktop seams on Qt: the help viewer (one window for the help file,
// brought to the front when asked again, its own complaint for a missing
// file) and where a message box appears when its owner is hidden.
#include "qtplatform.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

class TestQtDesktop : public QObject {
    Q_OBJECT

    static QList<QTextBrowser *> viewers()
    {
        // Only visible top-level text browsers count, so a viewer that has been closed and hidden
        // no longer counts even if the widget itself remains.
        QList<QTextBrowser *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<QTextBrowser *>(w); b && b->isVisible())
                shown << b;
        return shown;
    }

    static QString writeHelp(const QTemporaryDir &dir, const QByteArray &html)
    {
        const QString help = dir.filePath(QStringLiteral("Quillbox.html"));
        QFile f(help);
        // A short write would leave a truncated help file; qFatal ends the run because QVERIFY
        // cannot be used in a function that returns a value.
        if (!f.open(QIODevice::WriteOnly) || f.write(html) != html.size())
            qFatal("cannot write the help file");
        return help;
    }

private Q_SLOTS:
    void helpShownOnce()
    {
        QTemporaryDir dir;
        const QString help = writeHelp(dir, "<h1>Quillbox Help</h1><p>Type the total.</p>");

        QtDesktop desktop;
        desktop.showHelp(help, nullptr, {});
        // The second request for the same file must reuse the first viewer rather than open
        // another.
        desktop.showHelp(help, nullptr, {});
        QCOMPARE(viewers().size(), 1);
        QVERIFY(viewers().first()->toPlainText().contains(QLatin1String("Type the total.")));
    }

    // The viewer fits the screen whole, centred, and opens at the section
    // asked for; Ctrl+W and Esc close it.
    void helpFitsTheScreenAndOpensAtASection()
    {
        QTemporaryDir dir;
        // Two hundred paragraphs push the anchored heading far below the first screenful, so
        // opening at that section has to scroll.
        const QString help = writeHelp(dir,
                                       "<h1>Quillbox Help</h1>" + QByteArray("<p>Type the total.</p>").repeated(200)
                                           + "<h2><a name=\"about\"></a>About Quillbox</h2>");

        QtDesktop desktop;
        desktop.showHelp(help, nullptr, {});
        QTextBrowser *viewer = viewers().value(0);
        QVERIFY(viewer);
        const QRect screen = viewer->screen()->availableGeometry();
        QVERIFY2(screen.contains(viewer->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2 on %3x%4")
                                .arg(viewer->height())
                                .arg(viewer->width())
                                .arg(screen.width())
                                .arg(screen.height())));
        // The frame's centre may be at most 2 pixels off the screen's centre, measured as
        // Manhattan distance, to allow for rounding.
        QVERIFY((viewer->frameGeometry().center() - screen.center()).manhattanLength() <= 2);
        QCOMPARE(viewer->verticalScrollBar()->value(), 0);
        desktop.showHelp(help, nullptr, QStringLiteral("about"));
        // Asking again with a section brings back the same single viewer, now scrolled down to the
        // anchor.
        QCOMPARE(viewers(), QList<QTextBrowser *>{viewer});
        QVERIFY(viewer->verticalScrollBar()->value() > 0);

        // Each key closes the viewer, so each pass shows it again and waits until it is active,
        // for the key sequence to reach it.
        for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_W), QKeySequence(Qt::Key_Escape)}) {
            desktop.showHelp(help, nullptr, {});
            viewer = viewers().value(0);
            QVERIFY(viewer);
            viewer->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(viewer));
            QTest::keySequence(viewer, keys);
            QVERIFY2(viewers().isEmpty(), qPrintable(keys.toString()));
        }
    }

    void missingHelpFileIsReportedInTheViewer()
    {
        QtDesktop desktop;
        // A path that cannot exist still opens the viewer, which then holds its own complaint
        // rather than a separate message box.
        desktop.showHelp(QStringLiteral("/nonexistent/Help/Quillbox.html"), nullptr, {});
        QCOMPARE(viewers().size(), 1);
        QVERIFY(viewers().first()->toPlainText().contains(QLatin1String("cannot be opened")));
    }

    // A hidden owner (the grade card printing while only the grader window
    // shows) puts the box over the window in use, or in the screen's centre.
    void messageOfAHiddenOwnerIsCentred_data()
    {
        QTest::addColumn<bool>("windowInUse");
        QTest::newRow("over the window in use") << true;
        QTest::newRow("no window in use") << false;
    }
    void messageOfAHiddenOwnerIsCentred()
    {
        QFETCH(bool, windowInUse);
        QWidget hidden;
        hidden.resize(300, 200);
        QWidget inUse;
        inUse.setGeometry(500, 300, 320, 240);
        // Only in the first row is there an active window for the box to centre over.
        if (windowInUse) {
            inUse.show();
            inUse.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&inUse));
        }
        QPoint seenAt;
        QTimer watch;
        int looks = 0;
        // The show call blocks while the box is modal, so a 20 ms timer watches from inside its
        // event loop; the fifth time it finds the box it notes the frame's centre and accepts,
        // letting the call return.
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && ++looks == 5) { // once it has settled where it goes
                seenAt = box->frameGeometry().center();
                box->accept();
            }
        });
        watch.start(20);
        QtMessageBoxes().show(&hidden, QStringLiteral("There is no default printer."), QStringLiteral("Markwell 3.0"),
                              MessageIcon::Exclamation);
        // The box belongs over the active window, else centred on the primary screen's available
        // area, within 2 pixels either way.
        const QPoint expected = windowInUse ? inUse.frameGeometry().center()
                                            : QGuiApplication::primaryScreen()->availableGeometry().center();
        QVERIFY2((seenAt - expected).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(seenAt.x()).arg(seenAt.y())));
    }

    // A screen reader says the alert's title and then its description: the
    // message itself.
    void alertIsDescribedByItsMessage()
    {
        QWidget owner;
        owner.show();
        QString name, description;
        QAccessible::Role role = QAccessible::NoRole;
        // Fired inside the modal box's event loop, this reads its accessible role, name and
        // description, then closes it; with no modal widget up, the values stay empty and the
        // checks fail.
        QTimer::singleShot(50, this, [&] {
            if (auto *box = QApplication::activeModalWidget()) {
                QAccessibleInterface *alert = QAccessible::queryAccessibleInterface(box);
                role = alert->role();
                name = alert->text(QAccessible::Name);
                description = alert->text(QAccessible::Description);
                box->close();
            }
        });
        // The first text is the message and the second the title, as the name and description
        // compared below show.
        QtMessageBoxes().show(&owner, QStringLiteral("Your Time Is Up!"), QStringLiteral("Vaduridev Odedo"),
                              MessageIcon::Information);
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(name, QStringLiteral("Vaduridev Odedo"));
        QCOMPARE(description, QStringLiteral("Your Time Is Up!"));
    }
};

QTEST_MAIN(TestQtDesktop)
#include "tst_qtdesktop.moc"
