#pragma once
// The decisions of the Display page that need no widget.
//
// Threads: pure functions; any thread.

namespace KestrelStreamConfig {
}  // namespace KestrelStreamConfig
