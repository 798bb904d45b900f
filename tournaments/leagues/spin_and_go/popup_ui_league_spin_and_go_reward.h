// The information and entry popup of a spin-and-go league: the rules tab (winner's prize,
// maximum roulette bonus, up-to reward), the roulette odds and the top winners, each fetched
// from the game server whenever its tab is chosen, the capacity as "{n}vs{n}", the entry fee
// with its sale tag, and the enter button with the spin-and-go advert cycle. Opened with the
// parameters "Data" (the league) and "OnClickListener" (the league list's listener).
//
// The tab fills are tasks holding the popup by a liveness handle: a popup closed or destroyed
// meanwhile is not touched, and a later choice of the tab supersedes an earlier fill.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/tasks/task.h"
#include "net/protocol/shared_values.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Button;
class Image;
class Label;
class LayoutRect;
class ScrollView;
class SceneObject;
class Sprite;
}  // namespace eng

class Component_Corvel_Timer;

namespace Corvel::Shared {
struct Component_Spin_And_Go_Roulette;
struct Winner_Spin_And_Go_Top;
}  // namespace Corvel::Shared

namespace Corvel::Data {
class LeagueInfo;
}

namespace Corvel::Lobby::LeagueList {
class IEventListener;
}

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::Account {
class UIAvatar;
}

namespace Corvel::UI {

// One odds row: the reward shown in the amount of its kind, and the probability as sent.
class Unit_UI_League_Spin_And_Go_Reward : public eng::Cloneable<Unit_UI_League_Spin_And_Go_Reward> {
 public:
  struct Root_Currency {
    Shared::REWARD_TYPE Type{};
    eng::ObjPtr<UIKit::Amount_UI_Currency> Currency;
  };
  std::vector<Root_Currency> Root_Currencys;
  eng::ObjPtr<eng::Label> Rate;

  void Init(const Shared::Component_Spin_And_Go_Roulette& component);
};

// One winner row, or the empty look without a winner.
class Winner_UI_League_Spin_And_Go_Reward
    : public eng::Cloneable<Winner_UI_League_Spin_And_Go_Reward> {
 public:
  eng::ObjPtr<eng::SceneObject> RecordRoot, NoRecordRoot;
  // Shows the winner's profile: avatar, border and background.
  eng::ObjPtr<Account::UIAvatar> UIAvatar;
  eng::ObjPtr<eng::Label> Name, Data;
  eng::ObjPtr<UIKit::Amount_UI_Currency> Currency;

  void Init(const Shared::Winner_Spin_And_Go_Top* winner);
};

class Popup_UI_League_Spin_And_Go_Reward : public UIKit::UICorvelPopup {
 public:
  enum class Param : int32_t { Data = 0, OnClickListener = 1 };
  enum class Tab : int32_t { Rules = 0, RouletteOdds = 1, TopWinner = 2 };
  static constexpr int kEmptyWinnerRows = 5;
  struct Toggle {
    Popup_UI_League_Spin_And_Go_Reward::Tab Tab = Popup_UI_League_Spin_And_Go_Reward::Tab::Rules;
    eng::ObjPtr<eng::SceneObject> On, Off, Contents;
  };

  std::vector<Toggle> Toggles;
  eng::ObjPtr<UIKit::Amount_UI_Currency> CurrencyPrize, CurrencyBonus;
  // The up-to reward: the gem icon and text for a gem reward, the cash text for a cash one.
  eng::ObjPtr<eng::SceneObject> UptoGemIcon;
  eng::ObjPtr<eng::Label> CurrencyUptoPrizeGem, CurrencyUptoPrizeCash;
  // Shows the kind of the maximum roulette bonus.
  eng::ObjPtr<eng::Image> RulesIcon;
  std::shared_ptr<eng::Sprite> GemSprite, CashSprite;
  std::string _guidOddUnit, _guidWinnerUnit;
  eng::ObjPtr<eng::ScrollView> OddsScroll, WinnersScroll;
  eng::ObjPtr<eng::Label> DescText;
  eng::ObjPtr<eng::Label> _textCapacity;
  // The row of the fee amounts and the plus between them, laid out by its own layout group.
  eng::ObjPtr<eng::SceneObject> _entryFeeLayoutRoot;
  eng::ObjPtr<eng::SceneObject> _entryFeePlusRoot, _entryFeeSaleRoot;
  eng::ObjPtr<UIKit::Amount_UI_Currency> _currencyEntryFeeCash, _currencyEntryFeeGem;
  eng::ObjPtr<eng::Label> _textEntryFeeSaleTag;
  eng::ObjPtr<eng::SceneObject> _enterButtonCash, _enterButtonGem;
  eng::ObjPtr<eng::Button> SpinGoCashButton;
  eng::ObjPtr<eng::SceneObject> SpinGoWatchAd;
  eng::ObjPtr<Component_Corvel_Timer> SpinGoCashTimer, SpinGoCashWatchAdTimer;

  void OnEnter() override;
  bool OnBackButton() override;
  void OnClicked_EnterGame();
  // The league information guide on the base layer.
  void OnClicked_LeagueInfo();
  void OnClickRules() { SelectTab(Tab::Rules); }
  void OnClickOdds() { SelectTab(Tab::RouletteOdds); }
  void OnClickWinner() { SelectTab(Tab::TopWinner); }

  const std::vector<eng::ObjPtr<Unit_UI_League_Spin_And_Go_Reward>>& OddsRows() const {
    return _oddsList;
  }
  const std::vector<eng::ObjPtr<Winner_UI_League_Spin_And_Go_Reward>>& WinnerRows() const {
    return _winnersList;
  }

 private:
  void SelectTab(Tab tab);
  void SetSpinGoCashButton();
  static eng::task::Task<void> FillOdds(eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> self,
                                        uint64_t fill);
  static eng::task::Task<void> FillWinners(eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> self,
                                           uint64_t fill);

  std::vector<eng::ObjPtr<Unit_UI_League_Spin_And_Go_Reward>> _oddsList;
  std::vector<eng::ObjPtr<Winner_UI_League_Spin_And_Go_Reward>> _winnersList;
  std::weak_ptr<Lobby::LeagueList::IEventListener> _listener;
  std::shared_ptr<Data::LeagueInfo> _data;
  uint64_t _oddsFill = 0, _winnersFill = 0;
};

}  // namespace Corvel::UI
