#include "frmAbout.h"

#include "artwork.h"
#include "colors.h"
#include "context.h"
#include "controls.h"
#include "MarkwellSettings.h"
#include "twips.h"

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

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font, Qt::Alignment align)
{
    auto *l = Named<QLabel>(parent, name, text, font);
    l->setAlignment(align);
    return l;
}

} // namespace

frmAbout::frmAbout(AppContext &ctx) : m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Markwell 3.0"));
    SetBorder(this, Border::Fixed);
    FixClientTwips(this, 6540, 4695);

    Picture1 = Named<QLabel>(this, "Picture1");
    Picture1->setPixmap(DrawnPictureForScreen(Art::Banner));
    Picture1->setAccessibleName(tr("Markwell banner"));
    Picture1->setAccessibleDescription(tr("The Markwell banner along the left edge of the window"));
    PlaceTwips(Picture1, 0, 0, 975, 4725);

    const QFont title = DesignFont(QStringLiteral("Elephant"), 36, true);
    Label3 = label(this, "Label3", QStringLiteral("Markwell"), title, Qt::AlignHCenter | Qt::AlignTop);
    PlaceTwips(Label3, 1320, 120, 3135, 735);
    Label4 = label(this, "Label4", QStringLiteral("TM"), DesignFont(QStringLiteral("Elephant"), 9.75, true),
                   Qt::AlignLeft | Qt::AlignTop);
    PlaceTwips(Label4, 4320, 120, 495, 255);
    Label5 = label(this, "Label5", QStringLiteral("3.0"), title, Qt::AlignHCenter | Qt::AlignTop);
    PlaceTwips(Label5, 4680, 120, 1575, 735);

    // Which Quillbox this is and under what licence, under the name.
    lblVersion = label(this, "lblVersion", QStringLiteral("Quillbox %1").arg(QStringLiteral(QUILLBOX_VERSION)),
                       DesignFont(QStringLiteral("Arial"), 9, true), Qt::AlignHCenter | Qt::AlignTop);
    PlaceTwips(lblVersion, 1080, 960, 5295, 300);
    lblLicence = label(this, "lblLicence", tr("Proprietary software. Copyright © 2026 Corvane. All rights reserved."),
                       DesignFont(QStringLiteral("Arial"), 8.25, true), Qt::AlignHCenter | Qt::AlignTop);
    lblLicence->setWordWrap(true);
    PlaceTwips(lblLicence, 1080, 1320, 5295, 735);

    Text2 = Named<QPlainTextEdit>(this, "Text2", tr(kWarning), DesignFont(QStringLiteral("Arial"), 8.25, true));
    Text2->setReadOnly(true);
    Text2->setAccessibleName(tr("Copyright warning"));
    Text2->setFrameShape(QFrame::NoFrame);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Its lines wrap where a language makes them longer than the box.
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->document()->setDocumentMargin(0);
    PlaceTwips(Text2, 1080, 2280, 5295, 1095);

    cmdClose = Named<QPushButton>(this, "cmdClose", tr("OK"), DesignFont(QStringLiteral("Arial"), 8.25, true));
    PlaceTwips(cmdClose, 3120, 3720, 1215, 375);

    Label2 = label(this, "Label2", tr("Made for teachers by Corvane"), DesignFont(QStringLiteral("Arial"), 9, true),
                   Qt::AlignHCenter | Qt::AlignTop);
    PlaceTwips(Label2, 840, 4320, 5655, 255);
    PaintBackground(Label2, kButtonFace); // the notice keeps its own colour

    connect(cmdClose, &QPushButton::clicked, this, &frmAbout::cmdClose_Click);
    AddCloseKeys(this, [this] { close(); }); // as the close box: nothing is saved
    FinishButtons(this);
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
