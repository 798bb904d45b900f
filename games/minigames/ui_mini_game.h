// The common frame of the lobby's mini-game popups: a mini-game top bar with the player's gem,
// cash and ticket amounts and a back control, the game's own music while it is open, and at
// closing a sign-up recommendation when the player's cash rose meanwhile.
//
// The popup opens its top bar with itself as the bar's back listener. When the bar leaves the
// window stack for any reason it tells the listener once, and every mini-game popup answers
// by removing itself; the popup's own back key removes the bar first.
//
//   class My_Game : public UIMiniGame {            // its template sets _MissionTopMenu
//     void OnTopMenuBackButton() override { ... }  // the bar has closed (default: Remove)
//   };
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/runtime/decimal.h"
#include "engine/runtime/ref.h"
#include "ui/kit/ui_corvel.h"
#include "ui/kit/ui_text.h"
#include "ui/kit/windows/top_common_menu.h"

namespace eng {
class Button;
}  // namespace eng

namespace Corvel::UIKit {
class Target_UI_Currency;
}  // namespace Corvel::UIKit

namespace Corvel::MiniGame {

// Told by a mini-game top bar that it has closed. (The popups that listen are windows whose
// own OnBackButton answers the device back key, hence the longer name.)
class IMissionTopMenuBackListener {
 public:
  virtual ~IMissionTopMenuBackListener() = default;
  virtual void OnTopMenuBackButton() = 0;
};

// What the bar's parameter carries: the listener together with the object that owns it, so a
// listener destroyed meanwhile is never called.
struct MissionBackListenerRef {
  eng::ObjPtr<eng::Object> owner;
  IMissionTopMenuBackListener* listener = nullptr;
  IMissionTopMenuBackListener* Get() const { return owner.IsAlive() ? listener : nullptr; }
};

class Top_UI_Mission_Menu : public UI::Top_Common_Menu {
 public:
  static constexpr const char* MISSION_BACKBUTTON_LISTENER = "MISSION_BACKBUTTON_LISTENER";

  // Set on the template.
  eng::ObjPtr<eng::Button> _BackButton;
  UI::UIText _TicketText;
  eng::ObjPtr<UIKit::Target_UI_Currency> _TicketTarget;

  bool IgnoreTransparentBack() const override { return true; }
  // The common entry, then the listener from the parameters (kept when the key is absent,
  // cleared by an empty value) and the ticket display's updates wired to UpdateTicketText.
  void OnEnter() override;
  // The common exit, then the listener told once and forgotten, then the lobby's quest
  // information refreshed. The listener may remove the bar's popup and so the bar itself.
  void OnExit() override;
  void UpdateCurrencyInfo(const rt::Ref<Shared::Currency_Info>& currency) override;
  // Tool tip of the amount only; the cash one also runs the common cash action.
  void OnClicked_Gem() override;
  void OnClicked_Cash() override;
  void OnClicked_Ticket() override;
  // Writes the value into _TicketText in the short ticket form (nothing without the text).
  void UpdateTicketText(rt::Decimal value);
  // Asks the out-game flows to refresh the lobby's quest information.
  static void RefreshInfo_Quest_Mission();
  // The back control's action: the bar leaves the stack.
  void OnClicked_Back() { Remove(); }

  IMissionTopMenuBackListener* Listener() const { return _listener.Get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  MissionBackListenerRef _listener;
};

class UIMiniGame : public UIKit::UICorvelPopup, public IMissionTopMenuBackListener {
 public:
  // Set on the template.
  std::string _MissionTopMenu;
  eng::Color _TicketLackColor = eng::Color(1, 0, 0, 1);
  std::string BgmCode;

  // The base entry, then the top bar, the start cash and the game's music.
  void OnEnter() override;
  // The base exit, then the cash-rise check and the music restored.
  void OnExit() override;
  // The device back key: when the game lets it through (AllowBack), removes the top bar
  // first, which closes this popup, and gives the base result.
  bool OnBackButton() override;
  // IMissionTopMenuBackListener: the top bar has closed, the popup closes too.
  void OnTopMenuBackButton() override { Remove(); }

  void InitTopBar();
  void PlayBgm();
  void RecoveryBgm();

  Top_UI_Mission_Menu* MissionMenuTop() const { return _missionMenuTop.Get(); }
  const rt::Decimal& StartCash() const { return _startCash; }
  const std::string& PreBgmCode() const { return _preBgmCode; }
  // "<color=#RRGGBBAA>text</color>" in the lack colour.
  std::string LackColored(const std::string& text) const;
  // While the game's rewarded advert (or its waiting popup) runs (WatchGameAdvert).
  bool WatchingAd() const { return _watchingAd; }
  void SetWatchingAd(bool watching) { _watchingAd = watching; }

 protected:
  // Whether the device back key may close the popup now; a game being played says no.
  virtual bool AllowBack() const { return true; }

 private:
  eng::ObjPtr<Top_UI_Mission_Menu> _missionMenuTop;
  rt::Decimal _startCash;
  std::string _preBgmCode;
  bool _watchingAd = false;
};

}  // namespace Corvel::MiniGame
