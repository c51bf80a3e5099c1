// Printing the grade card on a real print scheduler: a private CUPS with a
// queue that keeps its jobs, made the default, receives the card that the
// grade card window's Print button sends.
#include "controls.h"
#include "frmCard.h"
#include "frmMake.h"
#include "gui.h"
#include "privateservers.h"
#include "processes.h"
#include "recorders.h"

#include <QProcess>
#include <QRegularExpression>

class TestCupsPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateCups> cups;

private Q_SLOTS:
    void initTestCase()
    {
        cups = std::make_unique<PrivateCups>();
        // Read by the printing library at its first use, in the tests below.
        if (cups->failure().isEmpty())
            qputenv("CUPS_SERVER", cups->socket().toLocal8Bit());
    }
    void init()
    {
        if (!cups->failure().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no private print scheduler: ") + cups->failure()));
    }
    void cleanupTestCase() { cups.reset(); }

    void printsTheCardOnTheDefaultPrinter()
    {
        DefaultPrinterSeam desktopPrinter; // the default printer, as the program uses it
        TestApp app(&desktopPrinter);
        app.start();
        auto &make = app.ctx->windows.get<frmMake>();
        typeAndEnter(make.txtTotalNum, QStringLiteral("60"));
        ToolbarButton(make.Toolbar1, QStringLiteral("Card"))->trigger();
        auto &card = app.ctx->windows.get<frmCard>();
        QVERIFY(card.isVisible());
        ToolbarButton(card.Toolbar1, QStringLiteral("Print"))->trigger();
        QCOMPARE(app.messages.texts(), QStringList());

        const QString job = cups->waitForJob(30000);
        QVERIFY2(!job.isEmpty(), "no job reached the queue");
        const QString info = RunForOutput(QStringLiteral("pdfinfo"), {job});
        QCOMPARE(QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1), QStringLiteral("2"));
        const QString text
            = RunForOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), job, QStringLiteral("-")});
        QVERIFY(text.contains(QLatin1String("Markwell 3.0 Grade Card")));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("60\\s+1\\s+98\\s+A"))));
        QVERIFY(text.contains(QRegularExpression(QStringLiteral("60\\s+60\\s+0\\s+F"))));
        QVERIFY(text.contains(QLatin1String("Page 1")));
        QVERIFY(text.contains(QLatin1String("Page 2")));
    }

    void withoutAnyPrinterTheFailureIsReported()
    {
        // The scheduler loses its only queue, and with it its default.
        QProcess remove;
        remove.start(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QStringLiteral("KEEP")});
        QVERIFY(remove.waitForFinished(20000));
        QCOMPARE(remove.exitCode(), 0);

        DefaultPrinterSeam desktopPrinter;
        TestApp app(&desktopPrinter);
        app.start();
        auto &make = app.ctx->windows.get<frmMake>();
        typeAndEnter(make.txtTotalNum, QStringLiteral("5"));
        ToolbarButton(make.Toolbar1, QStringLiteral("Print"))->trigger();
        QCOMPARE(app.messages.shown.size(), size_t(1));
        QCOMPARE(app.messages.shown[0].title, QStringLiteral("Markwell3"));
        QCOMPARE(app.messages.shown[0].icon, MessageIcon::Exclamation);
        QVERIFY(app.messages.shown[0].text.endsWith(QLatin1String("Description:There is no default printer.")));
    }
};

QTEST_MAIN(TestCupsPrint)
#include "tst_cupsprint.moc"
