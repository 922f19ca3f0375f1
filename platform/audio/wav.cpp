/*
 * Converts between WAV bytes and float clips. ReadWav loads the whole file, walks its chunks to
 * collect the format and the place of the samples, and checks them only after the walk, so chunk
 * order does not matter. WriteWav builds a fixed 44-byte header and 16-bit samples in memory, then
 * writes them in one go.
 */
#include "platform/audio/wav.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/core/log.h"

namespace cb {
namespace {

// The top byte is cast first because shifting it as a signed int could reach the sign bit.
uint32_t U32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Put32(std::vector<char>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void Put16(std::vector<char>& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

std::optional<AudioClip> Malformed(const std::string& file, const std::string& why) {
  Log::Warning("Audio file '" + file + "' is not a usable WAV file: " + why + ".");
  return std::nullopt;
}

}  // namespace

std::optional<AudioClip> ReadWav(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) != 0 || std::memcmp(data.data() + 8, "WAVE", 4) != 0)
    return Malformed(file, "no RIFF/WAVE header");
  uint16_t format = 0, channels = 0, bits = 0;
  uint32_t rate = 0;
  const unsigned char* samples = nullptr;
  size_t sampleBytes = 0;
  // A chunk is a four-letter tag, a 4-byte size and a body; a tail under 8 bytes ends the walk.
  for (size_t pos = 12; pos + 8 <= data.size();) {
    uint32_t size = U32(&data[pos + 4]);
    size_t body = pos + 8;
    // Comparing with what remains avoids a sum that could wrap; the loop condition keeps body
    // within the data.
    if (size > data.size() - body) return Malformed(file, "a chunk runs past the end");
    if (std::memcmp(&data[pos], "fmt ", 4) == 0 && size >= 16) {
      format = U16(&data[body]);
      channels = U16(&data[body + 2]);
      rate = U32(&data[body + 4]);
      bits = U16(&data[body + 14]);
    } else if (std::memcmp(&data[pos], "data", 4) == 0) {
      samples = &data[body];
      sampleBytes = size;
    }
    // Chunks are padded to even length: a 5-byte body takes 6 bytes.
    pos = body + size + (size & 1);
  }
  // Format 1 is integer PCM and 3 is IEEE float; the extensible tag is refused.
  bool pcm16 = format == 1 && bits == 16, float32 = format == 3 && bits == 32;
  if (!pcm16 && !float32) return Malformed(file, "only 16-bit PCM and 32-bit float are read");
  if (channels < 1 || channels > 2 || rate == 0) return Malformed(file, "bad channel count or rate");
  if (!samples) return Malformed(file, "no data chunk");

  AudioClip clip;
  clip.channels = channels;
  clip.frequency = static_cast<int>(rate);
  // Counts values across channels, and a partial last value is dropped: 7 bytes of 16-bit data
  // give 3.
  size_t count = sampleBytes / (bits / 8);
  clip.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    if (pcm16) {
      clip.samples[i] = static_cast<float>(static_cast<int16_t>(U16(samples + 2 * i))) / 32768.f;
    } else {
      uint32_t raw = U32(samples + 4 * i);
      float v;
      // Copying the bytes reinterprets them as a float without breaking aliasing rules.
      std::memcpy(&v, &raw, 4);
      clip.samples[i] = std::clamp(v, -1.f, 1.f);
    }
  }
  return clip;
}

bool WriteWav(const std::string& file, const AudioClip& clip) {
  auto dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  auto channels = static_cast<uint16_t>(clip.channels);
  auto rate = static_cast<uint32_t>(clip.frequency);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size leaves out its own first 8 bytes: 100 samples make 200 data bytes, a size of 236
  // and a 244-byte file.
  Put32(out, 36 + dataBytes);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(out, 16);
  Put16(out, 1);
  Put16(out, channels);
  Put32(out, rate);
  Put32(out, rate * channels * 2);
  Put16(out, static_cast<uint16_t>(channels * 2));
  Put16(out, 16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  Put32(out, dataBytes);
  // Scaling by 32767 keeps 1.0 inside int16_t; ReadWav divides by 32768, so it comes back as about
  // 0.99997.
  for (float s : clip.samples) Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::clamp(s, -1.f, 1.f) * 32767.f)));
  std::ofstream f(file, std::ios::binary);
  f.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

}  // namespace cb
