/*
 * Makes lower-case hex SHA-256 digests with OpenSSL and makes station keys from 16 random bytes. A
 * key is stored only as its digest, and StationKeyMatches hashes a presented key the same way
 * before comparing it.
 */
#include "tools/robot/service/station_key.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace {

std::string Hex(const unsigned char* bytes, size_t size) {
  static const char kDigits[] = "0123456789abcdef";
  // Two digits per byte, high nibble first: the byte 0xA7 becomes "a7".
  std::string text(size * 2, '0');
  for (size_t i = 0; i < size; ++i) {
    text[2 * i] = kDigits[bytes[i] >> 4];
    text[2 * i + 1] = kDigits[bytes[i] & 15];
  }
  return text;
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 failed");
  }
  return Hex(digest, size);
}

std::string NewStationKey() {
  unsigned char bits[16];
  if (RAND_bytes(bits, sizeof bits) != 1) throw std::runtime_error("no random bits for a key");
  return Hex(bits, sizeof bits);
}

std::string HashStationKey(std::string_view key) {
  return Sha256Hex(key);
}

bool StationKeyMatches(std::string_view key, std::string_view hash) {
  const std::string actual = HashStationKey(key);
  // The sizes are compared first, so CRYPTO_memcmp never reads past either string; its running
  // time does not depend on where the bytes differ.
  return actual.size() == hash.size() &&
         CRYPTO_memcmp(actual.data(), hash.data(), hash.size()) == 0;
}
