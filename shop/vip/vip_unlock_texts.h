// The lounge's texts of how the next VIP rank unlocks, built from a VIP record's condition
// ("PLAY:5") and the localised texts.
#pragma once

#include <string>

#include "engine/runtime/ref.h"
#include "net/protocol/vip_records.h"

namespace Corvel::VIP {

class UnlockTexts {
 public:
  UnlockTexts() = delete;
  // The lounge's unlock text for the record's condition ("PLAY:5"): the text of
  // "lobby_top_vip_banner_unlock_PLAY" with 5; an unknown type reads as LEVELUP; "" without
  // a record, a condition or its ':'.
  static std::string GetVIPUnlockLocalText(const rt::Ref<Shared::VipInfo>& info);
  static std::string GetVIPUnlockToolTipText(const rt::Ref<Shared::VipInfo>& info);
  // The same for the player's current record (Extension::VipInfoSource()).
  static std::string GetVIPUnlockLocalText();
  static std::string GetVIPUnlockToolTipText();
};

}  // namespace Corvel::VIP
