// Captions fitted to their buttons when a window is first shown: buttons of
// one kind and font shrink together to one size, standing clear of their
// edges; other groups, and buttons that wrap, keep their size.
#include "controls.h"

#include <QApplication>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

class TestControls : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionsShrinkTogether()
    {
        QWidget window;
        const QFont font = DesignFont(QStringLiteral("Arial"), 12, true);
        const auto button = [&](const char *caption, const QFont &f, int left) {
            auto *b = Named<QPushButton>(&window, "cmd", QLatin1String(caption), f);
            b->setGeometry(left, 0, 80, 25);
            return b;
        };
        QPushButton *fits = button("Go", font, 0);
        QPushButton *tooLong = button("Longer caption", font, 90);
        QPushButton *otherFont = button("Ok", DesignFont(QStringLiteral("Arial"), 9), 180);
        auto *wraps = Named<WrappingButton>(&window, "cmdWraps", QStringLiteral("A caption far too long"), font);
        wraps->setGeometry(0, 30, 80, 50);
        auto *one = Named<QRadioButton>(&window, "Opt", QStringLiteral("One"), font);
        one->setGeometry(0, 90, 120, 25);
        auto *two = Named<QRadioButton>(&window, "Opt", QStringLiteral("Two"), font);
        two->setGeometry(130, 90, 120, 25);
        FinishButtons(&window);
        QCOMPARE(tooLong->font().pointSizeF(), 12.0); // nothing is measured before the window shows
        window.show();

        QVERIFY(tooLong->font().pointSizeF() < 12);
        QCOMPARE(fits->font().pointSizeF(), tooLong->font().pointSizeF());
        // The caption has a margin's room on either side.
        QStyleOptionButton option;
        option.initFrom(tooLong);
        const int room = tooLong->style()->subElementRect(QStyle::SE_PushButtonContents, &option, tooLong).width()
            - 2 * tooLong->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, tooLong);
        QVERIFY(QFontMetrics(tooLong->font()).horizontalAdvance(tooLong->text()) <= room);
        for (QAbstractButton *kept : std::initializer_list<QAbstractButton *>{wraps, one, two})
            QCOMPARE(kept->font().pointSizeF(), 12.0);
        QCOMPARE(otherFont->font().pointSizeF(), 9.0);
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
