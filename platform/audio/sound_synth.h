#pragma once
// The game's sounds, made from oscillators and envelopes at run time: no files to ship. Every clip
// is mono at kSampleRate, peaks below full scale and starts and ends at silence.
#include "platform/audio/audio_clip.h"

namespace cb::SoundSynth {

constexpr int kSampleRate = 44100;
constexpr float kMusicLength = 24.f;  // 8 bars of 4 beats at 80 beats a minute

AudioClip PickUpTap();  // "tap 3": short, bright knock
AudioClip DropTap();    // "tap 4": lower, a touch longer
AudioClip Click();
AudioClip Hover();
AudioClip Hunger();     // a sagging growl
AudioClip GameOver();   // a falling minor phrase
AudioClip Sell();       // two-note coin chime
AudioClip Complete();   // a finished recipe: a quick rising bell arpeggio
AudioClip Music();      // calm chords and arpeggio, loops without a seam

// Registers the clips above as "Audio/tap 3", "Audio/tap 4", "Audio/click", "Audio/hover",
// "Audio/hunger", "Audio/gameover", "Audio/sell", "Audio/complete" and "Audio/music"; each is made
// on first load.
void RegisterBuiltInSounds();

}  // namespace cb::SoundSynth
