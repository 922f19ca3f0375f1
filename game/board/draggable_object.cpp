#include "game/board/draggable_object.h"

#include <cmath>
#include <cstdint>

#include <glm/gtc/quaternion.hpp>

#include "game/board/drag_hooks.h"
#include "game/board/element.h"
#include "game/board/hover_label.h"
#include "game/board/piece_sold.h"
#include "game/board/save_hook.h"
#include "game/crafting/crafting_hooks.h"
#include "game/crafting/element_combiner.h"
#include "game/settlement/game_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/resources.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/store/player_prefs.h"

namespace cb {
namespace {

constexpr const char* kNameTextChild = "Name Text Canvas";
constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
constexpr glm::vec4 kBlack{0.f, 0.f, 0.f, 1.f};

bool AnyControlHeld() { return Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl); }
bool AnyControlReleased() { return Input::GetKeyUp(Key::LeftControl) || Input::GetKeyUp(Key::RightControl); }

// The main camera's ray through the pointer, against the given layers; false without a camera or a hit.
bool PointerHit(LayerMask mask, RaycastHit& hit) {
  const Camera* camera = Camera::main();
  if (!camera) return false;
  return Physics::Raycast(camera->ScreenPointToRay(Input::mousePosition()), hit, INFINITY, mask);
}

// The Control keys, read by the first piece updated in a frame for all the others.
struct ControlKeys {
  uint64_t frame = ~0ull;
  bool held = false;
  bool released = false;
};
ProcessWide<ControlKeys> controlKeys{ControlKeys{}};
const ControlKeys& ControlKeysThisFrame() {
  ControlKeys& keys = controlKeys.Get();
  if (keys.frame != Time::frameCount) keys = {Time::frameCount, AnyControlHeld(), AnyControlReleased()};
  return keys;
}

// The frame whose update pass has written the camera switch.
ProcessWide<uint64_t> cameraWrittenFrame{~0ull};

}  // namespace

void DraggableObject::OnCreate() {
  isDragging = false;
  ctrlHeld = false;
  sold_ = false;

  if (DragHooks::findCameraControl.Get()) cameraControl = DragHooks::findCameraControl.Get()();
  if (GameObject* manager = FindObject("Manager")) gameManager = manager->GetComponent<GameManager>();

  GameObject& self = *gameObject();
  element = self.GetComponent<Element>();
  cachedRenderers.clear();
  for (Renderer* renderer : self.GetComponentsInChildren<Renderer>()) cachedRenderers.emplace_back(renderer);
  cachedCollider = self.GetComponent<Collider>();

  if (GameObject* managers = FindObject("Managers")) {
    audioSource = managers->GetComponent<AudioSource>();
    if (!audioSource) Log::Warning("The \"Managers\" object has no AudioSource: board objects play no pick-up or drop sound.");
  } else {
    Log::Warning("The \"Managers\" object was not found: board objects play no pick-up or drop sound.");
  }

  pickupSound = Resources::LoadAudioClip("Audio/tap 3");
  dropSound = Resources::LoadAudioClip("Audio/tap 4");

  if (GameObject* label = self.FindChild(kNameTextChild)) {
    nameText = label;
    label->SetActive(false);
  }
}

GameObject* DraggableObject::ArrivesQuietly(GameObject* piece) {
  if (DraggableObject* drag = piece ? piece->GetComponent<DraggableObject>() : nullptr) drag->puffOnArrival = false;
  return piece;
}

void DraggableObject::OnStart() {
  if (puffOnArrival) SpawnPoof();
}

void DraggableObject::FollowCarryWithCamera() {
  if (Component* camera = cameraControl.Get()) camera->SetEnabled(!anyObjectBeingDragged_.Get());
}

