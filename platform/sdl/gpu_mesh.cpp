#include "platform/sdl/gpu_mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

namespace cb {

GpuMesh::GpuMesh(const MeshData& data) {
  indexCount_ = static_cast<int>(data.indices.size());
  baseY_ = data.BoundsMin().y;
  height_ = data.BoundsMax().y - baseY_;
  glm::vec3 lo = data.BoundsMin(), hi = data.BoundsMax();
  boundsCentre_ = 0.5f * (lo + hi);
  for (const MeshVertex& v : data.vertices) {
    boundsRadius_ = std::max(boundsRadius_, glm::length(v.position - boundsCentre_));
    footprintRadius_ = std::max(footprintRadius_, glm::length(glm::vec2(v.position.x - boundsCentre_.x, v.position.z - boundsCentre_.z)));
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
               data.vertices.data(), GL_STATIC_DRAW);
  const GLsizei stride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, accent)));
  glGenBuffers(1, &indexBuffer_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);

  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const GLsizei istride = sizeof(MeshInstance);
  for (int col = 0; col < 4; ++col) {
    glEnableVertexAttribArray(4 + col);
    glVertexAttribPointer(4 + col, 4, GL_FLOAT, GL_FALSE, istride,
                          reinterpret_cast<void*>(offsetof(MeshInstance, model) + sizeof(glm::vec4) * col));
    glVertexAttribDivisor(4 + col, 1);
  }
  const size_t offsets[] = {offsetof(MeshInstance, color), offsetof(MeshInstance, accent),
                            offsetof(MeshInstance, outline), offsetof(MeshInstance, animation)};
  for (int k = 0; k < 4; ++k) {
    glEnableVertexAttribArray(8 + k);
    glVertexAttribPointer(8 + k, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<void*>(offsets[k]));
    glVertexAttribDivisor(8 + k, 1);
  }
  glBindVertexArray(0);
}

GpuMesh::~GpuMesh() {
  glDeleteBuffers(1, &instanceBuffer_);
  glDeleteBuffers(1, &indexBuffer_);
  glDeleteBuffers(1, &vertexBuffer_);
  glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Draw(const std::vector<MeshInstance>& instances) {
  if (instances.empty() || indexCount_ == 0) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  size_t bytes = instances.size() * sizeof(MeshInstance);
  if (instances.size() > instanceCapacity_) {
    instanceCapacity_ = instances.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
  glDrawElementsInstanced(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(instances.size()));
  glBindVertexArray(0);
}

}  // namespace cb
