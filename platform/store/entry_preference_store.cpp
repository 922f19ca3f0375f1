#include "platform/store/entry_preference_store.h"

#include "platform/core/log.h"

namespace cb {

std::optional<PrefEntry> EntryPreferenceStore::FindTyped(const std::string& key, PrefType wanted) {
  std::optional<PrefEntry> entry = Find(key);
  if (!entry || entry->type == wanted) return entry;
  if (warnedKeys_.insert(key).second) {
    Log::Warning("Preference \"" + key + "\" holds a " + PrefTypeName(entry->type) + " value, read as " +
                 PrefTypeName(wanted) + "; using the default.");
  }
  return std::nullopt;
}

int EntryPreferenceStore::GetInt(const std::string& key, int defaultValue) {
  std::optional<PrefEntry> entry = FindTyped(key, PrefType::Int);
  return entry ? entry->intValue : defaultValue;
}

float EntryPreferenceStore::GetFloat(const std::string& key, float defaultValue) {
  std::optional<PrefEntry> entry = FindTyped(key, PrefType::Float);
  return entry ? entry->floatValue : defaultValue;
}

std::string EntryPreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
  std::optional<PrefEntry> entry = FindTyped(key, PrefType::Text);
  return entry ? entry->textValue : defaultValue;
}

void EntryPreferenceStore::SetInt(const std::string& key, int v) {
  PrefEntry entry;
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
  warnedKeys_.clear();
}

}  // namespace cb
