#pragma once
// The chronicle's own key in the preference store, beside the saved board. A store without it (a
// save from before the chronicle, or a fresh run) reads as an empty chronicle.
#include "game/chronicle/chronicle.h"
#include "platform/core/process_wide.h"

namespace cb {

struct ChronicleStore {
  static constexpr const char* kKey = "Chronicle";
  // Grows every time the run's record is forgotten, so a keeper that outlives its run (the game
  // scene being left after a game over) cannot write the old run back.
  static inline ProcessWide<int> generation{0};
};

// The stored chronicle; empty when there is none or it cannot be read (logged).
Chronicle ReadStoredChronicle();
// Writes it unless the run it belongs to (the generation it was read in) has been forgotten since.
// Not flushed: the caller flushes with its own writes.
void StoreChronicle(const Chronicle& chronicle, int generation);
// The run is over or starting again: the stored record (and its seed) is emptied.
void ForgetChronicle();

}  // namespace cb
