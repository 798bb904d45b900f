/*
 * Sets up the process-wide state the VIP screens read, such as texts, culture, currency, rank
 * names, server clock and name fonts, and builds the records the tests feed them. SetUp does not
 * start the loader: a test registers its own templates first and then calls StartWithSettings. Vip
 * and Benefits make plain records, and ApplyVip puts one into the client data, where the screens
 * look for it.
 */
#include "shop/vip/lounge/tests/vip_lounge_fixture.h"

#include "shop/vip/vip_rank_text_port_fill.h"

namespace vip_lounge_fixture {

VipLoungeTest::VipLoungeTest() = default;
VipLoungeTest::~VipLoungeTest() = default;

void VipLoungeTest::SetUp() {
  PopupServerTest::SetUp();
  tables_ = std::make_shared<editable_localize_tables::Tables>();
  // These are the types listed under Localize_Benefits in kVipSettingJson, and a type added there
  // needs its texts here. The value text names its type, so a count of 4 for type 8 reads "V8=4"
  // in a test.
  for (int type : {0, 2, 4, 8, 9, 10, 11}) {
    tables_->texts["benefit_title_" + std::to_string(type)] = "Title" + std::to_string(type);
    tables_->texts["benefit_value_" + std::to_string(type)] = "V" + std::to_string(type) + "={0}";
    tables_->texts["benefit_info_" + std::to_string(type)] = "Info" + std::to_string(type);
  }
  Corvel::LocalizePorts::SetTables(tables_);
  // Number formatting follows the culture, and the tests compare texts such as "1.5" and "$250".
  // TearDown clears it again so that it does not stay set for later tests.
  rt::Culture::SetCurrent(rt::Culture::Get("en-US"));
  Corvel::UIKit::Manager_Currency::Instance().SetCurrencySettings({{"en-us", 1.0f, "$", "USD"}});
  Corvel::UIKit::RegisterFoundationPorts();
  // The rank widgets show the records' rank names and fonts, as at start-up.
  Corvel::VIP::InstallVipRankTextPort();
  Corvel::Util::FoundationPorts::SetServerClock(std::make_shared<Corvel::App::ServerClockPort>());
  // The ids are the TextPrefab values of VipNameFonts in kVipSettingJson. The silver font has no
  // material.
  FontTemplate("g-font-gold-glow", "VIP_Gold", "VIP_Gold_Glow", eng::Color(1, 0.8f, 0, 1));
  FontTemplate("g-font-gold-plain", "VIP_Gold", "VIP_Gold_Plain", eng::Color(1, 0.9f, 0, 1));
  FontTemplate("g-font-silver", "VIP_Silver", "", eng::Color(0.8f, 0.8f, 0.8f, 1));
}

void VipLoungeTest::TearDown() {
  rt::Culture::SetCurrent(nullptr);
  PopupServerTest::TearDown();
}

void VipLoungeTest::FontTemplate(const std::string& guid, const std::string& font,
                                 const std::string& material, eng::Color color) {
  // The captures are copies, because the template is built after this call has returned and its
  // reference arguments may be gone.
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

void VipLoungeTest::StartWithSettings(const std::string& json) {
  Settings<Corvel::VIP::VIPSetting>(json);
  Start();
}

rt::Ref<S::Benefits_Vip> VipLoungeTest::Benefits(int32_t exchangeCount) {
  auto benefits = rt::New<S::Benefits_Vip>();
  benefits->exchangeCount = exchangeCount;
  return benefits;
}

rt::Ref<S::VipInfo> VipLoungeTest::Vip(S::VIP_TIER tier, const std::vector<S::VIP_TIER>& tiers,
                                       rt::Ref<S::Benefits_Vip> own) {
  auto info = rt::New<S::VipInfo>();
  info->VipTier = tier;
  info->dicBenefits.emplace();
  // The own benefits go to the player's tier, and each other tier gets a fresh empty record, so
  // changing one entry leaves the rest alone. Vip(GOLD, {SILVER, GOLD}, Benefits(2)) gives GOLD
  // two exchanges and SILVER none. If the player's tier is not in the list, own is not used; an
  // empty list gives a table without entries.
  for (S::VIP_TIER entry : tiers)
    info->dicBenefits->Set(entry, entry == tier && own ? own : Benefits());
  return info;
}

void VipLoungeTest::ApplyVip(const rt::Ref<S::VipInfo>& info) {
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Vip().Apply(info);
}

void VipLoungeTest::SetRedDots(const std::vector<std::pair<S::RedDotType, int32_t>>& dots) {
  std::vector<S::RedDotInfo> infos;
  for (const auto& [type, count] : dots) {
    S::RedDotInfo info;
    info.reddotType = type;
    info.reddot = count;
    infos.push_back(info);
  }
  Corvel::Data::Manager_Client_Info::Instance().Apply(infos);
}

eng::Label* VipLoungeTest::NewLabel(const std::string& name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetSizeDelta({300, 60});
  return object->AddComponent<eng::Label>();
}

eng::SceneObject* VipLoungeTest::NewObject(const std::string& name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>();
  return object;
}

}  // namespace vip_lounge_fixture
