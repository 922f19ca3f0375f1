/*
 * Keeps preference entries in a map that ends with the store object. The typing rules come from
 * EntryPreferenceStore, so only lookup, replacement and erasing of whole entries are supplied
 * here.
 */
#include <map>

#include "platform/store/entry_preference_store.h"

namespace cb {
namespace {

class MemoryPreferenceStore final : public EntryPreferenceStore {
 public:
  explicit MemoryPreferenceStore(std::string problem) : problem_(std::move(problem)) {}

  // There is nothing to commit, even when the store stands in for an unusable file.
  void Flush() override {}
  std::string PersistenceProblem() const override { return problem_; }

  std::vector<PrefEntry> Entries() override {
    std::vector<PrefEntry> entries;
    entries.reserve(entries_.size());
    // The map iterates in key order, which gives the sorted list the interface asks for.
    for (const auto& [key, entry] : entries_) entries.push_back(entry);
    return entries;
  }

 protected:
  std::optional<PrefEntry> Find(const std::string& key) override {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
  }
  void Put(const PrefEntry& entry) override { entries_[entry.key] = entry; }
  void EraseAll() override { entries_.clear(); }

 private:
  std::map<std::string, PrefEntry> entries_;
  std::string problem_;
};

}  // namespace

std::unique_ptr<PreferenceStore> MakeMemoryPreferenceStore(std::string persistenceProblem) {
  return std::make_unique<MemoryPreferenceStore>(std::move(persistenceProblem));
}

}  // namespace cb
