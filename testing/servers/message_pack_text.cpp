#include "testing/servers/message_pack_text.h"

#include <msgpack.hpp>

#include <sstream>

namespace testing_support {

namespace message_pack_text {

void RenderTo(std::ostringstream& out, const msgpack::object& o) {
  switch (o.type) {
    case msgpack::type::NIL:
      out << "nil";
      break;
    case msgpack::type::BOOLEAN:
      out << (o.via.boolean ? "true" : "false");
      break;
    case msgpack::type::POSITIVE_INTEGER:
      out << o.via.u64;
      break;
    case msgpack::type::NEGATIVE_INTEGER:
      out << o.via.i64;
      break;
    case msgpack::type::FLOAT32:
    case msgpack::type::FLOAT64:
      out << o.via.f64;
      break;
    case msgpack::type::STR:
      out << '"' << std::string(o.via.str.ptr, o.via.str.size) << '"';
      break;
    case msgpack::type::BIN: {
      out << "bin:";
      static const char* hex = "0123456789abcdef";
      for (uint32_t i = 0; i < o.via.bin.size; ++i) {
        const auto b = static_cast<unsigned char>(o.via.bin.ptr[i]);
        out << hex[b >> 4] << hex[b & 15];
      }
      break;
    }
    case msgpack::type::ARRAY:
      out << '[';
      for (uint32_t i = 0; i < o.via.array.size; ++i) {
        if (i) out << ',';
        RenderTo(out, o.via.array.ptr[i]);
      }
      out << ']';
      break;
    case msgpack::type::MAP:
      out << '{';
      for (uint32_t i = 0; i < o.via.map.size; ++i) {
        if (i) out << ',';
        RenderTo(out, o.via.map.ptr[i].key);
        out << ':';
        RenderTo(out, o.via.map.ptr[i].val);
      }
      out << '}';
      break;
    case msgpack::type::EXT:
      out << "ext(" << static_cast<int>(o.via.ext.type()) << ',' << o.via.ext.size << ')';
      break;
  }
}

}  // namespace message_pack_text

std::string RenderMessagePack(const std::vector<uint8_t>& body) {
  auto handle = msgpack::unpack(reinterpret_cast<const char*>(body.data()), body.size());
  std::ostringstream out;
  message_pack_text::RenderTo(out, handle.get());
  return out.str();
}

std::vector<std::string> RenderMessagePackElements(const std::vector<uint8_t>& body) {
  auto handle = msgpack::unpack(reinterpret_cast<const char*>(body.data()), body.size());
  const msgpack::object& o = handle.get();
  if (o.type != msgpack::type::ARRAY) return {RenderMessagePack(body)};
  std::vector<std::string> elements;
  for (uint32_t i = 0; i < o.via.array.size; ++i) {
    std::ostringstream out;
    message_pack_text::RenderTo(out, o.via.array.ptr[i]);
    elements.push_back(out.str());
  }
  return elements;
}

}  // namespace testing_support
