#pragma once
// Small builders for the scenes' interface: canvases, panels, labels, buttons and sliders placed by
// an anchor point of their parent, in canvas units (1920x1080 reference, y up).
#include <string>

#include <glm/glm.hpp>

#include "platform/core/language.h"
#include "platform/ui/text.h"

namespace cb {

class Button;
class GameObject;
class Scene;
class Slider;

namespace anchor {
inline constexpr glm::vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr glm::vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr glm::vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

struct Placement {
  glm::vec2 anchor = anchor::Center;  // point of the parent, also the element's pivot
  glm::vec2 position{0.f};            // offset from it
  glm::vec2 size{100.f};
};

namespace palette {
inline constexpr glm::vec4 Panel{0.16f, 0.12f, 0.09f, 1.f};
inline constexpr glm::vec4 Button{0.86f, 0.62f, 0.28f, 1.f};
inline constexpr glm::vec4 ButtonDark{0.35f, 0.27f, 0.2f, 1.f};
inline constexpr glm::vec4 Ink{1.f, 0.97f, 0.9f, 1.f};
inline constexpr glm::vec4 DarkInk{0.2f, 0.14f, 0.08f, 1.f};
}  // namespace palette

class UiKit {
 public:
  explicit UiKit(Scene& scene) : scene_(scene) {}

  GameObject* ScreenCanvas(const std::string& name, int sortingOrder);
  // A plain image rectangle.
  GameObject* Panel(GameObject* parent, const std::string& name, Placement at, glm::vec4 color);
  // A full-size image over its parent, not taking the pointer (overlays, backdrops).
  GameObject* Overlay(GameObject* parent, const std::string& name, glm::vec4 color, bool blocksPointer);
  Text* Label(GameObject* parent, const std::string& name, const std::string& text, Placement at, float fontSize,
              TextAnchor align = TextAnchor::MiddleCenter, glm::vec4 color = palette::Ink);
  Button* MakeButton(GameObject* parent, const std::string& name, const std::string& caption, Placement at,
                     glm::vec4 color = palette::Button, float fontSize = 34.f);
  // The same, showing a text that follows the language setting.
  Text* Label(GameObject* parent, const std::string& name, const ShownText& text, Placement at, float fontSize,
              TextAnchor align = TextAnchor::MiddleCenter, glm::vec4 color = palette::Ink);
  Button* MakeButton(GameObject* parent, const std::string& name, const ShownText& caption, Placement at,
                     glm::vec4 color = palette::Button, float fontSize = 34.f);
  Slider* MakeSlider(GameObject* parent, const std::string& name, Placement at, glm::vec4 fill, bool interactable);

 private:
  Scene& scene_;
};

}  // namespace cb
