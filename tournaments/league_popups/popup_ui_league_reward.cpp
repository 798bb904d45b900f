/*
 * Fills the league popups from the league and listener passed as window parameters. Entering reads
 * the parameters, binds the enter buttons once, then sets up the enter button, capacity, entry
 * fee, sale tag and prize rows in turn. The free-roll class overrides four virtual steps and
 * reuses the base's entering, row filling and button helpers. Countdown timers call
 * UpdateEnterButton again when they end, so the button state is worked out afresh from the league
 * and not stored. Code that closes a popup first copies what it still needs into locals, because
 * closing may destroy the object.
 */
#include "tournaments/league_popups/popup_ui_league_reward.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_time.h"
#include "data/client/game_info.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "lobby/list_ui_lobby_league.h"
#include "tournaments/league_popups/friend_room_popups.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/text_ui_currency.h"

namespace Corvel::UI {

namespace league_reward_popup {

using Shared::LEAGUE_CATEGORY;
using Shared::REWARD_TYPE;

// These helpers skip a null part, so the steps below can run on an asset that leaves parts out.
void Show(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}
// Switches the component's whole scene object, not just the component. For a pointer to a
// SceneObject the plain overload above is the better match and is chosen.
template <class T>
void Show(const eng::ObjPtr<T>& component, bool active) {
  if (component) component->GetSceneObject()->SetActive(active);
}
void SetText(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void Enable(const eng::ObjPtr<eng::Button>& button, bool enable) {
  if (button) Util::Extension::SetButtonEnable(button.Get(), enable, true);
}
// Rounds up, so a wait does not read as over too early: 0.2 seconds left gives 1, and a time
// already past gives 0. The cap comes before the cast because casting a double outside the int32_t
// range is undefined.
int32_t SecondsUntil(const rt::DateTime& time) {
  const double seconds = (time - Game::Manager_Time::Instance().GetCurrentTime()).TotalSeconds();
  if (seconds <= 0) return 0;
  return static_cast<int32_t>(
      std::min<double>(std::ceil(seconds), std::numeric_limits<int32_t>::max()));
}
std::string Localized(const char* key) {
  return Util::FoundationPorts::GetString(key);
}

}  // namespace league_reward_popup

using namespace league_reward_popup;

// --- Prize row ---

void Unit_UI_League_Reward::ShowRoot(const eng::ObjPtr<eng::LayoutRect>& root) {
  // Compares the addresses of the members, not what they point to. The caller must therefore pass
  // the member itself, as SetCash does with _cashRoot; a local copy would match none of them and
  // hide all three.
  for (const auto* each : {&_gemRoot, &_cashRoot, &_expRoot}) Show(*each, each == &root);
}

void Unit_UI_League_Reward::SetRank(const std::string& rank) {
  SetText(_textRank, Util::FoundationPorts::GetStringFormat("lobby_league_popup_rank", rank));
}

void Unit_UI_League_Reward::SetCash(const rt::Decimal& value) {
  ShowRoot(_cashRoot);
  SetText(_textCash, Util::Extension::ToCashText(value, true));
  // Rebuilt last, once the root is active and holds its new text, so that the layout is worked out
  // from the amount now shown.
  if (_cashRoot) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_cashRoot.Get());
}

void Unit_UI_League_Reward::SetGem(int64_t value) {
  ShowRoot(_gemRoot);
  SetText(_textGem, Util::Extension::ToGemTextShort(value));
  if (_gemRoot) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_gemRoot.Get());
}

void Unit_UI_League_Reward::SetExp(int32_t value, Shared::REWARD_TYPE type) {
  ShowRoot(_expRoot);
  // A value of 15 reads "15%" for EXP_PER and "15" for plain EXP.
  SetText(_textExp,
          type == REWARD_TYPE::EXP_PER ? rt::Format("{0}%", value) : std::to_string(value));
  if (_expRoot) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_expRoot.Get());
}

void Unit_UI_League_Reward::SetData(const std::string& rank,
                                    const std::vector<Shared::ItemTypeValue>& data) {
  SetRank(rank);
  if (data.empty()) return;
  const Shared::ItemTypeValue& first = data.front();
  // Amounts arrive as decimals and are narrowed to what each setter takes; cash stays a decimal
  // and so keeps its fraction.
  switch (first.type) {
    case REWARD_TYPE::EXP:
    case REWARD_TYPE::EXP_PER:
      SetExp(rt::Decimal::ToInt32(first.value), first.type);
      break;
    case REWARD_TYPE::GEM:
      SetGem(rt::Decimal::ToInt64(first.value));
      break;
    case REWARD_TYPE::CASH:
      SetCash(first.value);
      break;
    default:
      break;
  }
}

