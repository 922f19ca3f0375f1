#pragma once
// A look: a shader key the renderer understands plus named colour and float properties. Renderers
// hold their own copies, so changing one object's outline never touches its template or siblings.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

namespace cb {

class Material {
 public:
  static constexpr const char* kStandardShader = "Standard";
  static constexpr const char* kUnlitColorShader = "Unlit/Color";
  static constexpr const char* kColor = "_Color";
  static constexpr const char* kOutlineColor = "_OutlineColor";

  Material() = default;
  explicit Material(std::string shaderKey, glm::vec4 color = glm::vec4(1.f));

  std::string shader = kStandardShader;

  bool HasColor(const std::string& name) const;
  // The property, or null when absent: one search, and no string made for a literal name (the
  // renderer asks each piece's material every frame).
  const glm::vec4* FindColor(std::string_view name) const;
  // Opaque white when the property is absent.
  glm::vec4 GetColor(const std::string& name) const;
  // Adds the property when absent.
  void SetColor(const std::string& name, glm::vec4 rgba);

  bool HasFloat(const std::string& name) const;
  float GetFloat(const std::string& name) const;  // 0 when absent
  void SetFloat(const std::string& name, float value);

  // "_Color".
  glm::vec4 color() const { return GetColor(kColor); }
  void SetColor(glm::vec4 rgba) { SetColor(kColor, rgba); }

 private:
  // A handful of properties per material: a flat list beats a map.
  std::vector<std::pair<std::string, glm::vec4>> colors_;
  std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace cb
