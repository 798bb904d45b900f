/*
 * Runs one popup through fetching the prizes, starting a play, throwing the knives and claiming
 * what they won. Open puts the server's prize answer into the popup's parameters and OnEnter reads
 * it back; a start by ticket or advert then asks the server, and only a successful answer leads to
 * the start cover. Taps throw knives while _isGamePlaying is set, ShootEnd fills one _rewardItem
 * slot per hit, and the last knife sends that list to the server. Setup and reset of the playfield
 * happen in StartCover and EndCover, which run as the cover's action. The tasks hold the popup as
 * an ObjPtr and test it after a wait, since it may be closed meanwhile.
 */
#include "games/minigames/slice_ui_fruit.h"

#include <algorithm>
#include <utility>

#include "appcore/scenes/settings_outgame.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_localize.h"
#include "cash/missions/data_cash_exchange.h"
#include "cash/missions/manager_cash_mission.h"
#include "cash/missions/mini_game_popup_manager.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "events/queue/general_events.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/input_manager.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_checks.h"
#include "framework/core/base/debug_log.h"
#include "games/minigames/minigame_rewards.h"
#include "games/minigames/path_minigame_resources.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "shop/ads/advertising_reward_collection.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/target_ui_currency.h"
#include "ui/kit/widgets/ping_pong_with_delay.h"

namespace Corvel::MiniGame {

namespace {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Local = Data::Info_User_Local;

int32_t FruitTickets() {
  return Data::Manager_Client_Info::Instance().Info_User_Currency().Ticket();
}
void Shown(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}
void ShownGroup(const eng::ObjPtr<eng::CanvasGroup>& group, bool active) {
  if (eng::CanvasGroup* target = group.Get()) target->GetSceneObject()->SetActive(active);
}
// Turns a null list into an empty vector, so callers can loop over it or test empty() without a
// null check.
std::vector<Shared::ItemTypeValue> Listed(const rt::NList<Shared::ItemTypeValue>& list) {
  return list.IsNull() ? std::vector<Shared::ItemTypeValue>() : list.Items();
}
// The condition DoWave waits on. A cover destroyed in the meantime counts as done; otherwise the
// wait would never end.
std::function<bool()> CoverDone(eng::ObjPtr<UIKit::PingPongWithDelay> cover) {
  return [cover] { return !cover || cover->Finish || !cover->Playing(); };
}

}  // namespace

// --- Wave_UI_Fruit ---

eng::task::Task<void> Wave_UI_Fruit::DoWave(eng::ObjPtr<Wave_UI_Fruit> self,
                                            std::function<void()> WaveFullComplete) {
  co_await eng::task::DelayMs(1);
  if (!self) co_return;
  eng::ObjPtr<UIKit::PingPongWithDelay> cover(self->pingPongWithDelay.Get());
  // With no cover to play, the action still runs, because it carries the setup or reset of the
  // play and not just a visual effect.
  if (!cover) {
    if (WaveFullComplete) WaveFullComplete();
    co_return;
  }
  if (cover->IsPlaying()) co_return;
  if (!cover->Playing() || cover->PastClose()) {
    // Not started, or past the point where it runs its action: the cover runs again.
    cover->GetSceneObject()->SetActive(false);
    cover->GetSceneObject()->SetActive(true);
  }
  cover->FirstCloseAction = std::move(WaveFullComplete);
  // The wait looks only at the cover's own state, so the caller resumes once the cover has
  // finished, stopped or been destroyed.
  co_await eng::task::WaitUntil(CoverDone(cover));
}

// Follows the base class's remapping with this class's own reference; a further reference set on
// the template needs its line here too.
void Wave_UI_Fruit::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  remap.Remap(pingPongWithDelay);
}

// --- Slice_UI_Fruit ---

void Slice_UI_Fruit::Open() {
  eng::task::Forget(GetMinigameFruitSlice());
}