// --- Reward popup ---

std::string Popup_UI_League_Reward::ParamKey(Param param) {
  // These texts are the parameter names OnEnter looks up. Openers build them through this method
  // too, as Popup_UI_League_Rules::Remove does, so both sides agree.
  return param == Param::Data ? "Data" : "OnClickListener";
}

void Popup_UI_League_Reward::OnEnter() {
  // The base call may destroy the popup. This pointer tells afterwards whether the members may
  // still be touched.
  eng::ObjPtr<Popup_UI_League_Reward> self(this);
  UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  _data = GetParam<std::shared_ptr<Data::LeagueInfo>>(ParamKey(Param::Data));
  _listener = GetParam<std::shared_ptr<Lobby::LeagueList::IEventListener>>(
      ParamKey(Param::OnClickListener));
  // OnEnter can run more than once on the same popup. Binding again would add a second listener,
  // and one tap would then enter the game twice.
  if (!_bound) {
    _bound = true;
    for (const auto* button : {&_cashButton, &_gemButton, &_freeButton}) {
      if (*button) {
        (*button)->OnClick().AddListener(
            rt::Delegate<void()>::Bind(this, &Popup_UI_League_Reward::OnClicked_EnterGame));
      }
    }
  }
  // Must come before UpdateRewards: FillRewards makes new rows under _lowRewardsRoot and can make
  // none while it is null.
  if (_scroll) {
    _lowRewardsRoot = _scroll->Content() ? _scroll->Content()->GetSceneObject() : nullptr;
    _scroll->SetNormalizedPosition(eng::Vector2(0.0f, 1.0f));
  }
  // UpdateEnterButton, SetCapacity and UpdateRewards are virtual, and SetEntryFee calls the
  // virtual SetEntryFeeFree, so the free-roll popup enters through this same sequence with its own
  // versions.
  UpdateEnterButton();
  SetCapacity();
  SetEntryFee();
  UpdateEntryFeeSale();
  UpdateRewards();
}

void Popup_UI_League_Reward::OnExit() {
  // The tooltip is a separate window, so it has to be closed here or it could outlast the popup it
  // points at.
  RemoveToolTip();
  UIKit::UICorvelPopup::OnExit();
}

bool Popup_UI_League_Reward::OnBackButton() {
  eng::ObjPtr<Popup_UI_League_Reward> self(this);
  UIKit::UICorvelPopup::OnBackButton();
  if (self) Remove();
  return true;
}

// Like ShowRoot, this matches by address, so pass one of the three members themselves.
void Popup_UI_League_Reward::ShowEnterButton(const eng::ObjPtr<eng::SceneObject>& shown) {
  for (const auto* each : {&_enterButtonCash, &_enterButtonGem, &_enterButtonFree})
    Show(*each, each == &shown);
}

void Popup_UI_League_Reward::UpdateEnterButton() {
  if (!_data) return;
  // The category is tested first, so a free-entry league gets the free button even with a cash
  // prize. Otherwise the prize decides, not the fee: a cash prize of 5 gives the cash button, a
  // cash prize of 0 the gem button.
  if (_data->Category() == LEAGUE_CATEGORY::FREE_ENTRY) {
    ShowEnterButton(_enterButtonFree);
    SetFreeEnterButton();
  } else if (_data->PrizeCash() > rt::Decimal::Zero) {
    ShowEnterButton(_enterButtonCash);
    SetCashEnterButton();
  } else {
    ShowEnterButton(_enterButtonGem);
    SetGemEnterButton();
  }
  Show(_vipBenefitRoot, _data->HasVipBenefitFreeEnter());
}

int32_t Popup_UI_League_Reward::GetRemainTimeGuaranteedTimeSec() const {
  if (!_data || _data->Category() != LEAGUE_CATEGORY::TIME_GUARANTEED) return 0;
  return SecondsUntil(_data->FriendLeagueEndTimeUtc);
}

