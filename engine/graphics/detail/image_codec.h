// Image file coding behind Texture2D: PNG and JPEG through stb, EXR written by hand.
// Rows are bottom-up in memory (row 0 is the bottom), as the textures keep them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"

namespace eng::image_codec {

// The largest picture decoded: a side of at most kMaxSide pixels and at most kMaxPixels pixels
// in all (64 MiB of RGBA). The biggest art shipped or served (full-screen banners of
// 1080 x 1920, atlases of 2048 x 2048) is a quarter of that or less.
inline constexpr int kMaxSide = 8192;
inline constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

// Why an image of the declared size is not decoded ("image of 30000 x 30000 pixels exceeds the
// limit of 16777216 pixels, 8192 a side"); nothing when it is within the limit.
std::optional<std::string> SizeRefusal(int width, int height);

// PNG, JPEG (and the other formats stb reads); nothing for bytes it cannot read or whose
// header declares a size past the limit, which is refused from the header alone, before any
// pixel memory is taken. error, when given, receives the reason. Safe on any thread.
std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
// The width and height an image file declares, read from its header without decoding;
// nothing for bytes it cannot read.
std::optional<std::pair<int, int>> ReadSize(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels);
// quality 1..100 (clamped).
std::vector<uint8_t> EncodeJpg(int width, int height, std::span<const Color32> pixels, int quality);
// Uncompressed scanlines, 32-bit float R, G, B, A channels, values 0..1.
std::vector<uint8_t> EncodeExr(int width, int height, std::span<const Color32> pixels);

}  // namespace eng::image_codec