// Each failure on the way ends the task without a popup: no wrapper, an unsuccessful answer, or
// missing paths or UI manager. The block is a local of the coroutine, so it lasts until whichever
// co_return is reached.
eng::task::Task<void> Slice_UI_Fruit::GetMinigameFruitSlice() {
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Default(), "GetMinigameFruitSlice");
  Wrapper* wrapper = Wrapper::Instance();
  if (!wrapper) co_return;
  const rt::Ref<Shared::Slice_Res_Minigame_Component_Fruit> response =
      co_await wrapper->GetMinigameComponentFruitSlice(Shared::MINIGAME_ID::FRUIT_SLICE);
  if (!Util::Extension::IsSuccess(response)) co_return;
  Path_Minigame_Resources::Register();
  const auto paths = Path_Minigame_Resources::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!paths || !ui) {
    eng::Log::Warning("[Slice_UI_Fruit] no popup to open");
    co_return;
  }
  // The lambda holds its own reference to the response, and the key is the same one OnEnter reads,
  // so both must change together.
  ui->AddWithParam<Slice_UI_Fruit>(
      paths->FruitSlice, [response](UIParams& params) { params.Set(kComponentParam, response); },
      eUILayer::BASE);
  UIKit::Manager_Sound::Instance().PlaySound("S_MINIGAME_ORANGE_INTRO", 1.0f);
}

void Slice_UI_Fruit::OnEnter() {
  eng::ObjPtr<Slice_UI_Fruit> self(this);
  UIMiniGame::OnEnter();
  // The base call may have led to this popup being destroyed, so no member is touched before this
  // test.
  if (!self) return;
  Mini_Game_Popup_Manager::Instance()->SetMiniGameWatchADCache();
  _FruitSlice =
      GetParam<std::shared_ptr<Shared::Slice_Res_Minigame_Component_Fruit>>(kComponentParam);
  if (UIManager::IsValidInstance()) {
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(GetSceneObject(), false, true);
  }
  // Guards against a second binding when the popup is entered again without an exit; two bindings
  // would throw two knives for one tap.
  if (!_listening) {
    InputManager::Instance()->PointerClick +=
        InputManager::OnEventData::Bind(this, &Slice_UI_Fruit::PointerClick);
    _listening = true;
  }
  // The fruit and the shooter each receive a pointer to the other, or null when the template lacks
  // one.
  if (_sliceOrange) _sliceOrange->Initialized(this, _knifeShooter.Get());
  if (_knifeShooter) {
    _knifeShooter->Initialized(this, _sliceOrange.Get());
    _knifeShooter->OnShooterInit();
  }
  // One slot per knife, indexed by the knife's Index(). A slot left at 0 stands for a knife that
  // won nothing.
  _rewardItem.assign(static_cast<std::size_t>(Setting_Fruit_Slice_Game::Current().MAX_KNIFE), 0);
  _isGamePlaying = false;
  _clearing = false;
  SetMaxReward();
  SetEnable(false);
  SetTicket(FruitTickets());
}

// Undoes what OnEnter bound. The handler is removed only while the input manager still exists, but
// _listening is cleared either way so that the next OnEnter binds again.
void Slice_UI_Fruit::OnExit() {
  eng::ObjPtr<Slice_UI_Fruit> self(this);
  UIMiniGame::OnExit();
  if (!self) return;
  if (PopupAnimator) PopupAnimator->SetBool("GamePlaying", false);
  if (_sliceOrange) _sliceOrange->Remove();
  if (_listening && InputManager::IsValidInstance()) {
    InputManager::Instance()->PointerClick -=
        InputManager::OnEventData::Bind(this, &Slice_UI_Fruit::PointerClick);
  }
  _listening = false;
}

// The server's top prize only decides whether the line is shown: it must be one of three cash
// types with a value other than 0. The amount itself comes from the FRUIT_SLICE row of the table,
// converted to the player's currency, and stays 0 when the table or the row is missing.
void Slice_UI_Fruit::SetMaxReward() {
  const rt::Ref<Shared::ItemTypeValue> top = _FruitSlice ? _FruitSlice->winnerMaxReward : nullptr;
  const bool cash =
      top &&
      (top->type == Shared::REWARD_TYPE::CASH || top->type == Shared::REWARD_TYPE::REAL_CASH ||
       top->type == Shared::REWARD_TYPE::CASH_RETURN) &&
      top->value != rt::Decimal(0);
  Shown(_RewardRoot, cash);
  if (!cash) return;
  _RewardText.SetText(Manager_Localize::Instance().GetString("minigame_fruit_max_cash_text"));
  float value = 0;
  if (const auto& table = Data::Manager_Table_Data::Instance().Container_MiniGame_MaxRewards()) {
    if (const auto row = table->GetData("FRUIT_SLICE")) value = row->MaxRewards;
  }
  auto& currency = UIKit::Manager_Currency::Instance();
  _RewardTextValue.SetText(currency.ConfirmTheRegion().MonetarySymbol +
                           rt::Format("{0}", currency.ExchangeRateConversion(value)));
}

