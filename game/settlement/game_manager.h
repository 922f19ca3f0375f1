#pragma once
// The settlement while the game scene runs: day, coins, the food ledger, the villagers to feed,
// their labels, the speed control, the tutorials and the rewarded-video buttons. Lives on the scene
// object named "Manager".
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/board/ground_rect.h"
#include "game/board/recipe_book.h"
#include "game/settlement/food_list.h"
#include "game/settlement/settlement_events.h"
#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cb {

class GameObject;
class Text;
class Button;
class AudioSource;
class AudioMixer;
struct AudioClip;
class Human;

class GameManager : public Behaviour<GameManager> {
 public:
  // The most a stored day or coin count can start a scene with: far beyond any real game, and far
  // enough below the integer limit that days and sales cannot overflow it.
  static constexpr int kMostDays = 1000000;
  static constexpr int kMostCoins = 1000000000;

  static inline ProcessWide<int> day{1};
  static inline ProcessWide<float> gameSpeed{1.f};
  static inline ProcessWide<float> lastNonZeroSpeed{1.f};

  static constexpr const char* key_G_RewardAddBerries = "key_G_RewardAddBerries";
  static constexpr const char* key_G_RewardAddPeople = "key_G_RewardAddPeople";
  static constexpr const char* key_Reward_AddCoins = "key_Reward_AddCoins";
  // Rewarded elements land within this distance of the board centre on both ground axes.
  static constexpr float kRewardSpawnHalfWidth = 10.f;
  static constexpr int kRewardBerryIndex = 6;
  static constexpr int kRewardVillagerIndex = 0;

  // Food units of one element on the board; at least 1 while listed.
  using BerryItem = FoodList::Item;

  Ref<Text> dayText;
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> hoverSound;
  std::shared_ptr<AudioClip> clickSound;
  std::shared_ptr<AudioMixer> audioMixer;
  std::vector<Ref<Human>> humans;
  FoodList berryList;  // oldest first
  int totalBerryFeedPower = 0;
  int coins = 0;
  Ref<GameObject> eatTutorial, speedTutorial, saleTutorial, dragTutorial;
  bool finishedEatTutorial = false;
  bool finishedSpeedTutorial = false;
  // The drag tutorial stays until the player has put a villager to work (or it was shown in an
  // earlier run).
  bool finishedDragTutorial = false;
  Ref<Text> berryText;
  Ref<Text> mealForecastText;  // beside the food counter: the coming meal; may be absent
  Ref<Text> coinsText;
  std::array<std::string, 3> timeButtonSpritesArray;  // faces: stopped, normal, fast
  Ref<Button> timeButton;
  // What each face means, under it on the button; may be absent.
  Ref<Text> timeButtonCaption;
  std::array<ShownText, 3> timeButtonCaptions{
      ShownText{"已停止", "Stopped"}, ShownText{"正常速度", "Normal"}, ShownText{"五倍速", "Fast ×5"}};
  Ref<Button> addCoinsButton;
  Ref<GameObject> freezeOverlay, speedOverlay;
  Ref<Button> addBerriesButton, addPeopleButton;
  SharedRecipeBook recipeBook;  // templates of the rewarded elements
  // Cuts down the square rewards land in: the scene keeps it where its default view shows a piece
  // and its label clear of the interface.
  GroundRect rewardArea;
  Ref<Text> peopleText;
  SettlementEvents events;

  // Coins: every change is stored and flushed at once, so a crash loses none.
  void AddCoins(int amount);
  int GetCoins() const { return coins; }

  // Food: registration by a food element, withdrawal when it leaves, and a bare adjustment.
  void AddBerries(int amount, GameObject* berryGO);
  void AddBerries(int amount, GameObject* berryGO, bool isRemoval);
  void AddBerries(int amount);
  void AddPeople(Human* human);

  void UpdateFoodText();
  void SetDayText(int d);

  // The end-of-day meal: (hungryCount, deadCount).
  std::pair<int, int> FeedPeople();

  // Speed, overlays, tutorials.
  void ChangeSpeedButton();
  void ChangeOverlays(int i);
  void UpdateOverlayOpacity(float lightIntensity);
  void OnHover();
  // The player has done what the drag tutorial asks: hides it for the rest of the run.
  void HideDragTutorial();
  void MuteSFXTemporarily();

  // Back to the menu, keeping the stored run.
  void GameOverMM();

  // Rewarded videos: a press asks for a video under the reward's key; the ad service calls the
  // grant when the reward for that key has been earned.
  void G_RewardAddBerries();
  void G_RewardAddPeople();
  void Reward_AddCoins();
  // Berries for one day's meal of the villagers the people label shows.
  void RewardAddBerries();
  void RewardAddPeople();
  // +5 coins on top of the stored count, flushed at once like every other coin change.
  void RewardAddCoins();

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  void WireRewards();
  void SpawnReward(int elementIndex);
  void ShowSpeedFace(int face);
  void RestoreTutorials();
  void ShowOrHideDragTutorial();
  void CheckEatTutorial();
  void WatchDragTutorial();
  void ShowMealForecast();
  void HandleSpeedKeys();
  void PlayOnce(const std::shared_ptr<AudioClip>& clip);
  Routine MuteRoutine();
  LanguageSubscription languageSubscription_;  // rewrites the day label
};

// Overlay tint strength for a daylight intensity, as an 8-bit alpha (10 at night, 60 at noon).
int OverlayAlphaByte(float lightIntensity);
// The shortest decimal text of a speed ("1", "5", "0.5").
std::string SpeedText(float speed);

}  // namespace cb
