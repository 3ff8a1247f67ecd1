#pragma once
// The two halves of the event search benchmark, on one started core.

namespace KestrelUiTest {
class CCoreFixture;
}

// A month of `records` snapshot records in the local snapshot browser.
void RunLocalCaptureBench(KestrelUiTest::CCoreFixture& core, int records);
