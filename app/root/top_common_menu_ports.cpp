/*
 * Connects the UI kit's top bar to the lobby, account and location code. One port object without
 * fields answers the bar's requests, mostly by looking up the current menu, widget or manager at
 * the moment of the call. The free functions dress freshly built bars: they put account widgets on
 * the bar's placeholder objects and point the bar's fields at them, so the port's SetLevel and
 * ShowAvatar can find them by a cast. RegisterTopCommonMenuPort has to run before a bar can reach
 * these answers.
 */
#include "app/root/top_common_menu_ports.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "account/login/screens/process_login_screens.h"
#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "account/profile/ui_level.h"
#include "appcore/location/manager_location.h"
#include "appcore/scenes/activities_ports.h"
#include "appcore/scenes/lobby_tab_type.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_localize.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/tables/location_tables.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "engine/ui/ui_builder.h"
#include "foundation/ui/ui_manager.h"
#include "games/minigames/minigame_templates.h"
#include "games/minigames/ui_mini_game.h"
#include "lobby/lobby_menus.h"
#include "lobby/rolling_ui_lobby_vip.h"
#include "lobby/vip_strip_template.h"
#include "net/protocol/reward_records.h"
#include "net/protocol/vip_records.h"
#include "ui/kit/text_ui_currency.h"
#include "ui/kit/windows/top_common_menu.h"
#include "ui/kit/windows/top_common_menu_templates.h"

namespace Corvel::App {

namespace top_common_menu_ports {

// The lobby's answers to the kit's top bar.
class LobbyTopCommonMenu final : public UI::ITopCommonMenuPort {
 public:
  // No value means the bottom menu is not open at all, while Other means it is open on a tab the
  // top bar has no name for. Callers have to keep the two apart.
  std::optional<UI::eTopMenuTab> BottomMenuTab() override {
    Lobby::Bottom_Common_Menu* menu = Lobby::Bottom_Common_Menu::Opened();
    if (!menu) return std::nullopt;
    switch (menu->CurrentTab()) {
      case Lobby::eLobbyTabType::Shop:
        return UI::eTopMenuTab::Shop;
      case Lobby::eLobbyTabType::Quest:
        return UI::eTopMenuTab::Quest;
      default:
        return UI::eTopMenuTab::Other;
    }
  }

  // The mapping back from BottomMenuTab is not complete: Other stands for several lobby tabs, so
  // there is no single tab to move to and the call leaves the menu where it is.
  void MoveTo(UI::eTopMenuTab tab) override {
    switch (tab) {
      case UI::eTopMenuTab::Shop:
        Lobby::Bottom_Common_Menu::MoveTo(Lobby::eLobbyTabType::Shop);
        return;
      case UI::eTopMenuTab::Quest:
        Lobby::Bottom_Common_Menu::MoveTo(Lobby::eLobbyTabType::Quest);
        return;
      case UI::eTopMenuTab::Other:
        return;
    }
  }

  // The banner's lounge switches and the lobby's rolling strips in it follow the tier.
  void SetVipRolling(eng::Component* banner, int32_t tier) override {
    // A null banner and a banner without a scene object both end the call quietly.
    eng::SceneObject* object = banner ? banner->GetSceneObject() : nullptr;
    if (!object) return;
    // The switches are collected first and tested again before each Set, so one that goes away
    // while an earlier one is being set is skipped instead of called. The strips below follow the
    // same pattern.
    std::vector<eng::ObjPtr<UI::Lounge_UI_Lobby_VIP>> switches;
    for (UI::Lounge_UI_Lobby_VIP* lounge :
         object->GetComponentsInChildren<UI::Lounge_UI_Lobby_VIP>(true)) {
      switches.emplace_back(lounge);
    }
    for (const eng::ObjPtr<UI::Lounge_UI_Lobby_VIP>& lounge : switches) {
      if (lounge) lounge->Set(tier);
    }
    // The lobby's rolling strip shows the tier's rank, or its lock without a VIP record (-1).
    std::vector<eng::ObjPtr<UI::Rolling_UI_Lobby_VIP>> strips;
    for (UI::Rolling_UI_Lobby_VIP* strip :
         object->GetComponentsInChildren<UI::Rolling_UI_Lobby_VIP>(true)) {
      strips.emplace_back(strip);
    }
    for (const eng::ObjPtr<UI::Rolling_UI_Lobby_VIP>& strip : strips) {
      if (strip) strip->Set(static_cast<Shared::VIP_TIER>(tier));
    }
  }

