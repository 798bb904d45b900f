// The symbols a die face can carry and the suits of faces; both are stored as integers.
#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/named_enum.h"

namespace Rollmere {

RT_ENUM(DieSymbolEnum, int32_t,
        (Invalid, -1)(One, 1)(Two, 2)(Three, 3)(Four, 4)(Five, 5)(Six, 6)(Seven, 7)(Eight, 8)(
            PlusOne, 101)(PlusTwo, 102)(PlusThree, 103)(PlusFour, 104)(MultiplyByTwo, 222)(Wild,
                                                                                           777))

RT_ENUM(RollmereSuit, int32_t, (Invalid, 0)(Black, 1)(Red, 2))

class Extensions_Die_Symbol_Enum {
 public:
  Extensions_Die_Symbol_Enum() = delete;

  static bool IsPlusSymbol(DieSymbolEnum symbol) {
    const int32_t value = static_cast<int32_t>(symbol);
    return value >= 101 && value <= 104;
  }
  static bool IsMultiplySymbol(DieSymbolEnum symbol) {
    return symbol == DieSymbolEnum::MultiplyByTwo;
  }
  // A number 1 to 8.
  static bool IsNumberSymbol(DieSymbolEnum symbol) {
    const int32_t value = static_cast<int32_t>(symbol);
    return value >= 1 && value <= 8;
  }
  // Plus value = enum value - 100; 0 for any other symbol.
  static int32_t GetPlusValue(DieSymbolEnum symbol) {
    return IsPlusSymbol(symbol) ? static_cast<int32_t>(symbol) - 100 : 0;
  }
  // The texts of logs, dice-tumble texts and scripted-hint matching: "1" to "8", "+1" to
  // "+4", "x2", "W", and "Invalid" for anything else.
  static std::string ToSymbolString(DieSymbolEnum symbol);
};

}  // namespace Rollmere