// The comparison is strict, so a count equal to the maximum already refuses another advert.
bool Slice_UI_Fruit::HasWatchAd() const {
  return Data::Manager_Client_Info::Instance().Info_User_Local().MiniGameWatchAdCount(
             Local::MiniGame::CutFruit) < Local::MiniGameWatchAdMaxCount;
}

// Derives the price text and both start buttons from the balance passed in, which need not be the
// wallet's. With a price of 3, a balance of 2 sets hasTicket, colours the text as lacking and
// disables the start button; the advert button replaces the ticket button if an advert is left. A
// balance of 3 clears all of that. Without prize data the price is 0.
void Slice_UI_Fruit::SetTicket(int32_t balance) {
  const int32_t price = _FruitSlice ? _FruitSlice->ticket : 0;
  std::string text = Manager_Localize::Instance().GetStringFormat("minigame_ticket", price);
  hasTicket = balance < price;
  if (hasTicket) text = LackColored(text);
  _ticketText.SetText(text);
  if (eng::Button* start = _gameStartBtn.Get()) start->SetInteractable(balance >= price);
  const bool ad = hasTicket && HasWatchAd();
  Shown(ticketBtn, !ad);
  Shown(ticketAdBtn, ad);
  UIKit::Target_UI_Currency::NotifySetValue(App::CurrencyEffectType::Ticket, rt::Decimal(balance),
                                            rt::Box());
}

// Switches between the two looks of the popup: true shows the knives and the touch text, false the
// title, the bottom part and the bubbles. The ticket and advert buttons are not handled here but
// by SetTicket and StartCover.
void Slice_UI_Fruit::SetEnable(bool enable) {
  if (_knifeShooter) _knifeShooter->GetSceneObject()->SetActive(enable);
  _Touch.SetActive(enable);
  ShownGroup(_TitleCanvasGroup, !enable);
  ShownGroup(_BottomCanvasGroup, !enable);
  Shown(_fxBubble, !enable);
}

void Slice_UI_Fruit::SetTopBarInteractable(bool interactable) {
  if (Top_UI_Mission_Menu* bar = MissionMenuTop()) bar->CG()->SetInteractable(interactable);
}

void Slice_UI_Fruit::OnGameStart() {
  if (_isGamePlaying) return;
  // The top bar stays off for the whole play. It comes back in MiniGameFruitSliceStart when the
  // start fails, else in EndCover.
  SetTopBarInteractable(false);
  eng::task::Forget(MiniGameFruitSliceStart(eng::ObjPtr<Slice_UI_Fruit>(this), false));
}

void Slice_UI_Fruit::OnClickedWatchAD() {
  if (!HasWatchAd() || WatchingAd() || _isGamePlaying) return;
  eng::task::Forget(WatchAd(eng::ObjPtr<Slice_UI_Fruit>(this)));
}

// The advert count rises only for an advert watched to its reward, and the play is then started
// with isAd set, so no ticket price is taken off the shown balance.
eng::task::Task<void> Slice_UI_Fruit::WatchAd(eng::ObjPtr<Slice_UI_Fruit> self) {
  const bool watched = co_await WatchGameAdvert(
      Plugins::RewardedPlacement::AddCutFruitMiniGameCount, eng::ObjPtr<UIMiniGame>(self.Get()));
  if (!watched || !self) co_return;
  Local& local = Data::Manager_Client_Info::Instance().Info_User_Local();
  local.SetMiniGameWatchAdCount(Local::MiniGame::CutFruit,
                                local.MiniGameWatchAdCount(Local::MiniGame::CutFruit) + 1);
  self->SetTopBarInteractable(false);
  eng::task::Forget(MiniGameFruitSliceStart(self, true));
  // The raised count can turn HasWatchAd false, so the buttons are worked out again.
  self->SetTicket(FruitTickets());
}

