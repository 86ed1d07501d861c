#pragma once

// The districts of the KDA award list as the districts window shows them: one auto check box
// per district, in list order, generated from resources/kda_districts.txt together with the
// dialog template's controls, so that both hold the same boxes.

#include <array>

struct KdaDistrict {
  const char* code;  // also the box's caption
  int id;            // the control id in template 106
  int left;          // the box in dialog units
  int top;
  int width;
};

constexpr int kKdaDistrictCount = 210;
// Every box is this many dialog units high.
constexpr int kKdaBoxHeight = 10;

const std::array<KdaDistrict, kKdaDistrictCount>& KdaDistricts();
