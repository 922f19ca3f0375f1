#include "platform/sdl/world_bar_batch.h"

#include "platform/sdl/gl_api.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/sdl/gl_program.h"

namespace cb {
namespace {

// One quad a rectangle, its corners from the vertex index (a strip of four).
const char* const kVertex = R"(
layout(location = 0) in vec4 iRect;      // min x, min y, max x, max y (ImGui units)
layout(location = 1) in float iRounding;
layout(location = 2) in vec4 iColor;
uniform mat4 uProjection;                // ImGui's own
out vec2 vPoint;
flat out vec4 vRect;
flat out float vRounding;
flat out vec4 vColor;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
  vPoint = mix(iRect.xy, iRect.zw, corner);
  vRect = iRect;
  vRounding = iRounding;
  vColor = iColor;
  gl_Position = uProjection * vec4(vPoint, 0.0, 1.0);
}
)";

// A pixel is the rectangle's when its centre is inside it and, in a corner, inside the corner's
// circle: ImGui's unsmoothed fill of the same rounded outline.
const char* const kFragment = R"(
in vec2 vPoint;
flat in vec4 vRect;
flat in float vRounding;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
  vec2 centre = 0.5 * (vRect.xy + vRect.zw);
  vec2 halfSize = 0.5 * (vRect.zw - vRect.xy);
  vec2 q = abs(vPoint - centre) - (halfSize - vec2(vRounding));
  if (q.x > 0.0 && q.y > 0.0 && dot(q, q) > vRounding * vRounding) discard;
  fragColor = vColor;
}
)";

}  // namespace

WorldBarBatch::WorldBarBatch() = default;

WorldBarBatch::~WorldBarBatch() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool WorldBarBatch::Build() {
  auto program = std::make_unique<GlProgram>();
  if (!program->Build(kVertex, kFragment)) return false;
  program_ = std::move(program);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  return true;
}

void WorldBarBatch::Begin() {
  rects_.clear();
  runs_.clear();
  flushed_ = 0;
  uploaded_ = false;
}

void WorldBarBatch::Add(float ax, float ay, float bx, float by, uint32_t color, float rounding) {
  if (bx <= ax || by <= ay || (color >> 24) == 0) return;
  // ImGui's rule: at most half the shorter side less a pixel, and no rounding under half a pixel.
  rounding = std::min({rounding, 0.5f * (bx - ax) - 1.f, 0.5f * (by - ay) - 1.f});
  if (rounding < 0.5f) rounding = 0.f;
  rects_.push_back({ax, ay, bx, by, rounding, color});
}

void WorldBarBatch::Flush(ImDrawList& draw) {
  const int pending = static_cast<int>(rects_.size()) - flushed_;
  if (pending <= 0) return;
  runs_.push_back({this, flushed_, pending});
  flushed_ = static_cast<int>(rects_.size());
  draw.AddCallback(&WorldBarBatch::DrawRun, &runs_.back());
  draw.AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

void WorldBarBatch::DrawRun(const ImDrawList*, const ImDrawCmd* command) {
  const Run& run = *static_cast<const Run*>(command->UserCallbackData);
  run.owner->Draw(run);
}

void WorldBarBatch::Draw(const Run& run) {
  const ImDrawData* data = ImGui::GetDrawData();
  if (!data || !program_) return;
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  if (!uploaded_) {
    // Fresh storage each frame: the last frame's draw may still be reading the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(rects_.size() * sizeof(Rect)), rects_.data(), GL_STREAM_DRAW);
    uploaded_ = true;
  }
  const GLsizei stride = sizeof(Rect);
  const size_t base = static_cast<size_t>(run.first) * sizeof(Rect);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Rect, x0)));
  glVertexAttribDivisor(0, 1);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Rect, rounding)));
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(base + offsetof(Rect, color)));
  glVertexAttribDivisor(2, 1);
  // ImGui's projection of its display rectangle.
  const float l = data->DisplayPos.x, r = l + data->DisplaySize.x, t = data->DisplayPos.y, b = t + data->DisplaySize.y;
  const float projection[16] = {2.f / (r - l), 0.f, 0.f, 0.f, 0.f, 2.f / (t - b), 0.f, 0.f,
                                0.f, 0.f, -1.f, 0.f, (r + l) / (l - r), (t + b) / (b - t), 0.f, 1.f};
  program_->Use();
  glUniformMatrix4fv(glGetUniformLocation(program_->id(), "uProjection"), 1, GL_FALSE, projection);
  // The background list's clip rectangle is the whole display; ImGui sets its scissor again after.
  glDisable(GL_SCISSOR_TEST);
  glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, run.count);
  glBindVertexArray(0);
}

}  // namespace cb
