/*
 * Shows the ranking of one cash mine: Open puts the popup on the base layer, Init reads the
 * client's record of the mine, sets the layout and sends the first request, and OnEnter empties
 * the list and hooks up its pull callbacks. An answer becomes a shared vector of row data, which
 * the list turns into cells and which also feeds the pinned row of the player. Later requests come
 * from a pull or from the per-frame watch after the end time, and _requestRefresh holds them back
 * while one is under way. Callbacks and coroutines carry a liveness handle and the value of
 * _routine, which OnExit raises, so late ones do nothing. The buttons copy what they need before
 * Remove, because their follow-up runs without the popup.
 */
#include "tournaments/leaderboard/popup_ui_cash_mine_leaderboard.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/profile/ui_avatar.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_time.h"
#include "cash/events/popup_ui_cash_mine_help.h"
#include "cash/mine/cash_mine_ui_parts.h"
#include "cash/mine/popup_ui_cash_mine.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "tournaments/leaderboard/banner_ui_leaderboard_my_ranking.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Cash {

namespace cash_mine_board {

using cash_mine_ui::EventLog;
using cash_mine_ui::Show;
using cash_mine_ui::Write;

// The grouping follows the current culture: 12345 reads "12,345" under US English and has another
// separator elsewhere.
std::string Thousands(int32_t value) {
  return rt::Format(rt::Culture::Current(), "{0:N0}", value);
}

// The value is already in percent and is not scaled: 12.5 gives "12.5%".
std::string Percent(const rt::Decimal& value) {
  return value.ToString() + "%";
}

}  // namespace cash_mine_board

namespace cmb = cash_mine_board;

// The row

void Component_UI_Cash_Mine_Rank::SetData(const CellDatas& datas) {
  // Without data the cell stays untouched, and the base class is not told either.
  if (datas.empty()) return;
  InfinityCell::SetData(datas);
  SetRankingInfo(datas[0]);
}

void Component_UI_Cash_Mine_Rank::SetRankingInfo(const rt::Box& info) {
  // The box has to hold the shared pointer itself, which is how the list's AddChild packs a row.
  if (auto rank = info.TryGetShared<Info_UI_Cash_Mine_Rank>()) SetRankingInfo(*rank);
}

void Component_UI_Cash_Mine_Rank::SetRankingInfo(const Info_UI_Cash_Mine_Rank& info) {
  SetBg(info.IsMe);
  SetTie(info.IsTie);
  SetRankingBadge(info.rank, false);
  // The winner effect needs both conditions: another member's first place does not get it.
  SetWinnerFx(info.IsMe && info.rank == 1);
  SetAvatar(info.userProfile);
  SetName(info.userProfile);
  SetScore(info.score);
  SetPrize(info);
}

void Component_UI_Cash_Mine_Rank::SetBg(bool isMe) {
  // Only the colour depends on the image; the own-row mark and the effect are set without it too.
  if (eng::Image* bg = BgImage.Get()) bg->SetColor(isMe ? MyRankingBgColor : NormalRankingBgColor);
  SetIsMe(isMe);
  cmb::Show(PlayerBgFxRoot, isMe);
}

void Component_UI_Cash_Mine_Rank::SetAvatar(const rt::Ref<Shared::Profile_User>& profile) {
  Account::UIAvatar* avatar = Avatar.Get();
  if (!avatar) return;
  // The listener is dropped before the profile is looked at, so it goes even when there is none. A
  // missing profile leaves the picture as it was, while SetName blanks the name.
  avatar->SetListener(nullptr);
  if (profile) avatar->Set(profile);
}

void Component_UI_Cash_Mine_Rank::SetName(const rt::Ref<Shared::Profile_User>& profile) {
  cmb::Write(NameText, profile ? profile->nickname.Value() : std::string());
}

void Component_UI_Cash_Mine_Rank::SetScore(int32_t score) {
  // A score of 0 or less hides the score block and leaves its text as it was; 1 is the lowest
  // score shown.
  cmb::Show(ScoreRoot, score >= 1);
  if (score >= 1) cmb::Write(ScoreText, cmb::Thousands(score));
}

