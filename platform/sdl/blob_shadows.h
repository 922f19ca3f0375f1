#pragma once
// Soft dark discs on the ground under elements: the crowded board's stand-in for the sun's shadow
// map (one quad per element instead of every element's mesh drawn a second time).
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace cb {

class GlProgram;

class BlobShadows {
 public:
  BlobShadows();
  ~BlobShadows();
  BlobShadows(const BlobShadows&) = delete;
  BlobShadows& operator=(const BlobShadows&) = delete;

  bool Build();
  // Each blob: centre x, ground y, centre z, radius. Blended over what is drawn, depth-tested
  // so elements hide the part under them. `strength` is the darkness at the centre (0..1).
  void Draw(const std::vector<glm::vec4>& blobs, const glm::mat4& viewProjection, float strength);

 private:
  std::unique_ptr<GlProgram> program_;
  unsigned vao_ = 0, quadBuffer_ = 0, instanceBuffer_ = 0;
  size_t capacity_ = 0;
};

}  // namespace cb
