/*
 * Makes random identities and attaches them to objects. Both constructors draw a new guid, and
 * GetOrAddUniqueID keeps one that exists.
 */
#include "game/board/unique_id.h"

#include <cstdint>
#include <random>

#include "platform/core/game_object.h"

namespace cb {

std::string NewGuid() {
  // Seeded once, on the first call; later calls continue the same sequence.
  static std::mt19937_64 generator = [] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }();
  uint8_t bytes[16];
  for (int half = 0; half < 2; ++half) {
    uint64_t bits = generator();
    for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<uint8_t>(bits >> (8 * i));
  }
  // Keeps the low four bits and sets the high ones to 4: 0xa7 becomes 0x47.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4: random
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant

  static const char* kHex = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 16; ++i) {
    // Hyphens before these bytes group the 32 digits as 8-4-4-4-12, 36 characters in all.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(kHex[bytes[i] >> 4]);
    text.push_back(kHex[bytes[i] & 0x0f]);
  }
  return text;
}

UniqueID::UniqueID() : guid(NewGuid()) {}

UniqueID::UniqueID(const UniqueID& other) : Behaviour(other), guid(NewGuid()) {}

UniqueID& GetOrAddUniqueID(GameObject& object) {
  if (UniqueID* existing = object.GetComponent<UniqueID>()) return *existing;
  return *object.AddComponent<UniqueID>();
}

}  // namespace cb
