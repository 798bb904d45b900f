/*
 * Reads WAV headers and registers them as the loader for "AudioClip" bundle entries. The parser
 * walks the chunks, takes the format from "fmt " and finishes at "data", whose size gives the
 * frame count; the samples themselves are not decoded. The first loading stage yields a WavInfo
 * and the second builds the clip from it.
 */
#include "engine/audio/audio_assets.h"

#include <memory>
#include <string>

#include "engine/assets/asset_types.h"
#include "engine/audio/audio_clip.h"

namespace eng {

namespace audio_assets_detail {

// Little-endian: E8 03 00 00 gives 1000. The caller must make sure that four bytes exist at `at`.
uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
         static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool HasTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
  for (size_t i = 0; i < 4; ++i) {
    if (bytes[at + i] != static_cast<uint8_t>(tag[i])) return false;
  }
  return true;
}

}  // namespace audio_assets_detail

std::optional<WavInfo> ReadWavInfo(std::span<const uint8_t> bytes) {
  using namespace audio_assets_detail;
  if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE"))
    return std::nullopt;
  WavInfo info;
  bool have_format = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint64_t size = ReadU32(bytes, at + 4);
    const size_t body = at + 8;
    // The loop condition keeps `body` within the bytes, so this subtraction cannot wrap.
    if (size > bytes.size() - body) return std::nullopt;
    if (HasTag(bytes, at, "fmt ")) {
      if (size < 16) return std::nullopt;
      const uint16_t encoding = ReadU16(bytes, body);
      if (encoding != 1 && encoding != 3) return std::nullopt;  // PCM or IEEE float
      info.channels = ReadU16(bytes, body + 2);
      info.frequency = static_cast<int32_t>(ReadU32(bytes, body + 4));
      info.bits_per_sample = ReadU16(bytes, body + 14);
      // A rate above the int32_t range turns negative in the cast and is refused here too. Whole
      // bytes per sample and at least one channel keep frame_bytes below from being zero.
      if (info.channels <= 0 || info.frequency <= 0 || info.bits_per_sample <= 0 ||
          info.bits_per_sample % 8 != 0) {
        return std::nullopt;
      }
      have_format = true;
    } else if (HasTag(bytes, at, "data")) {
      if (!have_format) return std::nullopt;
      const uint64_t frame_bytes =
          static_cast<uint64_t>(info.channels) * (info.bits_per_sample / 8);
      // Stereo 16-bit has 4 bytes per frame, so 12000 bytes give 3000 frames; an incomplete last
      // frame is dropped.
      info.samples = static_cast<int64_t>(size / frame_bytes);
      return info;
    }
    at = body + size + (size & 1);  // chunks are padded to an even size
  }
  return std::nullopt;
}

void RegisterAudioAssets() {
  AssetTypes::RegisterStaged<AudioClip, WavInfo>(
      "AudioClip", [](const AssetSource& source) { return ReadWavInfo(source.bytes); },
      [](const AssetSource& source, WavInfo& info) {
        return std::make_shared<AudioClip>(std::string(source.path), info.samples, info.channels,
                                           info.frequency);
      });
  AssetTypes::SetMainType("AudioClip", typeid(AudioClip));
}

}  // namespace eng
