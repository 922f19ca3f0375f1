#pragma once
// The game's way to the preference store: a service owned by the App, and static shorthands that
// reach the current App's store. Without an App or a store they use a private in-memory store, so
// a behaviour tested on its own still works.
#include <memory>
#include <string>

#include "platform/core/app_service.h"
#include "platform/store/preference_store.h"

namespace cb {

class PreferenceService : public AppService {
 public:
  explicit PreferenceService(std::unique_ptr<PreferenceStore> store) : store_(std::move(store)) {}
  PreferenceStore& store() { return *store_; }

 private:
  std::unique_ptr<PreferenceStore> store_;
};

class PlayerPrefs {
 public:
  static PreferenceStore& Store();
  static int GetInt(const std::string& key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(const std::string& key, float defaultValue = 0.f) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(const std::string& key, int v) { Store().SetInt(key, v); }
  static void SetFloat(const std::string& key, float v) { Store().SetFloat(key, v); }
  static void SetString(const std::string& key, const std::string& v) { Store().SetString(key, v); }
  static bool HasKey(const std::string& key) { return Store().HasKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static void Save() { Store().Flush(); }
};

}  // namespace cb
