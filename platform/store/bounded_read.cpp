/*
 * Clamps an integer preference between two bounds and writes back only what the clamp changed: 150
 * read for 0..100 is stored and returned as 100.
 */
#include "platform/store/bounded_read.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/store/player_prefs.h"

namespace cb {

int ReadBoundedInt(const std::string& key, int defaultValue, int lowest, int highest) {
  const int stored = PlayerPrefs::GetInt(key, defaultValue);
  // std::clamp needs lowest <= highest; a default outside the range is corrected too.
  const int bounded = std::clamp(stored, lowest, highest);
  if (bounded == stored) return stored;
  Log::Warning("Preference \"" + key + "\" holds " + std::to_string(stored) + ", outside " + std::to_string(lowest) +
               ".." + std::to_string(highest) + "; corrected to " + std::to_string(bounded) + ".");
  PlayerPrefs::SetInt(key, bounded);
  return bounded;
}

}  // namespace cb
