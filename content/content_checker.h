#pragma once
// Semantic checks of loaded content that the loader cannot make one file at a time: indexes in
// range, the fixed kinds in their places, every kind obtainable in play, every reported task
// present. Each problem names its file and entry.
#include <string>
#include <vector>

#include "content/content_loader.h"

namespace cb {

std::vector<std::string> CheckContent(const GameContent& content);

// The task names the gameplay reports progress under.
const std::vector<std::string>& ReportedTaskNames();

}  // namespace cb
