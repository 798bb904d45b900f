/*
 * Fills the lobby's menu window with account, VIP and version details and turns its buttons and
 * text links into flows, popups or other windows. Entering first fills the views through Init,
 * then hooks screen taps, text links, the rate-us event and four kinds of client data, whose
 * changes refresh the matching part of the window; leaving undoes the hooks. Platform-dependent
 * actions go through one replaceable Flows object that menus share. Steps that wait run as
 * detached tasks, so code resuming after a wait must either leave the menu alone or reach it
 * through a handle that turns empty once it is destroyed.
 */
#include "lobby/popup_menu.h"

#include <cctype>
#include <utility>

#include "account/login/process/login_ports.h"
#include "account/login/process/process_login.h"
#include "account/profile/ui_avatar.h"
#include "account/profile/ui_level.h"
#include "appcore/location/manager_location.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_localize.h"
#include "data/client/ad_placements.h"
#include "data/client/game_info.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_lobby.h"
#include "data/client/info_user_local.h"
#include "data/client/info_user_login.h"
#include "data/client/info_user_profile.h"
#include "data/client/info_user_vip.h"
#include "data/client/manager_client_info.h"
#include "data/client/user_info.h"
#include "data/info_user_account.h"
#include "data/tables/settings_localize.h"
#include "data/vip/vip_benefits.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/platform/application.h"
#include "engine/runtime/box.h"
#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/text/label.h"
#include "events/queue/lobby_start_events.h"
#include "events/queue/manager_event.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/input_manager.h"
#include "foundation/ui/ui_manager.h"
#include "framework/core/base/debug_log.h"
#include "lobby/language_button.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "services/device_utilities.h"
#include "services/manager_advertisement.h"
#include "services/open_url.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/popups/popup_ui_promo_template.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/widgets/icon_uivip_rank.h"
#include "ui/kit/widgets/link_ui_text_mesh_pro.h"
#include "ui/kit/widgets/vip_rank_text_port.h"

