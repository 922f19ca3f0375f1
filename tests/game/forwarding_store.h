/*
 * Relays every PreferenceStore call unchanged to a memory store that the object owns, so a
 * subclass can override one call, note it, pass it on through inner(), and still read back
 * consistent values through the calls it leaves alone.
 */
#pragma once
// A preference store that passes everything to an in-memory one: test stores that record writes or
// flushes override only what they watch.
#include <memory>
#include <string>
#include <vector>

#include "platform/store/preference_store.h"

namespace cb {

class ForwardingStore : public PreferenceStore {
 public:
  int GetInt(const std::string& k, int d) override { return inner_->GetInt(k, d); }
  float GetFloat(const std::string& k, float d) override { return inner_->GetFloat(k, d); }
  std::string GetString(const std::string& k, const std::string& d) override { return inner_->GetString(k, d); }
  void SetInt(const std::string& k, int v) override { inner_->SetInt(k, v); }
  void SetFloat(const std::string& k, float v) override { inner_->SetFloat(k, v); }
  void SetString(const std::string& k, const std::string& v) override { inner_->SetString(k, v); }
  bool HasKey(const std::string& k) override { return inner_->HasKey(k); }
  void DeleteAll() override { inner_->DeleteAll(); }
  void Flush() override { inner_->Flush(); }
  std::vector<PrefEntry> Entries() override { return inner_->Entries(); }
  std::string PersistenceProblem() const override { return inner_->PersistenceProblem(); }

 protected:
  PreferenceStore& inner() { return *inner_; }

 private:
  // The calls above dereference this without a check, so it has to be set from construction on;
  // the initializer does that for every subclass, and gives each instance its own store.
  std::unique_ptr<PreferenceStore> inner_ = MakeMemoryPreferenceStore();
};

}  // namespace cb
