#pragma once
// Counts the game keeps in the store (coins, the day) and can only show within a range. A damaged
// file or a hand edit can hold anything: such a value is corrected to the nearest bound, written
// back, and warned about, so the player never sees "-5 coins" or day -3.
#include <string>

namespace cb {

int ReadBoundedInt(const std::string& key, int defaultValue, int lowest, int highest);

}  // namespace cb
