#pragma once
// Makes the program's own texts fit the room their widgets are given, in every language. A label,
// button, check box, tab bar, combo box or date and number field whose text needs more room than
// it has takes a smaller font, in half points, down to a legible floor of 8 points; a label that
// still does not fit wraps its words where its height allows; what still does not fit makes its
// widget grow to the text's width at the floor. A text that fits again takes its own font back.
//
// Texts that show data (names, paths, times, values from a device, a file, the database or the
// user) are left alone: their widget carries the data property, elides the text and shows it
// whole in its tool tip.
//
// InstallTextFitting puts one filter on the application: a widget is fitted after it is shown,
// resized or translated (queued, once per round of events), a combo box also when its current
// text changes. FitText fits one widget at once. A combo box's pop-up list, as it opens, widens to
// its widest entry (beyond the box's width or a width given to the list), staying on its screen.
//
// Threads: GUI thread only.

#include <QFont>
#include <QString>
#include <QtGlobal>

class QApplication;
class QListWidget;
class QWidget;

namespace qKestrel {
// The smallest font a text is made smaller to.
constexpr qreal kTextFitFloorPoints = 8.0;
// The dynamic property (bool) of a widget that shows data rather than the program's own text.
constexpr const char* kDataTextProperty = "kestrelDataText";

// Marks the widget as showing data (see above).
void MarkDataText(QWidget* widget, bool data = true);
bool IsDataText(const QWidget* widget);

// Installs the fitting filter on the application (once; later calls do nothing).
void InstallTextFitting(QApplication* application);
// Removes it again (tests that install it for a case).
void RemoveTextFitting(QApplication* application);

// Fits the widget's text now; true when it changed the widget's font, wrapping or width.
bool FitText(QWidget* widget);

// How a header section shows its caption whole in the room across its column gives the text: at
// the header's font when it fits; else at a smaller font, in half points, down to the floor; else
// with its words wrapped onto more lines (the header grows down to them), at the largest font whose
// widest word fits; else at the floor, and the column must widen to `needAcross`.
struct CSectionTextFit
{
    QFont font;
    bool wrap = false;
    // Pixels the text needs at that font (wrapped or on one line).
    int needAcross = 0;
    int needDown = 0;

    bool operator==(const CSectionTextFit& other) const
    {
        return font == other.font && wrap == other.wrap && needAcross == other.needAcross && needDown == other.needDown;
    }
    bool operator!=(const CSectionTextFit& other) const { return !(*this == other); }
};
CSectionTextFit FitSectionText(const QFont& base, const QString& text, int across);

// The widget's window grows across by the pixels (up to its screen's width), as when a fitted
// widget in it grew.
void GrowWindowAcross(QWidget* widget, int pixels);

// The rows of a list of the program's own texts whose width is given (a page list): a row whose
// text does not fit across the list takes a smaller font, in half points, down to the floor; one
// that fits takes the list's font back. In an icon list that wraps its captions under the icons,
// a caption must fit the grid's width without a broken word and the grid's height below the icon.
// Call it after the rows are made or their texts changed.
void FitRowTexts(QListWidget* list);
}  // namespace qKestrel
