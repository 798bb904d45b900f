/*
 * Classifies a face by scanning its symbol list, so one face can fall under several kinds at once.
 * An empty face shows no value and matches only a wild one.
 */
#include "games/dice/model/face_yacht_die.h"

#include <algorithm>

#include "engine/runtime/json_record.h"

namespace Rollmere {

bool Face_Yacht_Die::HasValue() const {
  return std::any_of(values.begin(), values.end(), Extensions_Die_Symbol_Enum::IsNumberSymbol);
}

bool Face_Yacht_Die::IsSpecialSymbol() const {
  // An empty face and a dual 2|5 both count as special.
  return !(values.size() == 1 && Extensions_Die_Symbol_Enum::IsNumberSymbol(values[0]));
}

bool Face_Yacht_Die::IsPlusPoints() const {
  return std::any_of(values.begin(), values.end(), Extensions_Die_Symbol_Enum::IsPlusSymbol);
}

bool Face_Yacht_Die::Contains(DieSymbolEnum symbol) const {
  return std::find(values.begin(), values.end(), symbol) != values.end();
}

bool Face_Yacht_Die::IsEquivalentTo(const Face_Yacht_Die& other) const {
  // Wild comes first, since the symbol comparison below would not pair a Wild with a number.
  if (IsWildFace() || other.IsWildFace()) return true;
  return std::any_of(values.begin(), values.end(),
                     [&](DieSymbolEnum symbol) { return other.Contains(symbol); });
}

bool Face_Yacht_Die::IsEquivalentTo(int value) const {
  if (IsWildFace()) return true;
  // Without the range check, 101 would match a face with PlusOne.
  if (value < 1 || value > 8) return false;
  return Contains(static_cast<DieSymbolEnum>(value));
}

std::string Face_Yacht_Die::ToString() const {
  std::string text;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += "|";
    text += Extensions_Die_Symbol_Enum::ToSymbolString(values[i]);
  }
  return text;
}

RT_JSON_DEFINE(Face_Yacht_Die)

}  // namespace Rollmere
