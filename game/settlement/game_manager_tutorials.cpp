// The one-time tutorial panels and the short sound-effect mute at scene start.
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "game/presentation/settings_manager.h"
#include "platform/audio/audio_mixer.h"
#include "platform/core/game_object.h"
#include "platform/store/player_prefs.h"

namespace cb {
namespace {
constexpr float kMuteSeconds = 0.3f;
constexpr float kSilenceDb = -80.f;
constexpr const char* kSfxVolume = "SFXVolume";
}  // namespace

void GameManager::RestoreTutorials() {
  finishedEatTutorial = PlayerPrefs::GetInt("FinishedEatTutorial", 0) == 1;
  finishedSpeedTutorial = PlayerPrefs::GetInt("FinishedSpeedTutorial", 0) == 1;
  if (finishedEatTutorial && eatTutorial) eatTutorial->SetActive(false);
  if (finishedSpeedTutorial && speedTutorial) speedTutorial->SetActive(false);
  if (PlayerPrefs::GetInt("FinishedSaleTutorial", 0) == 1 && saleTutorial) saleTutorial->SetActive(false);
}

void GameManager::ShowOrHideDragTutorial() {
  if (!PlayerPrefs::HasKey("DragTutorial")) {
    // The first run: shown until the player has done what it says (WatchDragTutorial).
    if (dragTutorial) dragTutorial->SetActive(true);
    PlayerPrefs::SetInt("DragTutorial", 1);
  } else if (PlayerPrefs::GetInt("DragTutorial", 0) == 1) {
    finishedDragTutorial = true;
    if (dragTutorial) dragTutorial->SetActive(false);
  }
}

void GameManager::WatchDragTutorial() {
  if (finishedDragTutorial || !dragTutorial || !dragTutorial->activeSelf()) return;
  for (const Ref<Human>& human : humans)
    if (human && human->isInCombination) {
      HideDragTutorial();
      return;
    }
}

void GameManager::HideDragTutorial() {
  finishedDragTutorial = true;
  if (dragTutorial) dragTutorial->SetActive(false);
}

void GameManager::CheckEatTutorial() {
  if (PlayerPrefs::HasKey("FinishedEatTutorial") && PlayerPrefs::GetInt("FinishedEatTutorial", 0) == 1) return;
  if (!eatTutorial || !eatTutorial->activeSelf() || totalBerryFeedPower <= 0 || finishedEatTutorial) return;
  finishedEatTutorial = true;
  eatTutorial->SetActive(false);
  PlayerPrefs::SetInt("FinishedEatTutorial", 1);
  PlayerPrefs::Save();
}

void GameManager::MuteSFXTemporarily() { StartRoutine(MuteRoutine()); }

// Scene start plays a burst of sounds (villagers, elements) that nobody should hear. The silence
// holds against the settings panels, whose start applies the stored volume in the same frame, and
// ends at the stored volume (the mixer starts at 0 dB when no panel has applied it yet), or at what
// the player set in between. It also ends when the scene goes before the 0.3 s are up.
Routine GameManager::MuteRoutine() {
  std::shared_ptr<AudioMixer> mixer = audioMixer;
  if (!mixer || !mixer->SetFloat(kSfxVolume, LinearToDecibels(PlayerPrefs::GetFloat(kSfxVolume, 1.f)))) co_return;
  mixer->Hold(kSfxVolume, kSilenceDb);
  struct Unmute {
    std::shared_ptr<AudioMixer> mixer;
    ~Unmute() { mixer->Release(kSfxVolume); }
  } unmute{mixer};
  co_await Seconds(kMuteSeconds);
}

}  // namespace cb
