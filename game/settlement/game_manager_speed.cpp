// Game speed (button and keys) and the full-screen tints that mark the stopped and fast states.
#include <cmath>
#include <string>

#include "game/settlement/game_manager.h"
#include "platform/core/float_text.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/localized_text.h"
#include "platform/ui/text.h"

namespace cb {
namespace {
constexpr float kStopped = 0.f;
constexpr float kNormal = 1.f;
constexpr float kFast = 5.f;
}  // namespace

std::string SpeedText(float speed) {
  return ShortestText(speed);
}

int OverlayAlphaByte(float lightIntensity) {
  const float v = lightIntensity < 0.f ? 10.f : std::fmin(lightIntensity, 1.f) * 50.f + 10.f;
  // The default rounding mode sends halves to the even neighbour (22.5 -> 22).
  return static_cast<int>(std::nearbyint(v));
}

void GameManager::ShowSpeedFace(int face) {
  if (!timeButton) return;
  if (auto* image = timeButton->gameObject()->GetComponent<Image>()) image->sprite = timeButtonSpritesArray[face];
  if (Text* caption = timeButtonCaption.Get()) {
    if (auto* shown = caption->gameObject()->GetComponent<LocalizedText>())
      shown->Set(timeButtonCaptions[face]);
    else
      caption->SetText(timeButtonCaptions[face].Current());
  }
}

void GameManager::ChangeOverlays(int i) {
  if (i < 0 || i > 2) return;
  if (freezeOverlay) freezeOverlay->SetActive(i == 0);
  if (speedOverlay) speedOverlay->SetActive(i == 2);
}

void GameManager::UpdateOverlayOpacity(float lightIntensity) {
  const float alpha = static_cast<float>(OverlayAlphaByte(lightIntensity)) / 255.f;
  for (const Ref<GameObject>& overlay : {freezeOverlay, speedOverlay}) {
    GameObject* o = overlay.Get();
    if (!o) continue;
    if (auto* image = o->GetComponent<Image>()) image->color.a = alpha;
    // The tint follows the daylight whether or not the overlay is shown.
    if (auto* label = o->GetComponentInChildren<Text>(true)) label->color.a = alpha;
  }
}

void GameManager::ChangeSpeedButton() {
  PlayOnce(clickSound);
  const float speed = gameSpeed;
  if (speed == kStopped) {
    gameSpeed = kFast;
    ShowSpeedFace(2);
    ChangeOverlays(2);
    // Done whether its panel is on screen or waits its turn behind an earlier tutorial (they show
    // one at a time): the player has just done what it teaches, and a panel set aside with its
    // button would otherwise come back in every later run.
    if (speedTutorial && !finishedSpeedTutorial) {
      finishedSpeedTutorial = true;
      speedTutorial->SetActive(false);
      PlayerPrefs::SetInt("FinishedSpeedTutorial", 1);
      PlayerPrefs::Save();
    }
  } else if (speed == kNormal) {
    gameSpeed = kStopped;
    ShowSpeedFace(0);
    ChangeOverlays(0);
  } else if (speed == kFast) {
    gameSpeed = kNormal;
    ShowSpeedFace(1);
    ChangeOverlays(1);
  }
  // Otherwise the button would stay selected after the press.
  if (EventSystem* events = EventSystem::current()) events->SetSelectedGameObject(nullptr);
}

void GameManager::HandleSpeedKeys() {
  if (Input::GetKeyDown(Key::Space)) {
    if (gameSpeed != kStopped) {
      lastNonZeroSpeed = gameSpeed.Get();
      gameSpeed = kStopped;
      ShowSpeedFace(0);
      ChangeOverlays(0);
      Log::Info("Game paused. Speed is now 0.");
    } else {
      gameSpeed = lastNonZeroSpeed.Get();
      const bool normal = gameSpeed == kNormal;
      ShowSpeedFace(normal ? 1 : 2);
      ChangeOverlays(normal ? 1 : 2);
      Log::Info("Game unpaused. Speed restored to " + SpeedText(gameSpeed));
    }
  }
  if (Input::GetKeyDown(Key::Tab)) {
    if (gameSpeed != kStopped) {
      gameSpeed = gameSpeed == kNormal ? kFast : kNormal;
      const bool fast = gameSpeed == kFast;
      ShowSpeedFace(fast ? 2 : 1);
      ChangeOverlays(fast ? 2 : 1);
      lastNonZeroSpeed = gameSpeed.Get();
      Log::Info("Game speed toggled to " + SpeedText(gameSpeed));
    } else {
      lastNonZeroSpeed = lastNonZeroSpeed == kNormal ? kFast : kNormal;
      Log::Info("Game paused. Last non-zero speed set to " + SpeedText(lastNonZeroSpeed));
    }
  }
}

void GameManager::OnHover() {
  if (audioSource && hoverSound) audioSource->PlayOneShot(hoverSound);
}

}  // namespace cb
