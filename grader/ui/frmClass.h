// The Class window: a whole class graded at once. The students in a table,
// typed, pasted or opened from a CSV file, each graded as it is shown with
// the grader's total, scale and options; beside them the class summary and
// a chart of its letters. The class is the teacher's document: saved and
// opened as CSV, saved as PDF, printed and copied; its title marks changes
// not yet saved, and closing them away is asked first. Every command is one
// action, shared by the menu and the toolbar.
#pragma once

#include "windowregistry.h"

#include <optional>
#include <QMainWindow>
#include <QTimer>

struct AppContext;
class ClassModel;
class ClassTable;
class LetterChart;
class QLabel;
class QLineEdit;
class QUndoStack;

class frmClass : public QMainWindow {
    Q_OBJECT
public:
    static constexpr WindowId Id = WindowId::Class;
    explicit frmClass(AppContext &ctx);
    ~frmClass() override;

    void Form_Load();

    // Opens a class file, once changes not yet saved are saved or let go;
    // true when it was opened.
    bool OpenFile(const QString &path);
    // Saves the class to its file (asking where when it has none); true
    // when it is saved.
    bool Save();
    bool isModified() const;
    // The question before changes not yet saved are closed away: true when
    // they are saved or may go, false when the teacher keeps them.
    bool ChangesMayGo();
    // Where the class was last opened from or saved to; empty for a new one.
    const QString &path() const { return m_path; }

    struct Commands {
        QAction *newClass, *open, *save, *saveAs, *savePdf, *print, *close;
        QAction *undo, *redo, *copy, *copyAll, *paste, *deleteRows, *selectAll;
        QAction *help;
    };
    const Commands &commands() const { return m_commands; }

    QLabel *lblTotal;
    QLineEdit *txtTotal;
    ClassTable *Students;
    ClassModel *StudentRows; // what Students shows
    QLabel *Summary;
    LetterChart *Chart;
    QUndoStack *Edits;

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void makeCommands();
    void newClass();
    void open();
    bool saveAs();
    bool writeTo(const QString &path);
    bool load(const QString &path);
    // The class as its file now holds it: nothing is marked unsaved.
    void markSaved(const QString &path);
    // A class just opened or begun: nothing to undo either.
    void startAfresh(const QString &path);
    // Grades with the grader's total, scale and options, and takes its colour.
    void followGrader();
    void setGraderTotal(const QString &text);
    void showSummary();
    void showTitle();
    QString className() const;
    // The total graded with, as the grader writes it; empty when none.
    QString totalText() const;

    AppContext &m_ctx;
    Commands m_commands{};
    QString m_path;
    QString m_savedTotal;          // the total the class was opened or saved with
    std::optional<qint32> m_color; // the grader's colour last painted
    std::vector<QWidget *> m_painted;
    QTimer m_follow;
    QTimer m_summaryDue;
};

// Before Quillbox ends: the question about a class's changes not yet
// saved, when a class has any. False when the teacher keeps them.
bool ClassMayEnd(AppContext &ctx);
