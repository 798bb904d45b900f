#include "engine/graphics/detail/image_codec.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string>

namespace eng::image_codec::image_codec_detail {

// Every block the decoder takes goes through these: while a decode runs on this thread they
// hold its blocks together to the budget the picture's declared size allows (a picture whose
// data unpacks to more than its pixels need is refused when its buffer would grow past it,
// whatever framing the data hides in); outside a decode nothing is counted.
void* BudgetMalloc(std::size_t size);
void* BudgetRealloc(void* block, std::size_t size);
void BudgetFree(void* block);

}  // namespace eng::image_codec::image_codec_detail

#define STBI_MALLOC(size) ::eng::image_codec::image_codec_detail::BudgetMalloc(size)
#define STBI_REALLOC(block, size) ::eng::image_codec::image_codec_detail::BudgetRealloc(block, size)
#define STBI_FREE(block) ::eng::image_codec::image_codec_detail::BudgetFree(block)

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

namespace {

// One decode's hold on memory: the bytes of the blocks it holds now, and the most it may hold.
struct DecodeBudget {
  std::size_t limit = 0;
  std::size_t held = 0;
  bool exceeded = false;
};
thread_local DecodeBudget* t_budget = nullptr;

// Each block carries its size ahead of the bytes handed out, so a free knows what it gives back.
constexpr std::size_t kBlockHeader = alignof(std::max_align_t) > sizeof(std::size_t)
                                         ? alignof(std::max_align_t)
                                         : sizeof(std::size_t);

std::size_t HeldSize(void* block) {
  std::size_t size;
  std::memcpy(&size, static_cast<char*>(block) - kBlockHeader, sizeof(size));
  return size;
}

// Whether this decode may go from holding `old_size` bytes in a block to `new_size`.
bool Admit(std::size_t old_size, std::size_t new_size) {
  DecodeBudget* budget = t_budget;
  if (!budget) return true;
  const std::size_t others = budget->held - old_size;
  if (new_size > budget->limit || others > budget->limit - new_size) {
    budget->exceeded = true;
    return false;
  }
  budget->held = others + new_size;
  return true;
}

// Holds a decode on this thread to `limit` bytes for as long as it lives.
class ScopedDecodeBudget {
 public:
  explicit ScopedDecodeBudget(std::size_t limit) {
    budget_.limit = limit;
    t_budget = &budget_;
  }
  ~ScopedDecodeBudget() { t_budget = nullptr; }
  ScopedDecodeBudget(const ScopedDecodeBudget&) = delete;
  ScopedDecodeBudget& operator=(const ScopedDecodeBudget&) = delete;
  bool Exceeded() const { return budget_.exceeded; }

 private:
  DecodeBudget budget_;
};

std::size_t DecodeBudgetBytes(std::size_t file_bytes, int width, int height) {
  // Of a picture that fits its declared size the decoder holds at once at most: the file's
  // compressed data gathered in a buffer that doubles (twice the file), the data unpacked (at
  // most twice the unpacked size its header declares, 8 bytes a pixel for 16-bit RGBA), the
  // pixels it makes of them with an interlaced pass beside them, and their conversion to 8-bit
  // RGBA: under 48 bytes a pixel, and a mebibyte for its tables and small pictures' rounding.
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  return 2 * file_bytes + 48 * pixels + (std::size_t{1} << 20);
}

}  // namespace

void* BudgetMalloc(std::size_t size) {
  if (size > SIZE_MAX - kBlockHeader || !Admit(0, size)) return nullptr;
  auto* raw = static_cast<char*>(std::malloc(kBlockHeader + size));
  if (!raw) {
    Admit(size, 0);
    return nullptr;
  }
  std::memcpy(raw, &size, sizeof(size));
  return raw + kBlockHeader;
}

void* BudgetRealloc(void* block, std::size_t size) {
  if (!block) return BudgetMalloc(size);
  const std::size_t old_size = HeldSize(block);
  if (size > SIZE_MAX - kBlockHeader || !Admit(old_size, size)) return nullptr;
  auto* raw = static_cast<char*>(
      std::realloc(static_cast<char*>(block) - kBlockHeader, kBlockHeader + size));
  if (!raw) {
    Admit(size, old_size);
    return nullptr;
  }
  std::memcpy(raw, &size, sizeof(size));
  return raw + kBlockHeader;
}

void BudgetFree(void* block) {
  if (!block) return;
  const std::size_t size = HeldSize(block);
  if (t_budget) t_budget->held -= std::min(size, t_budget->held);
  std::free(static_cast<char*>(block) - kBlockHeader);
}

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

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

// The bytes of filtered scanlines a PNG of this header holds: one filter byte and the packed
// samples for each row, of each of the seven interlace passes when it is interlaced.
uint64_t PngRawBytes(uint32_t width, uint32_t height, int depth, int color_type, bool interlaced) {
  int channels = 1;
  switch (color_type) {
    case 2:
      channels = 3;
      break;
    case 4:
      channels = 2;
      break;
    case 6:
      channels = 4;
      break;
    default:
      break;
  }
  const uint64_t bits = static_cast<uint64_t>(depth) * channels;
  const auto rows = [bits](uint64_t w, uint64_t h) { return h * (1 + (w * bits + 7) / 8); };
  if (!interlaced) return rows(width, height);
  static constexpr std::array<uint32_t, 7> kX0 = {0, 4, 0, 2, 0, 1, 0};
  static constexpr std::array<uint32_t, 7> kY0 = {0, 0, 4, 0, 2, 0, 1};
  static constexpr std::array<uint32_t, 7> kDx = {8, 8, 4, 4, 2, 2, 1};
  static constexpr std::array<uint32_t, 7> kDy = {8, 8, 8, 4, 4, 2, 2};
  uint64_t total = 0;
  for (std::size_t pass = 0; pass < 7; ++pass) {
    const uint64_t w = width > kX0[pass] ? (width - kX0[pass] + kDx[pass] - 1) / kDx[pass] : 0;
    const uint64_t h = height > kY0[pass] ? (height - kY0[pass] + kDy[pass] - 1) / kDy[pass] : 0;
    if (w > 0 && h > 0) total += rows(w, h);
  }
  return total;
}

