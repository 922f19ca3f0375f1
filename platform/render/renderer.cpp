/*
 * Returns the first material, adding a default one to an empty list; growing the list later can
 * invalidate the reference.
 */
#include "platform/render/renderer.h"

namespace cb {

Material& Renderer::material() {
  if (materials.empty()) materials.emplace_back();
  return materials.front();
}

}  // namespace cb
