// The keys a teacher tries in every window, pressed on the real windows:
// F1 shows the help, Ctrl+W and Esc close the windows that only show
// something (the letter grade scale as its Exit does), Ctrl+W closes a
// class, Ctrl+Q ends the program as the launcher's Exit does.
#include "frmLetterGrade.h"
#include "frmMake.h"
#include "gradelistmodel.h"
#include "gui.h"
#include "recorders.h"

#include <QApplication>
#include <QTimer>

Q_DECLARE_METATYPE(WindowId)

class TestKeys : public QObject {
    Q_OBJECT

    static QWidget *shownAndActive(TestApp &app, WindowId id)
    {
        app.ctx->windows.show(id);
        QWidget *w = app.ctx->windows.touch(id);
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }

private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("does"); // "help", "closes" or "ends"
        const QKeySequence f1(Qt::Key_F1), esc(Qt::Key_Escape), ctrlW(Qt::CTRL | Qt::Key_W),
            ctrlQ(Qt::CTRL | Qt::Key_Q);
        const struct {
            const char *name;
            WindowId id;
            bool closes; // with Ctrl+W and Esc
        } windows[] = {{"launcher", WindowId::Menu, false},           {"grader", WindowId::Make, false},
                       {"grade card", WindowId::Card, true},          {"About", WindowId::About, true},
                       {"letter scale", WindowId::LetterGrade, true}, {"buzzer chooser", WindowId::Sound, false}};
        for (const auto &w : windows) {
            QTest::addRow("%s: F1", w.name) << w.id << f1 << "help";
            QTest::addRow("%s: Ctrl+Q", w.name) << w.id << ctrlQ << "ends";
            if (w.closes) {
                QTest::addRow("%s: Esc", w.name) << w.id << esc << "closes";
                QTest::addRow("%s: Ctrl+W", w.name) << w.id << ctrlW << "closes";
            }
        }
        // The timer's other keys are its own; the program's end is shared.
        QTest::addRow("timer: Ctrl+Q") << WindowId::Timer << ctrlQ << "ends";
        // A class is the teacher's document: F1 shows its part of the help,
        // Ctrl+W closes it (asking first about changes not yet saved), and
        // Esc is left to its table, where it drops what is being typed.
        QTest::addRow("class: F1") << WindowId::Class << f1 << "help#class";
        QTest::addRow("class: Ctrl+W") << WindowId::Class << ctrlW << "closes";
        QTest::addRow("class: Esc") << WindowId::Class << esc << "stays";
        QTest::addRow("class: Ctrl+Q") << WindowId::Class << ctrlQ << "ends";
    }
    void keys()
    {
        QFETCH(WindowId, window);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, does);
        TestApp app;
        app.start();
        QWidget *w = shownAndActive(app, window);
        QVERIFY(w);
        if (does == QLatin1String("ends")) {
            QTimer::singleShot(0, w, [w, keys] {
                QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : w, keys);
            });
            QTimer safetyNet;
            connect(&safetyNet, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
            safetyNet.start(5000);
            QCOMPARE(QCoreApplication::exec(), 0);
            return;
        }
        QTest::keySequence(QApplication::focusWidget() ? QApplication::focusWidget() : w, keys);
        if (does.startsWith(QLatin1String("help"))) {
            QCOMPARE(app.desktop.help, QStringList{app.file(QStringLiteral("Help/Quillbox.html")) + does.mid(4)});
        } else if (does == QLatin1String("stays")) {
            QVERIFY(w->isVisible());
        } else {
            QVERIFY(!app.ctx->windows.exists(window));
            QVERIFY(app.desktop.help.isEmpty());
        }
    }

    // Esc on the letter grade scale is its Exit: the edits are dropped and
    // the grade list is made again from the stored scale.
    void escOnTheLetterScaleIsItsExit()
    {
        TestApp app;
        app.start();
        auto &make = app.ctx->windows.get<frmMake>();
        app.ctx->windows.show(WindowId::Make);
        typeAndEnter(make.txtTotalNum, QStringLiteral("8"));
        auto *letters = static_cast<frmLetterGrade *>(shownAndActive(app, WindowId::LetterGrade));
        QVERIFY(letters);
        // Pressed while editing a letter, as a teacher would.
        QLineEdit *letter = letters->txtLetterGrade[0];
        letter->setFocus();
        letter->setText(QStringLiteral("Z"));
        make.ListView1Rows->clear();
        QTest::keyClick(letter, Qt::Key_Escape);
        QVERIFY(!app.ctx->windows.exists(WindowId::LetterGrade));
        QCOMPARE(app.ctx->grader.scale[0].LetterGrade, QStringLiteral("A"));
        QCOMPARE(rowCount(make.ListView1), 8);
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