void Component_UI_Cash_Mine_Rank::SetPrize(const Info_UI_Cash_Mine_Rank& info) {
  const bool hasDividend = !info.dividendRewards.empty();
  SetRankingPrizeRibbon(hasDividend);
  cmb::Show(PrizeRoot, hasDividend);
  // This return also protects the read of dividendRewards[0] below. Only that first entry is
  // shown, even if the member has several.
  if (!hasDividend) return;
  cmb::Write(ContributionText, cmb::Percent(info.contributionPercentage));
  cmb::Write(DividendedRewardText,
             Util::FoundationPorts::GetStringFormat(
                 "event_cashmine_leaderboard_dividend_list",
                 Util::Extension::ToCashText(info.dividendRewards[0].value, true)));
}

// Passes on each object reference this class declares, after those of the base. A new reference
// field needs its own line here; plain values such as the colours do not.
void Component_UI_Cash_Mine_Rank::RemapReferences(const eng::ObjectRemap& remap) {
  UI::Results::Component_UI_Base_Result::RemapReferences(remap);
  remap.Remap(ContributionText);
  remap.Remap(DividendedRewardText);
  remap.Remap(BgImage);
  remap.Remap(Avatar);
  remap.Remap(NameText);
  remap.Remap(ScoreRoot);
  remap.Remap(ScoreText);
}

// The list

void Controller_UI_Cash_Mine_Infinity_Scroll_View::Set(std::shared_ptr<const Rows> dataList) {
  // Only stores the rows, sharing ownership with the caller; no cells are made here. OnLeaderboard
  // therefore calls ReLoadData right after it.
  _rows = std::move(dataList);
  SetAppendState(false);
}

const Controller_UI_Cash_Mine_Infinity_Scroll_View::Rows&
Controller_UI_Cash_Mine_Infinity_Scroll_View::DataList() const {
  // The shared empty vector lets callers loop without a null check before the first Set. A
  // reference to real rows is only good while something still owns them, and the next Set gives up
  // this list's share.
  static const Rows none;
  return _rows ? *_rows : none;
}

void Controller_UI_Cash_Mine_Infinity_Scroll_View::AddChild() {
  InfinityScrollView* view = ScrollView();
  // With no view, no row template or no rows yet, the list simply gets no cells.
  if (!view || view->m_Prefabs.empty() || !_rows) return;
  // Every row is measured once its data is applied.
  for (const auto& row : *_rows) view->AddChild(view->m_Prefabs[0], eng::Rect(), {rt::Box(row)});
}

void Controller_UI_Cash_Mine_Infinity_Scroll_View::Start() {
  // Appending is switched off before the base start runs, and again by each Set.
  SetAppendState(false);
  UI::Controller_UI_Leaderboard_Infinity_Scroll_View::Start();
}

// The popup

Popup_UI_Cash_Mine_Leaderboard* Popup_UI_Cash_Mine_Leaderboard::Open(int32_t mineIndex) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  UIParams params;
  // The index travels to the popup as a parameter and is also written to MineIndex below, once the
  // popup exists.
  params.Add("EventIndex", rt::Box(mineIndex));
  auto* popup = ui->Add<Popup_UI_Cash_Mine_Leaderboard>(
      prefabs->m_cashMine.Popup_UI_Cash_Mine_Leaderboard, eUILayer::BASE, &params);
  if (popup) popup->MineIndex = mineIndex;
  return popup;
}

std::shared_ptr<Data::Info_Cash_Mine_Event> Popup_UI_Cash_Mine_Leaderboard::CurrentRecord() const {
  if (!Data::Manager_Client_Info::IsValidInstance()) return nullptr;
  // Looks the mine up anew on each call, so it can differ from _cashMineEventInfo, which stays as
  // it was at Init or at the last answer that carried a mine.
  const auto& mines = Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info();
  return mines ? mines->GetData(_eventId) : nullptr;
}

