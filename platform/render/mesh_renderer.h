#pragma once
// Draws one of the renderer's meshes, named by key ("villager", "tree"), at its object's transform.
#include <string>

#include "platform/render/renderer.h"

namespace cb {

class MeshRenderer : public Behaviour<MeshRenderer, Renderer> {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::string meshKey, Material look = Material()) : mesh(std::move(meshKey)) {
    materials.push_back(std::move(look));
  }

  std::string mesh;
};

}  // namespace cb
