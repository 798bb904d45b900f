// One league's information popup, opened from a league banner with the league and the
// league list's listener as window parameters:
//
//   UIParams params;
//   params.Set(Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::Data),
//   rt::Box(league));
//   params.Set(Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::OnClickListener),
//              rt::Box(std::shared_ptr<Lobby::LeagueList::IEventListener>(listener)));
//
// It shows the league's prize table by rank (rows made from a template and reused), its
// capacity, its entry fee with the sale tag, and one enter button (cash, gem or free) whose
// state follows the league's timers and free-entry counters: a wait shows the countdown, greys
// the button and hides its play text, and the button is looked at again when the wait ends.
// The free-roll variant shows the free-roll prize table and its own counters.
//
// The popup talks to no server: its enter button hands the league back to the listener (held
// weakly; a listener that has gone hears nothing) and closes the popup. The rules popup shows
// the rules of friend battles or practice leagues and, opened on the way to a friend room,
// opens the create or join popup when it closes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/decimal.h"
#include "lobby/list_ui_lobby_league.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class Label;
class LayoutRect;
class ScrollView;
class SceneObject;
}  // namespace eng

class Component_Corvel_Timer;

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::UIKit {
class Text_UI_Currency;
}

namespace Corvel::UI {

class Popup_UI_Tool_Tip;

// One row of a prize table: the rank and the first reward of the rank.
class Unit_UI_League_Reward : public eng::Cloneable<Unit_UI_League_Reward> {
 public:
  eng::ObjPtr<eng::Label> _textRank;
  eng::ObjPtr<eng::LayoutRect> _gemRoot, _cashRoot, _expRoot;
  eng::ObjPtr<eng::Label> _textGem, _textCash, _textExp;

  void SetData(const std::string& rank, const std::vector<Shared::ItemTypeValue>& data);
  void SetRank(const std::string& rank);
  void SetCash(const rt::Decimal& value);
  void SetGem(int64_t value);
  void SetExp(int32_t value, Shared::REWARD_TYPE type);

 private:
  void ShowRoot(const eng::ObjPtr<eng::LayoutRect>& root);
};

class Popup_UI_League_Reward : public UIKit::UICorvelPopup {
 public:
  enum class Param : int32_t { Data = 0, OnClickListener = 1 };
  // The member name as text.
  static std::string ParamKey(Param param);

  // Set in the asset; every part may be missing.
  eng::ObjPtr<eng::ScrollView> _scroll;
  eng::ObjPtr<eng::SceneObject> _capacity2PRoot;
  eng::ObjPtr<eng::LayoutRect> _capacityMultiPlayerRoot;
  eng::ObjPtr<eng::Label> _textCapacity;
  eng::ObjPtr<UIKit::Text_UI_Currency> _entryFeeText;
  eng::ObjPtr<eng::SceneObject> _entryFeeIconRoot;
  eng::ObjPtr<eng::Label> _entryFeeFreeText;
  eng::ObjPtr<eng::SceneObject> _entryFeeSaleRoot;
  eng::ObjPtr<eng::Label> _textEntryFeeSaleTag;
  eng::ObjPtr<eng::SceneObject> _enterButtonCash, _enterButtonGem, _enterButtonFree;
  eng::ObjPtr<eng::Label> _enterButtonCashPlayText, _enterButtonGemPlayText,
      _enterButtonFreePlayText;
  eng::ObjPtr<eng::Button> _cashButton;
  eng::ObjPtr<Component_Corvel_Timer> _cashTimer;
  eng::ObjPtr<eng::Button> _gemButton;
  eng::ObjPtr<Component_Corvel_Timer> _gemTimer;
  eng::ObjPtr<eng::Button> _freeButton;
  eng::ObjPtr<eng::SceneObject> _adsPlayRoot, _adsPlayIcon;
  eng::ObjPtr<Component_Corvel_Timer> _freeTimer;
  eng::ObjPtr<eng::SceneObject> _vipBenefitRoot;
  // The prize-row template's asset id.
  std::string _guidRewardUnit;
  eng::ObjPtr<eng::SceneObject> GemPendingButtonRoot, CashPendingButtonRoot;
  eng::ObjPtr<Popup_UI_Tool_Tip> PendingToolTip;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackButton() override;
  void OnClicked_EnterGame();
  void OnClicked_GemPendingButton();
  void OnClicked_CashPendingButton();
  void OnClicked_LeagueInfo();
  void OpenInfoPopup();
  void RemoveToolTip();
  // The capacity and entry-fee steps again.
  void UpdateLeagueInfo();
  void UpdateEntryFeeSale();
  // Whole seconds until a time-guaranteed league's end (rounded up); 0 for other leagues.
  int32_t GetRemainTimeGuaranteedTimeSec() const;

