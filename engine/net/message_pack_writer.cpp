#include "engine/net/message_pack_writer.h"

#include <bit>

namespace eng {

void MessagePackWriter::AppendBigEndian(uint64_t value, int byte_count) {
  for (int shift = (byte_count - 1) * 8; shift >= 0; shift -= 8) {
    bytes_.push_back(static_cast<uint8_t>(value >> shift));
  }
}

void MessagePackWriter::Put8(uint8_t code, uint8_t value) {
  bytes_.push_back(code);
  bytes_.push_back(value);
}

void MessagePackWriter::Put16(uint8_t code, uint16_t value) {
  bytes_.push_back(code);
  AppendBigEndian(value, 2);
}

void MessagePackWriter::Put32(uint8_t code, uint32_t value) {
  bytes_.push_back(code);
  AppendBigEndian(value, 4);
}

void MessagePackWriter::Put64(uint8_t code, uint64_t value) {
  bytes_.push_back(code);
  AppendBigEndian(value, 8);
}

void MessagePackWriter::WriteUInt(uint64_t value) {
  if (value <= 0x7F) {
    bytes_.push_back(static_cast<uint8_t>(value));
  } else if (value <= 0xFF) {
    Put8(0xCC, static_cast<uint8_t>(value));
  } else if (value <= 0xFFFF) {
    Put16(0xCD, static_cast<uint16_t>(value));
  } else if (value <= 0xFFFFFFFFu) {
    Put32(0xCE, static_cast<uint32_t>(value));
  } else {
    Put64(0xCF, value);
  }
}

void MessagePackWriter::WriteInt(int64_t value) {
  if (value >= 0) {
    WriteUInt(static_cast<uint64_t>(value));
  } else if (value >= -32) {
    bytes_.push_back(static_cast<uint8_t>(value));
  } else if (value >= INT8_MIN) {
    Put8(0xD0, static_cast<uint8_t>(value));
  } else if (value >= INT16_MIN) {
    Put16(0xD1, static_cast<uint16_t>(value));
  } else if (value >= INT32_MIN) {
    Put32(0xD2, static_cast<uint32_t>(value));
  } else {
    Put64(0xD3, static_cast<uint64_t>(value));
  }
}

void MessagePackWriter::WriteInt32Full(int32_t value) {
  Put32(0xD2, static_cast<uint32_t>(value));
}

void MessagePackWriter::WriteFloat32(float value) {
  Put32(0xCA, std::bit_cast<uint32_t>(value));
}

void MessagePackWriter::WriteFloat64(double value) {
  Put64(0xCB, std::bit_cast<uint64_t>(value));
}

void MessagePackWriter::WriteString(std::string_view utf8) {
  auto size = utf8.size();
  if (size <= 31) {
    bytes_.push_back(static_cast<uint8_t>(0xA0 | size));
  } else if (size <= 0xFF) {
    Put8(0xD9, static_cast<uint8_t>(size));
  } else if (size <= 0xFFFF) {
    Put16(0xDA, static_cast<uint16_t>(size));
  } else {
    Put32(0xDB, static_cast<uint32_t>(size));
  }
  bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
}

void MessagePackWriter::WriteBinary(std::span<const uint8_t> bytes) {
  auto size = bytes.size();
  if (size <= 0xFF) {
    Put8(0xC4, static_cast<uint8_t>(size));
  } else if (size <= 0xFFFF) {
    Put16(0xC5, static_cast<uint16_t>(size));
  } else {
    Put32(0xC6, static_cast<uint32_t>(size));
  }
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void MessagePackWriter::WriteArrayHeader(uint32_t count) {
  if (count <= 15) {
    bytes_.push_back(static_cast<uint8_t>(0x90 | count));
  } else if (count <= 0xFFFF) {
    Put16(0xDC, static_cast<uint16_t>(count));
  } else {
    Put32(0xDD, count);
  }
}

void MessagePackWriter::WriteMapHeader(uint32_t count) {
  if (count <= 15) {
    bytes_.push_back(static_cast<uint8_t>(0x80 | count));
  } else if (count <= 0xFFFF) {
    Put16(0xDE, static_cast<uint16_t>(count));
  } else {
    Put32(0xDF, count);
  }
}

void MessagePackWriter::WriteExtensionHeader(int8_t type, uint32_t length) {
  auto type_byte = static_cast<uint8_t>(type);
  switch (length) {
    case 1:
      Put8(0xD4, type_byte);
      return;
    case 2:
      Put8(0xD5, type_byte);
      return;
    case 4:
      Put8(0xD6, type_byte);
      return;
    case 8:
      Put8(0xD7, type_byte);
      return;
    case 16:
      Put8(0xD8, type_byte);
      return;
    default:
      break;
  }
  if (length <= 0xFF) {
    Put8(0xC7, static_cast<uint8_t>(length));
  } else if (length <= 0xFFFF) {
    Put16(0xC8, static_cast<uint16_t>(length));
  } else {
    Put32(0xC9, length);
  }
  bytes_.push_back(type_byte);
}

void MessagePackWriter::WriteTimestamp(int64_t unix_seconds, uint32_t nanoseconds) {
  constexpr int8_t kTimestamp = -1;
  if ((static_cast<uint64_t>(unix_seconds) >> 34) == 0) {
    uint64_t data =
        (static_cast<uint64_t>(nanoseconds) << 34) | static_cast<uint64_t>(unix_seconds);
    if ((data & 0xFFFFFFFF00000000ull) == 0) {
      WriteExtensionHeader(kTimestamp, 4);
      AppendBigEndian(data, 4);
    } else {
      WriteExtensionHeader(kTimestamp, 8);
      AppendBigEndian(data, 8);
    }
    return;
  }
  WriteExtensionHeader(kTimestamp, 12);
  AppendBigEndian(nanoseconds, 4);
  AppendBigEndian(static_cast<uint64_t>(unix_seconds), 8);
}

void MessagePackWriter::WriteRaw(std::span<const uint8_t> bytes) {
  bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

}  // namespace eng