namespace Corvel::Lobby {

namespace {

// The legal pages; https addresses opened through the link opener.
constexpr const char* kTermsUrl = "https://www.corvel.games/terms";
constexpr const char* kPrivacyUrl = "https://www.corvel.games/privacy";

// Returned by reference so that SetFlows can replace the content. The reset hook is registered
// once, on the first call, because a function-local static is initialised a single time; after a
// static reset the slot is empty and GetFlows builds a default again.
std::shared_ptr<PopupMenu::Flows>& FlowsSlot() {
  static std::shared_ptr<PopupMenu::Flows> flows;
  static const bool hooked = rt::StaticReset::Register([] { flows.reset(); });
  (void)hooked;
  return flows;
}

// An empty handle is skipped, so a template may leave a node out without its callers having to
// check.
void Show(const eng::ObjPtr<eng::SceneObject>& node, bool shown) {
  if (eng::SceneObject* object = node.Get()) object->SetActive(shown);
}

void SetKey(const eng::ObjPtr<eng::Label>& label, const std::string& key) {
  if (eng::Label* text = label.Get()) text->SetText(Manager_Localize::Instance().GetString(key));
}

// While no account is loaded the user counts as a guest.
bool IsMember() {
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return account && account->IsMember();
}

// Without an account the id is an empty string, which blanks the id label instead of leaving stale
// text there.
std::string AccountUlid() {
  const auto& account = Data::Manager_Client_Info::Instance().Info_User_Account();
  return account ? account->accountUlid : std::string();
}

// The window of an out-game template path on the base layer.
void OpenBase(const std::string& path, const UIParams* params = nullptr) {
  // Does nothing, and reports nothing, for an empty path or while either manager is absent.
  if (path.empty() || !UIManager::IsValidInstance() || !ResourcesLoader::IsValidInstance()) return;
  std::string guid = ResourcesLoader::Instance()->GetPathToGUID(path);
  // A path that has no GUID is handed on as its own key.
  if (guid.empty()) guid = path;
  UIManager::Instance()->Add<UIBase>(guid, eUILayer::BASE, params);
}

}  // namespace

// ---- the platform's flows

void PopupMenu::Flows::OpenSignIn(bool reloadLobby, bool useSignUp, bool useClose) {
  eng::task::Forget(
      Account::Process_Login::Instance().OpenSignIn(reloadLobby, useSignUp, useClose, nullptr));
}

// The caller waits for the save flow only. The step after it is started detached, and it starts
// whatever the user did, since no result is checked here.
eng::task::Task<void> PopupMenu::Flows::OpenSaveAccount() {
  co_await Account::Process_Login::Instance().OpenSaveAccount(false);
  eng::task::Forget(Account::Process_Login::Instance().AfterSaveAccountProcess());
}

void PopupMenu::Flows::Logout() {
  Account::LoginPorts::Logout();
}

// Without a registered port the tap has no effect. The owner travels as a handle, not as a bare
// pointer.
void PopupMenu::Flows::OpenVIP(UIKit::UICorvel* owner) {
  if (UIKit::IOutgameFlowPort* port = UIKit::OutgameFlowPort::Get())
    port->OpenVIPFrom({eng::ObjPtr<UIKit::UICorvel>(owner)});
}

// The placement comes as a name and is parsed into the enum. An unknown name yields false without
// trying to show anything, so a caller can't tell it from an ad that was not shown.
eng::task::Task<bool> PopupMenu::Flows::ShowInterstitial(const std::string& placement) {
  Plugins::InterstitialAdPlacement type{};
  if (!rt::TryParse(placement, type)) co_return false;
  co_return co_await Plugins::Manager_Advertisement::instance().ShowInterstitialAsync(type);
}

// Not a coroutine itself: it passes on the location manager's task. Both the withdrawal and the
// wallet wait for this answer before opening their window.
eng::task::Task<bool> PopupMenu::Flows::CashLocationAllowed() {
  return Util::Location::Manager_Location::Instance().GetLocationAllowanceProcessAsync(
      Shared::GPS_CERT_LOCATION::WALLET, Data::AllowLocationContentsType::Cash);
}

void PopupMenu::Flows::OpenTermsAndConditions() {
  Plugins::OpenUrl::Open(kTermsUrl);
}

void PopupMenu::Flows::OpenPrivacyPolicy() {
  Plugins::OpenUrl::Open(kPrivacyUrl);
}

void PopupMenu::Flows::OpenAccountSetting() {
  eng::task::Forget(Account::Process_Login::Instance().OpenAccountSetting({}));
}

// This action and the five below only log a warning by default; they do more only when SetFlows
// has installed flows that handle them.
void PopupMenu::Flows::OpenChangeProfile() {
  DebugLog::LogWarning("[PopupMenu] no profile editor flow");
}
void PopupMenu::Flows::OpenVerifyEmail() {
  DebugLog::LogWarning("[PopupMenu] no e-mail verification flow");
}
void PopupMenu::Flows::RateUs() {
  DebugLog::LogWarning("[PopupMenu] no rate-us flow");
}
void PopupMenu::Flows::OpenHowToPlay() {
  DebugLog::LogWarning("[PopupMenu] no game guide flow");
}
void PopupMenu::Flows::OpenFanPage() {
  DebugLog::LogWarning("[PopupMenu] no fan page flow");
}
void PopupMenu::Flows::OpenInvite() {
  DebugLog::LogWarning("[PopupMenu] no invitation flow");
}

// Takes effect for menus already open as well, because they look the flows up at each action.
// Passing null brings the default flows back on the next lookup.
void PopupMenu::SetFlows(std::shared_ptr<Flows> flows) {
  FlowsSlot() = std::move(flows);
}

// Never yields an empty result: a missing object is created on demand. The reference is good only
// until the slot is replaced or reset, so fetch it anew after a wait instead of keeping it.
PopupMenu::Flows& PopupMenu::GetFlows() {
  if (!FlowsSlot()) FlowsSlot() = std::make_shared<Flows>();
  return *FlowsSlot();
}

// ---- the window

// The menu's observers of the client data; they reach the menu through its handle, so a menu
// destroyed while observing is never called.
struct PopupMenu::Observers final : Data::IObserverGeneric<rt::Ref<Shared::LobbyInfo>>,
                                    Data::IObserverGeneric<rt::Ref<Shared::Profile_User>>,
                                    Data::IObserverGeneric<rt::Ref<Shared::Info_Account>>,
                                    Data::IObserverGeneric<rt::Ref<Shared::VipInfo>> {
  explicit Observers(PopupMenu* menu) : menu(menu) {}
  // Lobby data decides whether the rate-us button shows, but the whole Init is run, so nickname,
  // id and account views are rewritten too.
  void OnChanged(const rt::Ref<Shared::LobbyInfo>&) override {
    if (menu) menu->Init();
  }
  void OnChanged(const rt::Ref<Shared::Profile_User>&) override {
    if (menu) menu->SetAvatar();
  }
  // A changed login can alter the e-mail verification line, which UpdateAccountUI works out.
  void OnChanged(const rt::Ref<Shared::Info_Account>&) override {
    if (menu) menu->UpdateAccountUI();
  }
  void OnChanged(const rt::Ref<Shared::VipInfo>&) override {
    if (menu) menu->SetVIP();
  }
  eng::ObjPtr<PopupMenu> menu;
};

PopupMenu::PopupMenu() = default;
// The rate-us subscription is not touched here: its event may be gone already, and the
// handler left on it reaches the menu only through its handle.
PopupMenu::~PopupMenu() {
  // Covers a menu destroyed without OnExit. After a normal exit the flag is already false and
  // nothing is removed twice.
  if (_dimHooked && InputManager::IsValidInstance())
    InputManager::Instance()->PointerClick -= _dimHandler;
}

void PopupMenu::OnEnter() {
  UICorvelPopup::OnEnter();
  // A tooltip left open over the lobby would stay above the menu.
  UI::Popup_UI_Tool_Tip::RemoveToolTip();
  // Runs before the observers are added, so the window shows what is already loaded and doesn't
  // depend on a later change to be filled.
  Init();
  eng::ObjPtr<PopupMenu> self(this);
  // The flag guards against a second entry without an exit: overwriting _dimHandler while the
  // earlier one is still subscribed would leave that one impossible to remove.
  if (!_dimHooked) {
    // Through the menu's handle: another tap listener may destroy the menu during the same tap.
    _dimHandler = InputManager::OnEventData([self](eng::PointerEventData& data) {
      if (self) self->OnClicked_Dim(data);
    });
    InputManager::Instance()->PointerClick += _dimHandler;
    _dimHooked = true;
  }
  // Kept in a member because OnExit has to name the same handler to remove it.
  _linkHandler = UIKit::TextLinkHandler([self](UI::Component::eTextLinkType type) {
    if (self) self->OnTextLink(type);
  });
  AddTextLinkCallback(_linkHandler);
  // Flows may offer no such event, hence the null check. The remembered pointer marks the menu as
  // subscribed and also lets OnExit compare it with the event of the flows then in place.
  if (rt::Event<>* completed = GetFlows().RateUsComplete(); completed && !_rateUsComplete) {
    // Through the menu's handle: a menu destroyed while subscribed is skipped, not called.
    _rateUsHandler = rt::Event<>::Handler([self] {
      if (self) self->OnRateUsComplete();
    });
    *completed += _rateUsHandler;
    _rateUsComplete = completed;
  }
  // Created once and reused by later entries, so OnExit removes the very object that was added.
  if (!_observers) _observers = std::make_shared<Observers>(this);
  auto& client = Data::Manager_Client_Info::Instance();
  client.Info_User_Lobby().AddObserver(_observers);
  client.Info_User_Profile().AddObserver(_observers);
  client.Info_User_Login_Account().AddObserver(_observers);
  client.Info_User_Vip().AddObserver(_observers);
}

void PopupMenu::OnExit() {
  RemoveTextLinkCallback(_linkHandler);
  if (_dimHooked && InputManager::IsValidInstance())
    InputManager::Instance()->PointerClick -= _dimHandler;
  _dimHooked = false;
  // Only from the event the current flows still name: flows replaced meanwhile may have taken
  // theirs with them.
  if (rt::Event<>* completed = std::exchange(_rateUsComplete, nullptr);
      completed && completed == GetFlows().RateUsComplete()) {
    *completed -= _rateUsHandler;
  }
  // Held across the base exit, which may destroy the menu.
  const std::shared_ptr<Observers> observers = _observers;
  // Empty when the menu was never entered; there is nothing to remove then.
  if (observers) {
    auto& client = Data::Manager_Client_Info::Instance();
    client.Info_User_Lobby().RemoveObserver(observers);
    client.Info_User_Profile().RemoveObserver(observers);
    client.Info_User_Login_Account().RemoveObserver(observers);
    client.Info_User_Vip().RemoveObserver(observers);
  }
  // Must stay last: the menu may be gone when it returns, so no member may be used after it.
  UICorvelPopup::OnExit();
}

void PopupMenu::OnClicked_Dim(eng::PointerEventData& data) {
  // The base handler may destroy the menu, so the handle is checked before anything else is
  // touched.
  eng::ObjPtr<PopupMenu> self(this);
  UICorvelPopup::OnClicked_Dim(data);
  if (!self || !UIManager::IsValidInstance()) return;
  // Closes only when the menu is the last window. With another window opened after it, a tap
  // leaves the menu standing.
  if (UIManager::Instance()->GetLastUIBase() == this) Remove();
}

bool PopupMenu::OnBackButton() {
  Remove();
  return UICorvelPopup::OnBackButton();
}

// Both conditions must hold: the lobby info asks for the button and the local record still allows
// it. Until lobby info arrives the answer is false, and the lobby observer asks again through
// Init.
bool PopupMenu::IsActiveRateUs() {
  Data::Manager_Client_Info& client = Data::Manager_Client_Info::Instance();
  const auto& lobby = client.Info_User_Lobby().Get();
  return lobby && lobby->isShowRateUs && client.Info_User_Local().RateUs().IsAvailable();
}

// Hides the button at once without waiting for new lobby data. The next Init decides afresh
// through IsActiveRateUs.
void PopupMenu::OnRateUsComplete() {
  Show(RateUsButtonRoot, false);
}

// Runs on entry and again on each lobby change, so whatever is added here must bear being
// repeated.
void PopupMenu::Init() {
  Show(RateUsButtonRoot, IsActiveRateUs());
  if (Account::UIAvatar* avatar = Avatar.Get()) {
    // Captures nothing, so it doesn't depend on the menu's lifetime, and it looks the flows up at
    // the time of the tap.
    avatar->SetListener([](Account::UIAvatar*) { GetFlows().OpenChangeProfile(); });
  }
  const auto& profile = Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
  // A profile not yet loaded gives an empty name, which clears the labels.
  const std::string nickname = profile ? profile->nickname.Value() : std::string();
  for (const auto& label : UserNickName) {
    if (label) label->SetText(nickname);
  }
  Show(RNGRoot, Data::Manager_Client_Info::Instance().GameInfo().IsRNG);
  if (eng::Label* uid = UidText.Get()) uid->SetText(AccountUlid());
  if (eng::Label* version = Version_Text.Get())
    version->SetText("Version " + eng::Application::version());
  UpdateAccountUI();
}

void PopupMenu::UpdateAccountUI() {
  const bool member = IsMember();
  // A radio pair: one of the two views.
  Show(MemberAccountRoot, member);
  Show(GuestAccountRoot, !member);
  SetKey(LoginText, member ? "lobby_menu_logout_link" : "lobby_menu_login_button");
  SetKey(StatusText, member ? "lobby_menu_status_member" : "lobby_menu_status_guest");
  // Hidden for members and guests alike.
  Show(RecommendAreaRoot, false);
  if (member) {
    Show(SignOutButtonRoot, true);
    Show(SignInButtonRoot, false);
    // The verification line offers what is left to do: an e-mail login whose address the
    // server has not verified yet. A verified or absent e-mail login has nothing to verify.
    const auto& login = Data::Manager_Client_Info::Instance().Info_User_Login_Account();
    Show(VerifyEmailButtonRoot,
         login.IsPlatformConnected(Shared::LOGIN_PLATFORM_TYPE::EMAIL) && !login.IsEmailVerified());
  } else {
    // A guest sees none of these four buttons; the way to sign in is the text link handled by
    // OnTextLink.
    for (const auto* node :
         {&SaveAccountButtonRoot, &VerifyEmailButtonRoot, &SignInButtonRoot, &SignOutButtonRoot}) {
      Show(*node, false);
    }
  }
  // Refreshing the avatar runs code outside the menu, so the menu is checked again before the VIP
  // part.
  eng::ObjPtr<PopupMenu> self(this);
  SetAvatar();
  if (self) SetVIP();
}

void PopupMenu::SetAvatar() {
  if (Account::UIAvatar* avatar = Avatar.Get()) avatar->SetUser();
}

// With no rewards the level view is left as it is, not cleared.
void PopupMenu::OnCheckReward_Level_UpComplete(const std::vector<Shared::ItemTypeValue>& rewards) {
  Account::UILevel* level = Level.Get();
  if (rewards.empty() || !level) return;
  level->Set(Data::Manager_Client_Info::Instance().Info_User_Level().Get().get(), rewards);
}

// The text keys belong to the VIP rank type, so the tier is converted first.
std::string PopupMenu::GetNameLocalizeKey(Shared::VIP_TIER tier) {
  return VIP::Extension::GetNameLocalizeKey(VIP::Extension::ToVIPRankType(tier));
}

// Icons and labels are hidden while the VIP lounge can't be used, but they still receive the
// current tier, so they are right as soon as they are shown.
void PopupMenu::SetVIP() {
  const Data::Info_User_Vip& vip = Data::Manager_Client_Info::Instance().Info_User_Vip();
  const bool active = vip.CanUseVipLounge();
  for (const auto& handle : VIPRankIcon) {
    UI::VIP::Component::Icon_UIVIP_Rank* icon = handle.Get();
    if (!icon) continue;
    icon->GetSceneObject()->SetActive(active);
    icon->Set(vip.Tier);
  }
  const std::string key = GetNameLocalizeKey(vip.Tier);
  for (const auto& label : VIPRankText) {
    if (!label) continue;
    label->GetSceneObject()->SetActive(active);
    label->SetText(Manager_Localize::Instance().GetString(key));
    if (UseNameFont)
      UIKit::VipRankTextPort::ApplyNameFont(label.Get(), static_cast<int32_t>(vip.Tier), variant);
  }
}

// The sound plays before the link type is examined, so a link with no case below still clicks but
// does nothing more.
void PopupMenu::OnTextLink(UI::Component::eTextLinkType type) {
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_POSITIVE", 1.0f);
  using Link = UI::Component::eTextLinkType;
  switch (type) {
    case Link::OpenSignIn:
      SignIn();
      break;
    case Link::OpenTermsAndConditions:
      GetFlows().OpenTermsAndConditions();
      break;
    case Link::OpenPrivacyPolicy:
      GetFlows().OpenPrivacyPolicy();
      break;
    case Link::SignOut:
      OnClickedSignOut();
      break;
    default:
      break;
  }
}

// Three cases. A member goes straight to the sign-in window. A guest holding cash gets a box with
// a single button that leads to saving the account, so sign-in isn't offered. A guest without cash
// is warned first, and only the yes button opens sign-in.
void PopupMenu::SignIn() {
  if (IsMember()) {
    GetFlows().OpenSignIn(true, false, true);
    return;
  }
  // Strictly greater: a balance of 0.01 leads to the save-account box, while exactly 0 falls
  // through to the warning.
  if (Data::Manager_Client_Info::Instance().Info_User_Currency().Cash() > rt::Decimal::Zero) {
    auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_Ok(true, UIKit::TipType::None);
    if (!box) return;
    // The handlers on both boxes capture nothing of the menu, so they work even if it closes while
    // the box is open.
    box->SetTitleLocalizeKey("guest_sign_in_refuse_popup_title")
        .SetMessageLocalizeKey("guest_sign_in_refuse_popup_text")
        .SetOkButtonLocalizeKey("guest_sign_in_refuse_popup_button")
        .SetOnOk([] { eng::task::Forget(GetFlows().OpenSaveAccount()); });
    return;
  }
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  if (!box) return;
  box->SetTitleLocalizeKey("guest_sign_in_warning_popup_title")
      .SetMessageLocalizeKey("guest_sign_in_warning_popup_text")
      .SetOkButtonLocalizeKey("guest_sign_in_warning_popup_yes_button")
      .SetNoButtonLocalizeKey("guest_sign_in_warning_popup_no_button")
      .SetOnOk([] { GetFlows().OpenSignIn(true, false, true); });
}

void PopupMenu::OnClickedSignOut() {
  eng::task::Forget(SignOutConfirm(eng::ObjPtr<PopupMenu>(this)));
}

// Holds the menu by its liveness handle across the box's wait.
eng::task::Task<void> PopupMenu::SignOutConfirm(eng::ObjPtr<PopupMenu> self) {
  auto* box = UIKit::Manager_UI_Popup::GetMessageBox2_OkNo(true);
  if (!box) co_return;
  box->SetTitleLocalizeKey("lobby_logout_popup_title")
      .SetMessageLocalizeKey("lobby_logout_popup_text")
      .SetOkButtonLocalizeKey("lobby_logout_popup_button_yes")
      .SetNoButtonLocalizeKey("lobby_logout_popup_button_no");
  const UIKit::eBox_UI_Message2_Result result = co_await box->GetResultAsync();
  // Any result other than Ok keeps the user logged in and the menu open.
  if (result != UIKit::eBox_UI_Message2_Result::Ok) co_return;
  // Logs out even if the menu vanished during the wait; only closing it needs a live menu.
  GetFlows().Logout();
  if (self) self->Remove();
}

// Copies the account's own id, not the label's text, so it works on a template without that label.
void PopupMenu::OnClicked_CopyUlid() {
  Plugins::Clipboard::SetText(AccountUlid());
  SetKey(CopyUlidText, "lobby_ulid_copy_after_text");
}

void PopupMenu::OnClicked_VIP() {
  // While the lounge entry is locked the tap is ignored without a message.
  if (Data::Manager_Client_Info::Instance().IsDashBoardLock("VIP_LOUNGE")) return;
  GetFlows().OpenVIP(this);
}

void PopupMenu::OnClicked_Withdraw() {
  eng::task::Forget(Withdraw(eng::ObjPtr<PopupMenu>(this)));
}

eng::task::Task<void> PopupMenu::Withdraw(eng::ObjPtr<PopupMenu> self) {
  (void)self;
  // The order is ad, location check, window. Nothing after these waits touches the menu, so the
  // withdrawal window can open even if the menu has closed meanwhile.
  const bool shown = co_await GetFlows().ShowInterstitial("withdraw");
  // An ad that was not shown is only logged; the withdrawal goes on.
  if (!shown) DebugLog::LogError("播放插屏广告失败");
  if (!co_await GetFlows().CashLocationAllowed()) co_return;
  if (const auto paths = App::Path_Outgame_Prefab::Instance()) OpenBase(paths->Withdraw_UI_Common);
}

void PopupMenu::OnClicked_AccountSetting() {
  GetFlows().OpenAccountSetting();
}

void PopupMenu::OnClicked_Wallet() {
  eng::task::Forget(OpenWallet());
}

// The same location check as for a withdrawal, but without an ad before it. No member of the menu
// is used after the wait.
eng::task::Task<void> PopupMenu::OpenWallet() {
  if (!co_await GetFlows().CashLocationAllowed()) co_return;
  if (const auto paths = App::Path_Outgame_Prefab::Instance()) OpenBase(paths->Popup_UI_Wallet);
}

void PopupMenu::OnClicked_Settings() {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths) return;
  UIParams params;
  for (const char* row : {"PARAM_CONTENTS_SFX", "PARAM_CONTENTS_BGM", "PARAM_CONTENTS_VIBRATE"}) {
    params.Add(row, rt::Box(true));
  }
  OpenBase(paths->Popup_UI_Settings, &params);
}

