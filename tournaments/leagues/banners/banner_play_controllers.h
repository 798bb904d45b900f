// The interactive controllers of a league banner: the play button (gem, cash, free or friends
// button with its waits, pending marks, VIP mark and the spin-and-go advert cycle), the level
// or maintenance lock, and the league's badge with its question tooltip. Their timers
// re-evaluate the controller when they run out, while the controller lives.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/runtime/event.h"
#include "tournaments/leagues/banners/banner_controllers.h"

namespace eng {
class Image;
class LayoutRect;
}  // namespace eng

namespace Corvel::UI {
class Popup_UI_Tool_Tip;
}

namespace Corvel::UI::LeagueList {

class PlayButtonController : public Base_Banner_Controller {
 public:
  using Base_Banner_Controller::Set;

  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<eng::SceneObject> GemButtonRoot, CashButtonRoot, FreeButtonRoot, FriendsButtonRoot,
      FreeTextRoot, AdsTextRoot, NoEntryTextRoot, GemPendingButtonRoot, CashPendingButtonRoot;
  eng::ObjPtr<eng::Button> CashButton;
  eng::ObjPtr<Component_Corvel_Timer> CashTimer;
  eng::ObjPtr<eng::SceneObject> SpinGoCashTimerPanel;
  eng::ObjPtr<Component_Corvel_Timer> SpinGoCashTimer;
  eng::ObjPtr<eng::SceneObject> CashButtonTextRoot;
  eng::ObjPtr<eng::Button> GemButton;
  eng::ObjPtr<Component_Corvel_Timer> GemTimer;
  eng::ObjPtr<eng::SceneObject> GemButtonTextRoot;
  eng::ObjPtr<eng::Button> FriendsButton, FreeButton;
  eng::ObjPtr<Component_Corvel_Timer> FreeTimer;
  eng::ObjPtr<eng::SceneObject> VipBenefitRoot;
  eng::ObjPtr<eng::Button> GemPendingButton, CashPendingButton;
  eng::ObjPtr<eng::SceneObject> CashWatchAdButton;
  eng::ObjPtr<eng::Label> CashWatchAdPrice;
  eng::ObjPtr<Popup_UI_Tool_Tip> PendingToolTip;

  void SetActive(bool active) override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
  // The dispatch on the status without binding the buttons again.
  void RefreshLeagueInfo();
  // Seconds a time-guaranteed league, or a free roll used up, waits before it opens.
  int32_t GuaranteedWait() const;

 protected:
  void Set() override;
  Status ToStatus(const Data::LeagueInfo* league) const override;
  void OnUpdateStatus() override;

 private:
  void Dispatch();
  void DisableFreeButton();
  void EnableFreeButton();
  void SetTimedButton(const eng::ObjPtr<eng::Button>& button,
                      const eng::ObjPtr<Component_Corvel_Timer>& timer,
                      const eng::ObjPtr<eng::SceneObject>& textRoot,
                      const eng::ObjPtr<eng::SceneObject>& pendingRoot, int32_t wait);
  void SetCashButton();
  void ShowPendingTooltip(const eng::ObjPtr<eng::SceneObject>& anchor);
  void StartTimer(const eng::ObjPtr<Component_Corvel_Timer>& timer, int32_t seconds);
  bool VipBenefit() const;
};

class LockController : public Base_Banner_Controller, public Lobby::LeagueList::ILockController {
 public:
  using Base_Banner_Controller::Set;
  static constexpr const char* IconSpriteName = "Common_Icon";
  static constexpr const char* _defaultLockIconSpriteName = "Lock_Common_Icon";
  enum class eLockState : int32_t { None = 0, Level = 1, Maintenance = 2 };

  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<eng::Button> RootButton;
  eng::ObjPtr<eng::Image> Icon;
  eng::ObjPtr<eng::Label> Text;
  eng::ObjPtr<Holder_Animation_Clip> AnimationHolder;

