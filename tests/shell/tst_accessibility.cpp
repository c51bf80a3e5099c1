// Every control a teacher reads or uses in the windows has a name a
// screen reader can say (and pictures a description of what they show);
// the entry boxes are named by their labels; the large grade boxes say
// what they hold; the grade lists' cells are read as their plain text;
// the Class window's marked rows say why, and its chart says its counts.
// (The timer's digits: tests/timer/tst_timeraccess.)
#include "classtable.h"
#include "frmClass.h"
#include "frmMake.h"
#include "gui.h"
#include "letterchart.h"
#include "recorders.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;

    static QString name(QObject *o)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
        return iface ? iface->text(QAccessible::Name) : QString();
    }

private Q_SLOTS:
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
    }
    void cleanup() { app.reset(); }

    void everyControlHasAName()
    {
        // What a teacher reads or uses; frames and panes that only hold
        // other controls are passed over.
        const QList<QAccessible::Role> named{
            QAccessible::PushButton,   QAccessible::Button,     QAccessible::RadioButton, QAccessible::CheckBox,
            QAccessible::EditableText, QAccessible::StaticText, QAccessible::Graphic,     QAccessible::Table,
            QAccessible::Tree,         QAccessible::List,       QAccessible::ToolBar,     QAccessible::MenuBar,
            QAccessible::Window,       QAccessible::Dialog,     QAccessible::Grouping};
        QStringList unnamed;
        for (WindowId id : {WindowId::Menu, WindowId::About, WindowId::Make, WindowId::LetterGrade, WindowId::Card,
                            WindowId::Timer, WindowId::Sound, WindowId::Class}) {
            QWidget *window = app->ctx->windows.touch(id);
            app->ctx->windows.show(id);
            QList<QWidget *> widgets = window->findChildren<QWidget *>();
            widgets.prepend(window);
            for (QWidget *w : widgets) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
                if (!iface || !named.contains(iface->role()) || w->isHidden())
                    continue;
                if (iface->text(QAccessible::Name).trimmed().isEmpty())
                    unnamed << window->objectName() + QLatin1Char('.') + w->objectName() + QLatin1Char(' ')
                            + QLatin1String(w->metaObject()->className());
            }
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
    }

    void entryBoxesAreNamedByTheirLabels()
    {
        auto &make = app->ctx->windows.get<frmMake>();
        QCOMPARE(name(make.txtTotalNum), QStringLiteral("Enter Total Number of Problems"));
        QCOMPARE(name(make.txtSingleProblem), QStringLiteral("Enter Number of Wrong Answers"));
        QCOMPARE(make.lblTotalNum->buddy(), make.txtTotalNum);
    }

    void largeBoxesSayWhatTheyHold()
    {
        auto &make = app->ctx->windows.get<frmMake>();
        replaceText(make.txtTotalNum, QStringLiteral("8"));
        typeAndEnter(make.txtSingleProblem, QStringLiteral("3"));
        QCOMPARE(name(make.txtNumberMissed), QStringLiteral("Number of Wrong Answers"));
        QCOMPARE(name(make.txtSingleGrade), QStringLiteral("Grade"));
        QCOMPARE(name(make.txtLetterGrade), QStringLiteral("Letter Grade"));
        QAccessibleInterface *grade = QAccessible::queryAccessibleInterface(make.txtSingleGrade);
        QCOMPARE(grade->text(QAccessible::Value), QStringLiteral("63"));
    }

    // " 88" shows a blank where a minus would stand; a screen reader says "88".
    void listCellsReadAsTheirPlainText()
    {
        auto &make = app->ctx->windows.get<frmMake>();
        app->ctx->windows.show(WindowId::Make);
        typeAndEnter(make.txtTotalNum, QStringLiteral("8"));
        QCoreApplication::processEvents(); // the list lays out its new rows
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(make.ListView1);
        QAccessibleTableInterface *table = list->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 8);
        QStringList said;
        for (int c = 0; c < 3; ++c)
            said << table->cellAt(0, c)->text(QAccessible::Name);
        QCOMPARE(said, (QStringList{"1", "88", "B"}));
        QCOMPARE(table->columnDescription(1), QStringLiteral("GRD"));
    }

    // In the Class window: the total named by its label, a marked row read
    // with its reason, and the chart's bars read as counts.
    void classReadAloud()
    {
        app->ctx->windows.show(WindowId::Class);
        auto &w = app->ctx->windows.get<frmClass>();
        QCOMPARE(name(w.txtTotal), QStringLiteral("Total Number of Problems"));
        w.txtTotal->setText(QStringLiteral("10"));
        Q_EMIT w.txtTotal->editingFinished();
        QGuiApplication::clipboard()->setText(QStringLiteral("Ann\t3\nBob\tabc\n"));
        w.commands().paste->trigger();
        QCoreApplication::processEvents();
        QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(w.Students)->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(1, 3)->text(QAccessible::Name), QStringLiteral("Not a count"));
        QCOMPARE(table->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("C"));
        QCOMPARE(name(w.Chart), QStringLiteral("Letter grades of the class"));
        QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(w.Chart);
        QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("A: 0, B: 0, C: 1, D: 0, F: 0"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
