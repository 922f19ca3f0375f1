#pragma once
// The chronicle as the text kept in the preference store (and shown by the automation driver).
#include <optional>
#include <string>

#include "game/chronicle/chronicle.h"

namespace cb {

// One compact JSON object: "seed", "days", "older", "moments", "today".
std::string ChronicleToJson(const Chronicle& chronicle);
// Nullopt when the text is not a chronicle at all; members that are missing or malformed read as
// empty, so an older or damaged record loses only what is wrong with it.
std::optional<Chronicle> ChronicleFromJson(const std::string& text);

}  // namespace cb