void PopupMenu::OnClicked_Promo() {
  OpenBase(UI::Templates::PromoPopupPath);
}

void PopupMenu::OnClicked_Help() {
  UIKit::Manager_UI_Popup::GetHelpPopup();
}

void PopupMenu::OnClicked_SaveAccount() {
  eng::task::Forget(GetFlows().OpenSaveAccount());
}

void PopupMenu::OnClicked_RNG() {
  if (!RNG_URL.empty()) Plugins::OpenUrl::Open(RNG_URL);
}

void PopupMenu::OnClicked_Attendance() {
  eng::task::Forget(OpenAttendancePopup());
}

namespace {

// The language button an object carries; none when it carries no such component.
ILanguageButton* LanguageButtonOf(eng::SceneObject* object) {
  if (!object) return nullptr;
  // Each component is cast to the interface, so the menu needn't know the concrete button class.
  // The first match wins.
  for (eng::Component* component : object->GetComponents<eng::Component>()) {
    if (auto* button = dynamic_cast<ILanguageButton*>(component)) return button;
  }
  return nullptr;
}

// A copy of the template: a builder the engine knows by that name or key, else the resource
// of that key; none (logged) when neither makes one.
eng::SceneObject* InstantiateTemplate(const std::string& key, eng::SceneObject* parent) {
  if (key.empty()) return nullptr;
  // The registry is asked first, so a registered builder takes precedence over a resource with the
  // same key.
  if (eng::TemplateRegistry::Contains(key)) return eng::Instantiate(key, parent);
  if (!ResourcesLoader::IsValidInstance()) return nullptr;
  try {
    // A failed load throws; it is caught here so that the caller sees the same null as for a
    // missing template.
    return ResourcesLoader::Instance()->Instantiate<eng::SceneObject>(key, parent);
  } catch (const std::exception& error) {
    DebugLog::LogError(std::string("[PopupMenu] no language button: ") + error.what());
    return nullptr;
  }
}

}  // namespace

