#pragma once
// What every drawn component shares: its own material instances and the shadow switch. Code that
// recolours "all renderers of an object" (the hover outline) collects Renderer, whatever the kind.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/material.h"

namespace cb {

class Renderer : public Component {
 public:
  std::vector<Material> materials;  // copied with the object, so per-renderer instances
  bool castShadows = true;

  // The first material, made on demand so that a bare renderer can still be coloured.
  Material& material();
};

}  // namespace cb
