/*
 * Turns a press of the shop button into one new element on the board. GetItem draws the element
 * through SetNextElement, checks the coins, then CanDeliver, and only after both takes the price,
 * clones the template, reports the tasks and hands the clone to the camera tour. nextElement and
 * nextPrice carry the draw through these steps, so nothing may redraw between the check and the
 * report. The shop level and the next blueprint recipe are process-wide, while the tutorial's done
 * flag is kept in PlayerPrefs.
 */
#include "game/shop/get_new_item.h"

#include <cmath>

#include "game/board/element.h"
#include "game/board/landing_spots.h"
#include "game/board/shop_tables.h"
#include "game/crafting/crafting_hooks.h"
#include "game/goals/blueprint.h"
#include "game/goals/shop_level_hook.h"
#include "game/settlement/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/store/player_prefs.h"
#include "platform/ui/text.h"

namespace cb {

void GetNewItem::UseTables(const ShopTables& tables) {
  level1Indexes = tables.level1Indexes;
  level1Weights = tables.level1Weights;
  level2Indexes = tables.level2Indexes;
  level2Weights = tables.level2Weights;
  spawnRange = tables.spawnRange;
}

// The lambda captures no shop and writes only the process-wide level, so it stays valid after the
// shop that installed it is gone, and installing it again changes nothing.
void InstallShopLevelHook() {
  ShopLevelHook::setButtonLevel = [](int level) { GetNewItem::buttonLevel = level; };
}

std::string BuyButtonCaption(int price) {
  return Shown("使用 " + std::to_string(price) + " 枚硬币购买新物品",
               "Buy a new item for " + std::to_string(price) + (price == 1 ? " coin" : " coins"));
}

std::string ButtonLevelText() {
  return Shown("等级 1\r\n（完成所有任务以升级按钮）", "Level 1\r\n(complete all tasks to upgrade the button)");
}

void GetNewItem::OnCreate() { InstallShopLevelHook(); }

// Rewrites only labels that already hold text, so a language change does not fill one that has
// been left empty.
void GetNewItem::ShowTexts() {
  Text* caption = buyButtonText.Get();
  if (caption && !caption->text().empty()) caption->SetText(BuyButtonCaption(kPrice));
  Text* level = buttonLevelText.Get();
  if (level && !level->text().empty()) level->SetText(ButtonLevelText());
}

void GetNewItem::OnStart() {
  HideButtonLevel();
  if (GameObject* manager = FindObject("Manager")) gameManager = manager->GetComponent<GameManager>();
  finishedBlueprintTutorial = PlayerPrefs::GetInt(kBlueprintTutorialKey, 0) == 1;
  if (GameObject* tutorial = blueprintTutorial.Get()) tutorial->SetActive(!finishedBlueprintTutorial);
  // A first draw, so that the caption and the price are set before any press.
  SetNextElement();
  // The callback holds the shop by handle and does nothing once it is gone.
  languageSubscription_.Follow([self = Ref<GetNewItem>(this)] {
    if (self) self->ShowTexts();
  });
}

void GetNewItem::ShowButtonLevel() {
  Text* label = buttonLevelText.Get();
  if (!label) return;
  label->SetText(ButtonLevelText());
  label->gameObject()->SetActive(true);
}

void GetNewItem::HideButtonLevel() {
  if (Text* label = buttonLevelText.Get()) label->gameObject()->SetActive(false);
}

// True when the rectangle reaches past the excluded centre on at least one side. With x from -8 to
// 8 and z from -8 to 12 there is room, because 12 > 10; with z ending at 10 there is none.
bool GetNewItem::HasRoomToLand() const {
  const GroundRect square = landingArea.WithinSquare(spawnRange);
  const float c = kExcludedCentreHalfSide;
  return !square.Empty() && (square.minX < -c || square.maxX > c || square.minZ < -c || square.maxZ > c);
}

// The inner loop redraws until the point is outside the centre, which takes only one coordinate at
// 10 or more: (3, 14) passes, (3, -7) is drawn again. It has no limit of its own, so a rectangle
// wholly inside the centre would keep it running for ever; CanDeliver rules that out through
// HasRoomToLand. Only the clear-spot test counts towards kSpotTries.
glm::vec3 GetNewItem::DrawLandingPoint(const LandingNeeds& needs) const {
  const GroundRect square = landingArea.WithinSquare(spawnRange);
  float x = 0.f, z = 0.f;
  for (int attempt = 0; attempt < kSpotTries; ++attempt) {
    do {
      x = Random::Range(square.minX, square.maxX);
      z = Random::Range(square.minZ, square.maxZ);
    } while (std::abs(x) < kExcludedCentreHalfSide && std::abs(z) < kExcludedCentreHalfSide);
    if (IsClearLandingSpot({x, 0.f, z}, needs)) break;
  }
  return {x, kSpawnHeight, z};
}

// Everything a purchase needs besides the coin, checked before the coin is taken: a purchase that
// cannot deliver keeps the player's coin.
bool GetNewItem::CanDeliver() const {
  // Written as a negated comparison so that NaN is refused too; a range of exactly 10 also fails.
  if (!(spawnRange > kExcludedCentreHalfSide)) {
    Log::Warning("spawnRange is too small to exclude the center. No valid spawn positions!");
    return false;
  }
  if (!HasRoomToLand()) {
    Log::Warning("The shop's landing area lies within the excluded centre. No valid spawn positions!");
    return false;
  }
  if (!recipeBook || recipeBook->possibleElements.empty()) {
    Log::Warning("No recipeBook or no possibleElements found!");
    return false;
  }
  // SetNextElement keeps its draw within the book, but nextElement is a public field and the book
  // can be replaced, so the index is checked again before it is used.
  if (nextElement < 0 || nextElement >= static_cast<int>(recipeBook->possibleElements.size())) {
    Log::Warning("Invalid nextElement index: " + std::to_string(nextElement));
    return false;
  }
  if (!recipeBook->Template(nextElement)) {
    Log::Warning("The template of element " + std::to_string(nextElement) + " is missing; nothing was bought.");
    return false;
  }
  return true;
}

void GetNewItem::GetItem() {
  // Done by the first press whether the panel is on screen or waits its turn behind an earlier
  // tutorial (they show one at a time): the player has found the button.
  if (GameObject* tutorial = blueprintTutorial.Get(); !finishedBlueprintTutorial && tutorial) {
    tutorial->SetActive(false);
    finishedBlueprintTutorial = true;
    PlayerPrefs::SetInt(kBlueprintTutorialKey, 1);
    PlayerPrefs::Save();
  }

  // The element is drawn afresh at each press, so the one from OnStart or an earlier press is not
  // what gets sold. This must come before the coin check, which reads the nextPrice it sets.
  SetNextElement();
  if (AudioSource* source = audioSource.Get(); source && clickSound) source->PlayOneShot(clickSound);

  GameManager* manager = gameManager.Get();
  if (!manager) {
    Log::Warning("The shop has no GameManager on \"Manager\": nothing can be bought.");
    return;
  }
  if (manager->coins < nextPrice) {
    Log::Info("Not enough coins to purchase this item!");
    if (GameObject* notice = notEnoughText.Get()) {
      notice->SetActive(true);
      StartRoutine(HideNoticeLater(notice));
    }
    return;
  }
  // Past this point the purchase goes through: the template dereferenced below has just been
  // checked here.
  if (!CanDeliver()) return;

  manager->AddCoins(-nextPrice);
  const GameObject& item = *recipeBook->Template(nextElement);
  const glm::vec3 landing = DrawLandingPoint(LandingNeedsOf(item, kSpawnHeight));
  GameObject* bought = App::Current().Clone(item, landing, glm::quat(1, 0, 0, 0));
  if (Element* element = bought->GetComponent<Element>()) element->Bounce();
  if (nextElement == kBlueprintIndex) BindBlueprint(*bought);
  ReportPurchase();

  ShowPurchase(*bought, landing);
}

void GetNewItem::BindBlueprint(GameObject& bought) {
  // A reference into the process-wide value, so both increments last beyond this purchase. With
  // next at 4 and recipes 4 and 5 discovered, the blueprint gets 6 and the next search starts at
  // 7.
  int& next = Blueprint::nextRecipeIndex.Get();
  while (Blueprint::IsDiscovered(next)) ++next;
  if (auto* blueprint = bought.GetComponent<Blueprint>()) {
    blueprint->isAccidental = false;
    blueprint->recipeIndex = next;
  }
  ++next;
}

void GetNewItem::ReportPurchase() {
  if (!HasTaskManager()) {
    Log::Warning("TaskManager instance not found!");
    return;
  }
  // A blueprint counts towards both tasks, any other element only towards the first.
  UpdateTaskProgress(kBuyTask, 1);
  if (nextElement == kBlueprintIndex) {
    UpdateTaskProgress(kBlueprintTask, 1);
    Log::Info("Gaga Baga");
  }
}

// Takes a handle because the notice may be destroyed during the wait; it is looked up again
// afterwards.
Routine GetNewItem::HideNoticeLater(Ref<GameObject> notice) {
  co_await Seconds(kNoticeSeconds);
  if (GameObject* n = notice.Get()) n->SetActive(false);
}

}  // namespace cb
