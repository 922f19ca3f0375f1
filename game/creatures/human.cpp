#include "game/creatures/human.h"

#include <algorithm>
#include <string>

#include "game/settlement/game_manager.h"
#include "game/settlement/game_over_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/publisher/publisher_service.h"
#include "platform/render/animator.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace cb {

void Human::OnCreate() {
  count = count + 1;
  // A clone's references still name its template's parts, so a clone takes its own bar and animator.
  if (!healthSlider || healthSlider->gameObject()->scene() != gameObject()->scene()) {
    if (GameObject* bar = gameObject()->FindChild(kHealthBarName)) healthSlider = bar->GetComponentInChildren<Slider>(true);
  }
  if (!anim || anim->gameObject()->scene() != gameObject()->scene())
    anim = gameObject()->GetComponentInChildren<Animator>(true);
  GameObject* peopleText = FindObject("People Text");
  GameObject* manager = FindObject("Manager");
  // Both are scene content; without them the villager cannot report itself.
  if (!peopleText || !manager) return;
  component = peopleText->GetComponent<Text>();
  gameManager = manager->GetComponent<GameManager>();
  gameOverManager = FindObjectOfType<GameOverManager>();
  UpdatePeopleCount();
}

void Human::OnStart() {
  if (gameManager) gameManager->AddPeople(this);
  if (healthSlider) healthSlider->SetValue(static_cast<float>(health));
  if (GameObject* manager = FindObject("Manager"))
    if (auto* gm = manager->GetComponent<GameManager>()) gm->UpdateFoodText();
}

void Human::OnRemove() {
  count = std::max(0, count - 1);
  UpdatePeopleCount();
  // A death that leaves nobody must end the game even outside a feeding (a battle, say): the
  // death-time test below cannot see it, because the dying villager is still counted then.
  if (dying_ && count == 0 && gameOverManager) gameOverManager->OnLastVillagerDied();
}

void Human::ChangeHealth(int amount) {
  health += amount;
  if (healthSlider) healthSlider->SetValue(static_cast<float>(health));
  if (health <= 0) Die();
}

void Human::Die() {
  if (!dying_ && gameManager) gameManager->events.villagerDied.Raise();
  dying_ = true;
  Remove(gameObject());
  if (count <= 0) {
    if (gameOverManager && gameOverManager->gameOverPanel) gameOverManager->gameOverPanel->SetActive(true);
    PublisherService::Layer().ShowInterstitial();
  }
}

void Human::SetInCombination(bool value) {
  isInCombination = value;
  UpdateWorkingState();
}

void Human::SetInBattle(bool value) {
  isInBattle = value;
  UpdateWorkingState();
}

void Human::UpdateWorkingState() {
  if (anim) anim->SetBool(Animator::kIsWorking, isInCombination || isInBattle);
}

void Human::UpdatePeopleCount() {
  if (component) component->SetText(std::to_string(count.Get()));
  if (gameManager) gameManager->UpdateFoodText();
}

}  // namespace cb
