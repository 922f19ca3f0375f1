/*
 * Looks the store up on each call; calls that find none share one fallback, created at first need.
 */
#include "platform/store/player_prefs.h"

#include "platform/core/app.h"

namespace cb {

PreferenceStore& PlayerPrefs::Store() {
  if (App::HasCurrent())
    if (auto* service = App::Current().Service<PreferenceService>()) return service->store();
  static std::unique_ptr<PreferenceStore> fallback = MakeMemoryPreferenceStore();
  return *fallback;
}

}  // namespace cb
