#pragma once
// Shared fixture of the dialog tests: no top-level window may outlive a test, and every seam that a
// test set (answer provider, viewer opener, screens) is reset.

#include <gtest/gtest.h>

#include <QWidget>

#include "../../support/NextModal.h"
#include "../../support/UiTestHelpers.h"

namespace DialogTest {
class DialogFixture : public testing::Test
{
protected:
    void TearDown() override;
};

using KestrelTest::WaitFor;

// The number of top-level windows of the class (by qobject_cast).
template <typename T>
int CountWindows();
}  // namespace DialogTest

#include <QApplication>

template <typename T>
int DialogTest::CountWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (qobject_cast<T*>(widget) != nullptr)
        {
            ++count;
        }
    }
    return count;
}
