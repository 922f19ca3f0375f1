/*
 * Stores a material's named colours and floats in two flat lists. Setters overwrite the entry they
 * find or append one, so a name occurs once per list. Getters answer a missing name with a
 * default, so only the Has methods and FindColor tell a missing property from one that holds the
 * default.
 */
#include "platform/render/material.h"

#include <algorithm>

namespace cb {
namespace {
// A template so that a const list yields a read-only iterator and a mutable one an iterator the
// setters can write through.
template <class V>
auto FindNamed(V& list, const std::string& name) {
  return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == name; });
}
}  // namespace

// Stores "_Color" even when it is white, so HasColor is true here but false for a
// default-constructed material.
Material::Material(std::string shaderKey, glm::vec4 color) : shader(std::move(shaderKey)) { SetColor(kColor, color); }

// The pointer leads into colors_: adding another colour can move the storage and leave it
// dangling.
const glm::vec4* Material::FindColor(std::string_view name) const {
  for (const auto& [key, value] : colors_)
    if (key == name) return &value;
  return nullptr;
}

bool Material::HasColor(const std::string& name) const { return FindNamed(colors_, name) != colors_.end(); }

glm::vec4 Material::GetColor(const std::string& name) const {
  auto it = FindNamed(colors_, name);
  return it != colors_.end() ? it->second : glm::vec4(1.f);
}

void Material::SetColor(const std::string& name, glm::vec4 rgba) {
  auto it = FindNamed(colors_, name);
  if (it != colors_.end()) {
    it->second = rgba;
  } else {
    colors_.emplace_back(name, rgba);
  }
}

bool Material::HasFloat(const std::string& name) const { return FindNamed(floats_, name) != floats_.end(); }

float Material::GetFloat(const std::string& name) const {
  auto it = FindNamed(floats_, name);
  return it != floats_.end() ? it->second : 0.f;
}

void Material::SetFloat(const std::string& name, float value) {
  auto it = FindNamed(floats_, name);
  if (it != floats_.end()) {
    it->second = value;
  } else {
    floats_.emplace_back(name, value);
  }
}

}  // namespace cb