std::string Popup_UI_Cash_Mine_Leaderboard::PickaxeCount() const {
  return _cashMineEventInfo ? std::to_string(_cashMineEventInfo->myPickax) : std::string("0");
}

void Popup_UI_Cash_Mine_Leaderboard::Init(int32_t eventIndex) {
  MineIndex = eventIndex;
  // Must come before CurrentRecord, which searches by _eventId.
  _eventId = eventIndex;
  _cashMineEventInfo = CurrentRecord();
  // Without a record there is no layout and no request. The null _cashMineEventInfo then also
  // stops the watch, the pull and the follow-ups of the buttons.
  if (!_cashMineEventInfo) return;
  const Data::Info_Cash_Mine_Event& mine = *_cashMineEventInfo;
  _eventId = mine.mineIdx;
  _groupId = mine.groupId;
  // Needed before the request goes out: OnLeaderboard finds the player's row by comparing with it.
  _myUlid = Util::FoundationPorts::AccountUlid();
  SetEndTime(mine.eventEndDate);
  _state = Outgame::Process_Outgame::GetCashMineState(&mine);
  // The handle tells, after the layout and sound calls, whether the popup is still there; members
  // may not be touched if it is not.
  const eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self(this);
  SetLayout(_state);
  PlayStateSound(_state);
  if (!self) return;
  cmb::Write(EventIdText,
             Util::FoundationPorts::GetStringFormat("leaderboard_popup_roomid", mine.mineIdx));
  SetTermsLink(mine.terms_text.Value(), mine.terms_url.Value());
  RequestLeaderboard();
}

void Popup_UI_Cash_Mine_Leaderboard::OnEnter() {
  _requestRefresh = false;
  // Forgets what the watch asked in an earlier showing, so that the same state can be asked for
  // once more.
  _watchHasAsked = false;
  const eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self(this);
  // The request of the set-up is sent before the list is emptied: its answer comes later.
  if (Controller_UI_Cash_Mine_Infinity_Scroll_View* list = ScrollViewController.Get())
    list->Clear(true);
  UI::Popup::Popup_UI_Base_Event::OnEnter();
  if (!self) return;
  // With the last sound forgotten, the next PlayStateSound plays its sound even if the code is the
  // same.
  _preLeaderboardSound.clear();
  if (Controller_UI_Cash_Mine_Infinity_Scroll_View* list = ScrollViewController.Get()) {
    list->StopRefreshing();
    // The list keeps this callback, so it holds the handle and not a bare pointer to the popup.
    list->RefreshScrollCallback([self] {
      if (self) self->OnPullDown();
    });
    list->RefreshReadyCallback(
        [] { App::Manager_Haptic::Instance().PlayHapticData(RefreshReadyHapticKey); });
  }
}

