/*
 * Reads the running game into one JSON object and the loaded content into another, without running
 * a frame. DumpState calls one builder per section, and these look their objects up afresh through
 * the App, a service or a manager's Instance. What is absent from the scene shows as an empty
 * list, a null or a missing key, not as an error. Sections refer to board objects by numbers from
 * the shared ElementIds, so an ingredient, a fighter or a preview target can be matched to its
 * entry in the elements list.
 */
#include "app/automation_state.h"

#include <cmath>

#include "app/element_ids.h"
#include "content/content_service.h"
#include "game/chronicle/chronicle_json.h"
#include "game/chronicle/chronicle_keeper.h"
#include "game/chronicle/chronicle_store.h"
#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/creatures/animal.h"
#include "game/creatures/battle_manager.h"
#include "game/creatures/health_bar_reveal.h"
#include "game/creatures/human.h"
#include "game/goals/blueprint.h"
#include "game/goals/task_list_ui.h"
#include "game/goals/task_manager.h"
#include "game/crafting/element_combiner.h"
#include "game/crafting/recipe_preview_panel.h"
#include "game/settlement/game_manager.h"
#include "game/settlement/light_manager.h"
#include "game/settlement/meal_forecast.h"
#include "game/presentation/idle_villagers.h"
#include "game/shop/get_new_item.h"
#include "platform/core/app.h"
#include "platform/core/screen.h"
#include "platform/core/language.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/publisher/local_publisher.h"
#include "platform/publisher/publisher_service.h"
#include "platform/publisher/publisher_texts.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_queries.h"

