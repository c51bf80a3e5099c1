#include "frmLetterGrade.h"

#include "colors.h"
#include "context.h"
#include "controls.h"
#include "frmMake.h"
#include "gradesettingsformat.h"
#include "MarkwellSettings.h"
#include "numbers.h"
#include "textfields.h"
#include "titles.h"
#include "wholeletterbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The sizes of a scale line's boxes and labels, in twips.
constexpr int kBoxWidth = 735, kBoxHeight = 375, kLabelWidth = 375, kLabelHeight = 255;

} // namespace

frmLetterGrade::frmLetterGrade(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmLetterGrade"));
    setWindowTitle(tr("Letter Grade Parameters"));
    SetBorder(this, Border::FixedWithMinimise);
    FixClientTwips(this, 3690, 7890);

    const QFont font = DesignFont(QStringLiteral("Arial"), 12, true);
    for (int i = 0; i < kScaleLines; ++i) {
        const int top = 240 + 480 * i;
        txtFirstGrade[i] = NamedLineBox(this, "txtFirstGrade", font, {120, top, kBoxWidth, kBoxHeight});
        lblTo[i]
            = NamedLabel(this, "lblTo", tr("To"), font, Qt::AlignCenter, {900, top + 120, kLabelWidth, kLabelHeight});
        txtSecondGrade[i] = NamedLineBox(this, "txtSecondGrade", font, {1320, top, kBoxWidth, kBoxHeight});
        lblEqual[i] = NamedLabel(this, "lblEqual", QStringLiteral("="), font, Qt::AlignCenter,
                                 {2160, top + 120, kLabelWidth, kLabelHeight});
        txtLetterGrade[i] = NamedLineBox(this, "txtLetterGrade", font, {2640, top, kBoxWidth, kBoxHeight});
        txtFirstGrade[i]->setAccessibleName(tr("Line %1, lowest percentage").arg(i + 1));
        txtSecondGrade[i]->setAccessibleName(tr("Line %1, highest percentage").arg(i + 1));
        txtLetterGrade[i]->setAccessibleName(tr("Line %1, letter grade").arg(i + 1));
        ShowWholeWhileEdited(txtLetterGrade[i], txtFirstGrade[i]->x());
    }
    cmdSave = Named<QPushButton>(this, "cmdSave", tr("Save Changes"), {}, TwipsBox{120, 7440, 1215, 375});
    cmdDefault = Named<QPushButton>(this, "cmdDefault", tr("Default"), {}, TwipsBox{1440, 7440, 1095, 375});
    cmdExit = Named<QPushButton>(this, "cmdExit", tr("Exit"), {}, TwipsBox{2640, 7440, 975, 375});

    // Save, Exit, line 0 across, then each column of lines 1-14, Default last.
    std::vector<QWidget *> order{cmdSave, cmdExit, txtFirstGrade[0], txtSecondGrade[0], txtLetterGrade[0]};
    for (const auto *column : {&txtFirstGrade, &txtSecondGrade, &txtLetterGrade})
        order.insert(order.end(), column->begin() + 1, column->end());
    order.push_back(cmdDefault);
    for (size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);
    cmdSave->setFocus();

    connect(cmdSave, &QPushButton::clicked, this, &frmLetterGrade::cmdSave_Click);
    connect(cmdDefault, &QPushButton::clicked, this, &frmLetterGrade::FillDialogDefaults);
    connect(cmdExit, &QPushButton::clicked, this, &frmLetterGrade::cmdExit_Click);
    AddCloseKeys(this, [this] { cmdExit_Click(); });
    FinishButtons(this);
}

// Made when first opened, the dialog shows the scale and colour in memory.
void frmLetterGrade::Form_Load()
{
    FillDialogFromScale();
    SetWindowColor(m_ctx.grader.backColor);
    SetLabelColors(m_ctx.grader.backColor);
}

void frmLetterGrade::SetWindowColor(qint32 color) { PaintBackground(this, color); }

void frmLetterGrade::SetLabelColors(qint32 color)
{
    for (int i = 0; i < kScaleLines; ++i) {
        PaintBackground(lblEqual[i], color);
        PaintBackground(lblTo[i], color);
    }
}