void Popup_UI_Cash_Mine_Leaderboard::SetLayout(CashMineState state) {
  const bool progressing = state == CashMineState::Progressing;
  cmb::Show(ProgressingRoot, progressing);
  cmb::Show(ResultRoot, !progressing);
  const Data::Info_Cash_Mine_Event* mine = _cashMineEventInfo.get();
  // Both pointers lead into the held record and may be null. Only the first entry of each reward
  // list is used.
  const Shared::ItemTypeValue* prize =
      mine && !mine->totalRewards.empty() ? &mine->totalRewards[0] : nullptr;
  const Shared::ItemTypeValue* share =
      mine && !mine->myRewards.empty() ? &mine->myRewards[0] : nullptr;
  const int32_t pickaxes = mine ? mine->myPickax : 0;
  if (progressing) {
    if (mine) {
      ProgressGauge.Set(mine->currentMiningGauge, mine->maxMiningGauge, prize);
      cmb::Write(MiningPointText,
                 Util::FoundationPorts::GetStringFormat("event_cashmine_main_mining",
                                                        cmb::Thousands(mine->currentMiningGauge),
                                                        cmb::Thousands(mine->maxMiningGauge)));
    }
  } else {
    // Any state but Progressing lands here. The reward part shows for all of them except
    // NotExistsReward, while the collect button below asks for exactly ExistsReward.
    const bool exists = state != CashMineState::NotExistsReward;
    cmb::Show(NotExistsRewardRoot, !exists);
    cmb::Show(ExistsRewardRoot, exists);
    if (exists && share) {
      if (UIKit::Amount_UI_Currency* dividend = MyDividendReward.Get()) dividend->Set(share);
    }
    // Without a prize pool entry the pool shows nothing.
    cmb::Write(ResultPrizePoolText,
               prize ? Util::Extension::ToCashText(prize->value, true) : std::string());
    // Without a record the contribution is 0 and reads "0%".
    const rt::Decimal contribution = mine ? mine->myContributionPercentage : rt::Decimal(0);
    cmb::Write(MyContributionRateText, cmb::Percent(contribution));
    // The log is written on each call, here and in the progressing case, so calling SetLayout
    // again just to redraw would log another opening.
    cmb::EventLog("cashmine_result_open", (share ? share->value : rt::Decimal(0)).ToString(),
                  contribution.ToString());
  }
  if (!progressing) {
    cmb::Show(MiningButton, false);
    if (Reward_CollectButton)
      Reward_CollectButton->GetSceneObject()->SetActive(state == CashMineState::ExistsReward);
    cmb::Show(CloseButton, state == CashMineState::NotExistsReward);
    return;
  }
  // While the mine runs exactly one of the two buttons shows: 0 pickaxes give the close button, 1
  // or more the mining button.
  const bool canMine = pickaxes >= 1;
  if (Reward_CollectButton) Reward_CollectButton->GetSceneObject()->SetActive(false);
  cmb::Show(CloseButton, !canMine);
  cmb::Show(MiningButton, canMine);
  cmb::EventLog("cashmine_leaderboard_open", canMine ? "mining" : "close",
                std::to_string(pickaxes));
}

void Popup_UI_Cash_Mine_Leaderboard::PlayStateSound(CashMineState state) {
  const std::string sound = state == CashMineState::ExistsReward      ? ExistRewardSoundCode
                            : state == CashMineState::NotExistsReward ? NonExistRewardSoundCode
                            : state == CashMineState::Progressing     ? ProgressSoundCode
                                                                      : std::string();
  // Moving from Progressing to ExistsReward plays the win sound; a second ExistsReward stays
  // silent. A state without a sound stores the empty string, so the sound before it may play again
  // afterwards.
  if (sound == _preLeaderboardSound) return;
  _preLeaderboardSound = sound;
  if (!sound.empty()) PlaySound(sound);
}

void Popup_UI_Cash_Mine_Leaderboard::RequestLeaderboard() {
  _requestRefresh = true;
  const eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self(this);
  // The value at sending time marks the showing the request belongs to. If it is sent at 0 and the
  // popup exits, _routine becomes 1 and the answer is dropped, even if the popup object is still
  // alive.
  const uint64_t routine = _routine;
  auto current = [self, routine] { return self && self->_routine == routine; };
  Outgame::Process_Outgame::Instance().CashMineGetLeaderBoard(
      _eventId, _groupId,
      [self, current](const rt::Ref<Shared::Members_Cash_Mine>& answer) {
        if (current()) self->OnLeaderboard(answer);
      },
      [self, current] {
        if (current()) self->OnRequestEnd();
      });
}

void Popup_UI_Cash_Mine_Leaderboard::RequestAgain() {
  // For callers that have not set the flag themselves, such as the watch. The pull sets it
  // beforehand and so has to call RequestLeaderboard directly; here it would be turned away.
  if (_requestRefresh) return;
  RequestLeaderboard();
}

