// Helpers for driving real widgets in tests.
#pragma once

#include <QLineEdit>
#include <QTest>
#include <QTreeView>

// Types into a box as a teacher would, then presses Enter.
inline void typeAndEnter(QLineEdit *box, const QString &text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

inline void replaceText(QLineEdit *box, const QString &text)
{
    box->selectAll();
    QTest::keyClicks(box, text);
}

inline int rowCount(const QTreeView *list) { return list->model()->rowCount(); }

inline void clickRow(QTreeView *list, int row)
{
    const QRect r = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

inline QStringList rowTexts(const QTreeView *list, int row)
{
    QStringList texts;
    for (int c = 0; c < list->model()->columnCount(); ++c)
        texts << list->model()->index(row, c).data().toString();
    return texts;
}