void DraggableObject::OnUpdate() {
  // Thousands of pieces update each frame: the keys are read and the camera switch written once
  // a frame, not once a piece.
  const ControlKeys& keys = ControlKeysThisFrame();
  ctrlHeld = keys.held;
  const bool wasDragging = isDragging;
  if (ctrlHeld) CtrlDown();
  if (keys.released) CtrlUp();
  // The switch must follow whether any piece is carried. Within the update pass only a carried
  // piece's own drop changes that, so the first piece with a camera writes it and a piece that
  // drops here writes it again: the camera ends the pass as if every piece had written it.
  if (cameraWrittenFrame.Get() != Time::frameCount && cameraControl.Get()) {
    cameraWrittenFrame = Time::frameCount;
    FollowCarryWithCamera();
  } else if (wasDragging != isDragging) {
    FollowCarryWithCamera();
  }
}

void DraggableObject::OnRemove() {
  // An object that goes while on the pointer never drops; without this the camera would stay locked.
  if (isDragging) {
    anyObjectBeingDragged_ = false;
    ClearAimedPiece();
  }
  isDragging = false;
  if (carried_.Get().Get() == this) carried_ = Ref<DraggableObject>();
}

void DraggableObject::OnMouseDown() { PickUp(); }

void DraggableObject::OnMouseDrag() { FollowPointer(); }

void DraggableObject::OnMouseUp() {
  // Read the keys now: the per-frame step that also records them runs after the pointer.
  ctrlHeld = AnyControlHeld();
  if (ctrlHeld) return;
  Drop();
}

void DraggableObject::OnMouseOver() {
  // While a piece is carried, the outline tells where its drop would do something (OutlineAimedPiece).
  if (IsAnyObjectBeingDragged() && !isDragging) return;
  SetOutlineWhite();
}

void DraggableObject::OnMouseExit() {
  if (!isDragging && aimedAt_.Get().Get() != this) SetOutlineBlack();
}

void DraggableObject::CtrlDown() { FollowPointer(); }

void DraggableObject::CtrlUp() { Drop(); }

void DraggableObject::PickUp() {
  isDragging = true;
  anyObjectBeingDragged_ = true;
  carried_ = Ref<DraggableObject>(this);
  HoverLabel::PickedUp(*this);
  SetOutlineWhite();
  if (pickupSound && audioSource) audioSource->PlayOneShot(pickupSound);
  OnElementPickedUp.Raise(element.Get());
}

void DraggableObject::FollowPointer() {
  if (!isDragging) return;
  RaycastHit hit;
  if (PointerHit(terrainLayer, hit)) transform().SetPosition(hit.point + glm::vec3(0.f, floatHeight, 0.f));
  OutlineAimedPiece();
}

DropAim DraggableObject::CurrentAim() const {
  RaycastHit ground;
  const glm::vec3 groundPoint = PointerHit(terrainLayer, ground)
                                    ? ground.point
                                    : transform().Position() - glm::vec3(0.f, isDragging ? floatHeight : kDropLift, 0.f);
  // Only a piece this drop would combine with or fight is aimed at (and outlined); over any other
  // the drop lands on the ground under the pointer as it always did.
  GameObject* piece = PieceUnderPointer();
  if (piece && (piece == gameObject() || !WouldReactWith(*piece, piece->transform().Position()))) piece = nullptr;
  return AimDrop(piece, groundPoint, kDropLift);
}

bool DraggableObject::WouldReactWith(GameObject& target, glm::vec3 centre) const {
  if (!element) return false;
  if (const ElementCombiner* combiner = ElementCombiner::Instance.Get();
      combiner && !combiner->PreviewDropAt(*element, centre, kDropRadius).starts.empty())
    return true;
  const auto& wouldFight = DragHooks::wouldFight.Get();
  return wouldFight && wouldFight(*gameObject(), target);
}

void DraggableObject::OutlineAimedPiece() {
  const DropAim aim = CurrentAim();
  DraggableObject* next = aim.target ? aim.target->GetComponent<DraggableObject>() : nullptr;
  DraggableObject* previous = aimedAt_.Get().Get();
  if (previous != next) {
    if (previous && !previous->isDragging) previous->SetOutlineBlack();
    aimedAt_ = Ref<DraggableObject>(next);
  }
  if (next) next->SetOutlineWhite();
}

