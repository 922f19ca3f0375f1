/*
 * Uploads a built mesh to OpenGL once and then draws many copies of it with a single instanced
 * call. The constructor measures the vertices, fills static vertex and index buffers and records
 * the attribute layout in a vertex array; Draw refills only the per-instance buffer. SetModel and
 * Model convert between glm's columns and the three rows stored per instance. Construction,
 * drawing and destruction all need the GL context to be current.
 */
#include "platform/sdl/gpu_mesh.h"

#include "platform/sdl/gl_api.h"

#include <algorithm>
#include <cstddef>

namespace cb {

GpuMesh::GpuMesh(const MeshData& data) {
  indexCount_ = static_cast<int>(data.indices.size());
  vertexCount_ = static_cast<int>(data.vertices.size());
  baseY_ = data.BoundsMin().y;
  height_ = data.BoundsMax().y - baseY_;
  glm::vec3 lo = data.BoundsMin(), hi = data.BoundsMax();
  // The sphere sits at the middle of the bounding box, and its radius is the distance to the
  // farthest vertex.
  boundsCentre_ = 0.5f * (lo + hi);
  for (const MeshVertex& v : data.vertices) {
    boundsRadius_ = std::max(boundsRadius_, glm::length(v.position - boundsCentre_));
    footprintRadius_ = std::max(footprintRadius_, glm::length(glm::vec2(v.position.x - boundsCentre_.x, v.position.z - boundsCentre_.z)));
  }
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  // Two attributes a vertex: position with the accent share, normal with the shade.
  std::vector<glm::vec4> packed;
  packed.reserve(2 * data.vertices.size());
  for (const MeshVertex& v : data.vertices) {
    packed.emplace_back(v.position, v.accent);
    packed.emplace_back(v.normal, v.shade);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(glm::vec4)), packed.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = 2 * sizeof(glm::vec4);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(glm::vec4)));
  glGenBuffers(1, &indexBuffer_);
  // The vertex array remembers this binding, so it must be made while vao_ is bound; Draw relies
  // on that and never binds the indices again.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);

  glGenBuffers(1, &instanceBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  const GLsizei istride = sizeof(MeshInstance);
  for (int k = 0; k < 5; ++k) {
    glEnableVertexAttribArray(4 + k);
    // Locations 4 to 6 are the matrix rows, 7 the colour and 8 the accent, at byte offsets 0, 16,
    // 32, 48 and 64. Reordering MeshInstance's fields would break this.
    glVertexAttribPointer(4 + k, 4, GL_FLOAT, GL_FALSE, istride, reinterpret_cast<void*>(sizeof(glm::vec4) * k));
    glVertexAttribDivisor(4 + k, 1);
  }
  glBindVertexArray(0);
}

void MeshInstance::SetModel(const glm::mat4& m) {
  // glm indexes by column first, so row r gathers element r of each column, with the translation
  // in w. The bottom row is dropped, so the matrix must be affine.
  for (int r = 0; r < 3; ++r) rows[r] = glm::vec4(m[0][r], m[1][r], m[2][r], m[3][r]);
}

glm::mat4 MeshInstance::Model() const {
  glm::mat4 m(1.f);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) m[c][r] = rows[r][c];
  return m;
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
  // Growing to double spares reallocations: 100 instances on the first draw reserve room for 200.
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
