// Small PNG files that declare any size: the header of a picture of width x height grey pixels
// and a few bytes of pixel data, for the tests of what a decoder does with a declared size
// before it reads the pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

namespace declared_png_detail {

inline uint32_t Crc32(const uint8_t* data, std::size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void PutChunk(std::vector<uint8_t>& out, const char* type,
                     const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  out.insert(out.end(), typed.begin(), typed.end());
  PutBigEndian(out, Crc32(typed.data(), typed.size()));
}

}  // namespace declared_png_detail

// A well-formed PNG (8-bit grey) declaring width x height, whose pixel data is one stored
// zlib block of 16 zero bytes: a few dozen bytes, whatever the size declared.
inline std::vector<uint8_t> PngDeclaring(uint32_t width, uint32_t height) {
  using namespace declared_png_detail;  // NOLINT: this file's writers
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header.insert(header.end(), {8, 0, 0, 0, 0});  // depth 8, grey, deflate, no filter, no interlace
  PutChunk(png, "IHDR", header);
  // zlib: header, one final stored block of 16 bytes, the Adler-32 of 16 zeros.
  std::vector<uint8_t> data{0x78, 0x01, 0x01, 16, 0, 0xEF, 0xFF};
  data.insert(data.end(), 16, 0);
  PutBigEndian(data, (16u << 16) | 1u);
  PutChunk(png, "IDAT", data);
  PutChunk(png, "IEND", {});
  return png;
}

// A PNG of width x height pixels of the given depth, colour type and interlace whose pixel data
// is the given zlib stream, split into IDAT chunks of at most chunk_size bytes (64 KiB unless
// told), after an empty IDAT chunk when empty_first is set.
inline std::vector<uint8_t> PngWithData(uint32_t width, uint32_t height, uint8_t depth,
                                        uint8_t color_type, bool interlaced,
                                        const std::vector<uint8_t>& zlib_stream,
                                        std::size_t chunk_size = 64 * 1024,
                                        bool empty_first = false) {
  using namespace declared_png_detail;  // NOLINT: this file's writers
  std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBigEndian(header, width);
  PutBigEndian(header, height);
  header.insert(header.end(), {depth, color_type, 0, 0, static_cast<uint8_t>(interlaced ? 1 : 0)});
  PutChunk(png, "IHDR", header);
  if (empty_first) PutChunk(png, "IDAT", {});
  for (std::size_t at = 0; at < zlib_stream.size(); at += chunk_size) {
    const std::size_t end = std::min(zlib_stream.size(), at + chunk_size);
    PutChunk(png, "IDAT",
             std::vector<uint8_t>(zlib_stream.begin() + at, zlib_stream.begin() + end));
  }
  PutChunk(png, "IEND", {});
  return png;
}

}  // namespace testing_support
