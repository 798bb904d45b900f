// A game's rule module: the version of its rules (a replay of data with another version is
// refused) and checks of a finished game's data.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <span>

#include "engine/net/message_pack_resolver.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/runtime/dictionary.h"
#include "engine/runtime/named_enum.h"
#include "engine/runtime/nullable.h"

namespace Corvel::GameLogic::Common {

// Outcomes of checking a finished game's data.
RT_ENUM(ResultStatus, int32_t,
        (Pass, 0)(GameOptionIsNull, 1)(DataIsNull, 2)(DeseailizeFail, 3)(CheckRandomFail, 4)(
            CheckGameOptionFail, 5)(CheckInitialDataFail, 6)(CheckScoreFail, 7)(AbnormalLogCount,
                                                                                8))

class ICorvelModule {
 public:
  virtual ~ICorvelModule() = default;
  virtual int32_t GetVersion() const = 0;
};

class Base_P_2_E_Module : public ICorvelModule {
 public:
  // True only for two present, non-empty arrays equal element by element.
  static bool CheckRandom(const rt::NList<int32_t>& l, const rt::NList<int32_t>& r);

  // Absent maps are nullptr: both absent is true, one absent false; otherwise the same count
  // and every key of l in r with an equal value.
  template <class K, class V, class C>
  static bool CompareDictionary(const rt::Dictionary<K, V, C>* l,
                                const rt::Dictionary<K, V, C>* r) {
    if (l == nullptr && r == nullptr) return true;
    if (l == nullptr || r == nullptr) return false;
    if (l->Count() != r->Count()) return false;
    for (const auto& [key, value] : *l) {
      const V* other = r->Find(key);
      if (other == nullptr || !(*other == value)) return false;
    }
    return true;
  }

  // The bytes decoded as T; empty for anything that does not decode.
  template <class T>
  static std::optional<T> Deserialize(std::span<const uint8_t> bytes) {
    try {
      return eng::MessagePackSerializer::Deserialize<T>(
          bytes, eng::MessagePackSerializerOptions::Default());
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
};

}  // namespace Corvel::GameLogic::Common
