/*
 * Looks up the reward bar's labels and buttons by object name when the component is created, so
 * these names must match the scene.
 */
#include "game/settlement/reward_manager.h"

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cb {

void RewardManager::OnCreate() {
  // A name that finds nothing leaves its field as it was.
  if (GameObject* o = FindObject("People Text")) peopleText = o->GetComponent<Text>();
  if (GameObject* o = FindObject("Berries Text")) berriesText = o->GetComponent<Text>();
  if (GameObject* o = FindObject("AddBerriesBtn")) addBerriesButton = o->GetComponent<Button>();
  if (GameObject* o = FindObject("AddPeopleBtn")) addPeopleButton = o->GetComponent<Button>();
}

}  // namespace cb
