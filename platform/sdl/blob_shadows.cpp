/*
 * Draws all ground discs with one instanced call. Build must succeed before the first Draw: it
 * makes the program and a vertex array that joins a fixed quad to a buffer of per-disc data. Draw
 * refills that buffer and blends the discs over the scene. Building, drawing and destroying a
 * built object need the GL context current.
 */
#include "platform/sdl/blob_shadows.h"

#include "platform/sdl/gl_api.h"

#include "platform/sdl/gl_program.h"
#include "platform/sdl/scene_shaders.h"

namespace cb {

// Defined here, where GlProgram is complete, as its unique_ptr needs.
BlobShadows::BlobShadows() = default;

BlobShadows::~BlobShadows() {
  // The names stay 0 until Build makes them, so an object that was never built skips these calls.
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (quadBuffer_) glDeleteBuffers(1, &quadBuffer_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool BlobShadows::Build() {
  program_ = std::make_unique<GlProgram>();
  if (!program_->Build(shaders::kBlobVertex, shaders::kBlobFragment)) return false;
  const float quad[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &quadBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, quadBuffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glGenBuffers(1, &instanceBuffer_);
  // glVertexAttribPointer records the buffer bound at that moment, so this bind must come before
  // it.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
  // Advances attribute 4 once per instance, so the quad's six vertices share one blob.
  glVertexAttribDivisor(4, 1);
  glBindVertexArray(0);
  return true;
}

void BlobShadows::Draw(const std::vector<glm::vec4>& blobs, const glm::mat4& viewProjection, float strength) {
  if (blobs.empty() || !program_ || strength <= 0.f) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  if (blobs.size() > capacity_) {
    // Capacity counts blobs, not bytes. Growing to 100 reserves 200, so storage is next
    // reallocated at 201.
    capacity_ = blobs.size() * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_ * sizeof(glm::vec4)), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(blobs.size() * sizeof(glm::vec4)), blobs.data());
  program_->Use();
  program_->Set("uViewProjection", viewProjection);
  program_->Set("uStrength", strength);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Without depth writes, overlapping discs blend instead of hiding each other. LEQUAL lets a disc
  // through at exactly the ground's depth, where LESS would reject it.
  glDepthMask(GL_FALSE);
  glDepthFunc(GL_LEQUAL);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(blobs.size()));
  // Depth and blending return to fixed values, not to those found on entry; face culling stays
  // off.
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace cb