// Plays the cover and runs StartCover or EndCover as its action; without a wave popup the action
// runs directly. The result is false only when the game popup has gone, which tells the caller to
// leave its members alone.
eng::task::Task<bool> Slice_UI_Fruit::Cover(eng::ObjPtr<Slice_UI_Fruit> self, bool start) {
  const Setting_Fruit_Slice_Game settings = Setting_Fruit_Slice_Game::Current();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  eng::ObjPtr<Wave_UI_Fruit> wave(
      ui && !settings._WavePrefab.empty() ? ui->Add<Wave_UI_Fruit>(settings._WavePrefab) : nullptr);
  // The cover runs this later, so it holds the popup as an ObjPtr and does nothing if the popup
  // has been closed by then.
  std::function<void()> action = [self, start] {
    if (!self) return;
    if (start) {
      self->StartCover();
    } else {
      self->EndCover();
    }
  };
  if (wave) {
    co_await Wave_UI_Fruit::DoWave(wave, action);
  } else {
    action();
  }
  if (!self) co_return false;
  if (wave && UIManager::IsValidInstance()) UIManager::Instance()->Remove(wave.Get(), false);
  co_return true;
}

void Slice_UI_Fruit::StartCover() {
  if (PopupAnimator) PopupAnimator->SetBool("GamePlaying", true);
  if (UIManager::IsValidInstance()) {
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(GetSceneObject(), false, false);
  }
  if (_sliceOrange) {
    eng::UiTweens::LocalPosition(_sliceOrange->GetTransform(),
                                 Setting_Fruit_Slice_Game::Current()._OrangeMoveLocalPos, 1.0f)
        ->SetLink(_sliceOrange->GetSceneObject());
  }
  // Clears the wins of the previous play. Otherwise a knife that misses would leave the old item
  // in its slot, and that item would be sent to the server.
  std::fill(_rewardItem.begin(), _rewardItem.end(), 0);
  if (_sliceOrange && _FruitSlice) _sliceOrange->OnGameStart(_FruitSlice->components);
  if (_knifeShooter) _knifeShooter->OnShooterInit();
  SetEnable(true);
  // SetEnable leaves this button alone, so it is hidden separately; SetTicket in EndCover decides
  // whether it returns.
  Shown(ticketAdBtn, false);
}

void Slice_UI_Fruit::EndCover() {
  if (UIManager::IsValidInstance()) {
    // Uses the same arguments as OnEnter, taking back the different placement StartCover gave the
    // catcher.
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(GetSceneObject(), false, true);
  }
  if (_knifeShooter) _knifeShooter->OnShooterInit();
  if (_sliceOrange) _sliceOrange->OnGameEnd();
  SetTopBarInteractable(true);
  if (PopupAnimator) PopupAnimator->SetBool("GamePlaying", false);
  SetEnable(false);
  // Reads the wallet afresh, replacing the reduced balance shown at the start. WaitCurrency has
  // applied the server's currency change by now if the clear succeeded.
  SetTicket(FruitTickets());
  Outgame::Process_Outgame::Complete_Achieve();
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::PlaySmallGames, 1, false);
}