void Popup_UI_Cash_Mine_Leaderboard::OnRequestEnd() {
  // An answer that filled the list has released both already; a refused or lost one (or one
  // without members) releases them here, so that a later pull asks again.
  _requestRefresh = false;
  if (Controller_UI_Cash_Mine_Infinity_Scroll_View* list = ScrollViewController.Get())
    list->StopRefreshing();
}

void Popup_UI_Cash_Mine_Leaderboard::OnLeaderboard(
    const rt::Ref<Shared::Members_Cash_Mine>& answer) {
  Controller_UI_Cash_Mine_Infinity_Scroll_View* list = ScrollViewController.Get();
  // The old cells go before the answer is checked, so an answer without members leaves the list
  // empty. In that case the flag is released by OnRequestEnd, not here.
  if (list) list->Clear(true);
  if (!answer || answer->members.empty()) return;
  _tieRankList.clear();
  _tieScoreCheck.clear();
  for (const Shared::Member_Cash_Mine& member : answer->members) {
    // The insert fails when the score was seen before, and that member's rank is then noted once.
    // Scores 90, 80, 80, 70 with ranks 1, 2, 2, 4 leave only rank 2 in the list. This has to
    // finish before the rows are built, since the first of two tied members is not known as tied
    // until the second is met.
    if (!_tieScoreCheck.insert(member.score).second &&
        std::find(_tieRankList.begin(), _tieRankList.end(), member.rank) == _tieRankList.end()) {
      _tieRankList.push_back(member.rank);
    }
  }
  auto rows = std::make_shared<std::vector<std::shared_ptr<Info_UI_Cash_Mine_Rank>>>();
  // Sets capacity only, not the number of rows: 12 members reserve 50, 120 members reserve 120.
  rows->reserve(std::max<std::size_t>(50, answer->members.size()));
  for (const Shared::Member_Cash_Mine& member : answer->members) {
    auto row = std::make_shared<Info_UI_Cash_Mine_Rank>(member);
    // A member without a profile never counts as the player.
    row->IsMe = member.userProfile && member.userProfile->accountUlid.Value() == _myUlid;
    // Ranks below 1 are never marked as tied, even if their scores are equal.
    row->IsTie = member.rank >= 1 && std::find(_tieRankList.begin(), _tieRankList.end(),
                                               member.rank) != _tieRankList.end();
    rows->push_back(std::move(row));
  }
  // The popup and the list share this one vector. It must never be null, because RankInfoList
  // dereferences it unchecked.
  _rankInfoList = rows;
  const eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self(this);
  if (list) {
    list->Set(rows);
    list->ReLoadData(false);
    // Reloading runs the code of the list and its cells; if the popup went with it, neither the
    // list pointer nor the members may be used further.
    if (!self) return;
    list->MoveCenter(true);
    list->StopRefreshing();
  }
  if (UI::Popup::Banner_UI_Leaderboard_My_Ranking* banner = MyRankingBanner.Get()) {
    const auto mine =
        std::find_if(rows->begin(), rows->end(), [](const auto& row) { return row->IsMe; });
    // The pinned row is for players further down: rank 5 or 12 gets it, ranks 1 to 4 do not.
    // Without an own row among the members it is cleared as well.
    if (mine != rows->end() && (*mine)->rank >= MyRankingUiVisibleMinRank) {
      banner->SetMyRankingBanner(list, rt::Box(*mine));
    } else {
      banner->Clear();
    }
  }
  if (answer->infoMine) {
    // The state comes from the mine sent with the answer, not from the client's own record.
    const CashMineState state = Outgame::Process_Outgame::GetCashMineState(answer->infoMine.get());
    if (state != _state) {
      _state = state;
      // The record is replaced before SetLayout, which reads its gauge, rewards and pickaxes from
      // it.
      _cashMineEventInfo = std::make_shared<Data::Info_Cash_Mine_Event>(*answer->infoMine);
      SetLayout(state);
      PlayStateSound(state);
      if (!self) return;
    } else {
      // With the state unchanged the layout and sound are left alone; PickaxeCount and the next
      // layout read the new record.
      _cashMineEventInfo = std::make_shared<Data::Info_Cash_Mine_Event>(*answer->infoMine);
    }
  }
  eng::task::Forget(AfterFill(self, _routine));
  _requestRefresh = false;
}

