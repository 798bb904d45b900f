// The offer popups, the rakeback offer's popup and guide and the seasonal quest page as the
// client ships them: the offer popups and the piggy bank under the event bundle's
// "UI_Special_Product_Popup_<image name>" (with the lobby's banner of each such offer), the
// seasonal page under the common bundle's "UI_Quest_Tab_Page_Seasonal", and the parts they make
// their children from ("ui/prefabs/<name>", where the content's resource map points their GUIDs).
#pragma once

namespace Corvel::App {

// The GUIDs of the parts, as the content's resource map names them.
inline constexpr const char* kPiggyPictureGuid = "5c118000000000000000000000000001";
inline constexpr const char* kRakebackGuideGuid = "5c118000000000000000000000000002";
inline constexpr const char* kSeasonalChapterGuid = "5c118000000000000000000000000003";
inline constexpr const char* kSeasonalRewardStepGuid = "5c118000000000000000000000000004";
inline constexpr const char* kSeasonalRewardIconGuid = "5c118000000000000000000000000005";

void RegisterOfferQuestPageTemplates();

}  // namespace Corvel::App
