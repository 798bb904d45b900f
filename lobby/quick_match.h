// Quick matching in the lobby: while the league tab shows and nothing else is open, the
// panel asks the game server now and then for a cash league with open rooms and slides in an
// offer card; play tries the offered rooms one by one through the quick-start event. Offers
// left to run out are counted; past the limit no request is made until a touch.
//
// The flow is a state machine (`Updater_Matching` over `State_Matching`) owned by the panel.
// Every state's pending work (server request, delays, the quick start) runs on a routine that
// holds the state strongly and stops at the state's cancellation, which its OnExit, the
// panel's exit and the panel's destruction trigger; no routine touches the panel after that.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "appcore/core/updater_state.h"
#include "engine/core/time.h"
#include "engine/tasks/cancellation_token_source.h"
#include "engine/text/label.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "lobby/list_ui_lobby_league_controllers.h"
#include "lobby/lobby_menus.h"

namespace eng {
class Button;
class Image;
class Sprite;
}  // namespace eng

namespace Corvel::Shared {
struct League_Quick_Result;
}
namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Lobby {

class League_UI_LobbyMatch;

// The offer card. Its background, prize pool, entry fee, play button and lobby-event mark are
// the league card's controllers (list_ui_lobby_league_controllers.h), found or made on the
// card's object on first use; they report to the card, which enters the game on the play
// button and only logs the rest.
class LeagueGo : public eng::Cloneable<LeagueGo, eng::Component> {
 public:
  class IListener {
   public:
    virtual ~IListener() = default;
    virtual void OnEnter(LeagueGo* card) = 0;
    virtual void OnCancel() = 0;
  };
  using LeagueRef = std::shared_ptr<Data::LeagueInfo>;

  eng::ObjPtr<eng::Slider> GaugeTimeLeft;
  eng::ObjPtr<eng::Label> TimeText;
  eng::ObjPtr<eng::Label> RoomType;
  // The prize's currency icon: the cash sprite for a cash prize, the gem sprite for any other.
  eng::ObjPtr<eng::Image> PrizeIcon;
  std::shared_ptr<eng::Sprite> PrizeIconCash;
  std::shared_ptr<eng::Sprite> PrizeIconGem;
  // The card's close button.
  eng::ObjPtr<eng::Button> CloseButton;

  std::shared_ptr<Shared::League_Quick_Result> League;

  LeagueGo() = default;
  // A copy takes the look; it finds its own controllers.
  LeagueGo(const LeagueGo& other);
  LeagueGo& operator=(const LeagueGo&) = delete;

  void OnOpen(std::shared_ptr<Shared::League_Quick_Result> league, const LeagueRef& info,
              std::shared_ptr<IListener> listener, float waitTime, float showTime);
  bool IsValid() const { return League != nullptr && _listener != nullptr; }
  void Release();
  void OnClickClose();
  // The countdown: the slide-in time first, then the time left, shown on the gauge and text.
  void UpdateTimer(float deltaTime);
  float LeftTime() const { return _leftTime; }
  // The offered league as its controllers show it (none before the first offer).
  const LeagueRef& Info() const { return _info; }
  // The five controllers, in the card's order; none without a controller factory.
  const LeagueList::BannerControllers* Controllers();

  // What the controllers report. The play button enters the offered game; the others are
  // written to the debug log and do nothing more.
  void OnClicked_EnterGame(const LeagueRef& league);
  void OnStartRemove(const LeagueRef& league);
  void OnRemove(const LeagueRef& league);
  void OnClicked_OpenLeaguePopup(const LeagueRef& league);
  void OnUnlock(const LeagueRef& league);
  void OnClicked_CreateRoom(const LeagueRef& league);
  void OnClicked_JoinRoom(const LeagueRef& league);

 protected:
  void Update() override { UpdateTimer(eng::Time::DeltaTime()); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  class Relay;
  void InitUI(const LeagueRef& info);
  void ShowGauge();
  void BindClose();
  // Held until released: the card still plays while it slides out after its state has gone.
  std::shared_ptr<IListener> _listener;
  LeagueRef _info;
  float _showTime = 0.0f;
  float _totalTime = 0.0f;
  float _leftTime = 0.0f;
  LeagueList::BannerControllers _controllers;
  bool _controllersMade = false;
  bool _closeBound = false;
  // What the controllers report to; they hold it weakly, the card strongly.
  std::shared_ptr<Relay> _relay;
};

class State_Matching;
class Updater_Matching : public Updater_State<State_Matching> {
 public:
  // Cancels the running state's pending work.
  void Release();
  void OnUserInput();
  void OnSelectTab();
};

struct StateParams {
  int32_t CurrenctTimeOutCount = 0;
  bool IsFirstRequire = true;
  void Reset() {
    IsFirstRequire = true;
    CurrenctTimeOutCount = 0;
  }
};

class State_Matching : public std::enable_shared_from_this<State_Matching> {
 public:
  static constexpr float UpdateInterval = 0.2f;
  State_Matching(League_UI_LobbyMatch* ui, Updater_Matching* updater, StateParams param);
  virtual ~State_Matching();

  virtual void OnEnter() {}
  virtual void OnUpdate();
  virtual void OnExit();
  virtual void OnUpdateInterval(float /*interval*/) {}
  virtual void OnUserInput() {}
  virtual void OnSelectedTab();
  virtual const char* Name() const = 0;

  const StateParams& Param() const { return _param; }
  // Cancels the pending work; the routines end silently.
  void Cancel();

  // The league tab shows and no popup but the lone touch-blocking indicator is open.
  static bool CheckCondition();

 protected:
  template <class T, class... A>
  void GoTo(A&&... args) {
    if (_matchingUpdater)
      _matchingUpdater->SetNext(
          std::make_shared<T>(_ui, _matchingUpdater, _param, std::forward<A>(args)...));
  }
  bool Cancelled() const { return _cancellationTokenSource.IsCancellationRequested(); }

  League_UI_LobbyMatch* _ui;
  Updater_Matching* _matchingUpdater;
  eng::task::CancellationTokenSource _cancellationTokenSource;
  StateParams _param;
  double _nextUpdateTimer = 0.0;
};

class Matching_Wait final : public State_Matching {
 public:
  using State_Matching::State_Matching;
  float WaitingSec = 0.0f;
  int32_t TimeOutLimit = 0;
  void OnEnter() override;
  void OnUpdateInterval(float interval) override;
  const char* Name() const override { return "Matching_Wait"; }

  static float GetWaitingSec(bool isFirst);
  static int32_t GetTimeOutLimitCount();

 private:
  float _timer = 0.0f;
};

class Matching_Show final : public State_Matching, public LeagueGo::IListener {
 public:
  using State_Matching::State_Matching;
  void OnEnter() override;
  void OnUpdateInterval(float interval) override;
  void OnEnter(LeagueGo* card) override;
  void OnCancel() override;
  const char* Name() const override { return "Matching_Show"; }

  static std::shared_ptr<Data::LeagueInfo> GetLeagueInfo(
      const std::shared_ptr<Shared::League_Quick_Result>& league);
};

class Matching_Enter final : public State_Matching {
 public:
  Matching_Enter(League_UI_LobbyMatch* ui, Updater_Matching* updater, StateParams param,
                 std::shared_ptr<Shared::League_Quick_Result> league, std::deque<std::string> rooms,
                 int64_t preShownAdsId);
  void OnEnter() override;
  const char* Name() const override { return "Matching_Enter"; }

 private:
  std::shared_ptr<Shared::League_Quick_Result> _targetLeague;
  std::deque<std::string> _roomIdContainer;
  int64_t _preShownAdsId = 0;
};

class Matching_Expire_Wait final : public State_Matching {
 public:
  using State_Matching::State_Matching;
  int32_t TimeOutLimit = 0;
  void OnEnter() override;
  void OnUpdateInterval(float interval) override;
  void OnUserInput() override;
  void OnSelectedTab() override;
  const char* Name() const override { return "Matching_Expire_Wait"; }
};

// The sliding quick-match panel on the lobby's base layer.
class League_UI_LobbyMatch : public eng::Cloneable<League_UI_LobbyMatch, UIKit::UICorvel>,
                             public ILobbyTabChangedListener {
 public:
  // Where the moving part goes and how: a slide of Duration seconds eased by Curve (linear
  // without keys).
  struct TweenInfo {
    eng::Vector2 Position;
    float Duration = 0.0f;
    eng::AnimationCurve Curve;
  };
  eng::ObjPtr<eng::LayoutRect> Root;
  TweenInfo In;
  TweenInfo Out;
  eng::ObjPtr<LeagueGo> Card;

  League_UI_LobbyMatch() = default;
  // A copy takes the look, never the running machine.
  League_UI_LobbyMatch(const League_UI_LobbyMatch& other)
      : Cloneable(other),
        ILobbyTabChangedListener(other),
        Root(other.Root),
        In(other.In),
        Out(other.Out),
        Card(other.Card) {}
  League_UI_LobbyMatch& operator=(const League_UI_LobbyMatch&) = delete;
  ~League_UI_LobbyMatch() override;

  void OnEnter() override;
  void OnUpdate(float deltaTime) override;
  void OnExit() override;
  void OnTabChanged(eLobbyTabType tab) override;

  float GetUiShowTime() const { return In.Duration; }
  // Shows the card with the league until the offer's time has run out.
  void Open(std::shared_ptr<Shared::League_Quick_Result> league,
            const std::shared_ptr<Data::LeagueInfo>& info,
            std::shared_ptr<LeagueGo::IListener> listener);
  // Puts the card out at once.
  void Close();
  bool IsShowing() const { return _showing; }
  Updater_Matching* MatchingUpdater() const { return _updater.get(); }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override {
    UIKit::UICorvel::RemapReferences(remap);
    remap.Remap(Root);
    remap.Remap(Card);
  }

 private:
  void SetRootPosition(eng::Vector2 position);
  // Slides Root from where it is to the position; a slide under way is killed first.
  void SlideTo(const TweenInfo& to, bool slidingOut);
  void KillSlide();
  void ReleaseMachine();
  eng::TweenPtr _slide;
  bool _slidingOut = false;
  std::unique_ptr<Updater_Matching> _updater;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _showing = false;
  bool _registered = false;
  double _hideAt = 0.0;
};

}  // namespace Corvel::Lobby