// A static coroutine that takes its arguments by value: its frame keeps the handle and the number
// across the wait, when the popup may exit or be destroyed.
eng::task::Task<void> Popup_UI_Cash_Mine_Leaderboard::AfterFill(
    eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self, uint64_t routine) {
  co_await eng::task::WaitForEndOfFrame();
  if (!self || self->_routine != routine) co_return;
  if (Controller_UI_Cash_Mine_Infinity_Scroll_View* list = self->ScrollViewController.Get()) {
    // Runs after the frame in which the list was filled, and before the pinned row takes its
    // height.
    list->ForceRefreshScrollRect();
    if (!self || self->_routine != routine) co_return;
  }
  if (UI::Popup::Banner_UI_Leaderboard_My_Ranking* banner = self->MyRankingBanner.Get())
    banner->SetScrollRectHeight();
}

void Popup_UI_Cash_Mine_Leaderboard::OnUpdate(float deltaTime) {
  const eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self(this);
  UI::Popup::Popup_UI_Base_Event::OnUpdate(deltaTime);
  if (!self || !_cashMineEventInfo) return;
  const rt::TimeSpan left = _eventEndTime - App::Manager_Time::Instance().GetCurrentTime();
  // Nothing is asked while time remains; exactly zero seconds already counts as ended.
  if (left.TotalSeconds() > 0) return;
  // Read fresh from the client, since the held record only changes with an answer. A difference
  // from _state is what calls for a new request.
  const auto record = CurrentRecord();
  const CashMineState state = Outgame::Process_Outgame::GetCashMineState(record.get());
  if (state == _state) return;
  // One request per state seen: a request that keeps failing is not sent every frame.
  if (_watchHasAsked && _watchAsked == state) return;
  // Stands before the state is marked as asked: a request still under way does not use up this
  // state's one try, and a later frame comes back to it.
  if (_requestRefresh) return;
  _watchHasAsked = true;
  _watchAsked = state;
  RequestAgain();
}

void Popup_UI_Cash_Mine_Leaderboard::OnPullDown() {
  if (_requestRefresh) return;
  // Set at the pull and not at the sending, so that the half second of waiting already keeps out
  // further pulls and the watch.
  _requestRefresh = true;
  eng::task::Forget(PullDownRoutine(eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard>(this), _routine));
}

eng::task::Task<void> Popup_UI_Cash_Mine_Leaderboard::PullDownRoutine(
    eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self, uint64_t routine) {
  // With no mine to ask for, the flag set by OnPullDown is released here, because no request will
  // follow to do it.
  if (self->_eventId == 0 || !self->_cashMineEventInfo) {
    self->_requestRefresh = false;
    if (Controller_UI_Cash_Mine_Infinity_Scroll_View* list = self->ScrollViewController.Get()) {
      list->StopRefreshing();
      list->MoveCenter(true);
    }
    co_return;
  }
  co_await eng::task::DelayMs(500);
  // The flag needs no release on this path: OnExit has already cleared it, and a newer showing may
  // be using it.
  if (!self || self->_routine != routine) co_return;
  self->RequestLeaderboard();
}

void Popup_UI_Cash_Mine_Leaderboard::OnExit() {
  // Makes every answer and routine still pending stale, which is why the flag can be cleared right
  // after.
  ++_routine;
  _requestRefresh = false;
  _preLeaderboardSound.clear();
  if (Controller_UI_Cash_Mine_Infinity_Scroll_View* list = ScrollViewController.Get()) {
    list->StopRefreshing();
    list->Clear(true);
  }
  UI::Popup::Popup_UI_Base_Event::OnExit();
}

