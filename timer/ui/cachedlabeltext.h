// Labels whose very large text is drawn from glyph images (GlyphImages)
// in place of Qt's own painting, which fills every glyph's outline anew at
// each repaint. A label that cannot be drawn that way, the same pixel for
// pixel (a frame, rich text, a character other than a time's, a text too
// wide for it), paints itself as usual.
#pragma once

#include "glyphimages.h"

#include <QObject>

class QLabel;

class CachedLabelText : public QObject {
    Q_OBJECT
public:
    explicit CachedLabelText(QObject *parent);
    void watch(QLabel *label);
    const GlyphImages &images() const { return m_images; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool paint(QLabel &label);

    GlyphImages m_images;
};
