#pragma once
// Small interface trees that hang in the board: bars above running combinations and creatures, and
// name labels. Built as templates, so the objects they belong to carry them into every clone.
#include <string>

#include <glm/glm.hpp>

namespace cb {

class App;
class GameObject;
class Slider;
class Text;

// A world canvas template of the given size in world units, under parent (nullptr: a root template).
GameObject* CreateWorldCanvasTemplate(App& app, const std::string& name, GameObject* parent, glm::vec2 size,
                                      int sortingOrder = 0);
// A bar filling the canvas, a dark track under a fill of the given colour; it shows a value and
// is never dragged.
Slider* AddWorldBar(App& app, GameObject& canvas, glm::vec4 fillColor);
// A label filling the canvas.
Text* AddWorldLabel(App& app, GameObject& canvas, const std::string& name, const std::string& text, float fontSize);

}  // namespace cb
