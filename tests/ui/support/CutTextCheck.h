#pragma once
// Finds texts a user cannot read whole on a shown window: every visible label, button, tab,
// header section, item-view cell at its column's width (the rows in sight), combo box (its current
// text and the items of its pop-up list) and spin box or date-time field whose text needs more room
// than its widget gives it (elided or clipped). The program's own texts must show whole; only data
// (names, paths, times, values) may be cut, and then the tool tip holds the whole text. A text is
// data when its widget or the nearest of its parents that says so carries the data property
// (qKestrel::kDataTextProperty) true; without one, the cells of item views are data, everything
// else is the program's own (a view of the program's texts sets the property false);
// every entry of a menu (a menu shown as the window checked, the menus of menu bars and tool
// buttons, sub-menus) whose text needs more room than the menu gives it, or that lies past the
// menu's or the menu bar's edge, and every menu larger than the 1024 x 768 screen;
// the window checked (a main window, a dialog, a pop-up) when its smallest size, as its layout and
// its own minimum give it, or its shown size is larger than that screen;
// every icon drawn smaller than 12 pixels (a label's picture of one flat colour, a bar, is no
// icon); every widget that its parent cuts (its rectangle leaves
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
        Menu,
        Window,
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
// path contains `where` and its text contains `text` (either empty: any), in the languages named.
struct CCutTextException
{
    const char* where;
    const char* text;
    const char* reason;
    // Not 0: the exception holds only for a text cut in height in a widget of this fixed height.
    int height = 0;
    // The languages (their short names, "ru th") in which it holds; null: in every language.
    const char* languages = nullptr;
};

// The smallest icon a screen may draw.
constexpr int kMinIconPixels = 12;

QList<CCutText> FindCutTexts(QWidget* window);
// Pixels of the drawn picture that stand out from its background (its most common colour) by at
// least the luminance step: near none where a picture is drawn in its background's colour.
int ContrastingPixels(const QImage& drawn, int minStep = 60);
QList<CCutText> WithoutExceptions(const QList<CCutText>& found, const QList<CCutTextException>& exceptions);
// A case's exceptions: from StartExceptionLedger until FinishExceptionLedger, ExpectNoCutTexts
// holds only the exceptions of the ledger's language and notes each one that matched a finding;
// FinishExceptionLedger fails the case for every exception given in it that matched nothing, so a
// list cannot keep an exception that no longer stands for anything.
// The case's own exceptions, given at the start, hold in every check of the case beside those of
// each call.
void StartExceptionLedger(const QString& language, const QList<CCutTextException>& caseExceptions = {});
void FinishExceptionLedger();
// Lays the window out, then fails the current case for every finding not in the exceptions nor
// in the style sheet's fixed heights: a check box is at most 18 px high, and a taller line (Thai's
// 22 px) is drawn centred in it, its marks inside.
void ExpectNoCutTexts(QWidget* window, const QList<CCutTextException>& exceptions = {});
// Those fixed heights, for a check of its own (a walk's) that holds to them as ExpectNoCutTexts does.
QList<CCutTextException> StyleSheetHeights();
}  // namespace KestrelUiTest
