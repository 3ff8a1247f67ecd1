#pragma once
// Finds texts a user cannot read whole on a shown window: every visible label, button, tab,
// header section, item-view row (the rows in sight) and spin box or date-time field whose text
// needs more room than its widget gives it (elided or clipped) and whose tool tip does not hold the
// whole text; and every icon drawn smaller than 12 pixels.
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
        Icon,
    };
    Kind kind;
    // The widget's path from the window ("CDeviceManage/QTableView#tableView").
    QString where;
    QString text;
    // Pixels the text (or icon) needs and pixels it got, across or down.
    int need = 0;
    int room = 0;

    QString Describe() const;
};

// A finding that stays because the screen's given size is too small for it: the finding's widget
// path contains `where` and its text contains `text` (either empty: any).
struct CCutTextException
{
    const char* where;
    const char* text;
    const char* reason;
};

// The smallest icon a screen may draw.
constexpr int kMinIconPixels = 12;

QList<CCutText> FindCutTexts(QWidget* window);
// Pixels of the drawn picture that stand out from its background (its most common colour) by at
// least the luminance step: near none where a picture is drawn in its background's colour.
int ContrastingPixels(const QImage& drawn, int minStep = 60);
QList<CCutText> WithoutExceptions(const QList<CCutText>& found, const QList<CCutTextException>& exceptions);
// Lays the window out, then fails the current case for every finding not in the exceptions.
void ExpectNoCutTexts(QWidget* window, const QList<CCutTextException>& exceptions = {});
}  // namespace KestrelUiTest
