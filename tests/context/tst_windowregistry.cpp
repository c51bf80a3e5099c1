// The window registry with stub windows: a window is created on first
// touch with its load step, a load step that touches its own window finds
// that same window, showing does not load again, and a closed window is
// forgotten so that the next touch creates a fresh one.
#include "windowregistry.h"

#include <QApplication>
#include <QTest>

namespace {

struct Log {
    int created = 0;
    int loaded = 0;
    QWidget *touchedInLoad = nullptr;
};

} // namespace

class TestWindowRegistry : public QObject {
    Q_OBJECT

    std::unique_ptr<WindowRegistry> windows;
    Log log;

private Q_SLOTS:
    void init()
    {
        log = {};
        windows = std::make_unique<WindowRegistry>();
        windows->define(
            WindowId::About,
            [this] {
                ++log.created;
                return new QWidget;
            },
            [this](QWidget *) {
                ++log.loaded;
                log.touchedInLoad = windows->touch(WindowId::About);
            });
    }
    void cleanup() { windows.reset(); }

    void createdOnFirstTouchWithItsLoadStep()
    {
        QVERIFY(!windows->exists(WindowId::About));
        QWidget *w = windows->touch(WindowId::About);
        QCOMPARE(log.created, 1);
        QCOMPARE(log.loaded, 1);
        QCOMPARE(log.touchedInLoad, w); // the load step found the same window
        QVERIFY(w->isHidden());
        QCOMPARE(windows->touch(WindowId::About), w);
        QCOMPARE(log.created, 1);
    }

    void shownWithoutASecondLoadStep()
    {
        QWidget *hidden = windows->touch(WindowId::About);
        windows->show(WindowId::About);
        QVERIFY(hidden->isVisible());
        windows->show(WindowId::About);
        QCOMPARE(log.created, 1);
        QCOMPARE(log.loaded, 1);
    }

    void closedWindowIsForgotten()
    {
        windows->show(WindowId::About);
        QPointer<QWidget> first = windows->touch(WindowId::About);
        first->close();
        QVERIFY(!windows->exists(WindowId::About));
        // Even before the closed window is deleted, a touch makes a new one.
        QWidget *second = windows->touch(WindowId::About);
        QVERIFY(second != first.data());
        QCOMPARE(log.created, 2);
        QCOMPARE(log.loaded, 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(windows->touch(WindowId::About), second);
    }
};

QTEST_MAIN(TestWindowRegistry)
#include "tst_windowregistry.moc"
