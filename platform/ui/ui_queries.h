#pragma once
// Questions about the interface for the automation driver and state dumps: what is under a point,
// clicking an element by object name through the event system, and a listing of the interface
// objects with their visibility, text and value.
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace cb {

class GameObject;

struct UiObjectInfo {
  std::string name;
  std::string path;  // names from the root, joined by '/'
  std::string kind;  // "Button", "Toggle", "Slider", "Text", "Image", "Canvas" or "" for a plain node
  bool activeSelf = false;
  bool activeInHierarchy = false;
  float alpha = 1.f;  // canvas groups' product
  bool visible = false;  // active, under an enabled canvas, alpha above 0
  bool interactable = false;  // controls only
  bool hasText = false;
  std::string text;
  bool hasValue = false;
  float value = 0.f;  // slider value, or 1/0 for a toggle
};

class UiQueries {
 public:
  // The top-most raycast target under the point, or nullptr.
  static GameObject* ElementAt(glm::vec2 screen);
  // Presses and releases at the centre of the named object. Empty on success, otherwise why not:
  // absent, inactive, not clickable, not interactable, or covered by another element.
  static std::string Click(const std::string& objectName);
  // Every object of the loaded and kept scenes that belongs to an interface, hidden ones too, in
  // hierarchy order.
  static std::vector<UiObjectInfo> ListObjects();
};

}  // namespace cb
