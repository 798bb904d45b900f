// The money-shortage supplier registry: which supplier class serves which supplier key.
// The fifteen supplier classes of the money-shortage flow are listed here with their kind
// and keys, in their declaration order; the classes attach their factories when they are
// registered, so a key can be turned into a new supplier object.
//
//   const Supplier_MoneyClass* supplier = Supplier_MoneyFieldAttribute::GetType("GemCashLeague");
//   supplier->Name   // "CashLeague"
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/named_enum.h"

namespace Corvel::Outgame::MoneyShortage {
class Supplier_Money;
}

namespace Corvel {

RT_ENUM(Supplier_MoneyType, int32_t, (None, 0)(Offer, 1)(Product_Shop, 2)(League, 3)(Reward, 4))

// What a supplier class declares: its kind and the supplier keys it serves.
struct Supplier_MoneyAttribute {
  Supplier_MoneyType Type = Supplier_MoneyType::None;
  std::vector<std::string> Keys;
};

// One supplier class of the registry.
struct Supplier_MoneyClass {
  using Factory = std::function<std::shared_ptr<Outgame::MoneyShortage::Supplier_Money>()>;

  std::string Name;  // the class name, e.g. "CashLeague"
  Supplier_MoneyAttribute Declaration;
  // Makes a new supplier of the class; empty until the class has attached it.
  Factory Create;
};

// Marks a text field holding supplier keys, and owns the registry of supplier classes.
class Supplier_MoneyFieldAttribute {
 public:
  Supplier_MoneyFieldAttribute() = delete;

  // Every supplier class, in declaration order; built once.
  static const std::vector<Supplier_MoneyClass>& Types();
  // The first class whose keys contain key (exact, case-sensitive), or null.
  static const Supplier_MoneyClass* GetType(std::string_view key);
  static bool IsDefined(std::string_view key);
  // Gives the named class its factory; false for a name that is not in the registry.
  static bool AttachFactory(std::string_view className, Supplier_MoneyClass::Factory factory);
};

}  // namespace Corvel
