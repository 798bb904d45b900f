// The lobby event banners with their descriptions, as the client ships them: the banner of the
// strip (its picture, button, remaining time and completion mark) with the body of one kind of
// event under it. Each is registered under the banner name its event's resource name gives
// ("UI_Lobby_Event_Banner_" + resource name).
//
//   for (const BannerDescTemplate& entry : BannerDescTemplates())
//     RegisterPrefabTemplate(entry.name, entry.build);
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
}

namespace Corvel::Lobby::Templates {

// The resource names of the banners built in: the cash mine's and the prize rankings' (their
// records name them), the rakeback's and the personal cashback's (fixed names), and the names a
// level-up mission, a multi-round mission, a special product and a pick-one bundle take.
inline constexpr const char* CashMineBannerResource = "CashMine";
inline constexpr const char* GemPrizesRankingBannerResource = "GemPrizesRanking";
inline constexpr const char* CashPrizesRankingBannerResource = "CashPrizesRanking";
inline constexpr const char* RakebackBannerResource = "PiggyBank";
inline constexpr const char* PersonalCashbackBannerResource = "AmazingCashback";
inline constexpr const char* LevelUpBannerResource = "LevelUp";
inline constexpr const char* RepeatEventBannerResource = "Repeat";
inline constexpr const char* SpecialProductBannerResource = "SpecialProduct";
inline constexpr const char* SpecialPickoneBannerResource = "SpecialPickone";

struct BannerDescTemplate {
  std::string name;  // the template's name: "UI_Lobby_Event_Banner_" + resource name
  std::function<eng::SceneObject*()> build;
};

// Every banner with a description the client ships.
std::vector<BannerDescTemplate> BannerDescTemplates();

eng::SceneObject* CashMineBanner();
eng::SceneObject* LevelUpBanner();
eng::SceneObject* PersonalCashbackBanner();
eng::SceneObject* PrizesRankingBanner();
eng::SceneObject* RakebackBanner();
eng::SceneObject* RepeatEventBanner();
eng::SceneObject* SpecialProductBanner();
eng::SceneObject* SpecialPickoneBanner();

}  // namespace Corvel::Lobby::Templates
