#include "frmAbout.h"

#include "artwork.h"
#include "colors.h"
#include "context.h"
#include "controls.h"
#include "MarkwellSettings.h"
#include "titles.h"

#include <limits>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const char *const kWarning
    = QT_TRANSLATE_NOOP("frmAbout",
                        "Warning: this program is protected by copyright law.\n"
                        "Copying, selling or passing on Markwell 3.0, or any part of it,\n"
                        "without the written permission of Corvane is not allowed.\n"
                        "Anyone who copies or distributes it without permission may be\n"
                        "prosecuted and held liable for damages to the full extent of the law.\n");

} // namespace

frmAbout::frmAbout(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1").arg(Titles::kGrader));
    SetBorder(this, Border::Fixed);
    FixClientTwips(this, 6540, 4695);

    Picture1 = NamedPicture(this, "Picture1", DrawnPictureForScreen(Art::Banner), {0, 0, 975, 4725});
    Picture1->setAccessibleName(tr("Markwell banner"));
    Picture1->setAccessibleDescription(tr("The Markwell banner along the left edge of the window"));

    // The name, a small raised "TM" and the version read as one line.
    const QFont title = DesignFont(QStringLiteral("Elephant"), 36, true);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    Label3 = NamedLabel(this, "Label3", Titles::kGraderName, title, centred, {1320, 120, 3135, 735});
    Label4 = NamedLabel(this, "Label4", QStringLiteral("TM"), DesignFont(QStringLiteral("Elephant"), 9.75, true),
                        Qt::AlignLeft | Qt::AlignTop, {4320, 120, 495, 255});
    Label5 = NamedLabel(this, "Label5", Titles::kGraderVersion, title, centred, {4680, 120, 1575, 735});

    // Which Quillbox this is and under what licence, under the name.
    const QFont small = DesignFont(QStringLiteral("Arial"), 8.25, true);
    lblVersion = NamedLabel(this, "lblVersion", QStringLiteral("Quillbox %1").arg(QStringLiteral(QUILLBOX_VERSION)),
                            DesignFont(QStringLiteral("Arial"), 9, true), centred, {1080, 960, 5295, 300});
    lblLicence
        = NamedLabel(this, "lblLicence", tr("Proprietary software. Copyright © 2026 Corvane. All rights reserved."),
                     small, centred, {1080, 1320, 5295, 735});
    lblLicence->setWordWrap(true);

    Text2 = Named<QPlainTextEdit>(this, "Text2", tr(kWarning), small, TwipsBox{1080, 2280, 5295, 1095});
    Text2->setReadOnly(true);
    Text2->setAccessibleName(tr("Copyright warning"));
    Text2->setFrameShape(QFrame::NoFrame);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its lines wrap where a language makes them longer than the box.
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->document()->setDocumentMargin(0);

    cmdClose = Named<QPushButton>(this, "cmdClose", tr("OK"), small, TwipsBox{3120, 3720, 1215, 375});
    Label2 = NamedLabel(this, "Label2", tr("Made for teachers by Corvane"),
                        DesignFont(QStringLiteral("Arial"), 9, true), centred, {840, 4320, 5655, 255});
    PaintBackground(Label2, kButtonFace); // the notice keeps its own colour

    connect(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click);
    AddCloseKeys(this, [this] { close(); }); // as the close box: nothing is saved
    FinishButtons(this);
}

// Made when first opened, it takes the grader colour in memory.
void frmAbout::Form_Load()
{
    SetWindowColor(m_ctx.grader.backColor);
    SetLabelColors(m_ctx.grader.backColor);
}

void frmAbout::SetWindowColor(qint32 color) { PaintBackground(this, color); }

// The warning shows whole without scrolling in every language: where its
// wrapped lines would not fit the box, its size comes down until they do.
// Measured when the window is first shown, as captions are.
void frmAbout::showEvent(QShowEvent *event)
{
    if (!std::exchange(m_warningFitted, true)) {
        const QString text = Text2->toPlainText().trimmed();
        const QRect width(0, 0, Text2->viewport()->width(), std::numeric_limits<int>::max());
        QFont font = Text2->font();
        while (font.pointSizeF() > 6
               && QFontMetrics(font).boundingRect(width, Qt::TextWordWrap, text).height() > Text2->viewport()->height())
            font.setPointSizeF(font.pointSizeF() - 0.25);
        Text2->setFont(font);
    }
    QWidget::showEvent(event);
}

void frmAbout::SetLabelColors(qint32 color)
{
    for (QWidget *w : std::initializer_list<QWidget *>{Label4, Label3, Label5, Text2})
        PaintBackground(w, color);
    PaintBackground(Text2->viewport(), color);
}

void frmAbout::cmdClose_Click()
{
    MarkwellSettings::SaveGradeSettings(m_ctx);
    close();
}
