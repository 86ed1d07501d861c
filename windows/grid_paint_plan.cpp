/*
 * Turns the module's shared grid state into a list of fills and texts in two steps.
 * TakeGridSnapshot copies the call, the band index and the rows, taking the module lock only for
 * the rows. PlanGridPaint then lays out that copy for a given button size without reading shared
 * state.
 */
#include "windows/grid_paint_plan.h"

#include "platform/module_lock.h"
#include "windows/window_state.h"

namespace {

constexpr int kRowsShown = 3;
// The height is split into seven equal row positions; band rows start at position 1, below the
// call and column titles.
constexpr int kRowPositions = 7;
constexpr int kRowTextOffset = 10;
constexpr int kHeaderY = 18;
constexpr int kCallX = 180;
constexpr int kBandX = 20;
constexpr int kCellX[] = {100, 180, 260, 340};
const char* const kColumnTitles[] = {"CW", "SSB", "RTTY", "NR"};

}  // namespace

GridSnapshot TakeGridSnapshot() {
  GridSnapshot data;
  data.call = g_currentCall;
  data.bandIndex = g_currentBandIndex;
  platform::ModuleLock lock(platform::ModuleMutex());
  for (int i = 0; i < kRowsShown; ++i) {
    const CStringArray& row = g_gridRows[i];
    if (row.GetSize() < 5) break;
    std::array<std::string, 5> cells;
    for (int cell = 0; cell < 5; ++cell) cells[static_cast<size_t>(cell)] = row[cell];
    data.rows.push_back(std::move(cells));
  }
  return data;
}

GridPaintPlan PlanGridPaint(int width, int height, const GridSnapshot& data) {
  GridPaintPlan plan;
  if (data.call.empty()) {
    plan.fills.push_back({0, 0, width, height, kGridEmptyColour});
    return plan;
  }
  plan.fills.push_back({0, 0, width, height, kGridColour});
  // Example: a 140-pixel button gives h = 20, and band index 0 gives a stripe from 30 to 40, level
  // with the first row's text at y = 30.
  const int h = height / kRowPositions;
  if (data.bandIndex >= 0) {
    const int top = (data.bandIndex + 1) * h + kRowTextOffset;
    const int bottom = (data.bandIndex + 2) * h;
    // When h is 10 or less, top is never below bottom, so a short button gets no stripe.
    if (top < bottom) plan.fills.push_back({0, top, width, bottom, kGridStripeColour});
  }
  plan.texts.push_back({data.call, kCallX, 0});
  for (int column = 0; column < 4; ++column) {
    plan.texts.push_back({kColumnTitles[column], kCellX[column], kHeaderY});
  }
  // Positions count from 1, so the snapshot's row i is painted at position i + 1.
  int position = 1;
  for (const std::array<std::string, 5>& row : data.rows) {
    const int y = position * h + kRowTextOffset;
    plan.texts.push_back({row[0], kBandX, y});
    for (int column = 0; column < 4; ++column) {
      plan.texts.push_back({row[static_cast<size_t>(column) + 1], kCellX[column], y});
    }
    ++position;
  }
  return plan;
}
