/*
 * Builds the district table once, on first call, from the generated table file; its length is
 * checked at compile time.
 */
#include "windows/kda_districts.h"

#include "kda_district_ids.h"

static_assert(KDA_DISTRICT_COUNT == kKdaDistrictCount, "the list holds every district once");

const std::array<KdaDistrict, kKdaDistrictCount>& KdaDistricts() {
  static const std::array<KdaDistrict, kKdaDistrictCount> districts = {{
#include "kda_district_table.inc"
  }};
  return districts;
}
