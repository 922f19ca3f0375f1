#pragma once
// A preference store whose Flush also hands the committed file to a slower, more durable layer:
// in the browser the SQLite file lives in memory and each flush copies it to the page's
// persistent storage. Everything else goes straight to the store inside.
#include <functional>
#include <memory>

#include "platform/store/preference_store.h"

namespace cb {

class PersistingStore final : public PreferenceStore {
 public:
  PersistingStore(std::unique_ptr<PreferenceStore> inner, std::function<void()> persist)
      : inner_(std::move(inner)), persist_(std::move(persist)) {}

  int GetInt(const std::string& key, int defaultValue) override { return inner_->GetInt(key, defaultValue); }
  float GetFloat(const std::string& key, float defaultValue) override { return inner_->GetFloat(key, defaultValue); }
  std::string GetString(const std::string& key, const std::string& defaultValue) override {
    return inner_->GetString(key, defaultValue);
  }
  void SetInt(const std::string& key, int v) override { inner_->SetInt(key, v); }
  void SetFloat(const std::string& key, float v) override { inner_->SetFloat(key, v); }
  void SetString(const std::string& key, const std::string& v) override { inner_->SetString(key, v); }
  bool HasKey(const std::string& key) override { return inner_->HasKey(key); }
  void DeleteAll() override { inner_->DeleteAll(); }
  // Commits, then persists what was committed.
  void Flush() override;
  std::vector<PrefEntry> Entries() override { return inner_->Entries(); }
  std::string PersistenceProblem() const override { return inner_->PersistenceProblem(); }

 private:
  std::unique_ptr<PreferenceStore> inner_;
  std::function<void()> persist_;
};

}  // namespace cb
