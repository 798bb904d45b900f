// The lounge's small popups as the client ships them: the rank guide, the point maintenance, the
// lounge's unlock, the rank-up and the benefit grid with its headers and cells. Each builder
// makes a fresh tree; whoever registers it decides its resource path and GUID.
#pragma once

#include <string>

namespace eng {
class SceneObject;
}  // namespace eng

namespace Corvel::UI::VIP::Templates {

// The resource names (below "UI/Prefabs/") the client registers these templates under.
inline constexpr const char* RankGuidePopupName = "Popup_UIVIP_Rank_Guide";
inline constexpr const char* PointMaintenancePopupName = "Maintenance_UIVIP_PointPopup";
inline constexpr const char* UnlockPopupName = "Popup_UIVIP_Unlock";
inline constexpr const char* RankUpPopupName = "Up_UIVIP_RankPopup";
inline constexpr const char* BenefitPopupName = "UIVIPBenefitPopup";
inline constexpr const char* BenefitColumnName = "Rank_Benefit_UI_VIP_Category";
inline constexpr const char* BenefitRowName = "Benefit_Benefit_UI_VIP_Category";
inline constexpr const char* BenefitCellName = "Cell_Benefit_UI_VIP_Value";

// The ranks and what each keeps, as fixed text, and "Button_Rank_Guide_OK".
eng::SceneObject* RankGuidePopup();
// A row per tier kept (silver, gold, diamond) with its name and cost, the amount still to deposit
// and the OK button.
eng::SceneObject* PointMaintenancePopup();
// The rank now held ("Text_Tier") and "Button_VIP_Unlock_OK".
eng::SceneObject* UnlockPopup();
// The new rank, a button and text per benefit it raises and the benefit lists, and the OK button.
eng::SceneObject* RankUpPopup();
// The grid of the ranks' benefits: the column, row and cell templates come from the three GUIDs.
eng::SceneObject* BenefitPopup(const std::string& columnGuid, const std::string& rowGuid,
                               const std::string& cellGuid);
eng::SceneObject* BenefitColumn();
eng::SceneObject* BenefitRow();
eng::SceneObject* BenefitCell();

}  // namespace Corvel::UI::VIP::Templates
