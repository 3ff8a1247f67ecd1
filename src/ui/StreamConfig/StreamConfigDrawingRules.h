#pragma once
// The decisions of the drawing over the settings preview (modes, controls, conversions) that need no widget.
//
// Threads: pure functions; any thread.

namespace KestrelStreamConfig {
}  // namespace KestrelStreamConfig
