/*
 * Decides once, at start, whether the button shows; without a save manager it stays hidden and
 * putting a save back reports false.
 */
#include "game/persistence/restore_save_offer.h"

#include "game/persistence/save_manager.h"
#include "platform/core/game_object.h"

namespace cb {

void RestoreSaveOffer::OnStart() {
  SaveManager* manager = SaveManager::instance.Get();
  if (button) button->SetActive(manager && manager->StoredSaveUnreadable() && manager->HasGoodBackup());
}

bool RestoreSaveOffer::PutBackPreviousSave() {
  SaveManager* manager = SaveManager::instance.Get();
  return manager && manager->PutBackPreviousSave();
}

}  // namespace cb