// Shared by the cash and gem buttons. A wait of 1 or more shows the countdown and greys the
// button; a wait of 0 shows the play text and enables it. Needs a league: _data is read without a
// check below, and UpdateEnterButton has already tested it.
void Popup_UI_League_Reward::SetTimedEnterButton(
    const eng::ObjPtr<eng::Button>& button, const eng::ObjPtr<Component_Corvel_Timer>& timer,
    const eng::ObjPtr<eng::Label>& playText, const eng::ObjPtr<eng::SceneObject>& ownPending,
    const eng::ObjPtr<eng::SceneObject>& otherPending) {
  const int32_t wait = GetRemainTimeGuaranteedTimeSec();
  if (wait >= 1) {
    Show(timer, true);
    if (timer) {
      // The timer may end after the popup is gone, so the callback holds a checked pointer instead
      // of a bare this. When it runs, the wait is computed again and the other branch is taken
      // once it reaches 0.
      eng::ObjPtr<Popup_UI_League_Reward> self(this);
      timer->StartTimer(wait, [self] {
        if (self) self->UpdateEnterButton();
      });
    }
    Show(playText, false);
    Enable(button, false);
  } else {
    Show(timer, false);
    Show(playText, true);
    Enable(button, true);
  }
  // The pending mark belongs to a league that has no wait left but still cannot be entered. During
  // a countdown it stays hidden, so the two states are not shown together.
  Show(ownPending, wait < 1 && !_data->IsAvailableEntry());
  Show(otherPending, false);
}

void Popup_UI_League_Reward::SetGemEnterButton() {
  SetTimedEnterButton(_gemButton, _gemTimer, _enterButtonGemPlayText, GemPendingButtonRoot,
                      CashPendingButtonRoot);
}

void Popup_UI_League_Reward::SetCashEnterButton() {
  SetTimedEnterButton(_cashButton, _cashTimer, _enterButtonCashPlayText, CashPendingButtonRoot,
                      GemPendingButtonRoot);
}

void Popup_UI_League_Reward::SetFreeEnterButton() {
  // Everything is put back to a plain play button first, because this runs again after each
  // countdown. The branches below then switch on only what their state needs.
  Show(_adsPlayRoot, false);
  Show(_adsPlayIcon, false);
  Show(_freeTimer, false);
  Show(_enterButtonFreePlayText, true);
  Show(GemPendingButtonRoot, false);
  Show(CashPendingButtonRoot, false);
  if (!_data) return;
  // Free-entry data settles the state on its own and returns. A free entry is preferred to an
  // advert entry, and with neither left the button is greyed.
  if (const auto& freeEntry = _data->Info_Free_Entry()) {
    if (freeEntry->IsAvailableFreeEntry()) {
      Enable(_freeButton, true);
      Show(_adsPlayRoot, true);
    } else if (freeEntry->IsAvailableAdsEntry()) {
      // With the next advert 90 seconds away, the button is greyed and a countdown of 90 starts.
      // With the time already past, the wait is 0 and the button is enabled with the advert icon.
      const int32_t wait = SecondsUntil(freeEntry->nextAvilableAdsTime);
      if (wait < 1) {
        Enable(_freeButton, true);
        Show(_adsPlayIcon, true);
        Show(_adsPlayRoot, true);
      } else {
        Enable(_freeButton, false);
        Show(_freeTimer, true);
        if (_freeTimer) {
          eng::ObjPtr<Popup_UI_League_Reward> self(this);
          _freeTimer->StartTimer(wait, [self] {
            if (self) self->UpdateEnterButton();
          });
        }
      }
    } else {
      Enable(_freeButton, false);
    }
    return;
  }
  const auto& freeRoll = _data->Info_Free_Roll();
  // A free-roll league with plays left shows the advert parts in place of the play text. The
  // button's enabled state is not set here; the free-roll popup sets it after this call.
  if (_data->Category() == LEAGUE_CATEGORY::FREE_ROLL && freeRoll &&
      freeRoll->enablePlayCount > 0) {
    Show(_adsPlayRoot, true);
    Show(_adsPlayIcon, true);
    Show(_enterButtonFreePlayText, false);
    return;
  }
  Enable(_freeButton, false);
}

