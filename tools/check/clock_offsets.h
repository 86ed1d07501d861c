#pragma once

// Finding the logs whose clock ran off by a steady amount.

#include <cstdint>
#include <vector>

#include "tools/check/contest_log.h"
#include "tools/check/qso_index.h"

// The fewest matches that must agree on an offset before it is taken out.
constexpr int kLeastOffsetMatches = 5;
// The largest offset looked for, in minutes: a wrong time zone.
constexpr int kLargestOffset = 14 * 60;

// The offset of a clock from the time differences (own time minus the other log's) of its
// QSOs that the other logs hold, in minutes; differences beyond kLargestOffset are left out.
// The window (2 x window minutes wide) that holds most differences is found; its median is
// the offset when at least kLeastOffsetMatches differences lie in it, it lies beyond the
// window (smaller offsets match anyway), and the window holds at least twice as many as the
// window around 0. Otherwise 0. `matches` gets the number of differences that agree with the
// offset found.
int OffsetOf(const std::vector<int64_t>& differences, int window, int* matches);

// Finds the offsets of the logs `offLogs` again, against the others' times with their offsets
// taken out (as each log's first offset was found against the times as logged).
void RefineOffsets(Contest* contest, const std::vector<QsoIndex>& indexes,
                   const std::vector<uint32_t>& offLogs);
