// One die face: a small list of symbols (the order they were given in) and a suit. Faces are
// values: a face table entry is replaced as a whole rather than edited.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/runtime/describe.h"
#include "engine/runtime/json.h"
#include "games/dice/model/die_symbol_enum.h"

namespace Rollmere {

class Face_Yacht_Die {
 public:
  // An empty face: no symbols, Black.
  Face_Yacht_Die() = default;
  explicit Face_Yacht_Die(std::vector<DieSymbolEnum> argValues) : values(std::move(argValues)) {}
  Face_Yacht_Die(std::initializer_list<DieSymbolEnum> argValues) : values(argValues) {}
  Face_Yacht_Die(RollmereSuit argSuit, std::vector<DieSymbolEnum> argValues)
      : values(std::move(argValues)), suit(argSuit) {}

  // Some symbol is a number 1 to 8.
  bool HasValue() const;
  // True unless the face is exactly one number symbol.
  bool IsSpecialSymbol() const;
  bool IsWildFace() const { return Contains(DieSymbolEnum::Wild); }
  bool IsDualNumberFace() const { return values.size() > 1; }
  bool IsMultiplier() const { return Contains(DieSymbolEnum::MultiplyByTwo); }
  bool IsPlusPoints() const;
  bool Contains(DieSymbolEnum symbol) const;

  // Either face is wild, or some symbol of this face occurs in the other.
  bool IsEquivalentTo(const Face_Yacht_Die& other) const;
  // This face is wild, or the value is a number 1 to 8 that the face shows.
  bool IsEquivalentTo(int value) const;

  Face_Yacht_Die Clone() const { return *this; }
  // The symbols' texts joined with "|" (2|5).
  std::string ToString() const;

  friend bool operator==(const Face_Yacht_Die&, const Face_Yacht_Die&) = default;

  std::vector<DieSymbolEnum> values;
  RollmereSuit suit = RollmereSuit::Black;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Face_Yacht_Die"));
    v.Member(rt::Field("values", &Face_Yacht_Die::values));
    v.Member(rt::Field("suit", &Face_Yacht_Die::suit));
  }
};

RT_JSON_DECLARE(Face_Yacht_Die)

}  // namespace Rollmere
