#pragma once
// Captions of widgets whose width the form fixes. A caption shows whole: one that does not fit its
// widget at the widget's font takes a smaller font, wraps or widens its widget (qKestrel::FitText).
// The caption stays fitted when the widget's width, font, style or text changes.
//
// Threads: GUI thread only.

class QComboBox;
class QWidget;

namespace qKestrel {
// Keeps the caption of a label, push button or check box fitted to its width; other widgets are
// left alone. Calling it again for the same widget changes nothing.
void KeepCaptionFitted(QWidget* widget);
// Keeps the combo box's current text fitted to its field; a box that shows data (MarkDataText)
// instead gives its current text as tool tip while that text does not fit its field (unless the box
// has a tool tip of its own).
void KeepComboTextShown(QComboBox* combo);
// KeepCaptionFitted for every label, push button and check box under the root whose width is
// fixed and that has a caption, and KeepComboTextShown for every fixed-width combo box.
void KeepFixedCaptionsFitted(QWidget* root);
}  // namespace qKestrel