void Popup_UI_League_Reward::SetEntryFee() {
  if (!_data) return;
  if (_entryFeeText) {
    _entryFeeText->Init();
    // The two tests are independent, so a league with both kinds of fee gets two entries, cash
    // before gem.
    if (_data->IsEntryFeeCash()) _entryFeeText->Append(REWARD_TYPE::CASH, _data->EntryFeeCash());
    if (_data->IsEntryFeeGem())
      _entryFeeText->Append(REWARD_TYPE::GEM, rt::Decimal(_data->EntryFeeGem()));
    _entryFeeText->Apply();
  }
  // Virtual: the free-roll popup decides by the fee, the base by the category.
  SetEntryFeeFree();
  Show(_entryFeeIconRoot, _data->HasEntryFee());
  Show(_entryFeeText, _data->HasEntryFee());
}

void Popup_UI_League_Reward::SetEntryFeeFree() {
  if (!_entryFeeFreeText || !_data) return;
  const LEAGUE_CATEGORY category = _data->Category();
  const bool shown =
      category == LEAGUE_CATEGORY::FREE_ENTRY || category == LEAGUE_CATEGORY::LEAGUE_TUTORIAL;
  Show(_entryFeeFreeText, shown);
  if (!shown) return;
  const auto& freeEntry = _data->Info_Free_Entry();
  // The tutorial has its own text and needs no free-entry data. For the others the order is the
  // same as in SetFreeEnterButton, free before advert, so the fee text and the button describe the
  // same kind of entry.
  if (category == LEAGUE_CATEGORY::LEAGUE_TUTORIAL) {
    SetText(_entryFeeFreeText, Localized("lobby_league_banner_tutorial_entry"));
  } else if (freeEntry && freeEntry->IsAvailableFreeEntry()) {
    SetText(_entryFeeFreeText, Localized("lobby_league_banner_freegame_entry_free"));
  } else if (freeEntry && freeEntry->IsAvailableAdsEntry()) {
    SetText(_entryFeeFreeText, Localized("lobby_league_banner_freegame_entry_ads"));
  }
}

void Popup_UI_League_Reward::UpdateEntryFeeSale() {
  if (!_data) return;
  const LEAGUE_CATEGORY category = _data->Category();
  const auto& freeEntry = _data->Info_Free_Entry();
  // While the next advert of a free-entry league is still ahead, the sale tag is hidden even if
  // the league has a sale rate. The tutorial hides it at any time.
  const bool advertWaits = category == LEAGUE_CATEGORY::FREE_ENTRY && freeEntry &&
                           SecondsUntil(freeEntry->nextAvilableAdsTime) > 0;
  if (category == LEAGUE_CATEGORY::LEAGUE_TUTORIAL || advertWaits) {
    Show(_entryFeeSaleRoot, false);
    return;
  }
  const bool sale = _data->EntryFeeSale() > 0;
  Show(_entryFeeSaleRoot, sale);
  if (sale) SetText(_textEntryFeeSaleTag, Util::Extension::ToSaleRateText(_data->EntryFeeSale()));
}

void Popup_UI_League_Reward::SetCapacity() {
  if (!_data) return;
  // Two players have a root of their own and need no number. Any other capacity, such as 6, is
  // written into the multi-player root, which is then laid out again for the new text.
  const bool two = _data->Capacity() == 2;
  Show(_capacity2PRoot, two);
  Show(_capacityMultiPlayerRoot, !two);
  if (!two) {
    SetText(_textCapacity, std::to_string(_data->Capacity()));
    if (_capacityMultiPlayerRoot)
      eng::LayoutRebuilder::ForceRebuildLayoutImmediate(_capacityMultiPlayerRoot.Get());
  }
}

// Refreshes only these two parts. The enter button, the sale tag and the prize rows keep their
// present state.
void Popup_UI_League_Reward::UpdateLeagueInfo() {
  SetCapacity();
  SetEntryFee();
}

void Popup_UI_League_Reward::UpdateRewards() {
  std::vector<std::pair<std::string, std::vector<Shared::ItemTypeValue>>> rows;
  if (_data && _data->Value()->RankRewards) {
    // Ranks are sorted as numbers before they become text: 2 comes before 10, while as text "10"
    // would come before "2".
    std::vector<int32_t> ranks;
    for (const auto& [rank, rewards] : *_data->Value()->RankRewards) ranks.push_back(rank);
    std::sort(ranks.begin(), ranks.end());
    for (int32_t rank : ranks) {
      const auto* rewards = _data->Value()->RankRewards->Find(rank);
      rows.emplace_back(std::to_string(rank), rewards ? std::vector<Shared::ItemTypeValue>(
                                                            rewards->begin(), rewards->end())
                                                      : std::vector<Shared::ItemTypeValue>());
    }
  }
  // Called even without a league or prize table. An empty list then hides the rows left from an
  // earlier showing.
  FillRewards(rows);
}

