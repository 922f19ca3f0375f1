/*
 * Builds three effect templates and hands one of them to the board's pieces. The puff and the
 * flourish share a helper that makes a coloured mesh object, and differ in mesh, colours and tween
 * numbers; the coin popup is a world canvas with a text label instead. Handing out the puff is a
 * separate step, which needs both the recipe book's templates and the puff to exist already.
 */
#include "content/catalogue/effect_templates.h"

#include "game/board/draggable_object.h"
#include "game/presentation/billboard.h"
#include "game/presentation/effect_tween.h"
#include "game/presentation/floating_text.h"
#include "platform/core/app.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"
#include "platform/ui/world_canvas.h"

namespace cb {
namespace {

// Drawn by the board's renderer from a mesh key; effects cast no shadow.
GameObject* MeshEffect(App& app, const std::string& name, const std::string& mesh, glm::vec4 color, glm::vec4 accent) {
  GameObject* effect = app.CreateTemplate(name);
  Material look(Material::kStandardShader, color);
  look.SetColor("_AccentColor", accent);
  effect->AddComponent<MeshRenderer>(mesh, look)->castShadows = false;
  return effect;
}

GameObject* Puff(App& app) {
  GameObject* puff = MeshEffect(app, "Puff", "puff", {0.93f, 0.91f, 0.86f, 1.f}, {1.f, 1.f, 1.f, 1.f});
  auto* tween = puff->AddComponent<EffectTween>();
  tween->duration = 0.4f;
  tween->peakScale = 1.15f;
  tween->rise = 0.35f;
  tween->spin = 50.f;
  return puff;
}

// Needs no EffectTween: Billboard and FloatingText sit on the canvas root, so they act on the
// label's parent.
GameObject* CoinPopup(App& app) {
  GameObject* popup = CreateWorldCanvasTemplate(app, "Coin Popup", nullptr, {3.f, 0.9f}, 6);
  Text* text = AddWorldLabel(app, *popup, "Coin Popup Text", "", 0.7f);
  text->color = {1.f, 0.85f, 0.3f, 1.f};
  popup->AddComponent<Billboard>();
  popup->AddComponent<FloatingText>();
  return popup;
}

GameObject* Flourish(App& app) {
  GameObject* flourish = MeshEffect(app, "Flourish", "sparkle", {1.f, 0.8f, 0.25f, 1.f}, {1.f, 0.98f, 0.85f, 1.f});
  auto* tween = flourish->AddComponent<EffectTween>();
  tween->duration = 0.7f;
  tween->peakScale = 1.7f;
  tween->rise = 0.7f;
  tween->spin = 140.f;
  return flourish;
}

}  // namespace

// The braces fill EffectTemplates by position, so this order must match its fields: all three have
// the same type, and a swap would still compile.
EffectTemplates BuildEffectTemplates(App& app) { return {Puff(app), CoinPopup(app), Flourish(app)}; }

void GiveEveryPieceThePuff(const RecipeBook& book, GameObject* puff) {
  // The book is const, but the objects its references point at are not, so the templates
  // themselves are changed. Empty references and kinds without a DraggableObject are passed over.
  for (const Ref<GameObject>& kind : book.possibleElements)
    if (GameObject* tmpl = kind.Get())
      if (auto* drag = tmpl->GetComponent<DraggableObject>()) drag->poofEffect = puff;
}

}  // namespace cb
