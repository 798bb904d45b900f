// Which operations may be sent again after a failed attempt: only those whose repetition
// cannot change money, results or other server state twice. The per-call table marks them
// by method path ("IShopService/GetSpecialProductList"); an unmarked operation is not safe.
#pragma once

#include <string>
#include <string_view>

namespace Corvel::Client::Network {

class CallSafety {
 public:
  CallSafety() = delete;
  static void MarkSafeToRepeat(std::string methodPath);
  // False for an unmarked (or empty) path.
  static bool IsSafeToRepeat(std::string_view methodPath);
  static void Clear();
};

}  // namespace Corvel::Client::Network