void Popup_UI_League_Reward::FillRewards(
    const std::vector<std::pair<std::string, std::vector<Shared::ItemTypeValue>>>& rows) {
  // Counts the rows really filled and is also the next slot to use. With five rows made and three
  // wanted, three are refilled and two hidden; with seven wanted, two more are made.
  std::size_t filled = 0;
  for (const auto& [rank, rewards] : rows) {
    // A slot can exist while its row has been destroyed. The new row then goes into that same
    // slot, which keeps the rows in rank order.
    if (filled >= _rewardUnitContainer.size() || !_rewardUnitContainer[filled]) {
      Unit_UI_League_Reward* unit = nullptr;
      if (_lowRewardsRoot && ResourcesLoader::IsValidInstance()) {
        // A template that cannot be made is logged and must not stop the popup from opening. The
        // fill ends at that rank, so the table is cut short and no rank in the middle goes
        // missing.
        try {
          unit = ResourcesLoader::Instance()->Instantiate<Unit_UI_League_Reward>(
              _guidRewardUnit, _lowRewardsRoot.Get());
        } catch (const std::exception& error) {
          eng::Log::Error(std::string("[Popup_UI_League_Reward] no prize row: ") + error.what());
        }
      }
      if (!unit) break;
      if (filled < _rewardUnitContainer.size()) {
        _rewardUnitContainer[filled] = unit;
      } else {
        _rewardUnitContainer.emplace_back(unit);
      }
    }
    Unit_UI_League_Reward* unit = _rewardUnitContainer[filled].Get();
    unit->SetData(rank, rewards);
    unit->GetSceneObject()->SetActive(true);
    ++filled;
  }
  for (std::size_t i = filled; i < _rewardUnitContainer.size(); ++i)
    Show(_rewardUnitContainer[i], false);
  if (_scroll) {
    Show(_scroll, filled > 3);
    if (_lowRewardsRoot) {
      if (auto* rect = _lowRewardsRoot->GetComponent<eng::LayoutRect>()) {
        // The content's height depends on the rows just shown or hidden, so it must be rebuilt
        // before it is compared. Content 400 high in a viewport of 320 passes true to SetVertical,
        // 240 passes false, and equal heights pass true.
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
        auto* viewport = _scroll->GetSceneObject()->GetComponent<eng::LayoutRect>();
        _scroll->SetVertical(viewport && rect->Size().y >= viewport->Size().y);
      }
    }
  }
}

void Popup_UI_League_Reward::OnClicked_EnterGame() {
  // The listener may close or destroy the popup: close first, then tell it.
  std::weak_ptr<Lobby::LeagueList::IEventListener> listener = _listener;
  // The shared pointer keeps the league alive for the callback after the popup has let go of it.
  // From Remove on, only these locals are used and no member is touched.
  std::shared_ptr<Data::LeagueInfo> league = _data;
  Remove();
  Data::Manager_Client_Info::Instance().GameInfo().InterstitialAdvertisement(
      [listener, league] {
        // Locking keeps the listener alive for the length of the call; if it went away in the
        // meantime, nothing is called.
        if (auto live = listener.lock()) live->OnClicked_EnterGame(league);
      },
      league, nullptr);
}

void Popup_UI_League_Reward::RemoveToolTip() {
  if (PendingToolTip) PendingToolTip->Remove();
  PendingToolTip = nullptr;
}

void Popup_UI_League_Reward::ShowPendingTooltip(const eng::ObjPtr<eng::SceneObject>& anchor) {
  // The old tip goes first, so there is at most one. This happens even when there is no anchor or
  // league and no new tip follows.
  RemoveToolTip();
  if (!anchor || !_data) return;
  Popup_UI_Tool_Tip* tip = Popup_UI_Tool_Tip::GetUITooltip(
      anchor->GetComponent<eng::LayoutRect>(),
      Util::FoundationPorts::GetStringFormat("lobby_league_banner_limit_play_button_tooltip",
                                             _data->LimitPendingRoomCount()),
      eUILayer::SYSTEM, eng::HorizontalTextAlignment::Center, false, 0.0f, false);
  PendingToolTip = tip;
  if (tip && UIManager::IsValidInstance()) {
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(tip->GetSceneObject(), false, true);
  }
}

