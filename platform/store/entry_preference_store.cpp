/*
 * Turns typed preference calls into whole entries and back, leaving storage to the backend's Find,
 * Put and EraseAll. The getters go through FindTyped, which answers a missing key and a type
 * mismatch alike with no entry, so the caller's default is returned. Warnings about any read
 * problem share warnedKeys_.
 */
#include "platform/store/entry_preference_store.h"

#include <climits>
#include <cmath>
#include <string>

#include "platform/core/log.h"

namespace cb {

std::optional<PrefEntry> EntryPreferenceStore::FindTyped(const std::string& key, PrefType wanted) {
  std::optional<PrefEntry> entry = Find(key);
  // A missing key is ordinary and passes through without a warning.
  if (!entry || entry->type == wanted) return entry;
  WarnOnce(key, "Preference \"" + key + "\" holds a " + PrefTypeName(entry->type) + " value, read as " +
                    PrefTypeName(wanted) + "; using the default.");
  return std::nullopt;
}

void EntryPreferenceStore::WarnOnce(const std::string& key, const std::string& text) {
  // insert reports true only for a new key, so a key warned about for its type stays silent if its
  // value is out of range later.
  if (warnedKeys_.insert(key).second) Log::Warning(text);
}

int EntryPreferenceStore::GetInt(const std::string& key, int defaultValue) {
  std::optional<PrefEntry> entry = FindTyped(key, PrefType::Int);
  if (!entry) return defaultValue;
  const std::int64_t v = entry->intValue;
  if (v >= INT_MIN && v <= INT_MAX) return static_cast<int>(v);
  // Bounded rather than defaulted: 3000000000 reads as 2147483647.
  const int bounded = v < 0 ? INT_MIN : INT_MAX;
  WarnOnce(key, "Preference \"" + key + "\" holds " + std::to_string(v) + ", more than an integer of the game holds; read as " +
                    std::to_string(bounded) + ".");
  return bounded;
}

float EntryPreferenceStore::GetFloat(const std::string& key, float defaultValue) {
  std::optional<PrefEntry> entry = FindTyped(key, PrefType::Float);
  if (!entry) return defaultValue;
  // SetFloat stores infinity and not-a-number unchecked, so they are caught here on reading.
  if (std::isfinite(entry->floatValue)) return entry->floatValue;
  WarnOnce(key, "Preference \"" + key + "\" holds a number outside the float range; using the default.");
  return defaultValue;
}

std::string EntryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
  std::optional<PrefEntry> entry = FindTyped(key, PrefType::Text);
  return entry ? entry->textValue : defaultValue;
}

void EntryPreferenceStore::SetInt(const std::string& key, int v) {
  PrefEntry entry;
  // The fields left alone keep their defaults, so nothing of an earlier type survives the
  // replacement.
  entry.key = key;
  entry.type = PrefType::Int;
  entry.intValue = v;
  Put(entry);
}

void EntryPreferenceStore::SetFloat(const std::string& key, float v) {
  PrefEntry entry;
  entry.key = key;
  entry.type = PrefType::Float;
  entry.floatValue = v;
  Put(entry);
}

void EntryPreferenceStore::SetString(const std::string& key, const std::string& v) {
  PrefEntry entry;
  entry.key = key;
  entry.type = PrefType::Text;
  entry.textValue = v;
  Put(entry);
}

void EntryPreferenceStore::DeleteAll() {
  EraseAll();
  // After an erase the keys start afresh and may warn again.
  warnedKeys_.clear();
}

}  // namespace cb
