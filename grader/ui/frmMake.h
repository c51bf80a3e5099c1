// The grader window: the grade list on the left, the single grade in three
// large display boxes on the right, under a menu bar and a toolbar. What a
// grade list or a single grade shows is decided from the boxes' texts by the
// grading values (grading.h); the window shows what it is given.
#pragma once

#include "displaybox.h"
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
struct GradeOutcome;

class frmMake : public QMainWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Make;
    explicit frmMake(AppContext &ctx);

    void Form_Load();
    // Paints the grader background colour on the window, its frames and
    // its two prompt labels.
    void SetBackColor(qint32 color);

    // The grade computations on this window's boxes and both lists.
    void BuildGradeList();
    void GradeSingle();
    void ClearGradeList();
    void ShowSelectedRow();

    QToolBar *Toolbar1;
    QLabel *lblTotalNum;
    QLineEdit *txtTotalNum;
    QPushButton *cmdCalculateList;
    QPushButton *cmdClearList;
    QTreeView *ListView1;
    GradeListModel *ListView1Rows; // what ListView1 shows
    QLabel *lblIncorrectAnswers;
    QLineEdit *txtSingleProblem; // the number of wrong answers to grade
    QPushButton *cmdCalculateGrade;
    QPushButton *cmdClearSingle;
    QGroupBox *Frame2; // "Number of Wrong Answers", round txtNumberMissed
    DisplayBox *txtNumberMissed;
    QGroupBox *Frame5; // "Letter Grade", round txtLetterGrade
    DisplayBox *txtLetterGrade;
    QGroupBox *Frame4; // "Grade", round txtSingleGrade
    DisplayBox *txtSingleGrade;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowOutcome(const GradeOutcome &outcome);
    void buildCommands(QWidget *client);
    void cmdClearSingle_Click();
    void ChooseBackColor();
    void OpenAfterSaving(WindowId window);
    void ShowGradeCard();
    void Exit();

    AppContext &m_ctx;
};
