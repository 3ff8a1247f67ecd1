#pragma once
// The decisions of the Motion, Tampering and Video Loss pages (linkage flags, alarm outputs, the detection boxes) that need no widget.
//
// Threads: pure functions; any thread.

namespace KestrelStreamConfig {
}  // namespace KestrelStreamConfig
