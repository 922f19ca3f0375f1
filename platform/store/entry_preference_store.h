#pragma once
// Shared typing rules of the stores: the typed reads and writes in terms of whole entries, so a
// backend only finds and puts entries.
#include <optional>
#include <set>

#include "platform/store/preference_store.h"

namespace cb {

class EntryPreferenceStore : public PreferenceStore {
 public:
  int GetInt(const std::string& key, int defaultValue = 0) override;
  float GetFloat(const std::string& key, float defaultValue = 0.f) override;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") override;
  void SetInt(const std::string& key, int v) override;
  void SetFloat(const std::string& key, float v) override;
  void SetString(const std::string& key, const std::string& v) override;
  bool HasKey(const std::string& key) override { return Find(key).has_value(); }
  void DeleteAll() override;

 protected:
  virtual std::optional<PrefEntry> Find(const std::string& key) = 0;
  virtual void Put(const PrefEntry& entry) = 0;
  virtual void EraseAll() = 0;

 private:
  // The entry when it holds the wanted type; a mismatch is warned about once per key.
  std::optional<PrefEntry> FindTyped(const std::string& key, PrefType wanted);
  // Each key's read problem is told once, however often the game reads it.
  void WarnOnce(const std::string& key, const std::string& text);

  std::set<std::string> warnedKeys_;
};

}  // namespace cb
