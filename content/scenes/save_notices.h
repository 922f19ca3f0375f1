#pragma once
// The save's messages to the player: the damaged-save choice (game scene), the notice that
// progress is not being kept (both scenes) and the menu's "restore the previous save" button.
namespace cb {

class GameObject;
class MenuManager;
class Scene;
class UiKit;

void AddDamagedSaveNotice(Scene& scene, UiKit& kit, GameObject* popups);
void AddStoreTroubleNotice(Scene& scene, UiKit& kit, GameObject* popups);
// Beside the menu's load button; loading goes through the menu's own load action.
void AddRestoreSaveOffer(Scene& scene, UiKit& kit, GameObject* canvas, MenuManager* menu);

}  // namespace cb