void frmLetterGrade::FillDialog(const LetterGradeScale &scale)
{
    for (int i = 0; i < kScaleLines; ++i) {
        txtFirstGrade[i]->setText(textfields::plainForm(scale[i].FirstGrade));
        txtSecondGrade[i]->setText(textfields::plainForm(scale[i].SecondGrade));
        txtLetterGrade[i]->setText(scale[i].LetterGrade);
    }
}

void frmLetterGrade::FillDialogFromScale() { FillDialog(m_ctx.grader.scale); }

void frmLetterGrade::FillDialogDefaults() { FillDialog(DefaultScale()); }

void frmLetterGrade::StoreScaleFromDialog()
{
    // The checks before this one made sure every bound fits.
    for (int i = 0; i < kScaleLines; ++i)
        m_ctx.grader.scale[i] = {*ReadWholeNumber(txtFirstGrade[i]->text()),
                                 *ReadWholeNumber(txtSecondGrade[i]->text()), txtLetterGrade[i]->text()};
}

// A letter the settings file could not give back unchanged, or longer than
// any scale needs, is refused, so that a later load always reads exactly
// the scale that was stored. The first box refused is the one to fix.
QLineEdit *frmLetterGrade::LettersFitFile()
{
    QLineEdit *first = nullptr;
    for (int i = 0; i < kScaleLines; ++i) {
        const QString letter = txtLetterGrade[i]->text();
        const bool fits = letter.size() <= kMaxLetterLength && LetterSurvivesFile(letter);
        if (!fits && !first)
            first = txtLetterGrade[i];
        if (letter.size() > kMaxLetterLength) {
            m_ctx.platform.messages.show(this,
                                         tr("The letter grade on line %1 is too long. Please use at "
                                            "most %2 characters.")
                                             .arg(i + 1)
                                             .arg(kMaxLetterLength),
                                         Titles::kGrader, MessageIcon::None);
        } else if (!fits) {
            m_ctx.platform.messages.show(
                this,
                tr("The letter grade on line %1 cannot be kept in the settings file. Please leave out "
                   "double quotes and characters outside the Western European alphabet.")
                    .arg(i + 1),
                Titles::kGrader, MessageIcon::None);
        }
    }
    return first;
}

// Of the boxes a broken rule names, the one the teacher changed (where the
// rule is about two of them) is the one to fix.
QLineEdit *frmLetterGrade::BoxToFix(const std::vector<BoundBox> &boxes) const
{
    const auto box = [this](BoundBox b) { return (b.upper ? txtSecondGrade : txtFirstGrade)[b.line]; };
    for (const BoundBox &b : boxes) {
        const GradeLine &stored = m_ctx.grader.scale[b.line];
        if (box(b)->text() != textfields::plainForm(b.upper ? stored.SecondGrade : stored.FirstGrade))
            return box(b);
    }
    return box(boxes.front());
}

// A refused Save keeps everything typed, so that only the box named needs
// fixing, and puts the cursor in the first box to fix.
void frmLetterGrade::cmdSave_Click()
{
    ScaleTexts texts;
    for (int i = 0; i < kScaleLines; ++i)
        texts[i] = {txtFirstGrade[i]->text(), txtSecondGrade[i]->text()};
    QLineEdit *toFix = nullptr;
    const bool passed = ValidateScale(texts, [&](const QString &message, const std::vector<BoundBox> &boxes) {
        m_ctx.platform.messages.show(this, message, Titles::kGrader, MessageIcon::None);
        if (!toFix)
            toFix = BoxToFix(boxes);
    });
    if (passed)
        toFix = LettersFitFile();
    if (toFix) {
        toFix->setFocus();
        toFix->selectAll();
        return;
    }
    StoreScaleFromDialog();
    if (m_ctx.grader.problemTotal > Points{})
        m_ctx.windows.get<frmMake>().BuildGradeList();
    MarkwellSettings::SaveGradeSettings(m_ctx);
    close();
}

void frmLetterGrade::cmdExit_Click()
{
    if (m_ctx.grader.problemTotal > Points{})
        m_ctx.windows.get<frmMake>().BuildGradeList();
    close();
}
