#pragma once
// Captions of widgets whose width the form fixes. A caption that fits shows whole; one that does
// not shows without its closing colon where that is enough, else cut at the widget's width with an
// ellipsis, and shows whole in the widget's tool tip. The
// caption stays fitted when the widget's width, font or style changes, and a text the program sets
// on the widget later becomes its whole caption. A tool tip of the widget's own stays while the
// caption fits, and is kept when it already holds the whole caption.
//
// Threads: GUI thread only.

class QComboBox;
class QWidget;

namespace qKestrel {
// Keeps the caption of a label (plain text, one line), push button or check box fitted to its
// width; other widgets are left alone. Calling it again for the same widget changes nothing.
void KeepCaptionFitted(QWidget* widget);
// Gives the combo box its current text as tool tip while that text does not fit its field (unless
// the box has a tool tip of its own).
void KeepComboTextShown(QComboBox* combo);
// KeepCaptionFitted for every label, push button and check box under the root whose width is
// fixed and that has a caption, and KeepComboTextShown for every fixed-width combo box.
void KeepFixedCaptionsFitted(QWidget* root);
}  // namespace qKestrel
