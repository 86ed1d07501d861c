// The Windows builds have no XML library: they read no ADX.
#include "tools/log_readers/adx_reader.h"

std::optional<AdifLog> ReadAdx(std::string_view) {
  return std::nullopt;
}
