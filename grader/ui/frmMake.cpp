#include "frmMake.h"

#include "GraderFunctions.h"
#include "MarkwellSettings.h"
#include "colors.h"
#include "context.h"
#include "controls.h"
#include "twips.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

QLineEdit *inputBox(QWidget *parent, const char *name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAlignment(Qt::AlignCenter);
    box->setFont(DesignFont(QStringLiteral("Arial"), 18, true));
    return box;
}

// The display boxes are written by the program only, so they are read-only.
QLineEdit *displayBox(QWidget *parent, const char *name, double points, qint32 back, const QColor &text)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(DesignFont(QStringLiteral("Arial Rounded MT Bold"), points, true));
    box->setTextMargins(0, 0, 0, 0);
    // A figure too wide for the box shows its beginning ("-100", not "100").
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { box->setCursorPosition(0); });
    QPalette p = box->palette();
    p.setColor(QPalette::Base, ToQColor(back));
    p.setColor(QPalette::Text, text);
    box->setPalette(p);
    return box;
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(DesignFont(QStringLiteral("Arial"), 9.75, true));
    return b;
}

QLabel *prompt(QWidget *parent, const char *name, const QString &caption)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(DesignFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    return l;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &caption)
{
    auto *f = new QGroupBox(caption, parent);
    f->setObjectName(QLatin1String(name));
    f->setFocusPolicy(Qt::NoFocus);
    return f;
}

} // namespace

frmMake::frmMake(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmMake"));
    setWindowTitle(QStringLiteral("Markwell 3.0"));
    SetBorder(this, Border::FixedWithMinimise);

    auto *client = new QWidget(this);
    FixClientTwips(client, 9450, 8415);
    setCentralWidget(client);

    Toolbar1 = MakeToolbar(client,
                           {{QStringLiteral("Clear"), QStringLiteral("Clear"), QStringLiteral("Clear Grade List"), Art::Clear},
                            {QStringLiteral("Print"), QStringLiteral("Print"), QStringLiteral("Print Grade List"), Art::Print},
                            {QStringLiteral("Card"), QStringLiteral("Grade Card"), QStringLiteral("Grade Card"), Art::Card},
                            {QStringLiteral("Letter"), QStringLiteral("Parameters"), QStringLiteral("Letter Grade Parameters"), Art::Letter},
                            {QStringLiteral("Options"), QStringLiteral("Options"), QStringLiteral("Background Options"), Art::Palette},
                            {QStringLiteral("Help"), QStringLiteral("Help"), QStringLiteral("Markwell Help"), Art::Help},
                            {QStringLiteral("Website"), QStringLiteral("Website"), QStringLiteral("Corvane Website"), Art::Website},
                            {QStringLiteral("Exit"), QStringLiteral("Exit"), QStringLiteral("Exit"), Art::Exit}},
                           [this](const QString &key) { Toolbar1_ButtonClick(key); });
    PlaceTwips(Toolbar1, 0, 0, 9450, 870);

    lblTotalNum = prompt(client, "lblTotalNum", QStringLiteral("Enter Total Number of Problems"));
    PlaceTwips(lblTotalNum, 120, 960, 2775, 255);
    txtTotalNum = inputBox(client, "txtTotalNum");
    PlaceTwips(txtTotalNum, 120, 1200, 855, 510);
    cmdCalculateList = button(client, "cmdCalculateList", QStringLiteral("Grade List"));
    PlaceTwips(cmdCalculateList, 1080, 1200, 1695, 495);
    cmdClearList = button(client, "cmdClearList", QStringLiteral("Clear"));
    PlaceTwips(cmdClearList, 2880, 1200, 735, 495);

    ListView1 = MakeReportList(client, DesignFont(QStringLiteral("Arial"), 18, true),
                               {{QStringLiteral("WRG"), 1100, Qt::AlignLeft},
                                {QStringLiteral("GRD"), 1000, Qt::AlignHCenter},
                                {QStringLiteral("LTR"), 1000, Qt::AlignHCenter}});
    PlaceTwips(ListView1, 120, 1800, 3495, 6495);

    lblIncorrectAnswers = prompt(client, "lblIncorrectAnswers", QStringLiteral("Enter Number of Wrong Answers"));
    PlaceTwips(lblIncorrectAnswers, 3840, 960, 3135, 255);
    txtSingleProblem = inputBox(client, "txtSingleProblem");
    PlaceTwips(txtSingleProblem, 3840, 1200, 855, 510);
    cmdCalculateGrade = button(client, "cmdCalculateGrade", QStringLiteral("Single Grade"));
    PlaceTwips(cmdCalculateGrade, 4800, 1200, 1455, 495);
    cmdClearSingle = button(client, "cmdClearSingle", QStringLiteral("Clear"));
    PlaceTwips(cmdClearSingle, 6360, 1200, 735, 495);

    Frame2 = frame(client, "Frame2", QStringLiteral("Number of Wrong Answers"));
    PlaceTwips(Frame2, 3840, 1800, 2775, 2415);
    txtNumberMissed = displayBox(Frame2, "txtNumberMissed", 72, kButtonShadow, palette().color(QPalette::Text));
    PlaceTwips(txtNumberMissed, 120, 240, 2535, 2055);

    Frame5 = frame(client, "Frame5", QStringLiteral("Letter Grade"));
    PlaceTwips(Frame5, 6600, 1800, 2775, 2415);
    txtLetterGrade = displayBox(Frame5, "txtLetterGrade", 72, kButtonShadow, QColor(0, 0, 192));
    PlaceTwips(txtLetterGrade, 120, 240, 2580, 2055);

    Frame4 = frame(client, "Frame4", QStringLiteral("Grade"));
    PlaceTwips(Frame4, 3840, 4200, 5535, 4095);
    txtSingleGrade = displayBox(Frame4, "txtSingleGrade", 140.25, RgbValue(255, 255, 255), QColor(192, 0, 0));
    PlaceTwips(txtSingleGrade, 120, 240, 5295, 3705);

    // Tab order as designed; frames and labels take no focus.
    QWidget *order[] = {txtTotalNum, cmdCalculateList, cmdClearList, ListView1, txtLetterGrade,
                        txtSingleGrade, txtSingleProblem, cmdCalculateGrade, cmdClearSingle, txtNumberMissed};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    SetBackColor(RgbValue(0, 0, 255));
    buildMenus();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdCalculateList, &QPushButton::clicked, this, [this] { GraderFunctions::BuildGradeList(m_ctx); });
    connect(cmdCalculateGrade, &QPushButton::clicked, this, [this] { GraderFunctions::GradeSingle(m_ctx); });
    connect(cmdClearList, &QPushButton::clicked, this, [this] { GraderFunctions::ClearGradeList(m_ctx); });
    connect(cmdClearSingle, &QPushButton::clicked, this, &frmMake::cmdClearSingle_Click);
    txtTotalNum->installEventFilter(this);
    txtSingleProblem->installEventFilter(this);
    ListView1->installEventFilter(this);
    ListView1->viewport()->installEventFilter(this);
    FinishButtons(this);
    txtTotalNum->setFocus();
}