  // "lobby_top_vip_banner_unlock_" + the unlock type + "_tooltip" with the condition's value;
  // the user's VIP record gives the condition ("TYPE:value", LEVELUP for a type that does not
  // parse); empty without a record.
  std::string GetVIPUnlockToolTipText() override {
    const rt::Ref<Shared::VipInfo>& vip =
        Data::Manager_Client_Info::Instance().Info_User_Vip().Get();
    if (!vip) return {};
    // Worked example: "LEVELUP:5" has its colon at 7, so the type text is "LEVELUP" and the value
    // "5". Only the first colon splits, so "LEVELUP:5:6" gives the value "5:6".
    const std::string condition(vip->tierUnlockCondition);
    const std::size_t colon = condition.find(':');
    const std::string typeText = condition.substr(0, colon);
    // Without a colon the find returns npos: substr(0, npos) above has then taken the whole text
    // as the type, and the value stays empty. The test is needed because npos + 1 wraps to 0 and
    // would copy the whole text into the value too.
    const std::string value =
        colon == std::string::npos ? std::string() : condition.substr(colon + 1);
    Shared::VIP_UNLOCK_TYPE type{};
    if (!rt::TryParse(typeText, type)) type = Shared::VIP_UNLOCK_TYPE::LEVELUP;
    // The key is built from the parsed enum's name and not from the record's text, so an unknown
    // type still leads to the LEVELUP key, with the value taken from the record.
    return Manager_Localize::Instance().GetStringFormat(
        "lobby_top_vip_banner_unlock_" + rt::ToString(type) + "_tooltip", value);
  }

  void SetLevel(eng::Component* levelWidget, const rt::Ref<Shared::InfoLevel>& level) override {
    // The bar may hand over the level widget itself, as AddTopBarWidgets stores it, or another
    // component on the same object. The cast covers the first case and the component lookup the
    // second.
    auto* widget = dynamic_cast<Account::UILevel*>(levelWidget);
    if (!widget) widget = levelWidget ? levelWidget->GetComponent<Account::UILevel>() : nullptr;
    // A null level record is passed on as a null pointer; only a missing widget stops the call.
    if (widget) widget->Set(level.get(), {});
  }

  void ShowAvatar(eng::Component* avatarWidget, std::function<void()> onClicked) override {
    auto* avatar = dynamic_cast<Account::UIAvatar*>(avatarWidget);
    if (!avatar) avatar = avatarWidget ? avatarWidget->GetComponent<Account::UIAvatar>() : nullptr;
    if (!avatar) return;
    // The listener owns the callback from here on, so it can be called long after ShowAvatar has
    // returned. It is set before SetUser, and an empty callback makes a tap do nothing.
    avatar->SetListener([clicked = std::move(onClicked)](Account::UIAvatar*) {
      if (clicked) clicked();
    });
    avatar->SetUser();
  }

  // Through the activities' port, which takes the account screens' paths from the out-game
  // catalogue at each opening.
  void OpenChangeProfile() override {
    // The port's opener is used when one is set; otherwise the account screens are opened
    // directly. In both cases the task is let go, so the caller does not learn when the screen
    // closes or how it ended.
    const auto& open = ActivityPorts::Current().openChangeProfile;
    eng::task::Forget(open ? open() : Account::Process_Login_Screens::OpenChangeProfile());
  }

