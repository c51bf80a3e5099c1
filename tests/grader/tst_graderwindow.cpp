#include <QTest>
class TestGraderWindow : public QObject { Q_OBJECT };
QTEST_MAIN(TestGraderWindow)
#include "tst_graderwindow.moc"
