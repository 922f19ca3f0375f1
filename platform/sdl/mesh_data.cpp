#include "platform/sdl/mesh_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_inverse.hpp>

namespace cb {
namespace {

constexpr float kPi = 3.14159265358979f;

glm::mat3 NormalMatrix(const glm::mat4& m) { return glm::inverseTranspose(glm::mat3(m)); }

// A small integer hash: rocks stay the same shape every run.
float Noise(uint32_t seed, int a, int b) {
  uint32_t h = seed * 374761393u + static_cast<uint32_t>(a) * 668265263u + static_cast<uint32_t>(b) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return static_cast<float>(h & 0xffff) / 65535.f * 2.f - 1.f;
}

}  // namespace

uint32_t MeshData::Push(const glm::mat4& place, const glm::mat3& normalMatrix, glm::vec3 p, glm::vec3 n,
                        PartStyle style) {
  MeshVertex v;
  v.position = glm::vec3(place * glm::vec4(p, 1.f));
  v.normal = glm::normalize(normalMatrix * n);
  v.accent = style.accent;
  v.shade = style.shade;
  vertices.push_back(v);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void MeshData::AddTriangle(const glm::mat4& place, glm::vec3 a, glm::vec3 b, glm::vec3 c, PartStyle style) {
  glm::vec3 wa(place * glm::vec4(a, 1.f)), wb(place * glm::vec4(b, 1.f)), wc(place * glm::vec4(c, 1.f));
  glm::vec3 n = glm::cross(wb - wa, wc - wa);
  if (glm::dot(n, n) < 1e-12f) return;
  n = glm::normalize(n);
  for (glm::vec3 p : {wa, wb, wc}) {
    MeshVertex v;
    v.position = p;
    v.normal = n;
    v.accent = style.accent;
    v.shade = style.shade;
    indices.push_back(static_cast<uint32_t>(vertices.size()));
    vertices.push_back(v);
  }
}

void MeshData::AddBox(const glm::mat4& place, PartStyle style) {
  if (IsSpeck(place, glm::vec3(1.f))) return;
  const size_t firstIndex = indices.size();
  bool closed = true;
  glm::mat3 nm = NormalMatrix(place);
  const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (glm::vec3 n : normals) {
    glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    glm::vec3 v = glm::cross(n, u);
    if (IsSliver(place, u, v)) {
      closed = false;
      continue;
    }
    uint32_t base = static_cast<uint32_t>(vertices.size());
    for (glm::vec2 c : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
      Push(place, nm, 0.5f * (n + u * c.x + v * c.y), n, style);
    // Wind counter-clockwise seen from outside.
    bool flip = glm::dot(glm::cross(u, v), n) < 0.f;
    uint32_t q[6] = {0, 1, 2, 0, 2, 3};
    if (flip) std::swap(q[1], q[2]), std::swap(q[4], q[5]);
    for (uint32_t i : q) indices.push_back(base + i);
  }
  if (detail == MeshDetail::Tiny && closed) solids.push_back({firstIndex, indices.size()});
}

// Tiny meshes leave out the edges of sheets and discs thinner than this: under half a pixel at the
// zoom they are drawn at, where only the broad faces show.
constexpr float kTinySliver = 0.012f;

bool MeshData::IsSliver(const glm::mat4& place, glm::vec3 u, glm::vec3 v) const {
  if (detail != MeshDetail::Tiny) return false;
  return std::min(glm::length(glm::vec3(place * glm::vec4(u, 0.f))), glm::length(glm::vec3(place * glm::vec4(v, 0.f)))) <
         kTinySliver;
}

// Coarse meshes drop parts this small (in the mesh's units): a few pixels on a crowded board.
constexpr float kSpeckSize = 0.08f;
constexpr float kTinySpeckSize = 0.125f;

bool MeshData::IsSpeck(const glm::mat4& place, glm::vec3 localSize) const {
  if (!coarse()) return false;
  return Longest(place, localSize) < (detail == MeshDetail::Tiny ? kTinySpeckSize : kSpeckSize);
}

float MeshData::Longest(const glm::mat4& place, glm::vec3 localSize) {
  return std::max({localSize.x * glm::length(glm::vec3(place[0])), localSize.y * glm::length(glm::vec3(place[1])),
                   localSize.z * glm::length(glm::vec3(place[2]))});
}

// Tiny meshes keep five sides on what is wide (tree crowns, tents) and give thin limbs three.
int MeshData::CylinderSides(const glm::mat4& place, float across) const {
  if (detail == MeshDetail::Full) return 10;
  if (detail == MeshDetail::Coarse) return 5;
  float width = std::max(across * glm::length(glm::vec3(place[0])), across * glm::length(glm::vec3(place[2])));
  return width >= 0.5f ? 5 : width >= 0.2f ? 4 : 3;
}

void MeshData::AddCap(const glm::mat4& place, float radius, float y, int sides, bool up, PartStyle style) {
  glm::vec3 n = NormalMatrix(place) * glm::vec3(0, up ? 1 : -1, 0);
  if (glm::dot(n, n) < 1e-12f) return;
  n = glm::normalize(n);
  uint32_t first = static_cast<uint32_t>(vertices.size());
  for (int i = 0; i < sides; ++i) {
    float a0 = 2.f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    MeshVertex v;
    v.position = glm::vec3(place * glm::vec4(radius * std::cos(a0), y, radius * std::sin(a0), 1.f));
    v.normal = n;
    v.accent = style.accent;
    v.shade = style.shade;
    vertices.push_back(v);
  }
  for (int i = 1; i + 1 < sides; ++i) {
    uint32_t p0 = first, p1 = first + static_cast<uint32_t>(i), p2 = first + static_cast<uint32_t>(i + 1);
    // Wound so the face's own normal agrees with n whatever the placement's handedness.
    glm::vec3 face = glm::cross(vertices[p1].position - vertices[p0].position,
                                vertices[p2].position - vertices[p0].position);
    if (glm::dot(face, n) >= 0.f) {
      indices.insert(indices.end(), {p0, p1, p2});
    } else {
      indices.insert(indices.end(), {p0, p2, p1});
    }
  }
}

void MeshData::AddCylinder(const glm::mat4& place, float bottomRadius, float topRadius, int sides, PartStyle style) {
  float across = 2.f * std::max(bottomRadius, topRadius);
  if (IsSpeck(place, {across, 1.f, across})) return;
  sides = std::max(3, std::min(sides, CylinderSides(place, across)));
  glm::mat3 nm = NormalMatrix(place);
  float slope = bottomRadius - topRadius;  // over a height of 1
  const bool disc = IsSliver(place, glm::vec3(0, 1, 0), glm::vec3(0, 1, 0));  // a cut face: its caps alone
  const size_t firstIndex = indices.size();
  for (int i = 0; i < sides && !disc; ++i) {
    float a0 = 2.f * kPi * static_cast<float>(i) / static_cast<float>(sides);
    float a1 = 2.f * kPi * static_cast<float>(i + 1) / static_cast<float>(sides);
    float am = 0.5f * (a0 + a1);
    glm::vec3 d0(std::cos(a0), 0, std::sin(a0)), d1(std::cos(a1), 0, std::sin(a1));
    glm::vec3 n = glm::normalize(glm::vec3(std::cos(am), slope, std::sin(am)));
    uint32_t b = static_cast<uint32_t>(vertices.size());
    const glm::vec3 up(0, 1, 0);
    // A cone's side is one triangle: a quad with two corners on the tip would add a sliver.
    if (topRadius <= 0.f) {
      Push(place, nm, d0 * bottomRadius, n, style);
      Push(place, nm, d1 * bottomRadius, n, style);
      Push(place, nm, up, n, style);
      for (uint32_t k : {0u, 2u, 1u}) indices.push_back(b + k);
      continue;
    }
    if (bottomRadius <= 0.f) {
      Push(place, nm, glm::vec3(0.f), n, style);
      Push(place, nm, d1 * topRadius + up, n, style);
      Push(place, nm, d0 * topRadius + up, n, style);
      for (uint32_t k : {0u, 2u, 1u}) indices.push_back(b + k);
      continue;
    }
    Push(place, nm, d0 * bottomRadius, n, style);
    Push(place, nm, d1 * bottomRadius, n, style);
    Push(place, nm, d1 * topRadius + up, n, style);
    Push(place, nm, d0 * topRadius + up, n, style);
    for (uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u}) indices.push_back(b + k);
  }
  if (topRadius > 0.f) AddCap(place, topRadius, 1.f, sides, true, style);
  if (bottomRadius > 0.f) AddCap(place, bottomRadius, 0.f, sides, false, style);
  if (detail == MeshDetail::Tiny && !disc) solids.push_back({firstIndex, indices.size()});
}

void MeshData::AddSphere(const glm::mat4& place, int rings, int segments, PartStyle style, float lumpiness,
                         uint32_t seed) {
  // A thousand elements are drawn on software renderers too: low-poly is the look and the budget.
  if (IsSpeck(place, glm::vec3(2.f))) return;
  rings = std::max(3, std::min(rings, coarse() ? 3 : 6));
  segments = std::max(4, std::min(segments, coarse() ? 5 : 9));
  // A small stone keeps its facets as a lumpy double pyramid.
  if (detail == MeshDetail::Tiny && lumpiness > 0.f && Longest(place, glm::vec3(2.f)) < 0.6f) rings = 2, segments = 4;
  // A smooth ball up to a body's size (a head, a loaf) is a score of pixels on a tiny board: four
  // sides round it as well as five.
  if (detail == MeshDetail::Tiny && lumpiness <= 0.f && Longest(place, glm::vec3(2.f)) < 0.7f) segments = 4;
  // A bead (a berry, a paw, a tail) is a few pixels: a double pyramid with round normals.
  if (detail == MeshDetail::Tiny && lumpiness <= 0.f && Longest(place, glm::vec3(2.f)) < 0.3f) rings = 2;
  auto point = [&](int r, int s) {
    float theta = kPi * static_cast<float>(r) / static_cast<float>(rings);
    float phi = 2.f * kPi * static_cast<float>(s % segments) / static_cast<float>(segments);
    glm::vec3 d(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
    float k = 1.f;
    if (lumpiness > 0.f) {
      int key = (r == 0 || r == rings) ? 0 : s % segments;  // the poles are one point
      k += lumpiness * Noise(seed, r, key);
    }
    return d * k;
  };
  if (lumpiness > 0.f) {
    // Facets: a flat normal per triangle reads as chiselled stone.
    for (int r = 0; r < rings; ++r)
      for (int s = 0; s < segments; ++s) {
        glm::vec3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
        if (r != 0) AddTriangle(place, a, d, c, style);
        if (r != rings - 1) AddTriangle(place, a, c, b, style);
      }
    return;
  }
  // Smooth: one vertex per pole and none repeated along the seam (nothing here needs texture
  // coordinates), so the vertex stage shades each point once.
  const size_t firstIndex = indices.size();
  glm::mat3 nm = NormalMatrix(place);
  uint32_t top = Push(place, nm, point(0, 0), point(0, 0), style);
  uint32_t base = static_cast<uint32_t>(vertices.size());
  for (int r = 1; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      glm::vec3 p = point(r, s);
      Push(place, nm, p, p, style);
    }
  uint32_t bottom = Push(place, nm, point(rings, 0), point(rings, 0), style);
  auto at = [&](int r, int s) {
    if (r == 0) return top;
    if (r == rings) return bottom;
    return base + static_cast<uint32_t>((r - 1) * segments + s % segments);
  };
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      uint32_t a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1), d = at(r, s + 1);
      if (r != 0) indices.insert(indices.end(), {a, d, c});
      if (r != rings - 1) indices.insert(indices.end(), {a, c, b});
    }
  if (detail == MeshDetail::Tiny) solids.push_back({firstIndex, indices.size()});
}

void MeshData::AddRing(const glm::mat4& place, float innerRadius, float outerRadius, int segments, PartStyle style) {
  if (coarse()) segments = std::max(6, std::min(segments, 8));
  glm::vec3 n = NormalMatrix(place) * glm::vec3(0, 1, 0);
  if (glm::dot(n, n) < 1e-12f) return;
  n = glm::normalize(n);
  // Flat: every triangle shares the ring's corners.
  uint32_t first = static_cast<uint32_t>(vertices.size());
  for (int i = 0; i < segments; ++i) {
    float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    glm::vec3 d(std::cos(a), 0, std::sin(a));
    for (float r : {innerRadius, outerRadius}) {
      MeshVertex v;
      v.position = glm::vec3(place * glm::vec4(d * r, 1.f));
      v.normal = n;
      v.accent = style.accent;
      v.shade = style.shade;
      vertices.push_back(v);
    }
  }
  for (int i = 0; i < segments; ++i) {
    uint32_t in0 = first + 2 * static_cast<uint32_t>(i), out0 = in0 + 1;
    uint32_t in1 = first + 2 * static_cast<uint32_t>((i + 1) % segments), out1 = in1 + 1;
    for (std::array<uint32_t, 3> t : {std::array<uint32_t, 3>{in0, in1, out1}, std::array<uint32_t, 3>{in0, out1, out0}}) {
      glm::vec3 face = glm::cross(vertices[t[1]].position - vertices[t[0]].position,
                                  vertices[t[2]].position - vertices[t[0]].position);
      if (glm::dot(face, n) < 0.f) std::swap(t[1], t[2]);
      indices.insert(indices.end(), t.begin(), t.end());
    }
  }
}

glm::vec3 MeshData::BoundsMin() const {
  glm::vec3 m(std::numeric_limits<float>::max());
  for (const MeshVertex& v : vertices) m = glm::min(m, v.position);
  return vertices.empty() ? glm::vec3(0.f) : m;
}

glm::vec3 MeshData::BoundsMax() const {
  glm::vec3 m(std::numeric_limits<float>::lowest());
  for (const MeshVertex& v : vertices) m = glm::max(m, v.position);
  return vertices.empty() ? glm::vec3(0.f) : m;
}

}  // namespace cb
