// The help viewer of the desktop seam: one window for the help file, brought
// to the front when asked again, and its own complaint for a missing file.
#include "qtplatform.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

class TestQtDesktop : public QObject {
    Q_OBJECT

    static QList<QTextBrowser *> viewers()
    {
        QList<QTextBrowser *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *b = qobject_cast<QTextBrowser *>(w); b && b->isVisible())
                shown << b;
        return shown;
    }

private Q_SLOTS:
    void helpShownOnce()
    {
        QTemporaryDir dir;
        const QString help = dir.filePath(QStringLiteral("Quillbox.html"));
        QFile f(help);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<h1>Quillbox Help</h1><p>Type the total.</p>");
        f.close();

        QtDesktop desktop;
        desktop.showHelp(help, nullptr);
        desktop.showHelp(help, nullptr);
        QCOMPARE(viewers().size(), 1);
        QVERIFY(viewers().first()->toPlainText().contains(QLatin1String("Type the total.")));
    }

    void missingHelpFileIsReportedInTheViewer()
    {
        QtDesktop desktop;
        desktop.showHelp(QStringLiteral("/nonexistent/Help/Quillbox.html"), nullptr);
        QCOMPARE(viewers().size(), 1);
        QVERIFY(viewers().first()->toPlainText().contains(QLatin1String("cannot be opened")));
    }
};

QTEST_MAIN(TestQtDesktop)
#include "tst_qtdesktop.moc"
