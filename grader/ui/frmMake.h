// The grader window: the grade list on the left, the single grade in three
// large display boxes on the right, under a menu bar and a toolbar. Its
// commands hand over to GraderFunctions; its controls are public because
// the grade computations and the settings read and write them directly.
#pragma once

#include "windowregistry.h"

#include <QMainWindow>

struct AppContext;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class GradeListModel;
class QTreeView;

class frmMake : public QMainWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Make;
    explicit frmMake(AppContext &ctx);

    void Form_Load();
    // Paints the grader background colour on the window, its frames and
    // its two prompt labels.
    void SetBackColor(qint32 color);

    QToolBar *Toolbar1;
    QLabel *lblTotalNum;
    QLineEdit *txtTotalNum;
    QPushButton *cmdCalculateList;
    QPushButton *cmdClearList;
    QTreeView *ListView1;
    GradeListModel *ListView1Rows; // what ListView1 shows
    QLabel *lblIncorrectAnswers;
    QLineEdit *txtSingleProblem;
    QPushButton *cmdCalculateGrade;
    QPushButton *cmdClearSingle;
    QGroupBox *Frame2;
    QLineEdit *txtNumberMissed;
    QGroupBox *Frame5;
    QLineEdit *txtLetterGrade;
    QGroupBox *Frame4;
    QLineEdit *txtSingleGrade;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void cmdClearSingle_Click();
    void Toolbar1_ButtonClick(const QString &key);
    void ChooseBackColor();
    void OpenAfterSaving(WindowId window);
    void ShowGradeCard();
    void Exit();

    AppContext &m_ctx;
};
