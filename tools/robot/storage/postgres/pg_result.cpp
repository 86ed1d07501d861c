/*
 * Reads values from a binary-format result. Text copies exactly the stored length, so zero bytes
 * inside survive. Int decodes a big-endian integer of 2, 4 or 8 bytes and sign-extends it.
 */
#include "tools/robot/storage/postgres/pg_result.h"

#include <cstdint>

#include "tools/robot/storage/robot_store.h"

std::string PgResult::Text(int row, int column) const {
  const char* value = PQgetvalue(m_result.get(), row, column);
  const int length = PQgetlength(m_result.get(), row, column);
  return std::string(value, static_cast<size_t>(length));
}

long long PgResult::Int(int row, int column) const {
  const auto* bytes =
      reinterpret_cast<const unsigned char*>(PQgetvalue(m_result.get(), row, column));
  const int length = PQgetlength(m_result.get(), row, column);
  if (length != 2 && length != 4 && length != 8) {
    throw StoreError(StoreError::kFailed, "a number of " + std::to_string(length) +
                                              " bytes in column " + std::to_string(column));
  }
  uint64_t value = 0;
  // Most significant byte first: bytes FF FE give 0xFFFE, which the int16_t cast turns into -2.
  for (int i = 0; i < length; ++i) value = value << 8 | bytes[i];
  if (length == 2) return static_cast<int16_t>(value);
  if (length == 4) return static_cast<int32_t>(value);
  return static_cast<int64_t>(value);
}
