#pragma once
// The password rule of device activation and password reset, and the strength indicator (three
// bars and a text) that shows a password's level while it is typed.
//
// Threads: GUI thread only.

#include <QString>

class QLabel;
class QLineEdit;

namespace KestrelLddp {
// The rule shown beside the password fields and as the refusal tooltip.
QString PasswordRuleText();
// The refusal of a device password or code with characters other than printable ASCII.
QString AsciiRuleText();
// The level (0 to 3) of a password for the device user "admin"; 0 when it holds characters other
// than printable ASCII, which a device password cannot carry.
int PasswordLevel(const QString& password);
// Grey bars and no text for 0 and any value outside 1 to 3; 1 red "Weak", 2 yellow "Medium",
// 3 green "Strong".
void ShowPasswordLevel(QLabel* bar1, QLabel* bar2, QLabel* bar3, QLabel* text, int level);
// Focus on the field and the text as a tooltip at its top-left corner.
void RefuseAt(QLineEdit* field, const QString& text);
}  // namespace KestrelLddp
