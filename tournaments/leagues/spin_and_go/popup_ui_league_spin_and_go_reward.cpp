/*
 * Fills the spin-and-go popup from the league it is opened with and refreshes it as tabs are
 * chosen. Entering reads the parameters, sets the enter button, fees and sale tag, then selects
 * the rules tab, which needs no server call. The odds and winners tabs each start a task that
 * clears its rows, awaits the server and rebuilds them, and a counter per tab tells a task whether
 * a later choice has replaced it. One method works out the cash button's state; it runs on entry
 * and is also handed to the countdown timers and the advert call as a callback. Handles to the
 * popup are rechecked wherever it may have gone in the meantime.
 */
#include "tournaments/leagues/spin_and_go/popup_ui_league_spin_and_go_reward.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

#include "account/profile/ui_avatar.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/game_info.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/list_ui_lobby_league.h"
#include "net/protocol/lobby_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/component_corvel_timer.h"

namespace Corvel::UI {

namespace spin_and_go_popup {

// An unset or destroyed object is skipped, so a prefab may leave out optional parts without a
// check at each call.
void Appear(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// For a component it is the whole scene object that is switched, so its children disappear with
// it.
template <class T>
void Appear(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
// Rounds up, so 0.2 seconds left gives 1 and only a time already reached gives 0. The cap comes
// before the cast because converting a double beyond the int32_t range is undefined.
int32_t SecondsLeft(const rt::DateTime& time) {
  const double seconds = (time - Game::Manager_Time::Instance().GetCurrentTime()).TotalSeconds();
  if (seconds <= 0) return 0;
  return static_cast<int32_t>(
      std::min<double>(std::ceil(seconds), std::numeric_limits<int32_t>::max()));
}
// Makes one row under the scroll's content. Null means there was nowhere to put it or it could not
// be made, and callers end their loop on it.
template <class T>
T* Row(const std::string& guid, eng::ScrollView* scroll) {
  if (!scroll || !scroll->Content() || !ResourcesLoader::IsValidInstance()) return nullptr;
  try {
    return ResourcesLoader::Instance()->Instantiate<T>(guid, scroll->Content()->GetSceneObject());
  } catch (const std::exception& error) {
    // The failure is logged and turned into null, so the fill keeps the rows it already has
    // instead of being unwound by the exception.
    eng::Log::Error(std::string("[Popup_UI_League_Spin_And_Go_Reward] no row: ") + error.what());
    return nullptr;
  }
}
// Empties a list of rows and the scroll content that shows them. Handles whose row has already
// been destroyed are passed over.
template <class T>
void DestroyRows(std::vector<eng::ObjPtr<T>>& rows) {
  for (auto& row : rows) {
    if (!row) continue;
    eng::SceneObject* object = row->GetSceneObject();
    // Detaching first takes the old row out of the content at once, so it is not laid out beside
    // new rows even if the destruction takes effect later.
    object->SetParent(nullptr, false);
    eng::Destroy(object);
  }
  rows.clear();
}

}  // namespace spin_and_go_popup

using namespace spin_and_go_popup;

void Unit_UI_League_Spin_And_Go_Reward::Init(
    const Shared::Component_Spin_And_Go_Roulette& component) {
  // Every amount is hidden before one is shown, because the row's template puts the gem and cash
  // amounts in the same place.
  for (const auto& root : Root_Currencys) Appear(root.Currency, false);
  if (component.reward) {
    // The first entry of the reward's type is used. A type without an entry leaves all amounts
    // hidden, while the rate is still written.
    const auto root = std::find_if(
        Root_Currencys.begin(), Root_Currencys.end(),
        [&](const Root_Currency& each) { return each.Type == component.reward->type; });
    if (root != Root_Currencys.end() && root->Currency) {
      Appear(root->Currency, true);
      root->Currency->Set(component.reward.get());
    }
  }
  if (Rate) Rate->SetText(component.probability.Value());
}

void Winner_UI_League_Spin_And_Go_Reward::Init(const Shared::Winner_Spin_And_Go_Top* winner) {
  Appear(RecordRoot, winner != nullptr);
  Appear(NoRecordRoot, winner == nullptr);
  // An empty row needs no further data: the labels, avatar and amount sit under the record root
  // that has just been hidden.
  if (!winner) return;
  if (Account::UIAvatar* avatar = UIAvatar.Get()) {
    avatar->SetListener({});
    // The avatar gets a shared profile built from the record, because the row stays on screen
    // after the task holding the response has ended.
    avatar->Set(std::make_shared<Shared::Profile_User>(*winner));
  }
  if (Name) Name->SetText(winner->nickname.Value());
  // The invariant culture keeps digits and separators the same in every locale. Month comes first:
  // 9 March 2026, 07:05:09 reads "03-09-2026 07:05:09", with no zone conversion made here.
  if (Data)
    Data->SetText(winner->rewardTime.ToString("MM-dd-yyyy HH:mm:ss", rt::Culture::Invariant()));
  if (Currency && winner->reward) Currency->Set(winner->reward.get());
}

void Popup_UI_League_Spin_And_Go_Reward::OnEnter() {
  eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> self(this);
  UIKit::UICorvelPopup::OnEnter();
  // The handle is tested before any member is used, in case the base call has ended the popup.
  if (!self) return;
  _data = GetParam<std::shared_ptr<Data::LeagueInfo>>("Data");
  // Kept as a weak pointer, so the popup does not prolong the life of the league list behind it.
  _listener = GetParam<std::shared_ptr<Lobby::LeagueList::IEventListener>>("OnClickListener");
  // Without a league nothing below runs: no tab is selected and the popup stays as its template
  // left it.
  if (!_data) return;
  SetSpinGoCashButton();
  // The prize, not the fee, decides which enter button shows, so a league with a cash fee and no
  // cash prize gets the gem button.
  const bool cash = _data->PrizeCash() > rt::Decimal::Zero;
  Appear(_enterButtonCash, cash);
  Appear(_enterButtonGem, !cash);
  // Integer division drops an odd seat: a capacity of 5 gives 2 and reads "2vs2".
  const int32_t half = _data->Capacity() / 2;
  if (_textCapacity) _textCapacity->SetText(rt::Format("{0}vs{1}", half, half));
  const bool cashFee = _data->EntryFeeCash() > rt::Decimal::Zero;
  const bool gemFee = _data->EntryFeeGem() > 0;
  Appear(_currencyEntryFeeCash, cashFee);
  if (cashFee && _currencyEntryFeeCash)
    _currencyEntryFeeCash->Set(Shared::REWARD_TYPE::CASH, _data->EntryFeeCash());
  Appear(_currencyEntryFeeGem, gemFee);
  if (gemFee && _currencyEntryFeeGem)
    _currencyEntryFeeGem->Set(Shared::REWARD_TYPE::GEM, rt::Decimal(_data->EntryFeeGem()));
  // The plus belongs between two amounts. A fee of 2 cash and 50 gems shows it; a single fee or a
  // free league does not.
  Appear(_entryFeePlusRoot, cashFee && gemFee);
  // Laid out now, amounts first and then their row: the popup's first picture shows the fees
  // in place, not as the template left them until the end of the frame.
  if (cashFee) Util::Extension::ForceRebuildLayoutImmediate(_currencyEntryFeeCash.Get());
  if (gemFee) Util::Extension::ForceRebuildLayoutImmediate(_currencyEntryFeeGem.Get());
  Util::Extension::ForceRebuildLayoutImmediate(_entryFeeLayoutRoot.Get());
  // Zero and negative values mean no sale, and the tag's text is then left untouched.
  const bool sale = _data->EntryFeeSale() >= 1;
  Appear(_entryFeeSaleRoot, sale);
  if (sale && _textEntryFeeSaleTag)
    _textEntryFeeSaleTag->SetText(Util::Extension::ToSaleRateText(_data->EntryFeeSale()));
  // Runs after _data is set, as the rules are read from it. It also settles all toggles, so only
  // one tab's contents are visible from the start.
  SelectTab(Tab::Rules);
}

// Removal may destroy the popup, so the base handler is called only if the handle still holds. The
// press counts as handled either way.
bool Popup_UI_League_Spin_And_Go_Reward::OnBackButton() {
  eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> self(this);
  Remove();
  if (self) UIKit::UICorvelPopup::OnBackButton();
  return true;
}

// Switches the toggles first and then fills the chosen tab. Choosing the tab that is already open
// fills it again.
void Popup_UI_League_Spin_And_Go_Reward::SelectTab(Tab tab) {
  for (const Toggle& toggle : Toggles) {
    const bool on = toggle.Tab == tab;
    Appear(toggle.On, on);
    Appear(toggle.Contents, on);
    Appear(toggle.Off, !on);
  }
  eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> self(this);
  switch (tab) {
    case Tab::Rules: {
      const auto& spin = _data ? _data->Info_Spin_And_Go() : nullptr;
      // A league without spin-and-go information keeps whatever the rules tab showed before.
      if (!spin) return;
      if (spin->winnerReward && CurrencyPrize) CurrencyPrize->Set(spin->winnerReward.get());
      if (spin->maxRouletteReward) {
        if (CurrencyBonus) CurrencyBonus->Set(spin->maxRouletteReward.get());
        if (eng::Image* icon = RulesIcon.Get()) {
          // Only a cash bonus picks the cash sprite; every other type falls back to the gem one.
          icon->SetSprite(spin->maxRouletteReward->type == Shared::REWARD_TYPE::CASH ? CashSprite
                                                                                     : GemSprite);
        }
      }
      if (const auto& upTo = spin->upToReward) {
        const bool gem = upTo->type == Shared::REWARD_TYPE::GEM;
        const bool cash = upTo->type == Shared::REWARD_TYPE::CASH;
        Appear(UptoGemIcon, gem);
        Appear(CurrencyUptoPrizeGem, gem);
        Appear(CurrencyUptoPrizeCash, cash);
        // Both labels get the same text and the visibility set above decides which is seen. A
        // reward that is neither gem nor cash hides both.
        const std::string text = Util::Extension::ToText_Currency(upTo.get(), true);
        if (eng::Label* label = CurrencyUptoPrizeGem.Get()) label->SetText(text);
        if (eng::Label* label = CurrencyUptoPrizeCash.Get()) label->SetText(text);
      }
      return;
    }
    case Tab::RouletteOdds:
      // Raising the counter makes earlier fills stale: after two presses the fills hold 1 and 2,
      // so the answer to fill 1 finds 2 and stops. The winners have their own counter, so changing
      // tabs does not cancel an odds fill.
      eng::task::Forget(FillOdds(self, ++_oddsFill));
      return;
    case Tab::TopWinner:
      eng::task::Forget(FillWinners(self, ++_winnersFill));
      return;
  }
}

// Static, with the handle passed by value, so the coroutine keeps its own copy; a member coroutine
// would hold a bare this across the await.
eng::task::Task<void> Popup_UI_League_Spin_And_Go_Reward::FillOdds(
    eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> self, uint64_t fill) {
  // The note stays hidden until rows have been handled, so a failed call leaves neither rows nor
  // note.
  Appear(self->DescText, false);
  DestroyRows(self->_oddsList);
  const int32_t leagueId = self->_data ? self->_data->Id() : 0;
  auto response = co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()
                      ->GetLeagueSpinAndGoComponents(leagueId);
  // A later choice of the tab, or the popup's end, makes this fill stale.
  if (!self || self->_oddsFill != fill || !self->IsOpened()) co_return;
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS ||
      response->components.IsNull() || response->components.empty()) {
    co_return;
  }
  bool cash = false;
  for (const auto& component : response->components) {
    auto* row = Row<Unit_UI_League_Spin_And_Go_Reward>(self->_guidOddUnit, self->OddsScroll.Get());
    // The rows made so far stay and the note is still shown, chosen from their kinds alone.
    if (!row) break;
    row->Init(component);
    self->_oddsList.emplace_back(row);
    // One cash segment is enough for the cash note, wherever it stands in the list.
    cash = cash || (component.reward && component.reward->type == Shared::REWARD_TYPE::CASH);
  }
  Appear(self->DescText, true);
  if (self->DescText) {
    self->DescText->SetText(
        Util::FoundationPorts::GetString(cash ? "lobby_league_popup_spingo_stat_info_cash"
                                              : "lobby_league_popup_spingo_stat_info_gem"));
  }
}

eng::task::Task<void> Popup_UI_League_Spin_And_Go_Reward::FillWinners(
    eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> self, uint64_t fill) {
  DestroyRows(self->_winnersList);
  const int32_t leagueId = self->_data ? self->_data->Id() : 0;
  auto response = co_await Client::Network::Wrapper_Magic_Onion_Service::Instance()
                      ->GetLeagueWinner_Spin_And_Go_Tops(leagueId);
  if (!self || self->_winnersFill != fill || !self->IsOpened()) co_return;
  // A failed call, a null list and an empty list are treated alike. The null test comes before
  // empty() is asked.
  const bool listed = response && response->errorCode == Shared::ErrorCode::SUCCESS &&
                      !response->topWinners.IsNull() && !response->topWinners.empty();
  // Set on both paths, so a list that follows an empty result can scroll again.
  if (self->WinnersScroll) self->WinnersScroll->SetEnabled(listed);
  if (listed) {
    for (const auto& winner : response->topWinners) {
      auto* row = Row<Winner_UI_League_Spin_And_Go_Reward>(self->_guidWinnerUnit,
                                                           self->WinnersScroll.Get());
      if (!row) break;
      // The pointer leads into the response held by this task, so the row has to read what it
      // needs during Init.
      row->Init(&winner);
      self->_winnersList.emplace_back(row);
    }
    co_return;
  }
  for (int i = 0; i < kEmptyWinnerRows; ++i) {
    auto* row =
        Row<Winner_UI_League_Spin_And_Go_Reward>(self->_guidWinnerUnit, self->WinnersScroll.Get());
    if (!row) break;
    row->Init(nullptr);
    self->_winnersList.emplace_back(row);
  }
}

// Chooses between three states: plain button, button with advert, or disabled button with
// countdown. It can be called repeatedly, since each path sets the mark, button and countdown
// anew.
void Popup_UI_League_Spin_And_Go_Reward::SetSpinGoCashButton() {
  if (!_data) return;
  Data::Info_User_Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  const bool two = _data->Id() == Data::Info_User_Local::RozedLeagueSpinGoTwoDollars;
  // Every league other than RozedLeagueSpinGoTwoDollars reads the 1001017 values; the test below
  // then rules out leagues the cycle does not concern.
  const int32_t battles =
      two ? local.LeagueSpinGoBattleCountID1001016() : local.LeagueSpinGoBattleCountID1001017();
  const int32_t seconds = SecondsLeft(two ? local.LeagueSpinGoNextOpenTimeID1001016()
                                          : local.LeagueSpinGoNextOpenTimeID1001017());
  const bool cycle = _data->PrizeCash() > rt::Decimal::Zero &&
                     _data->Category() == Shared::LEAGUE_CATEGORY::SPIN_N_GO && battles > 0 &&
                     seconds > 0;
  eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> self(this);
  // Captures the handle and not this, because a timer may call back after the popup has gone.
  auto again = [self] {
    if (self) self->SetSpinGoCashButton();
  };
  if (!cycle) {
    Appear(SpinGoWatchAd, false);
    if (SpinGoCashButton) Util::Extension::SetButtonEnable(SpinGoCashButton.Get(), true, true);
    Appear(SpinGoCashTimer, false);
    // Starting with zero seconds and no callback ends a countdown left from an earlier state.
    if (SpinGoCashTimer) SpinGoCashTimer->StartTimer(0, nullptr);
    return;
  }
  if (local.NeedLeagueSpinGoCollectAd(two ? 1 : 2)) {
    Appear(SpinGoWatchAd, true);
    if (SpinGoCashButton) Util::Extension::SetButtonEnable(SpinGoCashButton.Get(), true, true);
    Appear(SpinGoCashTimer, false);
    // The extra second puts the callback past the opening time: with 60 seconds left it runs after
    // 61, SecondsLeft then gives 0 and the plain button returns.
    if (SpinGoCashWatchAdTimer) SpinGoCashWatchAdTimer->StartTimer(seconds + 1, again);
    return;
  }
  Appear(SpinGoWatchAd, false);
  if (SpinGoCashButton) Util::Extension::SetButtonEnable(SpinGoCashButton.Get(), false, true);
  Appear(SpinGoCashTimer, true);
  if (SpinGoCashTimer) SpinGoCashTimer->StartTimer(seconds + 1, again);
}

void Popup_UI_League_Spin_And_Go_Reward::OnClicked_LeagueInfo() {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIParams params;
  // The guide is handed text keys, not translated strings.
  params.Set("INFO_TITLE", std::string("lobby_league_info_popup_title"));
  params.Set("INFO_DESC", std::string("lobby_league_info_popup_text"));
  UIManager::Instance()->Add<UIBase>(paths->Popup_UI_Common_Guide, eUILayer::BASE, &params);
}

// Everything the callbacks need is copied into locals before Remove, as the popup's members may be
// gone by the time they run.
void Popup_UI_League_Spin_And_Go_Reward::OnClicked_EnterGame() {
  const std::weak_ptr<Lobby::LeagueList::IEventListener> listener = _listener;
  const std::shared_ptr<Data::LeagueInfo> league = _data;
  eng::ObjPtr<Popup_UI_League_Spin_And_Go_Reward> self(this);
  Remove([listener, league, self] {
    Data::Manager_Client_Info::Instance().GameInfo().InterstitialAdvertisement(
        [listener, league] {
          // The listener is locked only at this moment; if the league list has gone, no game is
          // entered.
          if (auto live = listener.lock()) live->OnClicked_EnterGame(league);
        },
        league,
        [self] {
          // The mission refresh does not depend on the popup, so it runs even when the popup no
          // longer exists.
          if (Manager_CashMission* missions = Manager_CashMission::Instance())
            missions->RefreshLobbySpinGoButtonInfo();
          if (self) self->SetSpinGoCashButton();
        });
  });
}

}  // namespace Corvel::UI
