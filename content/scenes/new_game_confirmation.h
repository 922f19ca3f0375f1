#pragma once
// The main menu's question before a new game replaces a saved one.
namespace cb {

class GameObject;
class MenuManager;
class UiKit;

// A dimmed full-screen panel "New Game Confirmation" on `canvas` that takes the pointer, with the
// question and the buttons "Confirm New Game Button" and "Cancel New Game Button"; hidden until the
// menu shows it.
GameObject* BuildNewGameConfirmation(UiKit& kit, GameObject* canvas, MenuManager& menu);

}  // namespace cb
