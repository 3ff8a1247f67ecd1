#pragma once
// The player's scaler and converter (CScaler) side by side with libyuv and libswscale: one I420
// picture scaled to a raster sink's size and converted to RGB32, CPU time per picture, for the
// sizes the live view uses. Each case is judged: ours stays while it is no more than 10 % slower
// than the fastest library.

namespace KestrelBench {
// Prints the table and records one verdict per case; returns false when a library was missing.
bool CompareScalers();
}  // namespace KestrelBench
