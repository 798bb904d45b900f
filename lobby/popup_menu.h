// The lobby's side menu: who is playing (nickname, account id, guest or member, VIP rank,
// version) and the entry to the account actions (sign in, save the guest account, sign out),
// the VIP lounge, the withdrawal, the daily attendance and the language panel. The flows it starts
// go through PopupMenu::Flows, filled with the platform's own by default (tests record them).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/delegate.h"
#include "engine/runtime/event.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
class PointerEventData;
}  // namespace eng

namespace Corvel::Account {
class UIAvatar;
class UILevel;
}  // namespace Corvel::Account

namespace Corvel::UI::Component {
enum class eTextLinkType : int32_t;
}

namespace Corvel::UI::VIP::Component {
class Icon_UIVIP_Rank;
}

namespace Corvel::Lobby {

class PopupMenu : public eng::Cloneable<PopupMenu, UIKit::UICorvelPopup> {
 public:
  // The flows the menu starts.
  class Flows {
   public:
    virtual ~Flows() = default;
    virtual void OpenSignIn(bool reloadLobby, bool useSignUp, bool useClose);
    // The save-account popup, then the after-save step once it has finished.
    virtual eng::task::Task<void> OpenSaveAccount();
    virtual void Logout();
    // The VIP lounge over the menu, its owner window.
    virtual void OpenVIP(UIKit::UICorvel* owner);
    virtual eng::task::Task<bool> ShowInterstitial(const std::string& placement);
    virtual eng::task::Task<bool> CashLocationAllowed();
    virtual void OpenTermsAndConditions();
    virtual void OpenPrivacyPolicy();
    // The account settings screen (no owner windows), not awaited.
    virtual void OpenAccountSetting();
    // The flows above the lobby, which the application fills in (each logs a warning without).
    // The e-mail verification popup (no owner windows), not awaited.
    virtual void OpenVerifyEmail();
    // The rate-us prompt, not awaited.
    virtual void RateUs();
    // The game guide popup with its tutorial button shown.
    virtual void OpenHowToPlay();
    virtual void OpenFanPage();
    // The invitation popup, not awaited.
    virtual void OpenInvite();
    // The profile editor (the avatar's tap), not awaited.
    virtual void OpenChangeProfile();
    // Raised when the rate-us flow has completed; none without one.
    virtual rt::Event<>* RateUsComplete() { return nullptr; }
  };
  // Null restores the platform's flows.
  static void SetFlows(std::shared_ptr<Flows> flows);
  static Flows& GetFlows();

  // Set in the template.
  eng::ObjPtr<Account::UIAvatar> Avatar;
  eng::ObjPtr<Account::UILevel> Level;
  eng::ObjPtr<eng::SceneObject> GuestAccountRoot;
  eng::ObjPtr<eng::SceneObject> MemberAccountRoot;
  eng::ObjPtr<eng::Label> LoginText;
  eng::ObjPtr<eng::Label> StatusText;
  eng::ObjPtr<eng::Label> CopyUlidText;
  eng::ObjPtr<eng::Label> UidText;
  eng::ObjPtr<eng::Label> Version_Text;
  // The VIP rank: icons set to the player's tier, names in the rank's font of `variant` when
  // UseNameFont.
  std::vector<eng::ObjPtr<UI::VIP::Component::Icon_UIVIP_Rank>> VIPRankIcon;
  std::vector<eng::ObjPtr<eng::Label>> VIPRankText;
  bool UseNameFont = false;
  std::string variant;
  std::vector<eng::ObjPtr<eng::Label>> UserNickName;
  eng::ObjPtr<eng::SceneObject> RecommendAreaRoot;
  eng::ObjPtr<eng::SceneObject> SaveAccountButtonRoot;
  // A member's e-mail verification: shown while the e-mail login's address is unverified.
  eng::ObjPtr<eng::SceneObject> VerifyEmailButtonRoot;
  eng::ObjPtr<eng::SceneObject> SignInButtonRoot;
  eng::ObjPtr<eng::SceneObject> SignOutButtonRoot;
  eng::ObjPtr<eng::SceneObject> RNGRoot;
  eng::ObjPtr<eng::SceneObject> RateUsButtonRoot;
  std::string RNG_URL;
  // The language panel: the template (name or key) of one language button, whose object
  // carries an ILanguageButton, the buttons' parent and the panel.
  std::string botton_SelectLanguagePrefab;
  eng::ObjPtr<eng::SceneObject> transform;
  eng::ObjPtr<eng::SceneObject> language;

