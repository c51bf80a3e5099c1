// A letter box of the letter grade dialog that shows the whole letter
// while it is edited: a letter too long for the box widens it to the left
// for as long as the box has the focus (over the other boxes of its line,
// never beyond the line, so the window keeps its size), and is whole in
// the box's tooltip at any time; not edited, the box shows its beginning.
// A letter that fits leaves the box as it is.
#pragma once

class QLineEdit;

// widestLeft: the left edge, in the box's parent, that the box may widen to.
void ShowWholeWhileEdited(QLineEdit *box, int widestLeft);
