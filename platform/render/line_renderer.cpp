/*
 * Multiplies a line's colour by its first material's, channel by channel: 0.5 times 0.5 draws
 * 0.25.
 */
#include "platform/render/line_renderer.h"

namespace cb {

glm::vec4 LineRenderer::DrawColor() const {
  return materials.empty() ? color : color * materials.front().color();
}

}  // namespace cb
