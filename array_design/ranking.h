#pragma once

#include "design.h"

#include <span>

// Putting up to 100000 arrangements in rank order within a frame: their keys sorted by the
// bits of the packed note and efficiency rather than by comparison alone. No Qt.
namespace array_design {

// Sorts the keys as RankKey's operator< orders them: spread over buckets by the leading bits
// in which their packed note and efficiency differ, each bucket likewise, and a few keys, or
// keys equal there, by comparison.
void SortRanked(std::span<RankKey> keys);

} // namespace array_design
