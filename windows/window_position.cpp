/*
 * Turns window edges into settings writes: PositionWrites lists only the keys whose edge changed,
 * and SaveWindowPosition writes those keys and then updates the caller's saved edges.
 */
#include "windows/window_position.h"

#include "settings/settings.h"

int EdgeOrDefault(int saved, int fallback) {
  return saved == 0 ? fallback : saved;
}

std::string PositionText(int edge) {
  return std::to_string(edge);
}

std::vector<SettingWrite> PositionWrites(const std::string& keyPrefix, int savedLeft, int savedTop,
                                         int left, int top) {
  std::vector<SettingWrite> writes;
  // Example: with prefix "setup", saved edges 10/400 and current edges 10/420, only setup_y is
  // written, as "420".
  if (left != savedLeft) writes.push_back({keyPrefix + "_x", PositionText(left)});
  if (top != savedTop) writes.push_back({keyPrefix + "_y", PositionText(top)});
  return writes;
}

void SaveWindowPosition(const std::string& keyPrefix, int left, int top, int* savedLeft,
                        int* savedTop) {
  for (const SettingWrite& write : PositionWrites(keyPrefix, *savedLeft, *savedTop, left, top)) {
    WriteSetting(write.key, write.value);
  }
  *savedLeft = left;
  *savedTop = top;
}