  PopupMenu();
  ~PopupMenu() override;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackButton() override;
  // A tap on the backdrop: the popup's dim handling, then the menu closes while it is the
  // topmost window (a box opened from it keeps it open).
  void OnClicked_Dim(eng::PointerEventData& data) override;

  void Init();
  void UpdateAccountUI();
  // The avatar shows the signed-in player.
  void SetAvatar();
  void SetVIP();
  // After a level-up's rewards: the level widget shows the level with them (none: nothing).
  void OnCheckReward_Level_UpComplete(const std::vector<Shared::ItemTypeValue>& rewards);
  void OnTextLink(UI::Component::eTextLinkType type);

  void OnClickedSignIn() { SignIn(); }
  void OnClickedSignOut();
  void OnClicked_CopyUlid();
  void OnClicked_VIP();
  void OnClicked_Withdraw();
  void OnClicked_Attendance();
  void OnClicked_AccountSetting();
  // The location allowance for cash content, then the wallet popup.
  void OnClicked_Wallet();
  void OnClicked_BalanceHistory() { OnClicked_Wallet(); }
  // The settings popup with its sound effect, music and vibration rows.
  void OnClicked_Settings();
  // The promotion code popup, where the player redeems a code.
  void OnClicked_Promo();
  void OnClicked_Help();
  // The random-number certification page, when RNG_URL is set.
  void OnClicked_RNG();
  // The save-account flow, then the steps after a saved account.
  void OnClicked_SaveAccount();
  void OnClicked_VerifyEmail() { GetFlows().OpenVerifyEmail(); }
  void OnClicked_RateUs() { GetFlows().RateUs(); }
  void OnClicked_HowToPlay() { GetFlows().OpenHowToPlay(); }
  void OnClicked_FanPage() { GetFlows().OpenFanPage(); }
  void OnClicked_Invite() { GetFlows().OpenInvite(); }
  // Shows the language panel: the first time one button per language of the localisation
  // settings, in their order, each told to call this again on a language change; later times
  // every button's mark and name refreshed.
  void OnClicked_Language();
  // The rate-us flow completed: its button goes.
  void OnRateUsComplete();
  // Whether the lobby asks for rate-us and the player has never gone to the store from it.
  static bool IsActiveRateUs();

  void SignIn();
  // The rank text's key: "vip_rank_" and the rank's name in lower case.
  static std::string GetNameLocalizeKey(Shared::VIP_TIER tier);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  static eng::task::Task<void> Withdraw(eng::ObjPtr<PopupMenu> self);
  static eng::task::Task<void> SignOutConfirm(eng::ObjPtr<PopupMenu> self);
  static eng::task::Task<void> OpenAttendancePopup();
  static eng::task::Task<void> OpenWallet();

  // The client data records the menu follows while open (lobby info, login account, VIP).
  struct Observers;
  std::shared_ptr<Observers> _observers;
  bool _dimHooked = false;
  rt::Delegate<void(eng::PointerEventData&)> _dimHandler;
  rt::Event<>* _rateUsComplete = nullptr;
  rt::Event<>::Handler _rateUsHandler;
  UIKit::TextLinkHandler _linkHandler;
  // The language buttons' objects, built on the first opening of the panel.
  std::vector<eng::ObjPtr<eng::SceneObject>> listSelectLanguage;
};

}  // namespace Corvel::Lobby