void DraggableObject::ClearAimedPiece() {
  if (DraggableObject* previous = aimedAt_.Get().Get(); previous && !previous->isDragging) previous->SetOutlineBlack();
  aimedAt_ = Ref<DraggableObject>();
}

void DraggableObject::Drop() {
  if (!isDragging) return;
  if (dropSound && audioSource) audioSource->PlayOneShot(dropSound);

  // Aimed while this piece still counts as carried, so the ray looks past it.
  const DropAim aim = CurrentAim();
  RaycastHit ground;
  if (PointerHit(terrainLayer, ground)) transform().SetPosition(aim.landing);
  isDragging = false;
  anyObjectBeingDragged_ = false;
  if (carried_.Get().Get() == this) carried_ = Ref<DraggableObject>();
  ClearAimedPiece();
  HoverLabel::Dropped(*this);

  RaycastHit under;
  if (PointerHit(kDefaultRaycastLayers, under) && cachedCollider && under.collider == cachedCollider.Get()) {
    SetOutlineWhite();
  } else {
    SetOutlineBlack();
  }

  // Around the piece aimed at, or where this one lies; read once, before matching spawns or removes.
  const glm::vec3 position = aim.target ? aim.centre : transform().Position();
  if (ElementCombiner* combiner = ElementCombiner::Instance.Get()) combiner->TryStartCombination(position, kDropRadius);
  if (DragHooks::tryStartBattle.Get()) DragHooks::tryStartBattle.Get()(position, kDropRadius);
  SaveMovesSoon();
}

void DraggableObject::OnTriggerStay(Collider& other) {
  if (sold_ || gameObject()->IsRemoving()) return;
  if (!other.gameObject() || !other.gameObject()->CompareTag(kSellTag)) return;
  if (isDragging || !element || element->unsellable) return;
  Sell(*other.gameObject());
}

void DraggableObject::Sell(GameObject& zone) {
  GameManager* manager = gameManager.Get();
  if (!manager) {
    // Selling without the settlement would destroy the element for nothing: it stays where it is.
    if (!warnedNoManager_) Log::Warning("GameManager not found on \"Manager\": " + gameObject()->name + " cannot be sold.");
    warnedNoManager_ = true;
    return;
  }
  sold_ = true;
  manager->AddCoins(element->price);

  if (manager->saleTutorial) manager->saleTutorial->SetActive(false);
  if (!PlayerPrefs::HasKey(kSaleTutorialKey)) {
    PlayerPrefs::SetInt(kSaleTutorialKey, 1);
    if (manager->saleTutorial) manager->saleTutorial->SetActive(false);
  }

  UpdateTaskProgress(kSellTask, 1);
  OnPieceSold->Raise({&zone, gameObject(), element->price});
  SpawnPoof();
  Remove(gameObject());
  SaveGameDelayed();
}

void DraggableObject::SpawnPoof() {
  const GameObject* effect = poofEffect.Get();
  if (!effect) return;
  const glm::quat lying = glm::angleAxis(glm::radians(-90.f), glm::vec3(1.f, 0.f, 0.f));
  Clone(*effect, transform().Position(), lying);
}

void DraggableObject::SetOutlineColor(glm::vec4 color) {
  for (const Ref<Renderer>& ref : cachedRenderers) {
    Renderer* renderer = ref.Get();
    if (!renderer) continue;
    for (Material& material : renderer->materials)
      if (material.HasColor(Material::kOutlineColor)) material.SetColor(Material::kOutlineColor, color);
  }
}

// The label goes with the white outline, one piece's label at a time (see HoverLabel).
void DraggableObject::SetOutlineWhite() {
  SetOutlineColor(kWhite);
  HoverLabel::Show(*this);
}

void DraggableObject::SetOutlineBlack() {
  SetOutlineColor(kBlack);
  HoverLabel::Hide(*this);
}

}  // namespace cb
