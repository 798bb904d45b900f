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

void ThrowNone() {
  throw rt::NullReferenceException("Object reference not set to an instance of an object.");
}

}  // namespace packet_serializer_detail