void Popup_UI_League_Reward::OnClicked_GemPendingButton() {
  ShowPendingTooltip(GemPendingButtonRoot);
}

void Popup_UI_League_Reward::OnClicked_CashPendingButton() {
  ShowPendingTooltip(CashPendingButtonRoot);
}

void Popup_UI_League_Reward::OnClicked_LeagueInfo() {
  OpenInfoPopup();
}

void Popup_UI_League_Reward::OpenInfoPopup() {
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIParams params;
  // Both values are passed as text keys and are not looked up here. They are wrapped as
  // std::string so that the parameter does not hold a bare character pointer.
  params.Set("INFO_TITLE", std::string("lobby_league_info_popup_title"));
  params.Set("INFO_DESC", std::string("lobby_league_info_popup_text"));
  UIManager::Instance()->Add<UIBase>(paths->Popup_UI_Common_Guide, eUILayer::BASE, &params);
}

// --- Free-roll variant ---

void Popup_UI_League_Free_Roll_Reward::UpdateEnterButton() {
  // For a free-roll league the button is chosen by the entry fee, not by the prize as in the base.
  // The base helper sets it up first, and the play counter then has the last word on whether it is
  // enabled.
  if (!_data) return;
  const LEAGUE_CATEGORY category = _data->Category();
  if (category == LEAGUE_CATEGORY::FREE_ENTRY) {
    ShowEnterButton(_enterButtonFree);
    SetFreeEnterButton();
    return;
  }
  if (category != LEAGUE_CATEGORY::FREE_ROLL) {
    ShowEnterButton(_data->PrizeCash() > rt::Decimal::Zero ? _enterButtonCash : _enterButtonGem);
    return;
  }
  // Pointers to the chosen button's members, so the code below serves all three buttons. They
  // start at the free button and are moved when the fee is in gems or cash.
  const eng::ObjPtr<eng::Button>* button = &_freeButton;
  const eng::ObjPtr<eng::Label>* playText = &_enterButtonFreePlayText;
  const eng::ObjPtr<Component_Corvel_Timer>* timer = &_enterButtonFreeTimer;
  if (_data->IsEntryFeeGem()) {
    ShowEnterButton(_enterButtonGem);
    SetGemEnterButton();
    button = &_gemButton, playText = &_enterButtonGemPlayText, timer = &_enterButtonGemTimer;
  } else if (_data->IsEntryFeeCash()) {
    ShowEnterButton(_enterButtonCash);
    SetCashEnterButton();
    button = &_cashButton, playText = &_enterButtonCashPlayText, timer = &_enterButtonCashTimer;
  } else {
    ShowEnterButton(_enterButtonFree);
    SetFreeEnterButton();
  }
  // Only the chosen button's timer may stay visible. The others are hidden because an earlier pass
  // may have shown one of them.
  for (const auto* each : {&_enterButtonCashTimer, &_enterButtonGemTimer, &_enterButtonFreeTimer}) {
    if (each != timer) Show(*each, false);
  }
  const auto& freeRoll = _data->Info_Free_Roll();
  // Missing free-roll data counts as used up: the button is greyed, but no countdown starts, since
  // there is no settlement time to count to. With data, a count of 0 is used up and 1 can still
  // play.
  const bool usedUp = !freeRoll || freeRoll->enablePlayCount < 1;
  if (usedUp) {
    Show(*playText, false);
    if (*button) {
      Enable(*button, false);
      Show(*timer, true);
    }
    if (*timer && freeRoll) {
      // Held as the derived type because UpdateEnterButton is protected, and C++ does not let this
      // class call it through a pointer to the base.
      eng::ObjPtr<Popup_UI_League_Free_Roll_Reward> self(this);
      // The settlement brings the plays back: the button is chosen and set up again.
      (*timer)->StartTimer(SecondsUntil(freeRoll->settlementDateTime), [self] {
        if (self) self->UpdateEnterButton();
      });
    }
  } else if (*button) {
    // Needed after a used-up period: SetFreeEnterButton leaves the enabled state alone while plays
    // remain, so the button would otherwise stay greyed.
    Enable(*button, true);
    Show(*timer, false);
  }
  Show(_vipBenefitRoot, _data->HasVipBenefitFreeEnter());
}

void Popup_UI_League_Free_Roll_Reward::SetCapacity() {
  // Needs no league, since the text is the same for each free roll. The number label carries it
  // and the separate players label is hidden.
  Show(_PlayerText, false);
  SetText(_textCapacity, Localized("lobby_league_banner_freeroll_players_unlimited"));
}

