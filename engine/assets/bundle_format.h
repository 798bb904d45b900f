// The asset bundle container: reading and writing its header (see FORMAT.md beside this
// file). The reader trusts nothing: every length and offset is checked against the bytes
// and the file size before use, and a failure comes back as a text, never as a crash.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct BundleEntry {
  std::string path;
  std::string type;
  // From the start of the data area (which begins at the header's end).
  uint64_t offset = 0;
  uint64_t size = 0;
};

struct BundleHeader {
  static constexpr std::string_view kMagic = "CVBUNDLE";
  static constexpr uint16_t kVersion = 1;
  // The fixed part: magic, version, flags, header size.
  static constexpr std::size_t kPrefixSize = 16;
  static constexpr uint32_t kMaxHeaderSize = 64u << 20;

  std::string name;
  std::vector<std::string> dependencies;
  std::vector<BundleEntry> entries;
  // Bytes from the start of the file to the first data byte.
  uint32_t header_size = 0;
};

// One asset to pack.
struct BundleSource {
  std::string path;
  std::string type;
  std::vector<uint8_t> bytes;
};

class BundleFormat {
 public:
  // Reads the size the prefix announces; nullopt and `error` for a foreign or damaged
  // prefix (needs kPrefixSize bytes).
  static std::optional<uint32_t> ReadHeaderSize(std::span<const uint8_t> prefix, uint64_t file_size,
                                                std::string& error);
  // Parses the whole header (`bytes` holds at least header_size bytes from the file's
  // start) and checks every entry against file_size.
  static std::optional<BundleHeader> ReadHeader(std::span<const uint8_t> bytes, uint64_t file_size,
                                                std::string& error);
  // The whole file. Throws rt::ArgumentException for an empty name, an empty or duplicate
  // path, or a text longer than 65535 bytes.
  static std::vector<uint8_t> Write(std::string_view name,
                                    const std::vector<std::string>& dependencies,
                                    const std::vector<BundleSource>& sources);
};

}  // namespace eng
