#pragma once
// Shared fixture of the toolkit's widget tests.

#include <gtest/gtest.h>

#include <QString>

#include <chrono>
#include <functional>

#include "../../support/UiTestHelpers.h"

namespace ToolkitTest {
// Fails the test when a top-level window outlives it; closes a leftover tool tip first.
class WidgetTest : public testing::Test
{
protected:
    void TearDown() override;
};

using KestrelTest::WaitFor;

// Deletes objects whose deleteLater is pending.
void FlushDeferredDeletes();

QString TestPath(const QString& name);
}  // namespace ToolkitTest
