#include "foundation/save/packet_serializer.h"

#include "engine/runtime/static_reset.h"

#include <mutex>
#include <unordered_map>

namespace packet_serializer_detail {

bool IsAsyncSocketClass(std::string_view full_name) {
  return full_name.find("AsyncSocketClass") != std::string_view::npos;
}

bool RememberMember(const std::string& key, bool marked) {
  static std::mutex mutex;
  static std::unordered_map<std::string, bool> typeDic;
  static const bool registered = rt::StaticReset::Register([] {
    std::lock_guard<std::mutex> lock(mutex);
    typeDic.clear();
  });
  (void)registered;
  std::lock_guard<std::mutex> lock(mutex);
  return typeDic.emplace(key, marked).first->second;
}

void WriteAndClose(std::ostream& stream, std::span<const uint8_t> image) {
  stream.write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
  stream.flush();
  bool failed = !stream;
  if (auto* file = dynamic_cast<std::ofstream*>(&stream)) {
    file->close();
    failed = failed || !*file;
  }
  if (failed) throw rt::IOException("The packet stream did not take the record's bytes.");
}

std::vector<uint8_t> ReadToEnd(std::istream& stream) {
  std::vector<uint8_t> bytes;
  char chunk[4096];
  while (stream.read(chunk, sizeof chunk) || stream.gcount() > 0) {
    bytes.insert(bytes.end(), chunk, chunk + stream.gcount());
    if (stream.eof()) break;
  }
  if (stream.bad()) throw rt::IOException("The packet stream failed before its end.");
  return bytes;
}

void ThrowNone() {
  throw rt::NullReferenceException("Object reference not set to an instance of an object.");
}

}  // namespace packet_serializer_detail
