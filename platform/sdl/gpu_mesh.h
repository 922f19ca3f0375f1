#pragma once
// One mesh on the GPU with a per-instance buffer, drawn with glDrawElementsInstanced: every object
// with the same mesh key is one draw call per pass.
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/mesh_data.h"

namespace cb {

struct MeshInstance {
  glm::mat4 model{1.f};
  glm::vec4 color{1.f};
  glm::vec4 accent{1.f};
  glm::vec4 outline{0.f};
  glm::vec4 animation{1.f, 0.f, 0.f, 0.f};  // cos and sin of the waddle, hop, chop angle
};

class GpuMesh {
 public:
  explicit GpuMesh(const MeshData& data);
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // The lowest point of the mesh: the pivot of the working swing.
  float baseY() const { return baseY_; }
  float height() const { return height_; }
  // A sphere around every vertex, and the radius of the ground it covers (x and z), for culling
  // and blob shadows.
  glm::vec3 boundsCentre() const { return boundsCentre_; }
  float boundsRadius() const { return boundsRadius_; }
  float footprintRadius() const { return footprintRadius_; }
  void Draw(const std::vector<MeshInstance>& instances);

 private:
  unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
  int indexCount_ = 0;
  size_t instanceCapacity_ = 0;
  float baseY_ = 0.f;
  float height_ = 1.f;
  glm::vec3 boundsCentre_{0.f};
  float boundsRadius_ = 0.f;
  float footprintRadius_ = 0.f;
};

}  // namespace cb
