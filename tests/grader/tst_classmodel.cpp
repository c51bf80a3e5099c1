// A class as a table: the cells of graded and marked rows, the empty row
// to type into, the changes a typed cell, a paste and a deletion make (and
// that putting the old rows back undoes them), and the students as they go
// to a file.
#include "classedit.h"
#include "classmodel.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QStringList cells(const QAbstractItemModel &m, int row, int role = Qt::DisplayRole)
{
    QStringList out;
    for (int c = 0; c < m.columnCount(); ++c)
        out << m.index(row, c).data(role).toString();
    return out;
}

QStringList students(const ClassModel &m)
{
    QStringList out;
    for (const ClassRow &r : m.rows())
        out << r.student + QLatin1Char('|') + r.wrong;
    return out;
}

// Applies an edit as the window's undo stack does, returning what undoes it.
ClassEdit apply(ClassModel &m, const ClassEdit &edit)
{
    const int put = int(edit.rows.size());
    return ClassEdit{edit.at, put, m.replaceRows(edit.at, edit.count, edit.rows)};
}

ClassModel *classOf(const QStringList &rows, double total = 10)
{
    auto *m = new ClassModel;
    std::vector<ClassRow> in;
    for (const QString &r : rows)
        in.push_back(Row(r.section(QLatin1Char('|'), 0, 0), r.section(QLatin1Char('|'), 1)));
    m->replaceRows(0, 0, in);
    m->setGrading(ClassGrading(Points{qint32(total * 2)}, {}, DefaultScale()));
    return m;
}

} // namespace

class TestClassModel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cellsShownAndGiven()
    {
        std::unique_ptr<ClassModel> m(classOf({"Ann|3", "Bob|abc", "|11"}));
        QCOMPARE(m->rowCount(), 4); // and the empty row to type into
        QCOMPARE(cells(*m, 0), (QStringList{"Ann", "3", "10", "70", "C"}));
        QCOMPARE(cells(*m, 1), (QStringList{"Bob", "abc", "10", "Not a count", ""}));
        QCOMPARE(cells(*m, 1, Qt::EditRole), (QStringList{"Bob", "abc", "10", "", ""})); // to another program
        QCOMPARE(cells(*m, 2), (QStringList{"", "11", "10", "More than the total", ""}));
        QCOMPARE(cells(*m, 3), (QStringList{"", "", "", "", ""}));
        // A marked row is marked in every cell, with the reason as its tooltip.
        for (int c = 0; c < m->columnCount(); ++c) {
            QCOMPARE(m->index(1, c).data(ClassModel::ProblemRole).toString(), QStringLiteral("Not a count"));
            QVERIFY(m->index(1, c).data(Qt::ToolTipRole).toString().contains(QLatin1String("whole number")));
            QVERIFY(!m->index(0, c).data(ClassModel::ProblemRole).isValid());
        }
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Percent"));
        QCOMPARE(m->headerData(2, Qt::Vertical).toString(), QStringLiteral("3"));
        QCOMPARE(m->headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
        QVERIFY(m->flags(m->index(0, 0)) & Qt::ItemIsEditable);
        QVERIFY(m->flags(m->index(3, 1)) & Qt::ItemIsEditable);
        QVERIFY(!(m->flags(m->index(0, 3)) & Qt::ItemIsEditable));

        // Graded anew with another total, the rows say so.
        QSignalSpy changed(m.get(), &QAbstractItemModel::dataChanged);
        m->setGrading(ClassGrading(Points::Whole(20), {}, DefaultScale()));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(cells(*m, 2), (QStringList{"", "11", "20", "45", "F"}));
        m->setGrading(ClassGrading());
        QCOMPARE(cells(*m, 0), (QStringList{"Ann", "3", "", "", ""})); // no total: nothing is marked
        QVERIFY(!m->index(0, 0).data(ClassModel::ProblemRole).isValid());
    }

    // Each change, and the change that undoes it, row by row.
    void editsAndTheirUndoing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("after");
        const QStringList before{"Ann|3", "Bob|5", "Cy|7"};
        QTest::newRow("a count typed") << "type 1 1 4" << QStringList{"Ann|3", "Bob|4", "Cy|7"};
        QTest::newRow("a name typed") << "type 2 0 Cyd" << QStringList{"Ann|3", "Bob|5", "Cyd|7"};
        QTest::newRow("a new student in the empty row") << "type 3 1 9" << QStringList{"Ann|3", "Bob|5", "Cy|7", "|9"};
        QTest::newRow("names and counts pasted over and below")
            << "paste 2 Dee\t1\nEd\t2" << QStringList{"Ann|3", "Bob|5", "Dee|1", "Ed|2"};
        QTest::newRow("counts pasted keep the names")
            << "paste 0 8\n9\n10\n11" << QStringList{"Ann|8", "Bob|9", "Cy|10", "|11"};
        QTest::newRow("names pasted keep the counts") << "paste 1 Bea\nCal" << QStringList{"Ann|3", "Bea|5", "Cal|7"};
        QTest::newRow("pasted below the students")
            << "paste 3 4\n6" << QStringList{"Ann|3", "Bob|5", "Cy|7", "|4", "|6"};
        QTest::newRow("rows deleted apart") << "delete 0 2 3" << QStringList{"Bob|5"};
        QTest::newRow("the empty row is no student") << "delete 3" << before;
        QTest::newRow("the same text typed") << "type 0 1 3" << before;
    }
    void editsAndTheirUndoing()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, after);
        const QStringList before{"Ann|3", "Bob|5", "Cy|7"};
        std::unique_ptr<ClassModel> m(classOf(before));
        const QStringList words = change.split(QLatin1Char(' '));
        std::optional<ClassEdit> edit;
        if (words[0] == QLatin1String("type"))
            edit = EditCell(m->rows(), words[1].toInt(), ClassColumn(words[2].toInt()), words[3]);
        else if (words[0] == QLatin1String("paste"))
            edit = PasteInto(m->rows(), words[1].toInt(), ReadClassText(change.section(QLatin1Char(' '), 2)));
        else
            edit = DeleteRows(m->rows(),
                              {words[1].toInt(), words.value(2, QStringLiteral("-1")).toInt(),
                               words.value(3, QStringLiteral("-1")).toInt()});
        QCOMPARE(edit.has_value(), after != before);
        if (!edit)
            return;
        const ClassEdit undo = apply(*m, *edit);
        QCOMPARE(students(*m), after);
        QCOMPARE(m->rowCount(), after.size() + 1);
        apply(*m, undo);
        QCOMPARE(students(*m), before);
        QCOMPARE(m->grade(1).percent.whole, qint16(50)); // read anew: Bob's 5 of 10
    }

    // What a file or the clipboard gets: the students only, in their plain
    // forms, under the headings.
    void theSheet()
    {
        std::unique_ptr<ClassModel> m(classOf({"Ann|3", "|", "Bob|x", "Cy|0"}));
        const ClassSheet all(*m);
        QCOMPARE(all.rowCount(), 3);
        QCOMPARE(cells(all, 1, Qt::EditRole), (QStringList{"Bob", "x", "10", "", ""}));
        QCOMPARE(all.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Student"));
        const ClassSheet chosen(*m, std::vector<int>{3});
        QCOMPARE(chosen.rowCount(), 1);
        QCOMPARE(cells(chosen, 0), (QStringList{"Cy", "0", "10", "100", "A"}));
        QCOMPARE(ClassSheet(*m, std::vector<int>{}).rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestClassModel)
#include "tst_classmodel.moc"
