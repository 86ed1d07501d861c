#pragma once

// What the worked-grid button paints, decided apart from the window: the fills and the texts
// for a button of a given size and the data at the time of painting.

#include <array>
#include <string>
#include <vector>

// The painted data, copied under the module lock so that the painting reads no row while the
// reset rebuilds it. Rows hold the five cells (band, CW, SSB, RTTY, NR); a row without its five
// cells (before the first reset) is left out, and so are all rows after it.
struct GridSnapshot {
  std::string call;
  int bandIndex = -1;
  std::vector<std::array<std::string, 5>> rows;  // at most three
};

// Copies the call, the band index and the first three grid rows.
GridSnapshot TakeGridSnapshot();

struct PaintColour {
  unsigned char red;
  unsigned char green;
  unsigned char blue;
  bool operator==(const PaintColour& other) const {
    return red == other.red && green == other.green && blue == other.blue;
  }
};

// A filled rectangle: left and top included, right and bottom excluded.
struct PaintFill {
  int left;
  int top;
  int right;
  int bottom;
  PaintColour colour;
  bool operator==(const PaintFill& other) const {
    return left == other.left && top == other.top && right == other.right &&
           bottom == other.bottom && colour == other.colour;
  }
};

// A text with its top-left corner at (x, y), in the default font and colour, on a transparent
// background.
struct PaintText {
  std::string text;
  int x;
  int y;
  bool operator==(const PaintText& other) const {
    return text == other.text && x == other.x && y == other.y;
  }
};

struct GridPaintPlan {
  std::vector<PaintFill> fills;  // in order
  std::vector<PaintText> texts;  // in order, after the fills
};

constexpr PaintColour kGridEmptyColour{255, 250, 198};
constexpr PaintColour kGridColour{255, 255, 198};
constexpr PaintColour kGridStripeColour{198, 255, 255};

// The plan for a button of width × height pixels (origin at its top-left corner).
GridPaintPlan PlanGridPaint(int width, int height, const GridSnapshot& data);