void Popup_UI_League_Free_Roll_Reward::SetEntryFeeFree() {
  if (!_entryFeeFreeText || !_data) return;
  // Any league without a fee shows this text, whatever its category.
  const bool shown = !_data->HasEntryFee();
  Show(_entryFeeFreeText, shown);
  if (shown) SetText(_entryFeeFreeText, Localized("Entry_AD_Title"));
}

void Popup_UI_League_Free_Roll_Reward::UpdateRewards() {
  std::vector<std::pair<std::string, std::vector<Shared::ItemTypeValue>>> rows;
  if (_data && _data->Value()->RankRewardsFreeRoll) {
    // Ranks are text here, so they are not sorted as in the base; the rows follow the table's own
    // order.
    for (const auto& [rank, rewards] : *_data->Value()->RankRewardsFreeRoll) {
      rows.emplace_back(rank.Value(),
                        std::vector<Shared::ItemTypeValue>(rewards.begin(), rewards.end()));
    }
  }
  FillRewards(rows);
}

// --- Rules popup ---

std::string Popup_UI_League_Rules::ParamKey(Param param) {
  switch (param) {
    case Param::RuleType:
      return "RuleType";
    case Param::Command:
      return "Command";
    case Param::OnClickListener:
      return "OnClickListener";
    default:
      return "Data";
  }
}

void Popup_UI_League_Rules::OnEnter() {
  eng::ObjPtr<Popup_UI_League_Rules> self(this);
  UIKit::UICorvelPopup::OnEnter();
  if (!self) return;
  _category = GetParam<Shared::LEAGUE_CATEGORY>(ParamKey(Param::RuleType));
  _command = GetParam<Command>(ParamKey(Param::Command));
  _data = GetParam<std::shared_ptr<Data::LeagueInfo>>(ParamKey(Param::Data));
  _listener = GetParam<std::shared_ptr<Lobby::LeagueList::IEventListener>>(
      ParamKey(Param::OnClickListener));
  // Every category other than FRIENDS gets the practice texts.
  const bool friends = _category == LEAGUE_CATEGORY::FRIENDS;
  SetText(textMainText,
          Util::FoundationPorts::GetString(friends ? friendsBattleRuleKey : practiceRuleKey));
  SetText(textSubText,
          Util::FoundationPorts::GetString(friends ? friendsBattleSubTextKey : practiceSubTextKey));
}

bool Popup_UI_League_Rules::OnBackButton() {
  eng::ObjPtr<Popup_UI_League_Rules> self(this);
  UIKit::UICorvelPopup::OnBackButton();
  // This reaches the override below, so leaving by the back button also goes on to the room popup
  // that the command asks for.
  if (self) Remove();
  return true;
}

void Popup_UI_League_Rules::Remove() {
  // Copied before the base closes the popup, which may destroy it; after that call only locals are
  // used.
  const Command command = _command;
  std::shared_ptr<Lobby::LeagueList::IEventListener> listener = _listener.lock();
  std::shared_ptr<Data::LeagueInfo> data = _data;
  // Closed once: a second close of the same showing opens nothing more.
  _command = Command::None;
  // The qualified name matters: a plain Remove() would call this override again.
  UIKit::UICorvelPopup::Remove();
  if (command == Command::None) return;
  const auto paths = App::Path_Outgame_Prefab::Instance();
  if (!paths || !UIManager::IsValidInstance()) return;
  UIParams params;
  // The room popup is opened with the reward popup's key names. If the listener has gone, an empty
  // pointer is passed on and the room popup still opens.
  params.Set(Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::OnClickListener),
             rt::Box(listener));
  params.Set(Popup_UI_League_Reward::ParamKey(Popup_UI_League_Reward::Param::Data), rt::Box(data));
  // None has already returned above, so every command other than JoinRoom opens the create popup.
  if (command == Command::JoinRoom) {
    UIManager::Instance()->Add<Popup_UI_League_Join_Room>(paths->Popup_UI_League_Join_Room,
                                                          eUILayer::BASE, &params);
  } else {
    UIManager::Instance()->Add<Popup_UI_League_Create_Room>(paths->Popup_UI_League_Create_Room,
                                                            eUILayer::BASE, &params);
  }
}

}  // namespace Corvel::UI
