#pragma once
// Runs a step on the next modal window the code under test shows (it runs modally, so the step is
// polled from the event loop the window turns).
//
// Threads: GUI thread.

#include <functional>

class QWidget;

namespace KestrelUiTest {
// The action runs once on the next visible modal window (of that class when one is named; an open
// popup menu first when popups is set); a test failure when none came within 30 s.
void OnNextModal(std::function<void(QWidget*)> action, const char* className = nullptr, bool popups = false);
}  // namespace KestrelUiTest
