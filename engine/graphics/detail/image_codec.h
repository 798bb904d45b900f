// Image file coding behind Texture2D: PNG and JPEG through stb, EXR written by hand.
// Rows are bottom-up in memory (row 0 is the bottom), as the textures keep them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"

namespace eng::image_codec {

// PNG, JPEG (and the other formats stb reads); nothing for bytes it cannot read. Safe on any
// thread.
std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes);
// The width and height an image file declares, read from its header without decoding;
// nothing for bytes it cannot read.
std::optional<std::pair<int, int>> ReadSize(std::span<const uint8_t> bytes);
std::vector<uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels);
// quality 1..100 (clamped).
std::vector<uint8_t> EncodeJpg(int width, int height, std::span<const Color32> pixels, int quality);
// Uncompressed scanlines, 32-bit float R, G, B, A channels, values 0..1.
std::vector<uint8_t> EncodeExr(int width, int height, std::span<const Color32> pixels);

}  // namespace eng::image_codec
