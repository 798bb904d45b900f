// What the client ships for showing currencies: an icon for each currency the lobby collects,
// the currency display settings that put those icons beside the amounts, the icon that flies to
// a counter, and the fly effect window for each currency (and the gem window of the VIP
// exchange). RegisterCurrencyEffects registers all of them under the resource paths the
// content's resource map and the out-game settings name, and installs the display settings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/settings_outgame.h"
#include "net/protocol/shared_values.h"

namespace eng {
class SceneObject;
class ObjectTemplate;
}  // namespace eng

namespace Corvel::UIKit {
class Settings_Currency_Amount;
}  // namespace Corvel::UIKit

namespace Corvel::UI::Templates {

// One currency as the client shows it.
struct CurrencyLook {
  App::CurrencyEffectType Kind;
  Shared::REWARD_TYPE Reward;
  const char* Name;  // "Cash", "Gem", ...
};

// The currencies with an icon and a fly effect window of their own.
const std::vector<CurrencyLook>& CurrencyLooks();
// The points that fly only for their event or seasonal quest (no amount widget shows them): the
// event's points and the seasonal quest's, each with an icon and a fly effect window that a
// theme shipping none of its own flies.
const std::vector<CurrencyLook>& PointLooks();

// The resource paths (below "assets/resources/") of a currency's icon sprite, its flying icon
// and its fly effect window, and the GUIDs the content's resource map gives the icon and the
// window ("currency-icon-gem", "currency-fly-gem"; the out-game settings name the window's).
std::string CurrencyIconPath(const CurrencyLook& look);
std::string FlyingIconPath(const CurrencyLook& look);
std::string FlyWindowPath(const CurrencyLook& look);
std::string CurrencyIconGuid(const CurrencyLook& look);
std::string FlyWindowGuid(const CurrencyLook& look);

// The flying copy: the currency's icon.
eng::SceneObject* FlyingIcon(const CurrencyLook& look);
// The fly effect window: the collected amount with its icon over the screen, and the emitter
// that flies copies of `icon` from the reward to the counter.
eng::SceneObject* FlyWindow(std::shared_ptr<eng::ObjectTemplate> icon);

// The temporary counter of the event points, for a collect while no event gauge is on screen:
// an empty node of 1000 by 160 in the middle of the screen's top, under which the collected
// event's gauge is made when it shows, and the GUID the content's resource map gives it (the
// out-game settings name it as the event points' TempTargetPrefabGuid).
inline constexpr const char* EventPointTemporaryTargetPath =
    "ui/prefabs/common_money_temporary_target_eventpoint";
inline constexpr const char* EventPointTemporaryTargetGuid = "currency-temp-eventpoint";
eng::SceneObject* EventPointTemporaryTarget();

// The display settings of every amount widget (the default key ""): each currency's icon by
// its reward type.
std::shared_ptr<UIKit::Settings_Currency_Amount> CurrencyDisplaySettings();

// The region icons the screens ask for by name (Manager_Currency::ChangeImageIcon): the game
// boards' withdrawal banner and the cash-out platforms Cash App and Paytm. Each ships in every
// region's variant, a sprite named the icon's name followed by the region's suffix
// ("PaymentPlatform2us"), built in under RegionIconPath and tied to RegionIconGuid, the GUID the
// currency settings list it by ("region-icon-paymentplatform2us").
const std::vector<std::string>& RegionIconNames();
std::string RegionIconPath(const std::string& spriteName);
std::string RegionIconGuid(const std::string& spriteName);

// Registers the icons, the flying icons, the fly windows (of the currencies and of the points),
// the event points' temporary counter, the VIP exchange's gem window and the region icons, and
// installs the display settings (CurrencyAmountSettings).
void RegisterCurrencyEffects();

}  // namespace Corvel::UI::Templates
