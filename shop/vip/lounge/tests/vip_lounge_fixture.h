// The set-up of the VIP screens' tests: the window stack and a loopback game server (the
// popup server fixture), the VIP settings asset with its name fonts, benefit texts and rows,
// the English texts the screens look up, US dollars, and VIP records built per tier.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "appcore/services/manager_time.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/tables/localize_ports.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/material.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "net/protocol/vip_records.h"
#include "shop/vip/vip_setting.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/tests/editable_localize_tables.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace vip_lounge_fixture {

namespace S = Corvel::Shared;
using Corvel::VIP::VIPBenefitType;
using Corvel::VIP::VIPRankType;

// Every benefit's row, in this order, with "benefit_title_<n>" and "benefit_value_<n>" keys;
// the exchange row shows a badge and an info text, the mileage row is switched off.
inline const char* const kVipSettingJson = R"({
  "VipNameFonts": [
    {"Type": "Gold", "Variant": "Glow", "TextPrefab": "g-font-gold-glow"},
    {"Type": "Gold", "Variant": "NotGlow", "TextPrefab": "g-font-gold-plain"},
    {"Type": "Silver", "Variant": "NotGlow", "TextPrefab": "g-font-silver"}
  ],
  "Localize_Benefits": [
    {"type": 0, "TitleLocalizeKey": "benefit_title_0", "ValueLocalizeKey": "benefit_value_0"},
    {"type": 2, "TitleLocalizeKey": "benefit_title_2", "ValueLocalizeKey": "benefit_value_2"},
    {"type": 4, "TitleLocalizeKey": "benefit_title_4", "ValueLocalizeKey": "benefit_value_4"},
    {"type": 8, "TitleLocalizeKey": "benefit_title_8", "ValueLocalizeKey": "benefit_value_8"},
    {"type": 9, "TitleLocalizeKey": "benefit_title_9", "ValueLocalizeKey": "benefit_value_9"},
    {"type": 10, "TitleLocalizeKey": "benefit_title_10", "ValueLocalizeKey": "benefit_value_10"},
    {"type": 11, "TitleLocalizeKey": "benefit_title_11", "ValueLocalizeKey": "benefit_value_11"}
  ],
  "Meta_Benefits": [
    {"type": 8, "ShowBadge": true, "InfoLocalKey": "benefit_info_8"},
    {"type": 11, "InfoLocalKey": "benefit_info_11"},
    {"type": 10},
    {"type": 0},
    {"type": 9},
    {"type": 2},
    {"type": 1, "IsOff": true}
  ]
})";

class VipLoungeTest : public popup_server_fixture::PopupServerTest {
 protected:
  VipLoungeTest();
  ~VipLoungeTest() override;
  void SetUp() override;
  void TearDown() override;

  // A styled text template: its font, its material ("" for none) and its colour.
  void FontTemplate(const std::string& guid, const std::string& font, const std::string& material,
                    eng::Color color);

  // The VIP settings (kVipSettingJson unless given), then the loader.
  void StartWithSettings(const std::string& json = kVipSettingJson);

  static rt::Ref<S::Benefits_Vip> Benefits(int32_t exchangeCount = 0);
  // A record of the tier with a benefit table holding the given tiers.
  static rt::Ref<S::VipInfo> Vip(S::VIP_TIER tier, const std::vector<S::VIP_TIER>& tiers = {},
                                 rt::Ref<S::Benefits_Vip> own = nullptr);
  static void ApplyVip(const rt::Ref<S::VipInfo>& info);
  static void SetRedDots(const std::vector<std::pair<S::RedDotType, int32_t>>& dots);

  static eng::Label* NewLabel(const std::string& name, eng::SceneObject* parent = nullptr);
  static eng::SceneObject* NewObject(const std::string& name, eng::SceneObject* parent = nullptr);

  std::shared_ptr<editable_localize_tables::Tables> tables_;
};

}  // namespace vip_lounge_fixture
