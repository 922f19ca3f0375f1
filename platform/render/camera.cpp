/*
 * Converts between screen pixels and world space and builds the matrices for drawing. Both sides
 * rest on the same transform axes, orthographicSize and Aspect, so a picked point agrees with the
 * drawn one only while they change together. ScreenToWorldPoint goes through ScreenPointToRay and
 * undoes WorldToScreenPoint.
 */
#include "platform/render/camera.h"

#include "platform/core/app.h"
#include "platform/core/screen.h"

namespace cb {

Camera* Camera::main() {
  if (!App::HasCurrent()) return nullptr;
  for (Camera* camera : App::Current().FindObjectsOfType<Camera>())
    if (camera->enabled() && camera->gameObject()->CompareTag("MainCamera")) return camera;
  return nullptr;
}

float Camera::Aspect() const {
  // A zero height would divide by zero; a square aspect keeps the projection finite.
  return Screen::height > 0 ? static_cast<float>(Screen::width) / static_cast<float>(Screen::height) : 1.f;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  const Transform& t = transform();
  // Pixels become -1..1 with y turned upward: on an 800x600 screen, (600, 150) gives (0.5, 0.5).
  float ndcX = screen.x / static_cast<float>(Screen::width) * 2.f - 1.f;
  float ndcY = 1.f - screen.y / static_cast<float>(Screen::height) * 2.f;
  // The rays are parallel, so the pixel moves only the origin. With size 5 and aspect 4/3, ndcX
  // 0.5 shifts it about 3.33 units right.
  glm::vec3 origin = t.Position() + t.Right() * (ndcX * orthographicSize * Aspect()) +
                     t.Up() * (ndcY * orthographicSize) + t.Forward() * nearClip;
  return Ray{origin, glm::normalize(t.Forward())};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  const Transform& t = transform();
  glm::vec3 d = world - t.Position();
  float x = glm::dot(d, t.Right()) / (orthographicSize * Aspect());
  float y = glm::dot(d, t.Up()) / orthographicSize;
  // The depth is signed: a point behind the camera gets a negative z but still has pixel
  // coordinates.
  return {(x + 1.f) * 0.5f * static_cast<float>(Screen::width), (1.f - y) * 0.5f * static_cast<float>(Screen::height),
          glm::dot(d, t.Forward())};
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  Ray ray = ScreenPointToRay(glm::vec2(screen));
  // The ray already starts nearClip ahead of the camera. With z 10 and nearClip 0.1 it travels 9.9
  // and ends at depth 10.
  return ray.origin + ray.direction * (screen.z - nearClip);
}

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = transform();
  glm::vec3 r = t.Right(), u = t.Up(), f = t.Forward(), p = t.Position();
  // Rows are the camera axes; view space keeps +z forward (left-handed), flipped in the projection.
  glm::mat4 view(1.f);
  // glm indexes columns first, so each of these lines takes one component from all three axes.
  // This transpose undoes the rotation only while the axes are unit length and perpendicular.
  view[0] = glm::vec4(r.x, u.x, f.x, 0.f);
  view[1] = glm::vec4(r.y, u.y, f.y, 0.f);
  view[2] = glm::vec4(r.z, u.z, f.z, 0.f);
  view[3] = glm::vec4(-glm::dot(r, p), -glm::dot(u, p), -glm::dot(f, p), 1.f);
  return view;
}

glm::mat4 Camera::ProjectionMatrix() const {
  float halfH = orthographicSize, halfW = orthographicSize * Aspect();
  glm::mat4 proj(1.f);
  proj[0][0] = 1.f / halfW;
  proj[1][1] = 1.f / halfH;
  // View depth near..far maps to clip z -1..1.
  proj[2][2] = 2.f / (farClip - nearClip);
  // With near 0.1 and far 200, depth 0.1 gives (0.2 - 200.1) / 199.9 = -1 and depth 200 gives 1.
  proj[3][2] = -(farClip + nearClip) / (farClip - nearClip);
  return proj;
}

}  // namespace cb
