// The letters of a class as a bar chart: a bar for each letter of the
// scale, in its order, with its count over it and the letter under it.
// A screen reader, which cannot see the bars, reads the counts from its
// description.
#pragma once

#include "classsummary.h"

#include <QWidget>

class LetterChart : public QWidget {
    Q_OBJECT
public:
    explicit LetterChart(QWidget *parent = nullptr);

    void setCounts(std::vector<LetterCount> counts);
    const std::vector<LetterCount> &counts() const { return m_counts; }
    // The letters and counts as one line ("A: 3, B: 0, C: 1").
    QString countsText() const;

    QSize sizeHint() const override { return {320, 200}; }
    QSize minimumSizeHint() const override { return {160, 120}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::vector<LetterCount> m_counts;
};