// The decoder inflates a PNG's pixel data into a buffer that it doubles until the stream
// ends, whatever the header declared. The decode's memory budget is what bounds that, however
// the data is framed; this check, for data framed as zlib reads it, inflates the stream first
// into one small buffer and names the picture whose data yields more than its declared pixels
// need (exactly, where the budget has room to spare). Anything else amiss is left to the
// decoder and its budget.
std::optional<std::string> PngInflateRefusal(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 8 + 25 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
  std::size_t at = 8;
  uint64_t allowed = 0;
  bool have_header = false;
  bool raw_deflate = false;
  bool started = false;
  bool ended = false;
  z_stream stream{};
  uint64_t inflated = 0;
  std::array<uint8_t, 16 * 1024> out{};
  std::optional<std::string> refusal;
  while (at + 12 <= bytes.size() && !refusal && !ended) {
    const uint32_t length = BigEndian32(bytes.data() + at);
    const uint8_t* type = bytes.data() + at + 4;
    if (length > bytes.size() - at - 12) break;
    const uint8_t* data = bytes.data() + at + 8;
    at += 12 + static_cast<std::size_t>(length);
    if (std::memcmp(type, "CgBI", 4) == 0) {
      raw_deflate = true;
    } else if (std::memcmp(type, "IHDR", 4) == 0 && length >= 13) {
      allowed =
          PngRawBytes(BigEndian32(data), BigEndian32(data + 4), data[8], data[9], data[12] == 1);
      have_header = true;
    } else if (std::memcmp(type, "IDAT", 4) == 0 && have_header) {
      if (!started) {
        if (inflateInit2(&stream, raw_deflate ? -MAX_WBITS : MAX_WBITS) != Z_OK) break;
        started = true;
      }
      // Only the stream's end or a real error ends the check. Z_BUF_ERROR is zlib's "no
      // progress without more input": an empty chunk, or a chunk whose input ran out just as
      // the buffer filled, and the stream goes on in the next chunk.
      stream.next_in = const_cast<Bytef*>(data);
      stream.avail_in = length;
      for (;;) {
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        const int result = inflate(&stream, Z_NO_FLUSH);
        inflated += out.size() - stream.avail_out;
        if (inflated > allowed) {
          refusal = "picture data inflates past the " + std::to_string(allowed) +
                    " bytes its declared pixels need";
          break;
        }
        if (result == Z_STREAM_END) {
          ended = true;
          break;
        }
        if (result == Z_BUF_ERROR) break;
        if (result != Z_OK) {
          ended = true;
          break;
        }
        // A buffer left unfilled means the chunk's input is all taken and nothing is pending.
        if (stream.avail_in == 0 && stream.avail_out > 0) break;
      }
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      break;
    }
  }
  if (started) inflateEnd(&stream);
  return refusal;
}

// The decoder copies each pixel chunk onto the end of what it holds, and for an empty first
// chunk it holds nothing yet: it would copy from no buffer at all. A PNG with empty pixel
// chunks is decoded from a copy without them (each chunk carries its own check, so the rest
// stays well-formed); an empty result means there is none to drop.
std::vector<uint8_t> WithoutEmptyPixelChunks(std::span<const uint8_t> bytes) {
  static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) return {};
  std::vector<uint8_t> kept;
  std::size_t at = 8;
  std::size_t copied = 0;
  while (at + 12 <= bytes.size()) {
    const uint32_t length = BigEndian32(bytes.data() + at);
    if (length > bytes.size() - at - 12) break;
    const std::size_t next = at + 12 + static_cast<std::size_t>(length);
    if (length == 0 && std::memcmp(bytes.data() + at + 4, "IDAT", 4) == 0) {
      kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied),
                  bytes.begin() + static_cast<std::ptrdiff_t>(at));
      copied = next;
    }
    at = next;
  }
  if (copied == 0) return {};
  kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(copied), bytes.end());
  return kept;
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
  if (std::optional<std::string> refusal = image_codec_detail::PngInflateRefusal(bytes))
    return refuse(std::move(*refusal));
  const std::vector<uint8_t> without_empty = image_codec_detail::WithoutEmptyPixelChunks(bytes);
  if (!without_empty.empty()) bytes = without_empty;
  int width = 0, height = 0, channels = 0;
  stbi_uc* data = nullptr;
  {
    const std::size_t limit =
        image_codec_detail::DecodeBudgetBytes(bytes.size(), size->first, size->second);
    image_codec_detail::ScopedDecodeBudget budget(limit);
    data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height,
                                 &channels, 4);
    if (!data && budget.Exceeded()) {
      return refuse("picture takes more than the " + std::to_string(limit) +
                    " bytes of memory its declared size allows");
    }
  }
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