  const std::shared_ptr<Data::LeagueInfo>& LeagueData() const { return _data; }
  bool HasListener() const { return !_listener.expired(); }
  // The prize rows made so far, shown or not.
  const std::vector<eng::ObjPtr<Unit_UI_League_Reward>>& RewardUnits() const {
    return _rewardUnitContainer;
  }

 protected:
  virtual void UpdateEnterButton();
  virtual void SetCapacity();
  virtual void SetEntryFeeFree();
  virtual void UpdateRewards();

  void SetGemEnterButton();
  void SetCashEnterButton();
  void SetFreeEnterButton();
  void SetEntryFee();
  // Fills the rows in order with (rank text, rewards); hides the rows left over.
  void FillRewards(
      const std::vector<std::pair<std::string, std::vector<Shared::ItemTypeValue>>>& rows);
  void ShowEnterButton(const eng::ObjPtr<eng::SceneObject>& shown);
  void ShowPendingTooltip(const eng::ObjPtr<eng::SceneObject>& anchor);

  std::shared_ptr<Data::LeagueInfo> _data;
  std::weak_ptr<Lobby::LeagueList::IEventListener> _listener;
  eng::ObjPtr<eng::SceneObject> _lowRewardsRoot;
  std::vector<eng::ObjPtr<Unit_UI_League_Reward>> _rewardUnitContainer;

 private:
  void SetTimedEnterButton(const eng::ObjPtr<eng::Button>& button,
                           const eng::ObjPtr<Component_Corvel_Timer>& timer,
                           const eng::ObjPtr<eng::Label>& playText,
                           const eng::ObjPtr<eng::SceneObject>& ownPending,
                           const eng::ObjPtr<eng::SceneObject>& otherPending);
  bool _bound = false;
};

class Popup_UI_League_Free_Roll_Reward : public Popup_UI_League_Reward {
 public:
  eng::ObjPtr<eng::Label> _PlayerText;
  eng::ObjPtr<Component_Corvel_Timer> _enterButtonCashTimer, _enterButtonGemTimer,
      _enterButtonFreeTimer;

 protected:
  void UpdateEnterButton() override;
  void SetCapacity() override;
  void SetEntryFeeFree() override;
  void UpdateRewards() override;
};

class Popup_UI_League_Rules : public UIKit::UICorvelPopup {
 public:
  // The league list's own command type: the "Command" parameter its create and join buttons
  // pass is read as what it is.
  using Command = Lobby::LeagueList::RulesCommand;
  enum class Param : int32_t { RuleType = 0, Command = 1, OnClickListener = 2, Data = 3 };
  static std::string ParamKey(Param param);

  eng::ObjPtr<eng::Label> textMainText, textSubText;
  std::string friendsBattleRuleKey, practiceRuleKey, friendsBattleSubTextKey, practiceSubTextKey;

  void OnEnter() override;
  bool OnBackButton() override;
  // Closes the popup; opened on the way to a friend room it then opens the create or join popup.
  void Remove() override;
  using UICorvelPopup::Remove;

  Command CurrentCommand() const { return _command; }

 private:
  Command _command = Command::None;
  Shared::LEAGUE_CATEGORY _category{};
  std::weak_ptr<Lobby::LeagueList::IEventListener> _listener;
  std::shared_ptr<Data::LeagueInfo> _data;
};

}  // namespace Corvel::UI
