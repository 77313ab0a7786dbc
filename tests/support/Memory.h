#pragma once

#include <cstdint>

namespace support {

/// The most memory that the process held since the last call, above what it held at the last call, in bytes. The first
/// call only sets the mark.
int64_t peakMemoryGrowth();

}  // namespace support
