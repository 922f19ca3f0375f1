/*
 * Plays clips on SDL_mixer channels and hands out voice ids for them. The entry of voices_ at
 * index i describes mixer channel i, and an id of 0 there marks it as free. Play converts the
 * clip, starts a channel and records the id, which later calls look up again through ChannelOf.
 * Update has to be called regularly to release the ids of sounds that have ended.
 */
#include "platform/sdl/sdl_audio_backend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

#include "platform/core/log.h"

namespace cb {
namespace {

constexpr int kChannels = 32;

// A buffer of 1024 frames at 44100 Hz is about 23 ms of sound.
bool OpenDevice() { return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0; }

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !OpenDevice()) {
    // The message is copied now because the second attempt can overwrite SDL's error text.
    std::string why = SDL_GetError();
    // SDL picks its driver when the audio subsystem starts, so it is shut down before the hint is
    // set and then started again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || !OpenDevice()) {
      Log::Warning(std::string("audio: no device and no dummy driver: ") + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Log::Info("audio: no sound device (" + why + "), playing silently");
  }
  std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
  const char* driver = SDL_GetCurrentAudioDriver();
  b->driver_ = driver ? driver : "";
  // Reads what the device really uses, which is the format ChunkFor converts to.
  Mix_QuerySpec(&b->frequency_, &b->format_, &b->channels_);
  Mix_AllocateChannels(kChannels);
  b->voices_.resize(kChannels);
  return b;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [clip, converted] : chunks_) Mix_FreeChunk(converted.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
  auto it = chunks_.find(clip.get());
  if (it != chunks_.end()) return it->second.chunk;
  // Empty clips and those with more than two channels are refused, and Play then returns 0.
  if (clip->frames() == 0 || clip->channels < 1 || clip->channels > 2) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(clip->channels), clip->frequency, format_,
                        static_cast<Uint8>(channels_), frequency_) < 0)
    return nullptr;
  Converted c;
  c.clip = clip;
  const size_t inBytes = clip->samples.size() * sizeof(float);
  cvt.len = static_cast<int>(inBytes);
  // SDL converts in place, so the buffer needs room for the largest intermediate size, len times
  // len_mult.
  c.bytes.resize(inBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
  std::memcpy(c.bytes.data(), clip->samples.data(), inBytes);
  cvt.buf = c.bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) return nullptr;
  c.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
  // The chunk points into bytes without copying them. Moving the vector into the map keeps its
  // heap buffer, so the pointer stays good; resizing bytes later could break it.
  c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
  if (!c.chunk) return nullptr;
  Mix_Chunk* chunk = c.chunk;
  chunks_.emplace(clip.get(), std::move(c));
  return chunk;
}

int SdlAudioBackend::ChannelOf(VoiceId voice) const {
  if (voice == 0) return -1;
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].voice == voice) return static_cast<int>(i);
  return -1;
}

void SdlAudioBackend::ApplyVolume(int channel) {
  const Channel& c = voices_[static_cast<size_t>(channel)];
  float gain = 1.f;
  if (!c.group.empty()) {
    auto it = gains_.find(c.group);
    if (it != gains_.end()) gain = it->second;
  }
  // A volume of 0.5 and a gain of 0.5 give 0.25, which becomes 32 of the mixer's 128 steps.
  float v = std::clamp(c.volume * gain, 0.f, 1.f);
  Mix_Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

VoiceId SdlAudioBackend::Play(const VoiceRequest& request) {
  if (!request.clip) return 0;
  Mix_Chunk* chunk = ChunkFor(request.clip);
  if (!chunk) return 0;
  // The first -1 asks for any free channel, and the call fails when all are busy. The last
  // argument counts extra plays, with -1 for endless.
  int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(voices_.size())) return 0;
  Channel& c = voices_[static_cast<size_t>(channel)];
  c.voice = nextVoice_++;
  // 0 means no voice, so the counter skips it on wrapping round.
  if (nextVoice_ == 0) nextVoice_ = 1;
  c.volume = request.volume;
  c.group = request.group;
  // Comes after volume and group are stored, since ApplyVolume reads them.
  ApplyVolume(channel);
  return c.voice;
}

void SdlAudioBackend::Stop(VoiceId voice) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  Mix_HaltChannel(channel);
  voices_[static_cast<size_t>(channel)].voice = 0;
}

void SdlAudioBackend::SetPaused(VoiceId voice, bool paused) {
  int channel = ChannelOf(voice);
  if (channel < 0) return;
  if (paused) {
    Mix_Pause(channel);
  } else {
    Mix_Resume(channel);
  }
}

void SdlAudioBackend::SetGroupGain(const std::string& group, float gain) {
  // Kept even when nothing in the group is playing, so later voices start with it.
  gains_[group] = gain;
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].voice != 0 && voices_[i].group == group) ApplyVolume(static_cast<int>(i));
}

// Mix_Playing also reports paused channels as playing, so a paused voice keeps its id.
void SdlAudioBackend::Update() {
  // A channel that finished by itself frees its voice id, so a late Stop cannot cut a newer sound.
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].voice != 0 && !Mix_Playing(static_cast<int>(i))) voices_[i].voice = 0;
}

float SdlAudioBackend::VoiceVolume(VoiceId voice) const {
  int channel = ChannelOf(voice);
  // Passing -1 reads the volume without changing it.
  return channel < 0 ? -1.f : static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME;
}

int SdlAudioBackend::playingVoices() const {
  int n = 0;
  // Sounds that ended since the last Update are still counted.
  for (const Channel& c : voices_) n += c.voice != 0 ? 1 : 0;
  return n;
}

}  // namespace cb