eng::task::Task<void> Slice_UI_Fruit::MiniGameFruitSliceStart(eng::ObjPtr<Slice_UI_Fruit> self,
                                                              bool isAd) {
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Clean(), "MiniGameFruitSliceStart");
  ::Game::Manager_Haptic::Instance().PlayHapticData("OutGame_Orange_StartButton");
  Wrapper* wrapper = Wrapper::Instance();
  rt::Ref<Shared::Slice_Res_Minigame_Start_Fruit> response;
  if (wrapper)
    response = co_await wrapper->MinigameStartFruitSlice(Shared::MINIGAME_ID::FRUIT_SLICE, isAd);
  // The block waits for the answer only: held on through the cover, its indicator would close
  // after the cover has put the touch catcher over the fruit and take the catcher away again.
  block.Dispose();
  if (!self) co_return;
  // Kept for the end of the play, where its play ticket number goes into both the clear request
  // and the reward claim.
  self->_startFruitSlice = response;
  if (!Util::Extension::IsSuccess(response)) {
    // No answer at all is a failed start too, without a box.
    if (response)
      UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM);
    self->SetTopBarInteractable(true);
    co_return;
  }
  const int32_t price = self->_FruitSlice ? self->_FruitSlice->ticket : 0;
  // Only the shown balance drops here; the wallet is not written. With 10 tickets and a price of 3
  // the popup shows 7.
  if (!isAd) self->SetTicket(FruitTickets() - price);
  self->_Touch.SetText(
      Manager_Localize::Instance().GetString(Setting_Fruit_Slice_Game::Current()._TouchLocalText));
  if (!co_await Cover(self, true)) co_return;
  // Set only after the cover has gone, so taps made during it throw no knife. From here until the
  // end cover has finished, AllowBack also refuses to leave.
  self->_isGamePlaying = true;
}

void Slice_UI_Fruit::PointerClick(eng::PointerEventData&) {
  if (_isGamePlaying && _knifeShooter) _knifeShooter->Shoot();
}

void Slice_UI_Fruit::OnShoot() {
  if (_knifeShooter) _knifeShooter->Shoot();
}

void Slice_UI_Fruit::OnGameEnd() {
  eng::task::Forget(GetMinigameClear(eng::ObjPtr<Slice_UI_Fruit>(this)));
}

// Called with a knife whose throw is over. With MAX_KNIFE at 3, index 0 leaves the text alone,
// index 1 gives 1 + 2 == 3 and shows the last-touch text, and index 2 gives 2 + 1 >= 3, which
// empties the text and marks the last knife. A knife without an item leaves its slot at 0.
void Slice_UI_Fruit::ShootEnd(Knife_UI_Fruit_Slice* knife) {
  const int32_t maxKnife = Setting_Fruit_Slice_Game::Current().MAX_KNIFE;
  const int32_t idx = knife->Index();
  if (maxKnife == idx + 2) {
    _Touch.SetText(Manager_Localize::Instance().GetString(
        Setting_Fruit_Slice_Game::Current()._LastTouchLocalText));
  } else if (idx + 1 >= maxKnife) {
    _Touch.SetText("");
  }
  const bool last = idx + 1 >= maxKnife;
  if (Item_UI_Fruit_Slice* item = knife->Item()) {
    // The slots were sized in OnEnter, so an index outside them is skipped instead of writing past
    // the vector.
    if (idx >= 0 && idx < static_cast<int32_t>(_rewardItem.size()))
      _rewardItem[static_cast<std::size_t>(idx)] = item->Component().idx;
    eng::ObjPtr<Slice_UI_Fruit> self(this);
    if (_sliceOrange) {
      // After a hit with the last knife, the game ends from the fruit's callback and not right
      // here. The callback may outlive the popup, hence the ObjPtr.
      _sliceOrange->OrangeSuccess([self, last] {
        if (self && last) self->OnGameEnd();
      });
    } else if (last) {
      OnGameEnd();
    }
  } else if (last) {
    OnGameEnd();
  }
}

// Ends a play: sends the won items, collects the prize and plays the end cover. The caller must
// pass a live popup, since self is used before the first test.
eng::task::Task<void> Slice_UI_Fruit::GetMinigameClear(eng::ObjPtr<Slice_UI_Fruit> self) {
  // The flag is set before the first wait and cleared after the end cover, so a second call during
  // that time sends no second clear.
  if (self->_clearing) co_return;
  self->_clearing = true;
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Clean(), "GetMinigameClear");
  Wrapper* wrapper = Wrapper::Instance();
  rt::Ref<Shared::Slice_Res_Minigame_Clear_Fruit> response;
  if (wrapper) {
    response = co_await wrapper->MinigameClearFruitSlice(
        Shared::MINIGAME_ID::FRUIT_SLICE,
        self->_startFruitSlice ? self->_startFruitSlice->minigamePlayTicketNumber : 0,
        rt::NList<int32_t>(self->_rewardItem));
  }
  if (!self) co_return;
  self->_clearFruitSlice = response;
  // Without any answer neither branch runs, and the end cover follows directly with no box.
  if (Util::Extension::IsSuccess(response)) {
    if (self->_sliceOrange) self->_sliceOrange->OnStopRotation();
    // The block is passed by reference and lives in this coroutine, which stays suspended until
    // WaitCurrency returns, so the reference remains valid.
    co_await WaitCurrency(self, response,
                          Setting_Fruit_Slice_Game::Current()._WaitCurrentMilliSecond, block);
    if (!self) co_return;
  } else if (response) {
    // A refused clear shows its box; the end cover then runs without a prize so the player
    // can leave the play.
    UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM);
  }
  if (!co_await Cover(self, false)) co_return;
  self->_isGamePlaying = false;
  self->_clearing = false;
}

