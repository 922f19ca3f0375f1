#pragma once
// The player's settings outlive a game: a new game and the return after a game over erase the stored
// run (the board, counters, tutorial flags) but keep these keys as they were.
#include <array>

namespace cb {

inline constexpr std::array<const char*, 6> kKeptSettingKeys = {
    "MusicVolume", "SFXVolume", "PanDirToggleValue", "PanSpeedSliderValue", "ZoomSliderValue", "Language"};

// Deletes every stored key except the kept settings, which keep their value and type. Not flushed:
// the caller flushes after its own writes.
void EraseStoredGameKeepingSettings();

}  // namespace cb
