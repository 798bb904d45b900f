// What the VIP rank widgets ask of the VIP records, which live with the shop above the kit: the
// rank's shown name and its name font. The records fill the port at start-up (the composition
// root installs it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Label;
}

namespace Corvel::UIKit {

class IVipRankTexts {
 public:
  virtual ~IVipRankTexts() = default;
  // For a tier number: the lounge's unlock text for LOCK, else the localised name of the tier's
  // rank (the lowest rank's for a number outside LOCK to RAINBOW).
  virtual std::string RankName(int32_t tier) = 0;
  // Styles the text with the name font of the tier's rank in that look variant; the text stays
  // as it is without one.
  virtual void ApplyNameFont(eng::Label* text, int32_t tier, std::string_view variant) = 0;
};

class VipRankTextPort {
 public:
  VipRankTextPort() = delete;
  static void Set(std::shared_ptr<IVipRankTexts> port);
  // Null until filled.
  static IVipRankTexts* Get();

  // The port's answers; without a port no name is known: "" (or false), with a logged error.
  static std::string RankName(int32_t tier);
  static bool ApplyNameFont(eng::Label* text, int32_t tier, std::string_view variant);
};

}  // namespace Corvel::UIKit