// Created afresh, the window takes the colour in memory: the file may be
// older than what the teacher chose.
void frmMake::Form_Load() { MarkwellSettings::ApplyGradeColor(m_ctx); }

void frmMake::SetBackColor(qint32 color)
{
    for (QWidget *w : std::initializer_list<QWidget *>{this, Frame2, Frame4, Frame5, lblIncorrectAnswers, lblTotalNum})
        PaintBackground(w, color);
}

bool frmMake::eventFilter(QObject *watched, QEvent *event)
{
    const auto isEnter = [](QEvent *e) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    };
    if (event->type() == QEvent::KeyPress && (watched == txtTotalNum || watched == txtSingleProblem)
        && isEnter(event)) {
        // Enter is taken here: it neither reaches the box nor beeps.
        if (watched == txtTotalNum)
            GraderFunctions::BuildGradeList(m_ctx);
        else
            GraderFunctions::GradeSingle(m_ctx);
        return true;
    }
    if (watched == ListView1) {
        // The press shows the row selected before the list acts on the key;
        // the release comes after it has, and shows the new row.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            GraderFunctions::ShowSelectedRow(m_ctx);
    } else if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // A click counts once the button is released over the list, when the
        // press has already selected the row.
        if (m_ctx.grader.problemTotal != 0)
            GraderFunctions::ShowSelectedRow(m_ctx);
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmMake::cmdClearSingle_Click()
{
    Blank(txtSingleGrade);
    Blank(txtNumberMissed);
    Blank(txtLetterGrade);
}
