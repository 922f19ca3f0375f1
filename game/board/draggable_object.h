#pragma once
// Lets the player move a board object: press to pick it up, drag it over the ground, release to
// drop it, which starts matching around the drop point. Holding Control keeps a picked-up object on
// the pointer until the key is let go (carry mode). The same behaviour gives the hover outline and
// name label, plays the pick-up and drop taps, and sells the object when it rests in the volcano.
#include <memory>
#include <vector>

#include "game/board/board_layers.h"
#include "game/board/drop_target.h"
#include "game/board/element_picked_up.h"
#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"

#include <glm/glm.hpp>

namespace cb {

class AudioSource;
class Collider;
class Element;
class GameManager;
class GameObject;
class Renderer;
struct AudioClip;

class DraggableObject : public Behaviour<DraggableObject> {
 public:
  static constexpr float kDropRadius = 2.0f;
  static constexpr float kDropLift = 0.5f;
  static constexpr const char* kSellTag = "Sell";
  static constexpr const char* kSellTask = "Sell an item in the volcano";
  static constexpr const char* kSaleTutorialKey = "FinishedSaleTutorial";

  // Raised on every pick-up with the picked element.
  static inline Event<Element*>& OnElementPickedUp = cb::OnElementPickedUp;
  // From a pick-up until the next drop of any object; only this class writes it.
  static bool IsAnyObjectBeingDragged() { return anyObjectBeingDragged_; }
  // The piece picked up last while it is still carried; null otherwise.
  static DraggableObject* Carried() { return carried_.Get().Get(); }

  Ref<GameObject> poofEffect;  // template; may be absent
  bool puffOnArrival = true;   // false for pieces laid out with the board (a new game's, a loaded one)
  LayerMask terrainLayer = kGroundMask;
  float floatHeight = 1.0f;
  bool isDragging = false;
  Ref<Element> element;
  std::vector<Ref<Renderer>> cachedRenderers;
  Ref<Collider> cachedCollider;
  Ref<GameObject> nameText;
  std::shared_ptr<AudioClip> pickupSound;
  std::shared_ptr<AudioClip> dropSound;
  Ref<AudioSource> audioSource;
  bool ctrlHeld = false;
  Ref<GameManager> gameManager;
  Ref<Component> cameraControl;

  bool IsDragging() const { return isDragging; }
  // Where a drop now would land and look for recipes and fights (drop_target.h).
  DropAim CurrentAim() const;
  // A piece laid out with the board (a new game's, a loaded game's) was there all along: it shows
  // up without a puff. Returns the piece.
  static GameObject* ArrivesQuietly(GameObject* piece);

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnRemove() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  void OnMouseOver() override;
  void OnMouseExit() override;
  void OnTriggerStay(Collider& other) override;

 private:
  static inline ProcessWide<bool> anyObjectBeingDragged_{false};
  static inline ProcessWide<Ref<DraggableObject>> carried_{{}};
  // The piece the carried one is aimed at and would combine with or fight: the only one outlined.
  static inline ProcessWide<Ref<DraggableObject>> aimedAt_{{}};
  void FollowCarryWithCamera();

  void CtrlDown();
  void CtrlUp();
  void PickUp();
  void FollowPointer();
  void Drop();
  void Sell(GameObject& zone);
  void SetOutlineColor(glm::vec4 color);
  void SetOutlineWhite();
  void SetOutlineBlack();
  void SpawnPoof();
  void OutlineAimedPiece();
  void ClearAimedPiece();
  bool WouldReactWith(GameObject& target, glm::vec3 centre) const;

  bool sold_ = false;  // a sale is final even if the object overlaps the volcano again this frame
  bool warnedNoManager_ = false;
};

}  // namespace cb
