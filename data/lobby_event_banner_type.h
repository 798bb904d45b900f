// The kinds of lobby banners; the lobby picks a banner's layout and behaviour by it. The
// product kinds carry the member attribute Attr_Lobby_Event_Banner_Type(isProduct: true).
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/runtime/named_enum.h"

namespace Corvel::Data {

RT_ENUM(LobbyEventBannerType, int32_t,
        (None, 0)(Mission_Event, 1)(CorvelTour, 2)(SpecialProduct, 3,
                                                   {"Attr_Lobby_Event_Banner_Type", "true"})(
            Rakeback, 4,
            {"Attr_Lobby_Event_Banner_Type", "true"})(BundleOffer, 5,
                                                      {"Attr_Lobby_Event_Banner_Type", "true"})(
            Back_Personal_Cash, 6, {"Attr_Lobby_Event_Banner_Type", "true"})(EventRoulette,
                                                                             7)(CashMine, 8))

// The member attribute, as GetEnumAttribute<Attr_Lobby_Event_Banner_Type> reads it.
class Attr_Lobby_Event_Banner_Type {
 public:
  static constexpr std::string_view kAttributeName = "Attr_Lobby_Event_Banner_Type";
  explicit Attr_Lobby_Event_Banner_Type(bool isProduct) : isProduct_(isProduct) {}
  explicit Attr_Lobby_Event_Banner_Type(std::string_view markerValue)
      : isProduct_(markerValue == "true") {}
  bool IsProduct() const { return isProduct_; }

 private:
  bool isProduct_;
};

}  // namespace Corvel::Data
