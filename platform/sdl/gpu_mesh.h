#pragma once
// One mesh on the GPU with a per-instance buffer, drawn with glDrawElementsInstanced: every object
// with the same mesh key is one draw call per pass.
#include <vector>

#include <glm/glm.hpp>

#include "platform/sdl/mesh_data.h"

namespace cb {

// Five attributes per instance: a software vertex stage fetches every one for every vertex.
struct MeshInstance {
  glm::vec4 rows[3]{{1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}};  // model, an affine 3x4
  glm::vec4 color{1.f};   // rgb, and the working chop's angle at the top in w
  glm::vec4 accent{1.f};

  void SetModel(const glm::mat4& m);
  glm::mat4 Model() const;
  float chop() const { return color.w; }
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
  int vertexCount() const { return vertexCount_; }
  int triangleCount() const { return indexCount_ / 3; }
  void Draw(const std::vector<MeshInstance>& instances);

 private:
  unsigned vao_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0, instanceBuffer_ = 0;
  int indexCount_ = 0;
  int vertexCount_ = 0;
  size_t instanceCapacity_ = 0;
  float baseY_ = 0.f;
  float height_ = 1.f;
  glm::vec3 boundsCentre_{0.f};
  float boundsRadius_ = 0.f;
  float footprintRadius_ = 0.f;
};

}  // namespace cb