  // The task goes back to the caller unawaited, so the caller decides when to wait for the answer.
  // Contents type Cash goes together with the WALLET certificate, the same pair the withdrawal
  // wizard's port asks for.
  eng::task::Task<bool> GetLocationAllowanceWallet() override {
    return Util::Location::Manager_Location::Instance().GetLocationAllowanceProcessAsync(
        Shared::GPS_CERT_LOCATION::WALLET, Data::AllowLocationContentsType::Cash);
  }

  // The withdrawal wizard from its template in the out-game catalogue, on the base layer.
  void OpenWithdraw() override {
    const auto paths = Path_Outgame_Prefab::Instance();
    // Without the catalogue, a template path or the UI manager the request is dropped silently,
    // and the player stays on the current screen.
    if (!paths || paths->Withdraw_UI_Common.empty() || !UIManager::IsValidInstance()) return;
    UIManager::Instance()->Add<UIBase>(paths->Withdraw_UI_Common, eUILayer::BASE);
  }
};

}  // namespace top_common_menu_ports

void RegisterTopCommonMenuPort() {
  UI::TopCommonMenuPort::Set(std::make_shared<top_common_menu_ports::LobbyTopCommonMenu>());
}

// Each place is a component already sitting on the bar. Its scene object is kept for position and
// parent, a real widget is added to it, and the bar's field is then moved from the placeholder to
// that widget. Run it once for each bar, since a second run would repeat the additions on the same
// objects. An empty place is skipped without affecting the others.
void AddTopBarWidgets(UI::Top_Common_Menu& bar) {
  if (eng::Component* place = bar._uiAvatar.Get()) {
    auto* avatar = place->GetSceneObject()->AddComponent<Account::UIAvatar>();
    UI::Templates::AvatarLooks(avatar);
    bar._uiAvatar = avatar;
  }
  if (eng::Component* place = bar._uiLevel.Get()) {
    eng::SceneObject* object = place->GetSceneObject();
    auto* level = object->AddComponent<Account::UILevel>();
    // The texts only show: a tap on them is the profile button's.
    level->LevelText = eng::UiBuilder::Text(object, "Text_Level", {0, 10}, {60, 60});
    level->LevelText->SetRaycastTarget(false);
    UI::Templates::LevelExperience(level, {0, -40}, {110, 16});
    // The rewards a level-up brings, above the level.
    eng::SceneObject* rewards = eng::UiBuilder::Node(object, "LevelRewards", {0, 45}, {110, 20});
    // The label joins the node before the currency text does, and like the level text it lets taps
    // through to what lies below.
    rewards->AddComponent<eng::Label>()->SetRaycastTarget(false);
    level->Reward_Level_UpText = rewards->AddComponent<UIKit::Text_UI_Currency>();
    // The field is changed last, when the widget already has its text, experience display and
    // reward text, so the bar is not given a half-built one.
    bar._uiLevel = level;
  }
  if (eng::Component* banner = bar.VipRolling())
    Lobby::Templates::AddVipRollingStrip(banner->GetSceneObject());
}

eng::SceneObject* ShippedTopCommonMenu(const std::string& sideMenuGuid) {
  eng::SceneObject* root = UI::Templates::TopCommonMenu(sideMenuGuid);
  // A root without the bar component is returned as the template built it, with no widgets added.
  if (auto* bar = root->GetComponent<UI::Top_Common_Menu>()) AddTopBarWidgets(*bar);
  return root;
}

eng::SceneObject* ShippedMissionTopMenu() {
  eng::SceneObject* root = MiniGame::Templates::MissionTopMenu();
  // The mission bar is handed over as a Top_Common_Menu, so the same avatar, level and banner
  // steps serve both kinds of bar.
  if (auto* bar = root->GetComponent<MiniGame::Top_UI_Mission_Menu>()) AddTopBarWidgets(*bar);
  return root;
}

}  // namespace Corvel::App