eng::task::Task<void> Slice_UI_Fruit::WaitCurrency(
    eng::ObjPtr<Slice_UI_Fruit> self, rt::Ref<Shared::Slice_Res_Minigame_Clear_Fruit> clear,
    int32_t delay, UIKit::Block_Indicator& block) {
  co_await eng::task::DelayMs(delay);
  if (!self) co_return;
  auto& client = Data::Manager_Client_Info::Instance();
  // Applied before the claim opens, so the wallet already holds the new values when EndCover reads
  // the tickets.
  if (clear->changedCurrency) client.Apply(clear->changedCurrency);
  if (clear->changedItem) client.Apply(clear->changedItem);
  std::vector<Shared::ItemTypeValue> rewards = Listed(clear->rewards);
  // Rewards that are all 0, or an empty list, open no claim popup; the collection step below still
  // runs for the other changes.
  const bool anyPrize =
      std::any_of(rewards.begin(), rewards.end(),
                  [](const Shared::ItemTypeValue& r) { return r.value > rt::Decimal(0); });
  if (anyPrize) {
    UI::Popup::AdvertisingRewardCollectionParam param;
    param.rewards = rewards;
    param.adsExtraRewards = Listed(clear->adsExtraRewards);
    param.miniGameType = MiniGameType::CutFruit;
    param.MINIGAME_ID = static_cast<int32_t>(Shared::MINIGAME_ID::FRUIT_SLICE);
    param.playerTicketNumber =
        self->_startFruitSlice
            ? static_cast<int32_t>(self->_startFruitSlice->minigamePlayTicketNumber)
            : 0;
    param.hasAds = !param.adsExtraRewards.empty();
    const eng::ObjPtr<UI::Popup::AdvertisingRewardCollection> claim =
        OpenRewardClaim(self->AdvertisingRewardCollectionPopup, param);
    co_await eng::task::DelayMs(1);
    // Released before waiting for the player, who has to be able to press the claim popup's
    // buttons.
    block.Dispose();
    // The list the claim returns replaces the server's, so the collection below works with the
    // claim's outcome.
    rewards = co_await AwaitRewardClaim(claim, clear->changedCurrency, param);
    if (!self) co_return;
  }
  Outgame::Process_Outgame::ReserveCollectCurrencyProcess(
      rewards, clear->changedCurrency, clear->changedLevel, clear->changedItem, {});
  // GetMinigameClear starts the end cover only after this wait. The popup may have closed during
  // it, so the caller tests self again.
  co_await CollectionPlayed();
}

// Covers the references and texts set on the template; a new one needs its line here. State filled
// in at run time, such as _rewardItem or the server answers, is left out.
void Slice_UI_Fruit::RemapReferences(const eng::ObjectRemap& remap) {
  UIMiniGame::RemapReferences(remap);
  remap.Remap(_sliceOrange);
  remap.Remap(_knifeShooter);
  _Touch.Remap(remap);
  remap.Remap(_TitleCanvasGroup);
  remap.Remap(_BottomCanvasGroup);
  remap.Remap(_gameStartBtn);
  _ticketText.Remap(remap);
  remap.Remap(_fxBubble);
  for (auto& target : _shakeTargets) remap.Remap(target);
  remap.Remap(_RewardRoot);
  _RewardText.Remap(remap);
  _RewardTextValue.Remap(remap);
  remap.Remap(ticketBtn);
  remap.Remap(ticketAdBtn);
  remap.Remap(PopupAnimator);
}

}  // namespace Corvel::MiniGame
