#include "engine/graphics/detail/image_codec.h"

#include <algorithm>
#include <cstring>
#include <string>

// Static linkage keeps stb's symbols out of the way of any other copy of it in the process.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace eng::image_codec {
namespace image_codec_detail {

// File rows run top-down, ours bottom-up.
std::vector<uint8_t> TopDownBytes(int width, int height, std::span<const Color32> pixels) {
  std::vector<uint8_t> bytes(static_cast<std::size_t>(width) * height * 4);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(bytes.data() + row * (height - 1 - y),
                pixels.data() + static_cast<std::size_t>(width) * y, row);
  }
  return bytes;
}

void AppendToVector(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

void PutInt32(std::vector<uint8_t>& out, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
void PutUInt64(std::vector<uint8_t>& out, uint64_t value) {
  for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}
void PutFloat(std::vector<uint8_t>& out, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, 4);
  PutInt32(out, static_cast<int32_t>(bits));
}
void PutText(std::vector<uint8_t>& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back(0);
}
void PutAttributeHeader(std::vector<uint8_t>& out, const std::string& name, const std::string& type,
                        int32_t size) {
  PutText(out, name);
  PutText(out, type);
  PutInt32(out, size);
}

}  // namespace image_codec_detail

std::optional<std::pair<int, int>> ReadSize(std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                             &channels)) {
    return std::nullopt;
  }
  return std::make_pair(width, height);
}

std::optional<std::string> SizeRefusal(int width, int height) {
  if (width <= kMaxSide && height <= kMaxSide &&
      static_cast<int64_t>(width) * static_cast<int64_t>(height) <= kMaxPixels)
    return std::nullopt;
  return "image of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels exceeds the limit of " + std::to_string(kMaxPixels) + " pixels, " +
         std::to_string(kMaxSide) + " a side";
}

std::optional<DecodedImage> Decode(std::span<const uint8_t> bytes, std::string* error) {
  const auto refuse = [error](std::string reason) -> std::optional<DecodedImage> {
    if (error) *error = std::move(reason);
    return std::nullopt;
  };
  // The decoder takes the memory for every declared pixel before it reads one: the size is
  // read and judged first.
  const std::optional<std::pair<int, int>> size = ReadSize(bytes);
  if (!size) return refuse("not a picture");
  if (std::optional<std::string> refusal = SizeRefusal(size->first, size->second))
    return refuse(std::move(*refusal));
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width,
                                        &height, &channels, 4);
  if (!data) return refuse("not a picture");
  // The pixels read are the ones the header declared.
  if (width != size->first || height != size->second) {
    stbi_image_free(data);
    return refuse("not a picture");
  }
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * height);
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(image.pixels.data() + static_cast<std::size_t>(width) * y,
                data + row * (height - 1 - y), row);
  }
  stbi_image_free(data);
  return image;
}

std::vector<uint8_t> EncodePng(int width, int height, std::span<const Color32> pixels) {
  std::vector<uint8_t> out;
  if (width <= 0 || height <= 0) return out;
  std::vector<uint8_t> rows = image_codec_detail::TopDownBytes(width, height, pixels);
  stbi_write_png_to_func(&image_codec_detail::AppendToVector, &out, width, height, 4, rows.data(),
                         width * 4);
  return out;
}

std::vector<uint8_t> EncodeJpg(int width, int height, std::span<const Color32> pixels,
                               int quality) {
  std::vector<uint8_t> out;
  if (width <= 0 || height <= 0) return out;
  std::vector<uint8_t> rows = image_codec_detail::TopDownBytes(width, height, pixels);
  stbi_write_jpg_to_func(&image_codec_detail::AppendToVector, &out, width, height, 4, rows.data(),
                         std::clamp(quality, 1, 100));
  return out;
}

std::vector<uint8_t> EncodeExr(int width, int height, std::span<const Color32> pixels) {
  using namespace image_codec_detail;  // NOLINT: the writer helpers of this file
  std::vector<uint8_t> out;
  if (width <= 0 || height <= 0) return out;
  PutInt32(out, 20000630);  // magic 76 2f 31 01
  PutInt32(out, 2);         // version 2, single part, scanlines
  // Channels in the alphabetical order the format requires: A, B, G, R.
  const char* channels[] = {"A", "B", "G", "R"};
  PutAttributeHeader(out, "channels", "chlist", 4 * 18 + 1);
  for (const char* name : channels) {
    PutText(out, name);
    PutInt32(out, 2);  // FLOAT
    PutInt32(out, 0);  // pLinear and reserved
    PutInt32(out, 1);  // x sampling
    PutInt32(out, 1);  // y sampling
  }
  out.push_back(0);
  PutAttributeHeader(out, "compression", "compression", 1);
  out.push_back(0);  // none
  for (const char* window : {"dataWindow", "displayWindow"}) {
    PutAttributeHeader(out, window, "box2i", 16);
    PutInt32(out, 0);
    PutInt32(out, 0);
    PutInt32(out, width - 1);
    PutInt32(out, height - 1);
  }
  PutAttributeHeader(out, "lineOrder", "lineOrder", 1);
  out.push_back(0);  // increasing y
  PutAttributeHeader(out, "pixelAspectRatio", "float", 4);
  PutFloat(out, 1.0f);
  PutAttributeHeader(out, "screenWindowCenter", "v2f", 8);
  PutFloat(out, 0.0f);
  PutFloat(out, 0.0f);
  PutAttributeHeader(out, "screenWindowWidth", "float", 4);
  PutFloat(out, 1.0f);
  out.push_back(0);  // end of header

  const uint64_t chunk_size = 8 + static_cast<uint64_t>(width) * 4 * 4;
  const uint64_t first_chunk = out.size() + static_cast<uint64_t>(height) * 8;
  for (int line = 0; line < height; ++line) PutUInt64(out, first_chunk + chunk_size * line);
  for (int line = 0; line < height; ++line) {
    // The file's line 0 is the top of the image.
    const Color32* row = pixels.data() + static_cast<std::size_t>(width) * (height - 1 - line);
    PutInt32(out, line);
    PutInt32(out, width * 4 * 4);
    for (int c = 0; c < 4; ++c) {
      for (int x = 0; x < width; ++x) {
        const Color32& p = row[x];
        const uint8_t value = c == 0 ? p.a : c == 1 ? p.b : c == 2 ? p.g : p.r;
        PutFloat(out, value / 255.0f);
      }
    }
  }
  return out;
}

}  // namespace eng::image_codec

#undef STB_IMAGE_STATIC
#undef STB_IMAGE_IMPLEMENTATION
#undef STBI_NO_STDIO
#undef STB_IMAGE_WRITE_STATIC
#undef STB_IMAGE_WRITE_IMPLEMENTATION
#undef STBI_WRITE_NO_STDIO
