#pragma once
// The one file format the platform reads itself: RIFF WAVE, 16-bit integer or 32-bit float PCM.
#include <optional>
#include <string>

#include "platform/audio/audio_clip.h"

namespace cb {

// Logs a warning naming the file and nullopt on a malformed file; nullopt without a word when it
// does not exist.
std::optional<AudioClip> ReadWav(const std::string& file);
// 16-bit PCM; for listening to synthesised sounds and for tests.
bool WriteWav(const std::string& file, const AudioClip& clip);

}  // namespace cb
