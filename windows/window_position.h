#pragma once

// Where the operator windows keep their position in the settings file: the keys "<prefix>_x"
// and "<prefix>_y", written as the whole decimal number when an edge has moved.

#include <string>
#include <vector>

// A saved edge of 0 (missing, empty or really 0) gives the fallback.
int EdgeOrDefault(int saved, int fallback);

// A window edge as the position keys hold it: the whole decimal number.
std::string PositionText(int edge);

// The position keys a window writes when its left and top edges are where they are now and
// were saved as before: only the edges that changed, left first.
struct SettingWrite {
  std::string key;
  std::string value;
  bool operator==(const SettingWrite& other) const {
    return key == other.key && value == other.value;
  }
};
std::vector<SettingWrite> PositionWrites(const std::string& keyPrefix, int savedLeft, int savedTop,
                                         int left, int top);

// Writes the keys of the edges that moved from `savedLeft`/`savedTop` and saves the new ones.
void SaveWindowPosition(const std::string& keyPrefix, int left, int top, int* savedLeft,
                        int* savedTop);
