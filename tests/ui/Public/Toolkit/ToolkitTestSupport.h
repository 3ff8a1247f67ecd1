#pragma once
// Shared fixture of the toolkit's widget tests.

#include <gtest/gtest.h>

#include <QString>

#include <chrono>
#include <functional>

namespace ToolkitTest
{
// Fails the test when a top-level window outlives it; closes a leftover tool tip first.
class WidgetTest : public testing::Test
{
protected:
    void TearDown() override;
};

// Runs the event loop until the condition holds or the time is up.
bool WaitForEvents(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(30000));

// Deletes objects whose deleteLater is pending.
void FlushDeferredDeletes();

QString TestPath(const QString& name);
}  // namespace ToolkitTest