namespace cb {

using nlohmann::json;

namespace {

// A plain array in the order x, y, z.
json Vec(glm::vec3 v) { return json::array({v.x, v.y, v.z}); }

// What the player reads for a kind now; its key where the content has no shown name.
std::string ShownElementName(int index, const std::string& key) {
  ContentService* content = ContentService::Current();
  // No content service, no recipe book and an empty shown name all end as an empty string here,
  // and so as the key below.
  const std::string shown = content && content->recipeBook() ? content->recipeBook()->ShownName(index) : "";
  return shown.empty() ? key : shown;
}

json Elements(App& app, ElementIds& ids) {
  json list = json::array();
  PhysicsWorld* physics = app.Service<PhysicsWorld>();
  for (Element* e : app.FindObjectsOfType<Element>()) {
    GameObject* o = e->gameObject();
    // These keys are in each entry; the ones added further down appear only if the object has the
    // matching component, so a reader can tell kinds apart by their presence.
    json entry{{"id", ids.IdOf(o)},
               {"index", e->elementIndex},
               {"name", o->name},
               {"shownName", ShownElementName(e->elementIndex, o->name)},
               {"position", Vec(o->transform().Position())},
               {"combining", e->isBeingCombined},
               {"usesLeft", e->usesLeft}};
    auto* drag = o->GetComponent<DraggableObject>();
    // Also false for an element that cannot be dragged at all.
    entry["dragging"] = drag && drag->isDragging;
    auto* body = o->GetComponent<Rigidbody>();
    // False as well when the element has no body or no physics service is running, so false alone
    // does not prove that it is moving.
    entry["settled"] = body && physics && physics->IsSettled(*body);
    // A human reports health but no maxHealth; the animal entry below has both.
    if (auto* human = o->GetComponent<Human>()) {
      entry["health"] = human->health;
      entry["isInBattle"] = human->isInBattle;
      entry["idle"] = IsIdleVillager(*human);
    }
    if (auto* animal = o->GetComponent<Animal>()) {
      entry["health"] = animal->health;
      entry["maxHealth"] = animal->maxHealth;
      entry["isFighting"] = animal->isFighting;
      entry["isInFarm"] = animal->isInFarm;
    }
    // Missing without the component, and false when the component has no bar.
    if (auto* reveal = o->GetComponent<HealthBarReveal>())
      entry["healthBarShown"] = reveal->bar && reveal->bar->activeSelf();
    list.push_back(std::move(entry));
  }
  return list;
}

json Combinations(ElementIds& ids) {
  json list = json::array();
  ElementCombiner* combiner = ElementCombiner::Instance.Get();
  // Without a combiner the section is an empty list, the same as when nothing is being combined.
  if (!combiner) return list;
  for (const auto& process : combiner->activeCombinations) {
    // A Ref that no longer holds an element is skipped, so this list can be shorter than the
    // process's own.
    json ingredients = json::array();
    for (const Ref<Element>& e : process->ingredients)
      if (e) ingredients.push_back(ids.IdOf(e->gameObject()));
    // Progress is 0 both at the very start and when the process has no slider.
    list.push_back({{"recipe", process->recipeIndex},
                    {"ingredients", ingredients},
                    {"timeToMake", process->timeToMake},
                    {"progress", process->slider ? process->slider->normalizedValue() : 0.f}});
  }
  return list;
}

json Settlement(App& app) {
  json s;
  s["gameSpeed"] = GameManager::gameSpeed.Get();
  s["day"] = GameManager::day.Get();
  s["villagers"] = Human::count.Get();
  // Coins and food need an object named exactly "Manager" that carries a GameManager. Speed, day
  // and villager count above are static values and are reported without one.
  if (GameObject* managerObject = app.Find("Manager"))
    if (auto* manager = managerObject->GetComponent<GameManager>()) {
      s["coins"] = manager->coins;
      s["food"] = manager->totalBerryFeedPower;
      // Two units of food per villager: three villagers give 6. The forecast below is worked out
      // separately by ForecastMeal.
      s["foodNeed"] = 2 * Human::count.Get();
      const MealForecast meal = ForecastMeal(*manager);
      s["nextMeal"] = {{"villagers", meal.villagers}, {"foodNeeded", meal.foodNeeded}, {"hungry", meal.hungry}};
    }
  // The key is left out when the scene has no IdleVillagers object, which differs from a count of
  // 0.
  if (auto* idle = app.FindObjectOfType<IdleVillagers>()) s["idleVillagers"] = idle->Idle().size();
  if (auto* light = app.FindObjectOfType<LightManager>()) {
    s["timeOfDay"] = light->timeOfDay;
    s["timeToEat"] = light->timeToEat;
  }
  return s;
}

json Battles(ElementIds& ids) {
  json list = json::array();
  BattleManager* manager = BattleManager::Instance.Get();
  if (!manager) return list;
  for (const auto& battle : manager->activeBattles) {
    // As with ingredients, fighters whose Ref is empty are skipped.
    json animals = json::array(), humans = json::array();
    for (const Ref<Animal>& a : battle->animals)
      if (a) animals.push_back(ids.IdOf(a->gameObject()));
    for (const Ref<Human>& h : battle->humans)
      if (h) humans.push_back(ids.IdOf(h->gameObject()));
    // A battle without a slider gives null progress, where a combination gives 0, so here the two
    // cases can be told apart. Both arms are wrapped in json because a conditional needs one
    // common type.
    list.push_back({{"center", Vec(battle->centerPosition)},
                    {"animals", animals},
                    {"humans", humans},
                    {"attackInterval", battle->attackInterval},
                    {"progress", battle->slider ? json(battle->slider->normalizedValue()) : json(nullptr)}});
  }
  return list;
}

json Shop(App& app) {
  // Static, so it is there in scenes without a shop; the next element and its price need a
  // GetNewItem object.
  json shop{{"buttonLevel", GetNewItem::buttonLevel.Get()}};
  if (auto* item = app.FindObjectOfType<GetNewItem>()) {
    shop["nextElement"] = item->nextElement;
    shop["nextPrice"] = item->nextPrice;
  }
  return shop;
}

json Tasks() {
  json list = json::array();
  TaskManager* manager = TaskManager::Instance.Get();
  // A manager may exist without a task list; both cases give an empty list.
  if (!manager || !manager->taskList) return list;
  // "name" is the task's stored name, while the shown texts follow the current language, so match
  // on "name".
  for (const Task_& t : manager->taskList->tasks)
    list.push_back({{"name", t.taskName},
                    {"shownName", ShownTaskName(t)},
                    {"shownDescription", t.shownDescription.Current()},
                    {"current", t.currentAmount},
                    {"required", t.requiredAmount},
                    {"completed", t.IsCompleted()}});
  return list;
}

json Blueprints(App& app, ElementIds& ids) {
  json onBoard = json::array();
  for (Blueprint* b : app.FindObjectsOfType<Blueprint>())
    onBoard.push_back({{"id", ids.IdOf(b->gameObject())},
                       {"recipeIndex", b->recipeIndex},
                       {"label", b->blueprintText ? b->blueprintText->text() : ""},
                       {"isAccidental", b->isAccidental},
                       {"isLoaded", b->isLoaded}});
  // The discovered blueprints and the next recipe index are static and reported even with none on
  // the board.
  return {{"discovered", Blueprint::discoveredBlueprints.Get()},
          {"nextRecipeIndex", Blueprint::nextRecipeIndex.Get()},
          {"onBoard", onBoard}};
}

json Interface() {
  json ui = json::array();
  for (const UiObjectInfo& o : UiQueries::ListObjects()) {
    json entry{{"name", o.name}, {"path", o.path}, {"kind", o.kind}, {"visible", o.visible}};
    // Left out where the object has no text, so a missing key differs from a text that is empty.
    if (o.hasText) entry["text"] = o.text;
    if (o.hasValue) entry["value"] = o.value;
    // Given for the three kinds a player can operate; for other kinds the key is absent.
    if (o.kind == "Button" || o.kind == "Toggle" || o.kind == "Slider") entry["interactable"] = o.interactable;
    ui.push_back(std::move(entry));
  }
  return ui;
}

// The explicit json on both arms gives the conditional a single type, since a number and nullptr
// have none in common.
json IdOrNull(ElementIds& ids, const Ref<GameObject>& object) {
  return object ? json(ids.IdOf(object.Get())) : json(nullptr);
}

// Keeps the order of the given objects but skips empty Refs, so positions need not line up with
// the source list.
json Ids(ElementIds& ids, const std::vector<Ref<GameObject>>& objects) {
  json list = json::array();
  for (const Ref<GameObject>& o : objects)
    if (o) list.push_back(ids.IdOf(o.Get()));
  return list;
}

json Preview(ElementIds& ids) {
  // Starts with empty defaults for the full set of keys, so a reader finds the same shape whether
  // or not the panel exists.
  json preview{{"mode", ""}, {"target", nullptr}, {"starts", json::array()}, {"missing", json::array()},
               {"recipes", json::array()}, {"text", ""}};
  const RecipePreviewPanel* panel = RecipePreviewPanel::Instance.Get();
  if (!panel) return preview;
  const RecipePreviewReport& r = panel->report();
  const ElementCombiner* combiner = ElementCombiner::Instance.Get();
  // Null if there is no combiner or it has no book; starts are then listed without results and
  // time.
  const RecipeBook* book = combiner && combiner->recipeBook ? combiner->recipeBook.get() : nullptr;
  preview["mode"] = r.mode;
  preview["target"] = IdOrNull(ids, r.target);
  for (const RecipePreviewReport::Start& start : r.starts) {
    json entry{{"recipe", start.recipeIndex}, {"ingredients", Ids(ids, start.ingredients)}, {"usedUp", Ids(ids, start.usedUp)}};
    // The index comes from the report, so it is checked before it is used on the book: with 10
    // recipes, 0 to 9 get results, while -1 or 10 leaves the two keys out. The sign test must come
    // first, as the cast below would turn -1 into a huge index.
    if (book && start.recipeIndex >= 0 && start.recipeIndex < static_cast<int>(book->recipes.size())) {
      const Recipe& recipe = book->recipes[static_cast<size_t>(start.recipeIndex)];
      entry["results"] = recipe.resultIndexes;
      entry["timeToMake"] = recipe.timeToMake;
    }
    preview["starts"].push_back(std::move(entry));
  }
  // Two levels: a recipe, then the kinds it lacks with their counts. Recipe 4 lacking two of kind
  // 7 becomes an entry with recipe 4 and one need, index 7 and count 2.
  for (const auto& [recipe, needs] : r.missing) {
    json list = json::array();
    for (const auto& [kind, count] : needs) list.push_back({{"index", kind}, {"count", count}});
    preview["missing"].push_back({{"recipe", recipe}, {"needs", list}});
  }
  preview["recipes"] = r.recipes;
  preview["text"] = r.text;
  return preview;
}

// The local publisher's own screens, drawn over the game by the desktop: which one is up and what it
// says.
json PublisherScreen() {
  json screen{{"screen", ""}, {"texts", json::array()}};
  // Any other publisher layer makes this null, and the section stays empty.
  auto* local = dynamic_cast<LocalPublisher*>(&PublisherService::Layer());
  if (!local) return screen;
  // The video is tested first, so it is the one reported if an info panel is active as well.
  if (local->IsShowingRewardedVideo()) {
    screen["screen"] = "rewardedVideo";
    // The countdown is rounded up: 4.2 seconds left reads as 5, and 0 appears only when no time is
    // left.
    screen["texts"] = {RewardedVideoTitle().Current(),
                       RewardCountdownText(static_cast<int>(std::ceil(local->RewardSecondsLeft()))),
                       CloseButtonText().Current()};
  } else if (const InfoPanelText* panel = FindInfoPanelText(local->ActiveInfoPanel())) {
    screen["screen"] = panel->id;
    screen["texts"] = {panel->title.Current(), panel->body.Current(), CloseButtonText().Current()};
  }
  // Appended after whatever is listed above, so texts can hold an entry while "screen" is still
  // empty.
  if (local->IsLoadingPanelVisible()) screen["texts"].push_back(LoadingText().Current());
  return screen;
}

json Landmarks(App& app) {
  // Volcano and Floor get a key only if an object of that name is found; animalFarms is there in
  // any case, possibly empty.
  json marks = json::object();
  for (const char* name : {"Volcano", "Floor"})
    if (GameObject* o = app.Find(name)) marks[name] = Vec(o->transform().Position());
  json farms = json::array();
  for (GameObject* farm : app.FindAllWithTag("Animal Farm")) farms.push_back(Vec(farm->transform().Position()));
  marks["animalFarms"] = farms;
  return marks;
}

// The live record in the game scene (the day in progress up to date), the stored one elsewhere.
json ChronicleState() {
  ChronicleKeeper* keeper = ChronicleKeeper::Instance.Get();
  const Chronicle record = keeper ? keeper->Snapshot() : ReadStoredChronicle();
  // Goes through the record's own JSON text, so a state carries the fields ChronicleToJson writes
  // without listing them here. The totals are worked out from the record and added on top.
  json c = json::parse(ChronicleToJson(record));
  const RunTotals t = record.Totals();
  c["totals"] = {{"daysSurvived", t.daysSurvived},       {"mostVillagers", t.mostVillagers},
                 {"foodMade", t.foodMade},               {"recipesDiscovered", t.recipesDiscovered},
                 {"diedOfHunger", t.diedOfHunger},       {"diedInBattle", t.diedInBattle}};
  // False when the scene has no keeper.
  c["counting"] = keeper && keeper->IsCounting();
  return c;
}

}  // namespace

json DumpState(App& app, ElementIds& ids) {
  json s;
  s["scene"] = app.ActiveScene().name();
  s["frame"] = Time::frameCount;
  s["timeScale"] = Time::timeScale;
  s["loading"] = app.Loading();
  s["language"] = LanguageCode(CurrentLanguage());
  s["settlement"] = Settlement(app);
  // Comes before the other sections that ask for numbers, so in a first dump the elements are
  // numbered in the order of this list.
  s["elements"] = Elements(app, ids);
  s["combinations"] = Combinations(ids);
  s["battles"] = Battles(ids);
  s["shop"] = Shop(app);
  s["tasks"] = Tasks();
  s["blueprints"] = Blueprints(app, ids);
  s["interface"] = Interface();
  s["publisher"] = PublisherScreen();
  s["landmarks"] = Landmarks(app);
  s["preview"] = Preview(ids);
  s["chronicle"] = ChronicleState();
  // Copied from the chronicle, so it has to follow that section.
  s["seed"] = s["chronicle"]["seed"];
  // Without a main camera the key is missing.
  if (Camera* camera = Camera::main())
    s["camera"] = {{"position", Vec(camera->transform().Position())}, {"size", camera->orthographicSize}};
  // Two plain numbers in braces make a JSON array, width first.
  s["screen"] = {Screen::width, Screen::height};
  return s;
}

json DumpCatalogue() {
  json c{{"elements", json::array()}, {"recipes", json::array()}};
  ContentService* content = ContentService::Current();
  // With no content loaded the reply still has both keys, each with an empty list.
  if (!content) return c;
  for (const ElementDefinition& e : content->content().elements)
    c["elements"].push_back({{"index", e.elementIndex},
                             {"name", e.name},
                             {"shownName", ShownElementName(e.elementIndex, e.name)},
                             {"price", e.price},
                             {"unsellable", e.unsellable},
                             {"isDestructable", e.isDestructable},
                             {"maxUses", e.maxUses},
                             {"draggable", e.draggable},
                             {"behaviours", e.behaviours}});
  // Recipes are numbered by their place in the content's list, from 0, whereas elements report the
  // index in their own definition.
  int index = 0;
  for (const Recipe& r : content->content().recipes)
    c["recipes"].push_back({{"index", index++},
                            {"ingredientIndexes", r.ingredientIndexes},
                            {"resultIndexes", r.resultIndexes},
                            {"resultWeights", r.resultWeights},
                            {"timeToMake", r.timeToMake},
                            {"spawnAllResults", r.spawnAllResults}});
  return c;
}

}  // namespace cb
