#pragma once
// The shop button ("magic button") of the game scene: each press spends a coin and drops one new
// element, drawn by weight from the current level's candidates, onto the board outside the centre.
// When it lands near the edge of the view the camera glides just far enough to show it and, once
// it has landed, back to where it was. Bought blueprints reveal the next undiscovered recipe.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/board/ground_rect.h"
#include "game/board/landing_spots.h"
#include "game/board/recipe_book.h"
#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cb {

class AudioSource;
class GameManager;
class Text;
struct AudioClip;
struct ShopTables;

class GetNewItem : public Behaviour<GetNewItem> {
 public:
  static constexpr int kPrice = 1;
  static constexpr int kBlueprintIndex = 24;
  static constexpr int kVillagerIndex = 0;
  static constexpr float kSpawnHeight = 2.f;
  static constexpr float kExcludedCentreHalfSide = 10.f;
  static constexpr float kNoticeSeconds = 2.f;
  static constexpr int kSpotTries = 20;
  static constexpr const char* kBlueprintTutorialKey = "FinishedBlueprintTutorial";
  static constexpr const char* kBuyTask = "Buy an item";
  static constexpr const char* kBlueprintTask = "Get a blueprint from the magic button";

  // Shop level: 1 at program start, 2 once every task is complete (the task manager raises it
  // through its shop-level hook).
  static inline ProcessWide<int> buttonLevel{1};

  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> clickSound;
  Ref<Text> buyButtonText;
  Ref<Text> buttonLevelText;
  SharedRecipeBook recipeBook;
  float spawnRange = 10.f;  // must be authored greater than the excluded centre
  // The part of the board purchases may land in, cutting down the square of spawnRange: the scene
  // keeps it where its default view shows a piece and its label clear of the interface.
  GroundRect landingArea;
  float cameraTransitionTime = 1.5f;  // each way
  // The middle share of the view a bought item must show in; the camera moves only when it would not.
  float cameraFramingShare = 0.6f;
  int nextElement = 0;
  int nextPrice = 0;
  Ref<GameManager> gameManager;
  std::vector<int> level1Indexes;
  std::vector<int> level1Weights;
  std::vector<int> level2Indexes;
  std::vector<int> level2Weights;
  Ref<GameObject> blueprintTutorial;
  bool finishedBlueprintTutorial = false;
  Ref<GameObject> notEnoughText;

  // The candidate tables and landing square from the authored shop content.
  void UseTables(const ShopTables& tables);

  void GetItem();
  void ShowButtonLevel();
  void HideButtonLevel();
  void SetNextElement();

  // One of indexes, drawn by weight; weights below 1 or missing count as 1.
  static int GetWeightedRandomIndex(const std::vector<int>& indexes, const std::vector<int>& weights);
  // The same walk for a given draw in 1..total weight.
  static int CandidateForDraw(const std::vector<int>& indexes, const std::vector<int>& weights, int64_t draw);

  // A landing point outside the excluded centre, within spawnRange and the landing area; needs
  // HasRoomToLand(). A fresh draw while the point is on a villager or where the piece's bounce
  // could take it into the volcano (a board too crowded for that takes the last draw).
  glm::vec3 DrawLandingPoint(const LandingNeeds& needs = {}) const;
  // Whether some of the landing area within spawnRange lies outside the excluded centre.
  bool HasRoomToLand() const;

  void OnCreate() override;
  void OnStart() override;

 private:
  void Candidates(std::vector<int>& indexes, std::vector<int>& weights) const;
  bool CanDeliver() const;
  void BindBlueprint(GameObject& bought);
  void ReportPurchase();
  Routine HideNoticeLater(Ref<GameObject> notice);

  // The camera's visit to a bought item (shop_camera_tour.cpp).
  void ShowPurchase(GameObject& bought, glm::vec3 landing);
  Routine CameraTour(Ref<GameObject> item, glm::vec3 landing);
  RoutineHandle cameraTour_;
  bool touring_ = false;
  glm::vec3 tourHome_{0.f};  // where the camera stood before the first of quick purchases
  void ShowTexts();
  LanguageSubscription languageSubscription_;  // rewrites the button's caption and level hint
};

// The shop button's caption and its level hint, in the current language.
std::string BuyButtonCaption(int price);
std::string ButtonLevelText();

// Lets the task manager raise the shop level without knowing the shop.
void InstallShopLevelHook();

}  // namespace cb
