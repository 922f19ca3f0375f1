#pragma once
// Every text of the content's table and of the publisher's screens, in every language, as one
// string: the characters the interface font is chosen for and baked with from the start.
#include <string>

#include "content/content_loader.h"

namespace cb {

std::string ShownTextSample(const GameContent& content);

}  // namespace cb
