/*
 * Packs assets into one byte vector and parses the front of such a file back into a BundleHeader.
 * The layout is a 16-byte prefix, then the name, dependency list and entry table, then the
 * entries' bytes in table order. ReadHeader has ReadHeaderSize check the prefix and walks the rest
 * with a Cursor; the first failed check sets `error` and ends with nullopt. Write emits the fields
 * in the order ReadHeader reads them, so the two must change together.
 */
#include "engine/assets/bundle_format.h"

#include "engine/runtime/exception.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace eng {
namespace bundle_format_detail {

// Reads little-endian values from a borrowed span, which must outlive the cursor. at_ never
// exceeds bytes_.size(), because room is checked before each move, so Remaining() cannot wrap
// below zero.
class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  std::size_t Remaining() const { return bytes_.size() - at_; }
  bool ReadU16(uint16_t& value) { return ReadLittle(value); }
  bool ReadU32(uint32_t& value) { return ReadLittle(value); }
  bool ReadU64(uint64_t& value) { return ReadLittle(value); }
  // A text is a 16-bit byte count followed by that many bytes, with no terminator: 02 00 61 62 is
  // "ab". If the bytes run short the count is already consumed, so a failed read cannot simply be
  // repeated.
  bool ReadText(std::string& text) {
    uint16_t length = 0;
    if (!ReadU16(length) || Remaining() < length) return false;
    text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
    at_ += length;
    return true;
  }
  bool Skip(std::size_t count) {
    if (Remaining() < count) return false;
    at_ += count;
    return true;
  }

 private:
  template <class T>
  bool ReadLittle(T& value) {
    if (Remaining() < sizeof(T)) return false;
    value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      // Works by byte position, so the host's byte order does not matter: 34 12 gives 0x34 | 0x12
      // << 8 = 0x1234. The inner cast widens the byte to T first; without it a 64-bit value would
      // shift an int by up to 56 bits.
      value |= static_cast<T>(static_cast<T>(bytes_[at_ + i]) << (8 * i));
    }
    at_ += sizeof(T);
    return true;
  }

  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Counterpart of ReadLittle: 0x1234 as uint16_t is appended as 34 12. T sets the width in the
