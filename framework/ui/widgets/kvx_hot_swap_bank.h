// Banks: shared data assets holding an ordered set of items (pictures, textures, picture and
// caption pairs) that a swapper shows one at a time. Slot i holds the item for index i. A
// typed bank ties a bank to an enumeration whose values run from 0 without gaps and sizes it
// to that enumeration.
//
//   auto crowns = std::make_shared<KVXTypedHotSwapImageBank<CrownState>>();
//   crowns->Initialize();                       // one empty slot per CrownState value
//   crowns->items[1] = goldCrown;
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/named_enum.h"
#include "engine/ui/image.h"

namespace KVX {

template <class T>
class KVXHotSwapBank {
 public:
  virtual ~KVXHotSwapBank() = default;

  // Replaces the items by argSpriteBankSize empty slots.
  virtual void Initialize(int32_t argSpriteBankSize) {
    items = std::vector<T>(static_cast<size_t>(argSpriteBankSize < 0 ? 0 : argSpriteBankSize));
  }
  // The index must lie within the bank.
  const T& operator[](int32_t argIndex) const { return items.at(static_cast<size_t>(argIndex)); }
  int32_t Count() const { return static_cast<int32_t>(items.size()); }

  std::vector<T> items;
};

// A picture with its caption; the caption is a localised-text key as data assets store it.
struct KVXTextGraphicDefinition {
  eng::SpritePtr sprite;
  int32_t textLocId = 0;
  // The caption in the current language.
  std::string text() const;
};

class KVXHotSwapImageBank : public KVXHotSwapBank<eng::SpritePtr> {};
class KVXHotSwapTextureBank : public KVXHotSwapBank<eng::TexturePtr> {};
class KVXHotSwapTextGraphicDefinitionBank : public KVXHotSwapBank<KVXTextGraphicDefinition> {};

namespace kvx_hot_swap_bank_detail {
template <class TEnum, class Bank>
class Typed : public Bank {
 public:
  using Bank::Initialize;
  using Bank::operator[];
  // One empty slot per value TEnum declares; earlier contents are dropped.
  virtual void Initialize() {
    Bank::Initialize(static_cast<int32_t>(rt::GetValues<TEnum>().size()));
  }
  const auto& operator[](TEnum argValue) const {
    return Bank::operator[](static_cast<int32_t>(argValue));
  }
};
}  // namespace kvx_hot_swap_bank_detail

template <class TEnum>
class KVXTypedHotSwapImageBank
    : public kvx_hot_swap_bank_detail::Typed<TEnum, KVXHotSwapImageBank> {};
template <class TEnum>
class KVXTypedHotSwapTextureBank
    : public kvx_hot_swap_bank_detail::Typed<TEnum, KVXHotSwapTextureBank> {};
template <class TEnum>
class KVXTypedHotSwapTextGraphicDefinitionBank
    : public kvx_hot_swap_bank_detail::Typed<TEnum, KVXHotSwapTextGraphicDefinitionBank> {};

}  // namespace KVX
