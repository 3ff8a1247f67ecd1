#pragma once
// Finds texts a user cannot read whole on a shown window: every visible label, button, tab,
// header section, item-view cell at its column's width (the rows in sight), combo box (its current
// text and the items of its pop-up list) and spin box or date-time field whose text needs more room
// than its widget gives it (elided or clipped) and whose tool tip does not hold the whole text;
// every icon drawn smaller than 12 pixels; every widget that its parent cuts (its rectangle leaves
// the parent's, outside scroll areas); and every two visible siblings whose texts, pictures or
// controls overlap.
//
// A screen test shows its window at the size it checks, runs FindCutTexts on it and compares the
// findings with its table of known exceptions (ExpectNoCutTexts does both and fails the case with
// one line per finding).
//
// Threads: GUI thread.

#include <QList>
#include <QString>

class QImage;
class QWidget;

namespace KestrelUiTest {
struct CCutText
{
    enum Kind
    {
        Label,
        Button,
        Tab,
        Header,
        Row,
        Field,
        Combo,
        Icon,
        Clipped,
        Overlap,
    };
    Kind kind;
    // The widget's path from the window ("CDeviceManage/QTableView#tableView").
    QString where;
    QString text;
    // Pixels the text (or icon) needs and pixels it got, across or down; for a clipped widget the
    // pixels its parent cuts off, for an overlap the overlapping area's width and height.
    int need = 0;
    int room = 0;
    // The text is cut in height (it fits across).
    bool down = false;

    QString Describe() const;
};

// A finding that stays because the screen's given size is too small for it: the finding's widget
// path contains `where` and its text contains `text` (either empty: any).
struct CCutTextException
{
    const char* where;
    const char* text;
    const char* reason;
    // Not 0: the exception holds only for a text cut in height in a widget of this fixed height.
    int height = 0;
};

// The smallest icon a screen may draw.
constexpr int kMinIconPixels = 12;

QList<CCutText> FindCutTexts(QWidget* window);
// Pixels of the drawn picture that stand out from its background (its most common colour) by at
// least the luminance step: near none where a picture is drawn in its background's colour.
int ContrastingPixels(const QImage& drawn, int minStep = 60);
QList<CCutText> WithoutExceptions(const QList<CCutText>& found, const QList<CCutTextException>& exceptions);
// Lays the window out, then fails the current case for every finding not in the exceptions nor
// in the style sheet's fixed heights: a check box is at most 18 px high, and a taller line (Thai's
// 22 px) is drawn centred in it, its marks inside.
void ExpectNoCutTexts(QWidget* window, const QList<CCutTextException>& exceptions = {});
}  // namespace KestrelUiTest