  void SetUserLevel(int32_t level) override { _userLevel = level; }
  int32_t userLevel() const { return _userLevel; }
  bool IsLocked() const override;
  bool CanUnlock(int32_t newUserLevel) const override;
  void Pause() override;
  void OnClickedLock();
  eng::task::Task<void> coUnlock() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;
  eLockState LockState() const { return _prevLockState; }
  // The sprite name the icon was last given.
  const std::string& IconName() const { return _iconName; }

 protected:
  void Set() override;
  Status ToStatus(const Data::LeagueInfo*) const override { return Status::None; }

 private:
  void SetIcon();

  eLockState _prevLockState = eLockState::None;
  int32_t _userLevel = 0;
  std::string _iconName;
};

class BadgeController : public Base_Banner_Controller, public Lobby::LeagueList::IBadgeController {
 public:
  using Base_Banner_Controller::Set;
  enum class BadgeType : int32_t {
    None = 0,
    Timer = 1,
    Rookie = 2,
    WinUp = 3,
    FreeRoll = 4,
    SpinAndGo = 5,
    TimeGuaranteed = 6,
    ExtraCount = 10
  };

  eng::ObjPtr<eng::SceneObject> Root, NormalRoot, ExtraCountRoot, WinUpRoot;
  eng::ObjPtr<eng::LayoutRect> NormalQuestionRoot, ExtraCountQuestionRoot, WinUpQuestionRoot;
  eng::ObjPtr<eng::Label> NormalText, ExtraCountText;
  eng::ObjPtr<Component_Corvel_Timer> Timer, WinUpTimer;
  eng::ObjPtr<eng::Button> NormalQuestionButton, ExtraCountQuestionButton, WinUpQuestionButton;
  rt::Event<> OnTimerComplete;

  BadgeType Type() const { return _type; }
  std::string BadgeText() const;
  void OnClickedQuestion();
  void DebugLogStatus() const override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 protected:
  void Set() override;
  Status ToStatus(const Data::LeagueInfo* league) const override;
  void OnUpdateStatus() override;

 private:
  BadgeType TypeOf(const Data::LeagueInfo* league) const;
  bool RootShown() const;
  void StartTimer(const eng::ObjPtr<Component_Corvel_Timer>& timer, bool run);

  BadgeType _type = BadgeType::None;
};

// The lobby event currency a league earns: the event's icon and, when the event says so, the
// points per game. It follows the lobby-event service's league refreshes from Set until Reset
// (or its end), and a press queues the event's popup while its grand prize is still open.
class MultiEventController : public Base_Banner_Controller {
 public:
  using Base_Banner_Controller::Set;
  static constexpr const char* IconPathFormat =
      "Assets/Bundles/Common/Texture_Bundle/EventRepeatMission_Bundle/MultiEvent_{0}_Bundle/"
      "Icon_Event_Icon_Lobby.png";
  static constexpr const char* IconBgPathFormat =
      "Assets/Bundles/Common/Texture_Bundle/EventRepeatMission_Bundle/MultiEvent_{0}_Bundle/"
      "Bg_Event_Icon_Lobby_Icon.png";

  eng::ObjPtr<eng::SceneObject> Root;
  eng::ObjPtr<eng::Image> Icon, IconBg;
  eng::ObjPtr<eng::Label> Text;
  eng::ObjPtr<eng::Button> OpenEventPopupButton;

  MultiEventController() = default;
  // A copy takes the template-set references and follows nothing yet.
  MultiEventController(const MultiEventController& other);
  MultiEventController& operator=(const MultiEventController&) = delete;
  ~MultiEventController() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

  void Reset() override;
  void Refresh();
  void OnClickedOpenEventPopup();
  int32_t EventIndex() const { return _eventIndex; }
  // The resource name whose icon is shown ("" while none is).
  const std::string& IconResourceName() const { return _prevResourceName; }

 protected:
  void Set() override;
  Status ToStatus(const Data::LeagueInfo*) const override { return Status::None; }

 private:
  void Unsubscribe();

  std::string _prevResourceName;
  int32_t _prevRewardAmount = 0;
  int32_t _eventIndex = 0;
  rt::Event<>::Handler _refreshHandler;
  bool _subscribed = false;
};

}  // namespace Corvel::UI::LeagueList
