/*
 * Keeps one table of supplier classes, built from the fixed declarations on first use. GetType and
 * IsDefined search it by key, while AttachFactory searches by class name and fills in Create, the
 * field left empty in the declarations. A static reset puts the declared table back without
 * factories, so the classes have to attach theirs again.
 */
#include "appcore/services/supplier_money_attribute.h"

#include "engine/runtime/static_reset.h"

namespace Corvel {

namespace supplier_money_attribute_detail {

// CashLeague is the one class here with two keys, so "GemCashLeague" is served by it and not by
// GemLeague. A key listed in two rows would go to the earlier row.
std::vector<Supplier_MoneyClass> Declared() {
  using T = Supplier_MoneyType;
  return {
      {"League_Cash_Free", {T::League, {"League_Cash_Free"}}, {}},
      {"League_Gem_Free", {T::League, {"League_Gem_Free"}}, {}},
      {"CashLeague", {T::League, {"CashLeague", "GemCashLeague"}}, {}},
      {"GemLeague", {T::League, {"GemLeague"}}, {}},
      {"CashOffer", {T::Offer, {"CashOffer"}}, {}},
      {"GemOffer", {T::Offer, {"GemOffer"}}, {}},
      {"Product_Cash_Shop", {T::Product_Shop, {"Product_Cash_Shop"}}, {}},
      {"Product_Gem_Shop", {T::Product_Shop, {"Product_Gem_Shop"}}, {}},
      {"PiggyBank", {T::Reward, {"PiggyBank"}}, {}},
      {"Mission", {T::Reward, {"Mission"}}, {}},
      {"Exchange", {T::Reward, {"Exchange"}}, {}},
      {"MiniGame", {T::Reward, {"MiniGame"}}, {}},
      {"Invite", {T::Reward, {"Invite"}}, {}},
      {"TimeGift", {T::Reward, {"TimeGift"}}, {}},
      {"WatchAds", {T::Reward, {"WatchAds"}}, {}},
  };
}

std::vector<Supplier_MoneyClass>& Registry() {
  static std::vector<Supplier_MoneyClass> registry = Declared();
  // Attached factories belong to one run of the application; the declarations never change.
  static const bool registered = rt::StaticReset::Register([] { Registry() = Declared(); });
  (void)registered;
  return registry;
}

}  // namespace supplier_money_attribute_detail

using supplier_money_attribute_detail::Registry;

const std::vector<Supplier_MoneyClass>& Supplier_MoneyFieldAttribute::Types() {
  return Registry();
}

const Supplier_MoneyClass* Supplier_MoneyFieldAttribute::GetType(std::string_view key) {
  for (const Supplier_MoneyClass& type : Registry()) {
    for (const std::string& declared : type.Declaration.Keys) {
      // The pointer reaches into the vector; its size is fixed between resets, so attaching a
      // factory does not move it.
      if (declared == key) return &type;
    }
  }
  return nullptr;
}

bool Supplier_MoneyFieldAttribute::IsDefined(std::string_view key) {
  return GetType(key) != nullptr;
}

bool Supplier_MoneyFieldAttribute::AttachFactory(std::string_view className,
                                                 Supplier_MoneyClass::Factory factory) {
  for (Supplier_MoneyClass& type : Registry()) {
    if (type.Name != className) continue;
    // A second call for the same class replaces the earlier factory.
    type.Create = std::move(factory);
    return true;
  }
  return false;
}

}  // namespace Corvel
