// A large display box of the grader window: read-only, its text centred in
// its design face. A text too wide for the box at the design size is shown
// smaller, down to a floor; one that does not fit even there is shown cut
// short with "...", whole in its tooltip and to a screen reader (the box's
// text stays whole). A text that fits is drawn exactly as a plain box
// draws it.
#pragma once

#include <QLineEdit>

class DisplayBox final : public QLineEdit {
public:
    DisplayBox(QWidget *parent, const QFont &design, double floorPoints);

    // True when the text is shown cut short.
    bool elided() const { return m_elided; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
    int roomForText() const;
    bool fits(const QFont &font) const;

    QFont m_design;
    double m_floor;
    bool m_elided = false;
};