// file, so callers name it explicitly.
template <class T>
void PutLittle(std::vector<uint8_t>& out, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutText(std::vector<uint8_t>& out, std::string_view text) {
  // A longer text would wrap the 16-bit count, 65536 to 0 for example, and the reader would take
  // its bytes for the next fields.
  if (text.size() > 0xFFFF) throw rt::ArgumentException("Bundle text longer than 65535 bytes");
  PutLittle<uint16_t>(out, static_cast<uint16_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

// Smallest entry: two empty texts, offset and size.
constexpr std::size_t kMinEntrySize = 2 + 2 + 8 + 8;

}  // namespace bundle_format_detail

std::optional<uint32_t> BundleFormat::ReadHeaderSize(std::span<const uint8_t> prefix,
                                                     uint64_t file_size, std::string& error) {
  if (prefix.size() < BundleHeader::kPrefixSize || file_size < BundleHeader::kPrefixSize) {
    // Too short for the magic: foreign unless what there is matches the magic's start.
    const std::size_t n = std::min(prefix.size(), BundleHeader::kMagic.size());
    // The three bytes "CVB" are reported as a truncated bundle and "abc" as a foreign file. An
    // empty file has n = 0 and counts as foreign.
    const bool magic_start =
        n > 0 && std::memcmp(prefix.data(), BundleHeader::kMagic.data(), n) == 0;
    error = magic_start ? "truncated: the file ends inside the bundle header"
                        : "not an asset bundle (no bundle signature)";
    return std::nullopt;
  }
  if (std::memcmp(prefix.data(), BundleHeader::kMagic.data(), BundleHeader::kMagic.size()) != 0) {
    error = "not an asset bundle (no bundle signature)";
    return std::nullopt;
  }
  bundle_format_detail::Cursor cursor(prefix.subspan(BundleHeader::kMagic.size()));
  uint16_t version = 0, flags = 0;
  uint32_t header_size = 0;
  // These results need no check: at least 16 bytes are present and the magic takes 8, which leaves
  // room for the 2 + 2 + 4 read here. The flags are read only to step over them.
  cursor.ReadU16(version);
  cursor.ReadU16(flags);
  cursor.ReadU32(header_size);
  if (version != BundleHeader::kVersion) {
    error = "unsupported bundle version " + std::to_string(version) + " (this build reads " +
            std::to_string(BundleHeader::kVersion) + ")";
    return std::nullopt;
  }
  // Bounds the size before a caller allocates by it: at least the 16-byte prefix itself, at most
  // 64 MiB.
  if (header_size < BundleHeader::kPrefixSize || header_size > BundleHeader::kMaxHeaderSize) {
    error = "damaged bundle header (header size " + std::to_string(header_size) + ")";
    return std::nullopt;
  }
  if (header_size > file_size) {
    error = "truncated: the header needs " + std::to_string(header_size) + " bytes, the file has " +
            std::to_string(file_size);
    return std::nullopt;
  }
  return header_size;
}

std::optional<BundleHeader> BundleFormat::ReadHeader(std::span<const uint8_t> bytes,
                                                     uint64_t file_size, std::string& error) {
  std::optional<uint32_t> header_size = ReadHeaderSize(bytes, file_size, error);
  if (!header_size) return std::nullopt;
  if (bytes.size() < *header_size) {
    error = "truncated: the file ends inside the bundle header";
    return std::nullopt;
  }
  // Ends the cursor at header_size even when bytes holds more, so a wrong length cannot run on
  // into entry data.
  bundle_format_detail::Cursor cursor(bytes.subspan(0, *header_size));
  cursor.Skip(BundleHeader::kPrefixSize);
  BundleHeader header;
  header.header_size = *header_size;
  const std::string damaged = "damaged bundle header";
  if (!cursor.ReadText(header.name) || header.name.empty()) {
    error = damaged + " (bundle name)";
    return std::nullopt;
  }
  uint16_t dependency_count = 0;
  // A dependency takes at least its 2-byte length, so with 10 bytes left a count above 5 is
  // impossible and is refused before resize allocates for it.
  if (!cursor.ReadU16(dependency_count) || dependency_count > cursor.Remaining() / 2) {
    error = damaged + " (dependency list)";
    return std::nullopt;
  }
  header.dependencies.resize(dependency_count);
  for (std::string& dependency : header.dependencies) {
    if (!cursor.ReadText(dependency) || dependency.empty()) {
      error = damaged + " (dependency list)";
      return std::nullopt;
    }
  }
  uint32_t entry_count = 0;
  // The same guard with 20 bytes for the smallest entry: 100 bytes left allow at most 5 entries.
  if (!cursor.ReadU32(entry_count) ||
      entry_count > cursor.Remaining() / bundle_format_detail::kMinEntrySize) {
    error = damaged + " (entry table)";
    return std::nullopt;
  }
  // Cannot underflow, since ReadHeaderSize has refused a header larger than the file.
  const uint64_t data_size = file_size - *header_size;
  std::set<std::string_view> paths;
  header.entries.resize(entry_count);
  for (BundleEntry& entry : header.entries) {
    // The chain reads the fields in file order and stops at the first failure, so its order is
    // part of the format. An empty type is accepted, an empty path is not.
    if (!cursor.ReadText(entry.path) || !cursor.ReadText(entry.type) ||
        !cursor.ReadU64(entry.offset) || !cursor.ReadU64(entry.size) || entry.path.empty()) {
      error = damaged + " (entry table)";
      return std::nullopt;
    }
    // Subtracts rather than adding offset and size, whose sum could wrap past 64 bits. With 100
    // data bytes, offset 90 and size 20 fail because 20 > 10, while offset 100 with size 0 passes.
    if (entry.offset > data_size || entry.size > data_size - entry.offset) {
      error = "truncated: entry '" + entry.path + "' lies beyond the end of the file";
      return std::nullopt;
    }
  }
  for (const BundleEntry& entry : header.entries) {
    // The set holds views into the entries' own paths, so the entries must stay unchanged while it
    // is in use.
    if (!paths.insert(entry.path).second) {
      error = damaged + " (entry '" + entry.path + "' appears twice)";
      return std::nullopt;
    }
  }
  // The table has to end exactly at header_size; leftover bytes mean that the size and the counts
  // disagree.
  if (cursor.Remaining() != 0) {
    error = damaged + " (bytes after the entry table)";
    return std::nullopt;
  }
  return header;
}

std::vector<uint8_t> BundleFormat::Write(std::string_view name,
                                         const std::vector<std::string>& dependencies,
                                         const std::vector<BundleSource>& sources) {
  if (name.empty()) throw rt::ArgumentException("A bundle needs a name");
  if (dependencies.size() > 0xFFFF) throw rt::ArgumentException("Too many bundle dependencies");
  std::set<std::string_view> paths;
  // Refuses what ReadHeader would refuse on the way back: empty or repeated paths here, empty
  // dependency names below.
  for (const BundleSource& source : sources) {
    if (source.path.empty()) throw rt::ArgumentException("A bundle entry needs a path");
    if (!paths.insert(source.path).second) {
      throw rt::ArgumentException("Bundle entry '" + source.path + "' given twice");
    }
  }
  for (const std::string& dependency : dependencies) {
    if (dependency.empty()) throw rt::ArgumentException("A bundle dependency needs a name");
  }
  // Built apart from the output because the prefix stores the header size, which is known only
  // once the table is complete.
  std::vector<uint8_t> table;
  bundle_format_detail::PutText(table, name);
  bundle_format_detail::PutLittle<uint16_t>(table, static_cast<uint16_t>(dependencies.size()));
  for (const std::string& dependency : dependencies)
    bundle_format_detail::PutText(table, dependency);
  // The cast cannot lose anything in a returned bundle: at 20 bytes or more per entry, a count
  // beyond 32 bits would fail the header size check below.
  bundle_format_detail::PutLittle<uint32_t>(table, static_cast<uint32_t>(sources.size()));
  // Running position in the data area: sizes 10, 0 and 5 give offsets 0, 10 and 10. After the loop
  // it is the total data size, which the reserve uses.
  uint64_t offset = 0;
  for (const BundleSource& source : sources) {
    bundle_format_detail::PutText(table, source.path);
    bundle_format_detail::PutText(table, source.type);
    bundle_format_detail::PutLittle<uint64_t>(table, offset);
    bundle_format_detail::PutLittle<uint64_t>(table, source.bytes.size());
    offset += source.bytes.size();
  }
  const std::size_t header_size = BundleHeader::kPrefixSize + table.size();
  if (header_size > BundleHeader::kMaxHeaderSize)
    throw rt::ArgumentException("Bundle header too large");

  std::vector<uint8_t> out(BundleHeader::kMagic.begin(), BundleHeader::kMagic.end());
  bundle_format_detail::PutLittle<uint16_t>(out, BundleHeader::kVersion);
  bundle_format_detail::PutLittle<uint16_t>(out, 0);
  bundle_format_detail::PutLittle<uint32_t>(out, static_cast<uint32_t>(header_size));
  out.insert(out.end(), table.begin(), table.end());
  out.reserve(out.size() + offset);
  // Must follow the order of the loop that assigned the offsets, or entries would point at each
  // other's bytes.
  for (const BundleSource& source : sources)
    out.insert(out.end(), source.bytes.begin(), source.bytes.end());
  return out;
}

}  // namespace eng
