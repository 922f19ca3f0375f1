// The three rewarded-video buttons (berries, a villager, coins) and their grants.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "game/board/element.h"
#include "game/board/landing_spots.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/publisher/publisher_service.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

constexpr int kBerryIndex = GameManager::kRewardBerryIndex;
constexpr int kVillagerIndex = GameManager::kRewardVillagerIndex;
constexpr int kRewardCoins = 5;
constexpr int kBerriesPerVillager = 2;
constexpr float kSpawnHalfWidth = GameManager::kRewardSpawnHalfWidth;
constexpr float kSpawnHeight = 2.f;
constexpr int kSpotTries = 20;

std::string Trimmed(const std::string& s) {
  const char* space = " \t\n\r\f\v";
  const size_t first = s.find_first_not_of(space);
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(space) - first + 1);
}

// A whole decimal 32-bit integer with an optional sign, nothing else.
std::optional<int> ParseDecimal(const std::string& s) {
  const bool plus = !s.empty() && s[0] == '+';  // from_chars takes '-' but not '+'
  const char* begin = s.data() + (plus ? 1 : 0);
  const char* end = s.data() + s.size();
  if (begin == end || (plus && *begin == '-')) return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace

void GameManager::WireRewards() {
  // Handlers hold a handle, not the manager: the ad service outlives the scene, and a button may
  // outlive its manager.
  Ref<GameManager> self(this);
  auto call = [self](void (GameManager::*method)()) {
    return [self, method] {
      if (GameManager* gm = self.Get()) (gm->*method)();
    };
  };
  if (addCoinsButton) addCoinsButton->onClick.Add(call(&GameManager::Reward_AddCoins));
  if (GameObject* o = FindObject("AddBerriesBtn")) addBerriesButton = o->GetComponent<Button>();
  if (GameObject* o = FindObject("AddPeopleBtn")) addPeopleButton = o->GetComponent<Button>();
  if (addBerriesButton) addBerriesButton->onClick.Add(call(&GameManager::G_RewardAddBerries));
  if (addPeopleButton) addPeopleButton->onClick.Add(call(&GameManager::G_RewardAddPeople));
  if (GameObject* o = FindObject("People Text")) peopleText = o->GetComponent<Text>();

  Publisher& ads = PublisherService::Layer();
  ads.RegisterRewardHandler(key_G_RewardAddBerries, call(&GameManager::RewardAddBerries));
  ads.RegisterRewardHandler(key_G_RewardAddPeople, call(&GameManager::RewardAddPeople));
  ads.RegisterRewardHandler(key_Reward_AddCoins, call(&GameManager::RewardAddCoins));
}

void GameManager::G_RewardAddBerries() { PublisherService::Layer().ShowRewardedVideo(key_G_RewardAddBerries); }
void GameManager::G_RewardAddPeople() { PublisherService::Layer().ShowRewardedVideo(key_G_RewardAddPeople); }
void GameManager::Reward_AddCoins() { PublisherService::Layer().ShowRewardedVideo(key_Reward_AddCoins); }

void GameManager::RewardAddBerries() {
  const std::string text = Trimmed(peopleText ? peopleText->text() : std::string());
  const std::optional<int> people = ParseDecimal(text);
  if (!people) {
    Log::Warning("peopleText.text 不是纯数字: " + text);
    return;
  }
  Log::Info("当前人数: " + std::to_string(*people));
  // 64 bits: twice a label near the 32-bit limit must not wrap into a small count.
  const std::int64_t berries = std::int64_t{kBerriesPerVillager} * *people;
  for (std::int64_t i = 0; i < berries; ++i) SpawnReward(kBerryIndex);
}

void GameManager::RewardAddPeople() { SpawnReward(kVillagerIndex); }

void GameManager::RewardAddCoins() {
  // From the stored count, which every coin change keeps equal to coins.
  const int stored = PlayerPrefs::GetInt("Coins", 0) + kRewardCoins;
  PlayerPrefs::SetInt("Coins", stored);
  // A watched video must not be lost to a crash right after it.
  PlayerPrefs::Save();
  events.coinsChanged.Raise(stored - coins);
  coins = stored;
  if (coinsText) coinsText->SetText(std::to_string(coins));
}

void GameManager::SpawnReward(int elementIndex) {
  const GameObject* tmpl = recipeBook ? recipeBook->Template(elementIndex) : nullptr;
  if (!tmpl) {
    Log::Error("GameManager: no element template " + std::to_string(elementIndex) + " to grant as a reward");
    return;
  }
  // A fresh draw while the spot is on a villager or too near the volcano for the bounce; a board
  // too crowded for that takes the last draw.
  const LandingNeeds needs = LandingNeedsOf(*tmpl, kSpawnHeight);
  GroundRect area = rewardArea.WithinSquare(kSpawnHalfWidth);
  if (area.Empty()) area = GroundRect{}.WithinSquare(kSpawnHalfWidth);
  float x = 0.f, z = 0.f;
  for (int attempt = 0; attempt < kSpotTries; ++attempt) {
    x = Random::Range(area.minX, area.maxX);
    z = Random::Range(area.minZ, area.maxZ);
    if (IsClearLandingSpot({x, 0.f, z}, needs)) break;
  }
  GameObject* spawned = Clone(*tmpl, {x, kSpawnHeight, z}, glm::quat(1.f, 0.f, 0.f, 0.f));
  if (Element* element = spawned->GetComponent<Element>()) element->Bounce();
}

}  // namespace cb
