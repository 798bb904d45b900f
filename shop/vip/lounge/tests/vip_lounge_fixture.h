// The set-up of the VIP screens' tests: the window stack and a loopback game server (the
// popup server fixture), the VIP settings asset with its name fonts, benefit texts and rows,
// the English texts the screens look up, US dollars, and VIP records built per tier.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/path_system_resource.h"
#include "app/services/localize_ports.h"
#include "app/services/manager_time.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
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
  void SetUp() override {
    PopupServerTest::SetUp();
    tables_ = std::make_shared<editable_localize_tables::Tables>();
    for (int type : {0, 2, 4, 8, 9, 10, 11}) {
      tables_->texts["benefit_title_" + std::to_string(type)] = "Title" + std::to_string(type);
      tables_->texts["benefit_value_" + std::to_string(type)] = "V" + std::to_string(type) + "={0}";
      tables_->texts["benefit_info_" + std::to_string(type)] = "Info" + std::to_string(type);
    }
    Corvel::LocalizePorts::SetTables(tables_);
    rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
    Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
    Corvel::UIKit::RegisterFoundationPorts();
    Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
    FontTemplate("g-font-gold-glow", "VIP_Gold", "VIP_Gold_Glow", eng::Color(1, 0.8f, 0, 1));
    FontTemplate("g-font-gold-plain", "VIP_Gold", "VIP_Gold_Plain", eng::Color(1, 0.9f, 0, 1));
    FontTemplate("g-font-silver", "VIP_Silver", "", eng::Color(0.8f, 0.8f, 0.8f, 1));
  }
  void TearDown() override {
    rt::Culture::SetCurrent(nullptr);
    PopupServerTest::TearDown();
  }

  // A styled text template: its font, its material ("" for none) and its colour.
  void FontTemplate(const std::string& guid, const std::string& font, const std::string& material,
                    eng::Color color) {
    Template(guid, guid, [font, material, color] {
      eng::SceneObject* object = eng::SceneObject::Create("Styled");
      object->AddComponent<eng::LayoutRect>();
      auto* label = object->AddComponent<eng::Label>();
      label->SetFont(font);
      if (!material.empty()) label->SetSharedMaterial(std::make_shared<eng::Material>(material));
      label->SetColor(color);
      label->SetEnableVertexGradient(true);
      return object;
    });
  }

  // The VIP settings (kVipSettingJson unless given), then the loader.
  void StartWithSettings(const std::string& json = kVipSettingJson) {
    Settings<Corvel::VIP::VIPSetting>(json);
    Start();
  }

  static rt::Ref<S::Benefits_Vip> Benefits(int32_t exchangeCount = 0) {
    auto benefits = rt::New<S::Benefits_Vip>();
    benefits->exchangeCount = exchangeCount;
    return benefits;
  }
  // A record of the tier with a benefit table holding the given tiers.
  static rt::Ref<S::VipInfo> Vip(S::VIP_TIER tier, const std::vector<S::VIP_TIER>& tiers = {},
                                 rt::Ref<S::Benefits_Vip> own = nullptr) {
    auto info = rt::New<S::VipInfo>();
    info->VipTier = tier;
    info->dicBenefits.emplace();
    for (S::VIP_TIER entry : tiers)
      info->dicBenefits->Set(entry, entry == tier && own ? own : Benefits());
    return info;
  }
  static void ApplyVip(const rt::Ref<S::VipInfo>& info) {
    Corvel::Data::Manager_Client_Info::Instance().Info_User_Vip().Apply(info);
  }
  static void SetRedDots(const std::vector<std::pair<S::RedDotType, int32_t>>& dots) {
    std::vector<S::RedDotInfo> infos;
    for (const auto& [type, count] : dots) {
      S::RedDotInfo info;
      info.reddotType = type;
      info.reddot = count;
      infos.push_back(info);
    }
    Corvel::Data::Manager_Client_Info::Instance().Apply(infos);
  }

  static eng::Label* NewLabel(const std::string& name, eng::SceneObject* parent = nullptr) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    object->AddComponent<eng::LayoutRect>()->SetSizeDelta({300, 60});
    return object->AddComponent<eng::Label>();
  }
  static eng::SceneObject* NewObject(const std::string& name, eng::SceneObject* parent = nullptr) {
    eng::SceneObject* object = eng::SceneObject::Create(name, parent);
    object->AddComponent<eng::LayoutRect>();
    return object;
  }

  std::shared_ptr<editable_localize_tables::Tables> tables_;
};

}  // namespace vip_lounge_fixture
