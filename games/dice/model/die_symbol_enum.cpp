/*
 * Builds a symbol's short text from its stored integer, testing the number and plus ranges first:
 * PlusThree, stored as 103, becomes "+3".
 */
#include "games/dice/model/die_symbol_enum.h"

namespace Rollmere {

std::string Extensions_Die_Symbol_Enum::ToSymbolString(DieSymbolEnum symbol) {
  if (IsNumberSymbol(symbol)) return std::to_string(static_cast<int32_t>(symbol));
  if (IsPlusSymbol(symbol)) return "+" + std::to_string(GetPlusValue(symbol));
  if (symbol == DieSymbolEnum::MultiplyByTwo) return "x2";
  if (symbol == DieSymbolEnum::Wild) return "W";
  return "Invalid";
}

}  // namespace Rollmere