void PopupMenu::OnClicked_Language() {
  // Through the menu's handle: a language change may come after the menu is gone, or one
  // button's refresh may destroy it while the others are told.
  const eng::ObjPtr<PopupMenu> self(this);
  // The first call builds one button per language, later calls only refresh them. With three
  // languages, the first tap creates three buttons and the second renews those three and creates
  // none.
  if (listSelectLanguage.empty()) {
    eng::SceneObject* parent = transform.Get();
    const std::shared_ptr<Data::Settings_Localize> settings = Data::Settings_Localize::Instance();
    // Copied, so the loop is unaffected if showing a button changes the settings.
    const std::vector<Data::Info_Localize> languages = settings->_localizeInfos;
    for (const Data::Info_Localize& entry : languages) {
      eng::SceneObject* object = InstantiateTemplate(botton_SelectLanguagePrefab, parent);
      ILanguageButton* button = LanguageButtonOf(object);
      // All buttons come from the same template, so one without the component ends the loop
      // instead of logging the same error per language. The useless object is destroyed; if no
      // button was built, the list stays empty and the next tap tries again.
      if (!button) {
        DebugLog::LogError("[PopupMenu] the language button template carries no language button: " +
                           botton_SelectLanguagePrefab);
        if (object) eng::Destroy(object);
        break;
      }
      const eng::ObjPtr<eng::SceneObject> live(object);
      // A button reports back by calling this method again. By then the list is normally filled,
      // so the call takes the refresh branch and every live button is renewed.
      button->Show(entry, [self] {
        if (self) self->OnClicked_Language();
      });
      // Showing a button may destroy the menu or the button. Without the menu the list must not be
      // touched; a lost button is merely left out of it.
      if (!self) return;
      if (!live) continue;
      live->SetActive(true);
      listSelectLanguage.push_back(live);
    }
  } else {
    // A copy: a refresh may destroy buttons, or the menu.
    const std::vector<eng::ObjPtr<eng::SceneObject>> buttons = listSelectLanguage;
    for (const eng::ObjPtr<eng::SceneObject>& object : buttons) {
      // A destroyed button gives a null object, for which LanguageButtonOf returns null, so it is
      // passed over.
      if (ILanguageButton* button = LanguageButtonOf(object.Get())) button->Renewal();
      if (!self) return;
    }
  }
  Show(language, true);
}

