// Word grades and long figures shown whole on the real widgets: the letter
// columns of both lists widen (up to the list) and a letter beyond that is
// cut short with its whole self as a tooltip; the large boxes shrink their
// font (a letter down to a floor, then cut short, whole in its tooltip and
// to a screen reader); the letter dialog's boxes show a long letter whole
// while it is edited. With the usual A-F scale nothing changes.
#include "controls.h"
#include "frmCard.h"
#include "frmLetterGrade.h"
#include "frmMake.h"
#include "gui.h"
#include "recorders.h"

#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace {

LetterGradeScale spanishScale()
{
    LetterGradeScale s{};
    s[0] = {90, 100, QStringLiteral("Sobresaliente")};
    s[1] = {70, 89, QStringLiteral("Notable")};
    s[2] = {60, 69, QStringLiteral("Bien")};
    s[3] = {50, 59, QStringLiteral("Suficiente")};
    s[4] = {0, 49, QStringLiteral("Insuficiente")};
    return s;
}

// The room a line edit has for its text, as it measures it.
int roomFor(const QLineEdit *box)
{
    QStyleOptionFrame panel;
    panel.initFrom(box);
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box).width() - 4;
}

bool wholeIn(const QLineEdit *box) { return box->fontMetrics().horizontalAdvance(box->text()) + 1 <= roomFor(box); }

