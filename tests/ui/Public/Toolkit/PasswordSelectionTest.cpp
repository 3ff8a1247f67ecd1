// The password edit under X11, where a middle click pastes the primary selection.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>

#include "LineEdit.h"

namespace {
void MiddleClick(QLineEdit& edit)
{
    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, edit.mapToGlobal(at), Qt::MiddleButton, Qt::MiddleButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, edit.mapToGlobal(at), Qt::MiddleButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &release);
}

TEST(PasswordSelection, MiddleClickPastesIntoAPlainEditOnly)
{
    QClipboard* clipboard = QApplication::clipboard();
    ASSERT_TRUE(clipboard->supportsSelection()) << "needs a platform with a primary selection (X11)";
    clipboard->setText(QStringLiteral("pasted"), QClipboard::Selection);
    ASSERT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("pasted"));

    // The platform pastes the selection into a plain edit...
    QLineEdit plain;
    plain.resize(200, 24);
    MiddleClick(plain);
    EXPECT_EQ(plain.text(), QStringLiteral("pasted"));

    // ...but not into a password edit.
    CPasswordLineEdit password;
    password.resize(200, 24);
    password.setText(QStringLiteral("secret"));
    MiddleClick(password);
    EXPECT_EQ(password.text(), QStringLiteral("secret"));
}
}  // namespace
