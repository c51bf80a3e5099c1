// Projector mode through the real timer window (offscreen): the keys and
// the double-click that enter and leave it, the time it shows on every
// tick, Space for Start and Stop, the end written across the screen behind
// the usual box, and the warning colour with its own small file.
#include "colors.h"
#include "gui.h"
#include "projectorview.h"
#include "recorders.h"
#include "TeachingTimer.h"
#include "warningdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>

class TestProjector : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    TeachingTimer *w = nullptr;

    ProjectorView *projector() const { return w->projector(); }
    // Whether the projected text is drawn in a colour.
    static bool inks(ProjectorView *view, const QColor &color)
    {
        const QImage shot = view->grab().toImage();
        const QRect text = view->textRect().toRect();
        for (int y = text.top(); y <= text.bottom(); y += 2)
            for (int x = text.left(); x <= text.right(); x += 2)
                if (shot.pixelColor(x, y) == color)
                    return true;
        return false;
    }
    bool projecting() const { return projector() && projector()->isVisible(); }
    void setSeconds(const char *amount)
    {
        w->OptSec->setChecked(true);
        w->txtMin->setText(QLatin1String(amount));
        w->cmdSet->click();
    }

private Q_SLOTS:
    void initTestCase()
    {
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        app->ctx->windows.show(WindowId::Timer);
        w = &app->ctx->windows.get<TeachingTimer>();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
    }
    void cleanup() { app.reset(); }

    void entersAndLeaves_data()
    {
        QTest::addColumn<QString>("enter");
        QTest::addColumn<QString>("leave");
        QTest::newRow("F11, Esc") << "F11"
                                  << "Esc";
        QTest::newRow("F11, F11") << "F11"
                                  << "F11";
        QTest::newRow("double-click on the minutes, double-click") << "minutes"
                                                                   << "double-click";
        QTest::newRow("double-click on the seconds, Esc") << "seconds"
                                                          << "Esc";
    }
    void entersAndLeaves()
    {
        QFETCH(QString, enter);
        QFETCH(QString, leave);
        const QRect before = w->geometry();
        if (enter == QLatin1String("F11"))
            QTest::keyClick(w, Qt::Key_F11);
        else
            QTest::mouseDClick(enter == QLatin1String("minutes") ? w->lblMin : w->lblSec, Qt::LeftButton);
        QVERIFY(projecting());
        QVERIFY(projector()->windowState() & Qt::WindowFullScreen);
        QCOMPARE(projector()->geometry(), w->screen()->geometry());
        QCOMPARE(projector()->text(), QStringLiteral("00:00"));
        // As large as the screen allows.
        QVERIFY(projector()->textRect().width() >= 0.8 * projector()->width());
        QVERIFY(projector()->rect().contains(projector()->textRect().toRect()));

        if (leave == QLatin1String("Esc"))
            QTest::keyClick(projector(), Qt::Key_Escape);
        else if (leave == QLatin1String("F11"))
            QTest::keyClick(projector(), Qt::Key_F11);
        else
            QTest::mouseDClick(projector(), Qt::LeftButton);
        QVERIFY(!projecting());
        QVERIFY(w->isVisible());
        QCOMPARE(w->geometry(), before);
        QVERIFY(app->messages.shown.empty());
    }

    void followsEveryTickToTheEnd()
    {
        setSeconds("3");
        QTest::keyClick(w, Qt::Key_F11);
        QCOMPARE(projector()->text(), QStringLiteral("00:03"));
        QTest::keyClick(projector(), Qt::Key_Space); // Start
        QVERIFY(w->tmrSec->isActive());
        QStringList seen;
        QString atTheEnd;
        app->messages.whileShown = [&](const ShownMessage &m) {
            atTheEnd = projector()->text();
            QCOMPARE(m.owner, static_cast<QWidget *>(projector())); // the box over the projected screen
        };
        for (int i = 0; i < 3; ++i) {
            w->countdown().Tick();
            seen << projector()->text();
        }
        QCOMPARE(seen, (QStringList{"00:02", "00:01", "00:00"}));
        QCOMPARE(atTheEnd, QStringLiteral("Your Time Is Up!"));
        QCOMPARE(app->messages.texts(), QStringList{"Your Time Is Up!"});
        QVERIFY(projector()->textRect().width() >= 0.8 * projector()->width());
        QVERIFY(projecting()); // 00:00 until the teacher leaves
    }

    void spacePressesStartOrStop()
    {
        QTest::keyClick(w, Qt::Key_F11);
        QTest::keyClick(projector(), Qt::Key_Space);
        QCOMPARE(app->messages.texts(), QStringList{"Please set the timer first"});
        QCOMPARE(app->messages.shown.front().owner, static_cast<QWidget *>(projector()));
        setSeconds("30");
        QTest::keyClick(projector(), Qt::Key_Space);
        QVERIFY(w->tmrSec->isActive());
        QTest::keyClick(projector(), Qt::Key_Space);
        QVERIFY(!w->tmrSec->isActive());
    }

    void warningColourForTheLastSeconds()
    {
        const QByteArray timerFile = app->read(QStringLiteral("Settings/Settings.txt"));
        QVERIFY(!QFile::exists(app->file(QStringLiteral("Settings/Warning.txt"))));
        const QColor usual = w->lblSec->palette().color(QPalette::WindowText);
        app->colors.answers.push_back(RgbValue(255, 128, 0));
        QTimer::singleShot(0, this, [] {
            auto *dialog = qobject_cast<WarningDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->chkWarning->setChecked(true);
            dialog->spnSeconds->setValue(2);
            dialog->cmdColor->click();
            dialog->accept();
        });
        w->ChooseWarning();
        QCOMPARE(app->read(QStringLiteral("Settings/Warning.txt")), QByteArray("True\r\n 2 \r\n 33023 \r\n"));
        QCOMPARE(app->read(QStringLiteral("Settings/Settings.txt")), timerFile);

        setSeconds("3");
        w->EnterProjectorMode();
        w->cmdStart->click();
        QCOMPARE(w->lblSec->palette().color(QPalette::WindowText), usual);
        w->countdown().Tick();
        const QColor orange(255, 128, 0);
        QCOMPARE(w->lblSec->palette().color(QPalette::WindowText), orange);
        QVERIFY(inks(projector(), orange));
        w->countdown().Tick();
        w->countdown().Tick(); // the end: back to the usual colour at 00:00
        QCOMPARE(w->lblSec->palette().color(QPalette::WindowText), usual);
        QVERIFY(!inks(projector(), orange));
    }
};

QTEST_MAIN(TestProjector)
#include "tst_projector.moc"
