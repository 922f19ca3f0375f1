#pragma once
// A coloured rectangle, optionally showing a sprite (a name the renderer resolves). A filled image
// shows only the left fillAmount of itself (bars).
#include <string>

#include "platform/ui/graphic.h"

namespace cb {

enum class ImageType { Simple, Filled };

class Image : public Behaviour<Image, Graphic> {
 public:
  std::string sprite;
  ImageType type = ImageType::Simple;
  float fillAmount = 1.f;
};

}  // namespace cb