// The tooltip a hover over a cell shows, or nothing. (A tooltip asked to
// hide lingers a moment; it is taken down at once here.)
QString tooltipOver(QTreeView *list, int row, int column)
{
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel"))
            top->hide();
    const QPoint at = list->visualRect(list->model()->index(row, column)).center();
    QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
    QApplication::sendEvent(list->viewport(), &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QList<int> widths(const QTreeView *list)
{
    QList<int> out;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        out << list->header()->sectionSize(c);
    return out;
}

} // namespace

class TestWordGrades : public QObject {
    Q_OBJECT

    std::unique_ptr<TestApp> app;
    frmMake *w = nullptr;

    frmCard &card() { return app->ctx->windows.get<frmCard>(); }
    void grade(const QString &total, const QString &wrong)
    {
        replaceText(w->txtTotalNum, total);
        typeAndEnter(w->txtSingleProblem, wrong);
    }

private Q_SLOTS:
    void init()
    {
        app = std::make_unique<TestApp>();
        app->start();
        app->ctx->windows.show(WindowId::Make);
        app->ctx->windows.show(WindowId::Card);
        w = &app->ctx->windows.get<frmMake>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
    void cleanup()
    {
        QToolTip::hideText();
        app.reset();
    }

    // The usual scale: design widths, design sizes, nothing cut short.
    void todaysScaleAsBefore()
    {
        grade(QStringLiteral("8"), QStringLiteral("3"));
        QCOMPARE(widths(w->ListView1), (QList<int>{73, 67, 67}));
        QCOMPARE(widths(card().ListView1), (QList<int>{107, 80, 133, 173}));
        for (DisplayBox *box : {w->txtNumberMissed, w->txtLetterGrade})
            QCOMPARE(box->font().pointSizeF(), 72.0);
        QCOMPARE(w->txtSingleGrade->font().pointSizeF(), 140.25);
        for (DisplayBox *box : {w->txtNumberMissed, w->txtLetterGrade, w->txtSingleGrade}) {
            QVERIFY(!box->elided());
            QVERIFY(box->toolTip().isEmpty());
        }
        QCOMPARE(tooltipOver(w->ListView1, 0, 2), QString());
    }

    // A word takes the room the list has to spare and what the figure
    // columns can give up, without the list scrolling sideways.
    void listsWidenForWords()
    {
        app->ctx->grader.scale = spanishScale();
        for (auto [line, word] : {std::pair{0, "Notable"}, {3, "Regular"}, {4, "Malo"}})
            app->ctx->grader.scale[line].LetterGrade = QLatin1String(word);
        typeAndEnter(w->txtTotalNum, QStringLiteral("10"));
        QVERIFY(w->ListView1->columnWidth(2) > 67 + 24); // more than the list had to spare
        QVERIFY(!w->ListView1->horizontalScrollBar()->isVisible());
        for (QTreeView *list : {w->ListView1, card().ListView1})
            for (int r = 0; r < 10; ++r)
                for (int c = 0; c < list->model()->columnCount(); ++c)
                    QCOMPARE(tooltipOver(list, r, c), QString()); // every word and figure whole
        QCOMPARE(rowTexts(w->ListView1, 0).last(), QStringLiteral("Notable"));
        // The scale back to short letters: the design widths again.
        app->ctx->grader.scale = DefaultScale();
        typeAndEnter(w->txtTotalNum, QStringLiteral("10"));
        QCOMPARE(widths(w->ListView1), (QList<int>{73, 67, 67}));
    }

    // Beyond that a letter is cut short, whole in its tooltip; the figures
    // stay whole. The card, wider, shows every word whole.
    void letterLongerThanTheList()
    {
        const QString longest = QStringLiteral("Sobresaliente con matrícula de honor");
        app->ctx->grader.scale = spanishScale();
        app->ctx->grader.scale[0].LetterGrade = longest;
        typeAndEnter(w->txtTotalNum, QStringLiteral("10"));
        QVERIFY(!w->ListView1->horizontalScrollBar()->isVisible());
        const QList<int> shown = widths(w->ListView1);
        QCOMPARE(shown[0] + shown[1] + shown[2], w->ListView1->maximumViewportSize().width());
        QCOMPARE(tooltipOver(w->ListView1, 0, 2), longest);   // 1 wrong: 90
        QCOMPARE(tooltipOver(w->ListView1, 1, 2), QString()); // "Notable" is whole
        for (int r = 0; r < 10; ++r)
            for (int c : {0, 1})
                QCOMPARE(tooltipOver(w->ListView1, r, c), QString());
        for (int r = 1; r < 10; ++r)
            QCOMPARE(tooltipOver(card().ListView1, r, 3), QString());
    }

    void largeLetterBox_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("elided");
        QTest::newRow("Notable") << "Notable" << false;
        QTest::newRow("Sobresaliente") << "Sobresaliente" << false;
        QTest::newRow("beyond the floor") << "Sobresaliente con matrícula de honor" << true;
    }
    void largeLetterBox()
    {
        QFETCH(QString, letter);
        QFETCH(bool, elided);
        app->ctx->grader.scale = spanishScale();
        app->ctx->grader.scale[0].LetterGrade = letter;
        grade(QStringLiteral("10"), QStringLiteral("0"));
        DisplayBox *box = w->txtLetterGrade;
        QCOMPARE(box->text(), letter); // the text itself is never cut
        QCOMPARE(box->font().family(), w->txtNumberMissed->font().family());
        QVERIFY(box->font().pointSizeF() < 72);
        QVERIFY(box->font().pointSizeF() >= 16);
        QCOMPARE(box->elided(), elided);
        QCOMPARE(wholeIn(box), !elided);
        QCOMPARE(box->toolTip(), elided ? letter : QString());
        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(box);
        QCOMPARE(said->text(QAccessible::Value), letter);
        // Cleared, the box is back at its design size.
        QTest::mouseClick(w->cmdClearSingle, Qt::LeftButton);
        QCOMPARE(box->font().pointSizeF(), 72.0);
        QVERIFY(!box->elided());
    }

    void largeFiguresWhole_data()
    {
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QString>("grade");
        QTest::newRow("-100") << false << "1"
                              << "2"
                              << "-100";
        QTest::newRow("87.5") << true << "8"
                              << "1"
                              << "87.5";
        QTest::newRow("-12.5") << true << "8"
                               << "9"
                               << "-12.5";
        QTest::newRow("100.0") << true << "8"
                               << "0"
                               << "100.0";
    }
    void largeFiguresWhole()
    {
        QFETCH(bool, decimals);
        QFETCH(QString, total);
        QFETCH(QString, wrong);
        QFETCH(QString, grade);
        app->ctx->grader.options.decimals = decimals;
        this->grade(total, wrong);
        QCOMPARE(w->txtSingleGrade->text(), grade);
        for (DisplayBox *box : {w->txtSingleGrade, w->txtNumberMissed}) {
            QVERIFY2(wholeIn(box), qPrintable(box->text()));
            QVERIFY(!box->elided());
            QCOMPARE(box->font().family(), DesignFont(QStringLiteral("Arial Rounded MT Bold"), 72).family());
        }
        QVERIFY(w->txtSingleGrade->font().pointSizeF() < 140.25);
        QVERIFY(w->txtSingleGrade->font().pointSizeF() > 72);
    }

    // While edited, a long letter widens its box over its own line (the
    // window keeps its size); at any time it is whole in the tooltip.
    void dialogLetterBoxes()
    {
        app->ctx->windows.show(WindowId::LetterGrade);
        auto &d = app->ctx->windows.get<frmLetterGrade>();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QSize size = d.size();
        QLineEdit *box = d.txtLetterGrade[2];
        const QRect design = box->geometry();
        box->setFocus();
        QCOMPARE(box->geometry(), design); // "C" fits
        replaceText(box, QStringLiteral("Notable"));
        QCOMPARE(box->toolTip(), QStringLiteral("Notable"));
        QVERIFY(box->geometry().width() > design.width());
        QCOMPARE(box->geometry().right(), design.right());
        QVERIFY(box->geometry().left() >= d.txtFirstGrade[2]->x());
        QVERIFY(wholeIn(box));
        QCOMPARE(d.size(), size);
        // Focus elsewhere: the box is as designed, the tooltip stays.
        d.txtLetterGrade[3]->setFocus();
        QCOMPARE(box->geometry(), design);
        QCOMPARE(box->toolTip(), QStringLiteral("Notable"));
        QCOMPARE(box->cursorPosition(), 0); // it shows its beginning
        // A letter too long for the whole line widens it to the line.
        box->setFocus();
        replaceText(box, QString(40, QLatin1Char('W')));
        QCOMPARE(box->geometry().left(), d.txtFirstGrade[2]->x());
        replaceText(box, QStringLiteral("B"));
        QCOMPARE(box->geometry(), design);
        QVERIFY(box->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestWordGrades)
#include "tst_wordgrades.moc"
