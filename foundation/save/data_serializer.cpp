/*
 * Turns text into the 32-bit structure hash and moves texts and runs of bytes or chars between
 * memory and a save image. Reader and writer share one convention: the caller's position marks the
 * next byte and moves past whatever was handled, so calls must read in the order they wrote. Only
 * texts store their own count here; the other runs rely on the caller to know it.
 */
#include "foundation/save/data_serializer.h"

namespace data_serializer_detail {

// Even-indexed units feed h1 and odd-indexed ones h2, with unsigned arithmetic wrapping at 32
// bits. For "41", h1 becomes 177573 ^ 52 = 177553 and h2 177573 ^ 49 = 177556. The result is
// stored in images, so changing a constant or the order makes Read reject existing saves.
int32_t StringHash(std::string_view text) {
  const std::u16string units = rt::u16::ToUtf16(text);
  uint32_t h1 = 5381;
  uint32_t h2 = 5381;
  std::size_t i = 0;
  for (; i + 1 < units.size(); i += 2) {
    h1 = (h1 * 33u) ^ units[i];
    h2 = (h2 * 33u) ^ units[i + 1];
  }
  // An odd length leaves one unit for h1: in "A41" that is the '1'.
  if (i < units.size()) h1 = (h1 * 33u) ^ units[i];
  return static_cast<int32_t>(h1 + h2 * 1566083941u);
}

}  // namespace data_serializer_detail

// None members are skipped before encoding, so this is reached by none values elsewhere, such as a
// null text inside a list.
void DataSerializer::ThrowNone() {
  throw rt::NullReferenceException("Object reference not set to an instance of an object.");
}

void DataSerializer::LogMember(std::string_view type_name, std::string_view member_name) const {
  eng::Log::Warning("Serialize object [" + std::string(type_name) + "." + std::string(member_name) +
                    "]");
}

void DataSerializer::LogGeneric(std::string_view what, const std::string& full_name,
                                std::size_t count) const {
  eng::Log::Warning(std::string(what) + " [TYPE:" + full_name + " SIZE:" + std::to_string(count) +
                    "]");
}

// The count is in UTF-16 units, not bytes: "Ab" takes 4 + 2 * 2 = 8 bytes.
void DataSerializer::WriteText(std::span<uint8_t> buffer, int& position, std::string_view text) {
  const std::u16string units = rt::u16::ToUtf16(text);
  IntToStream(buffer, position, static_cast<int32_t>(units.size()));
  CharToStream(buffer, position, units);
}

std::string DataSerializer::ReadText(std::span<const uint8_t> buffer, int& position) {
  const int32_t count = StreamToInt(buffer, position);
  packet_bytes::CheckCount(buffer, position, count, 2, "Text");
  const std::string text =
      rt::u16::FromUtf16LeBytes(buffer.data() + position, static_cast<std::size_t>(count) * 2);
  // The decoder works from a raw pointer, so the position is advanced by hand.
  position += count * 2;
  return text;
}

void DataSerializer::MultiByteToStream(std::span<uint8_t> b, int& p, std::span<const uint8_t> v,
                                       int count) {
  if (count < 0 || static_cast<std::size_t>(count) > v.size()) {
    throw rt::ArgumentException("Offset and length were out of bounds for the array.");
  }
  // Room is checked before copying, and the position moves only afterwards.
  packet_bytes::CheckWrite(b, p, static_cast<std::size_t>(count));
  std::copy_n(v.begin(), count, b.begin() + p);
  p += count;
}

void DataSerializer::MultiSByteToStream(std::span<uint8_t> b, int& p, std::span<const int8_t> v,
                                        int count) {
  if (count < 0 || static_cast<std::size_t>(count) > v.size()) {
    throw rt::ArgumentException("Offset and length were out of bounds for the array.");
  }
  packet_bytes::CheckWrite(b, p, static_cast<std::size_t>(count));
  // The cast keeps the bit pattern: -1 is stored as 255 and StreamToMultiSByte turns it back into
  // -1.
  for (int i = 0; i < count; ++i)
    b[static_cast<std::size_t>(p + i)] = static_cast<uint8_t>(v[static_cast<std::size_t>(i)]);
  p += count;
}

void DataSerializer::MultiSByteToStream(std::span<uint8_t>, int&, std::span<const char16_t>, int) {
  throw rt::NotImplementedException("The method or operation is not implemented.");
}

void DataSerializer::CharToStream(std::span<uint8_t> b, int& p, std::span<const char16_t> units) {
  packet_bytes::CheckWrite(b, p, units.size() * 2);
  // Put advances p by 2 for each unit, so nothing is added afterwards.
  for (char16_t unit : units) packet_bytes::Put(b, p, unit, 2);
}

std::vector<uint8_t> DataSerializer::StreamToMultiByte(std::span<const uint8_t> b, int& p,
                                                       int count) {
  packet_bytes::CheckCount(b, p, count, 1, "Byte");
  std::vector<uint8_t> bytes(b.begin() + p, b.begin() + p + count);
  p += count;
  return bytes;
}

std::vector<int8_t> DataSerializer::StreamToMultiSByte(std::span<const uint8_t> b, int& p,
                                                       int count) {
  packet_bytes::CheckCount(b, p, count, 1, "Byte");
  std::vector<int8_t> bytes(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    bytes[static_cast<std::size_t>(i)] = static_cast<int8_t>(b[static_cast<std::size_t>(p + i)]);
  p += count;
  return bytes;
}

std::vector<char16_t> DataSerializer::StreamToChar(std::span<const uint8_t> b, int& p, int count) {
  packet_bytes::CheckCount(b, p, count, 2, "Char");
  std::vector<char16_t> units(static_cast<std::size_t>(count));
  for (auto& unit : units) unit = static_cast<char16_t>(packet_bytes::Get(b, p, 2));
  return units;
}