static void RaiseAttendanceReward() {
  // Without an event manager the reward event is dropped.
  if (auto* events = Outgame::Event::Manager_Event::Instance()) {
    events->RaiseEvent(std::make_shared<Outgame::Event::Reward_Attendance>());
  }
}

eng::task::Task<void> PopupMenu::OpenAttendancePopup() {
  const auto raise = &RaiseAttendanceReward;
  Data::Info_User_Attendance& attendance =
      Data::Manager_Client_Info::Instance().Info_User_Attendance();
  // Without the Reset mark the attendance data at hand is used as it is and the event is raised at
  // once. With the mark, fresh data is fetched first.
  if (!attendance.Reset) {
    raise();
    co_return;
  }
  using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
  if (!Wrapper::IsValidInstance()) co_return;
  rt::Ref<Shared::Attendance_Basic> answer;
  {
    // The inner scope ends the block as soon as the answer is in, so the indicator is not still up
    // while the error box below waits for the user.
    UIKit::Block_Indicator block("OpenAttendancePopup");
    answer = co_await Wrapper::Instance()->GetAttendanceInfo();
  }
  // No answer, or one with an error code, ends here without raising the event.
  if (!answer) co_return;
  if (answer->errorCode != Shared::ErrorCode::SUCCESS) {
    if (auto* box = UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(answer->errorCode))
      co_await box->Await();
    co_return;
  }
  // Applied before the event is raised, so its listeners find the new data. The container is
  // looked up again instead of using the reference taken before the wait.
  Data::Manager_Client_Info::Instance().Info_User_Attendance().Apply(answer);
  raise();
}

// Redirects the menu's object handles by the given remap, after the base class has done its own. A
// new handle field set on the template must be added here, or it would keep pointing at the object
// it was copied from.
void PopupMenu::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  for (auto* node : {&GuestAccountRoot, &MemberAccountRoot, &RecommendAreaRoot,
                     &SaveAccountButtonRoot, &VerifyEmailButtonRoot, &SignInButtonRoot,
                     &SignOutButtonRoot, &RNGRoot, &RateUsButtonRoot}) {
    remap.Remap(*node);
  }
  for (auto* label : {&LoginText, &StatusText, &CopyUlidText, &UidText, &Version_Text})
    remap.Remap(*label);
  remap.Remap(Avatar);
  remap.Remap(Level);
  for (auto& icon : VIPRankIcon) remap.Remap(icon);
  for (auto& label : VIPRankText) remap.Remap(label);
  for (auto& label : UserNickName) remap.Remap(label);
  remap.Remap(transform);
  remap.Remap(language);
  for (auto& button : listSelectLanguage) remap.Remap(button);
}

}  // namespace Corvel::Lobby