void Popup_UI_Cash_Mine_Leaderboard::CollectRequest(int32_t mineIndex) {
  // Read when the popup is gone: the client's record of the mine decides, so a share already
  // received is not asked for again.
  if (!Data::Manager_Client_Info::IsValidInstance()) return;
  const auto& mines = Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info();
  const auto record = mines ? mines->GetData(mineIndex) : nullptr;
  // Asks only for a mine that is complete and not yet received, so callers may call this in any
  // state: for a running mine it does nothing.
  if (!record || !record->isComplete || record->isReceived) return;
  auto request = std::make_shared<Outgame::Event::Collect_Request_Cash_Mine>();
  request->MineIndex = record->mineIdx;
  request->GroupId = record->groupId;
  if (Outgame::Event::Manager_Event* events = Outgame::Event::Manager_Event::Instance()) {
    events->RaiseEventFirst(std::move(request));
  }
}

void Popup_UI_Cash_Mine_Leaderboard::OnClickMining() {
  // Everything the follow-up needs is copied first, as _eventId and the record go with the popup.
  // Without a record the popup just closes.
  const bool held = _cashMineEventInfo != nullptr;
  const int32_t mineIndex = _eventId;
  const std::string pickaxes = PickaxeCount();
  Remove([held, mineIndex, pickaxes] {
    if (!held) return;
    Popup_UI_Cash_Mine_Event::Open(mineIndex);
    cmb::EventLog("cashmine_leaderboard_click", "mining", pickaxes);
  });
}

void Popup_UI_Cash_Mine_Leaderboard::OnClickCollect() {
  const bool held = _cashMineEventInfo != nullptr;
  const int32_t mineIndex = _eventId;
  // No check of the state here; CollectRequest decides whether there is a share to ask for.
  Remove([held, mineIndex] {
    if (held) CollectRequest(mineIndex);
  });
}

void Popup_UI_Cash_Mine_Leaderboard::OnClickClose() {
  const bool held = _cashMineEventInfo != nullptr;
  const int32_t mineIndex = _eventId;
  const std::string pickaxes = PickaxeCount();
  Remove([held, mineIndex, pickaxes] {
    if (!held) return;
    cmb::EventLog("cashmine_leaderboard_click", "close", pickaxes);
    // Closing also collects, so a finished mine not yet received is asked for on this way out too.
    CollectRequest(mineIndex);
  });
}

void Popup_UI_Cash_Mine_Leaderboard::OpenInfoPopup() {
  // Help opens while this popup stays, so the pickaxe count can be read directly afterwards.
  Popup_UI_Cash_Mine_Help::Open();
  if (_cashMineEventInfo) cmb::EventLog("cashmine_leaderboard_click", "help", PickaxeCount());
}

bool Popup_UI_Cash_Mine_Leaderboard::OnBackButton() {
  const eng::ObjPtr<Popup_UI_Cash_Mine_Leaderboard> self(this);
  // Back acts like the collect button. If the popup is gone right away the press is used up;
  // otherwise the base class gives the answer.
  OnClickCollect();
  if (!self) return true;
  return UI::Popup::Popup_UI_Base_Event::OnBackButton();
}

void Popup_UI_Cash_Mine_Leaderboard::RemapReferences(const eng::ObjectRemap& remap) {
  UI::Popup::Popup_UI_Base_Event::RemapReferences(remap);
  // The gauge is a plain member holding references of its own, so it remaps them itself.
  ProgressGauge.Remap(remap);
  remap.Remap(ProgressingRoot);
  remap.Remap(ResultRoot);
  remap.Remap(MiningPointText);
  remap.Remap(ExistsRewardRoot);
  remap.Remap(NotExistsRewardRoot);
  remap.Remap(ResultPrizePoolText);
  remap.Remap(MyContributionRateText);
  remap.Remap(MyDividendReward);
  remap.Remap(ScrollViewController);
  remap.Remap(MyRankingBanner);
  remap.Remap(MiningButton);
  remap.Remap(CloseButton);
  remap.Remap(EventIdText);
}

}  // namespace Corvel::Cash
