/*
 * Runs a card-picking round from the opening request to the payout. The prizes on offer are
 * fetched first and travel to the popup as a parameter, which OnEnter reads before it fills the
 * cards, the cost and the buttons. A start, by ticket or advert, stores the server's draw, turns
 * the cards down and plays a timeline whose end gives the card buttons back. A picked card reports
 * to the popup through its listener twice, once to receive the drawn prize and once when its
 * opening clip is over, which leads to the claim. _GamePlaying covers the whole round, and a run
 * number on each card retires coroutines that were overtaken.
 */
#include "games/minigames/game_ui_lucky_card.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "appcore/scenes/scriptable_settings.h"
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
#include "engine/anim/playable_director.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/random.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "events/queue/general_events.h"
#include "events/queue/manager_event.h"
#include "foundation/core/text_mesh_pro_outline.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_checks.h"
#include "foundation/util/extension_collections.h"
#include "framework/core/base/debug_log.h"
#include "games/minigames/minigame_rewards.h"
#include "games/minigames/path_minigame_resources.h"
#include "net/protocol/minigame_records.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "shop/ads/advertising_reward_collection.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::MiniGame {

RT_JSON_DEFINE(Path_Minigame_Resources)

// Registered again whenever the asset registry was cleared since (its entries go with it).
void Path_Minigame_Resources::Register() {
  using P = Path_Minigame_Resources;
  // The lookup by resource path lets callers register right before each use of Instance() without
  // adding a second entry.
  if (!eng::AssetRegistry::Contains<P>(App::PackedResourcePath<P>()))
    App::RegisterScriptableSettings<P>();
}

namespace {

using Wrapper = Client::Network::Wrapper_Magic_Onion_Service;
using Local = Data::Info_User_Local;

void CardSound(const char* code) {
  UIKit::Manager_Sound::Instance().PlaySound(code, 1.0f);
}
void CardHaptic(const char* key) {
  ::Game::Manager_Haptic::Instance().PlayHapticData(key);
}
// An empty or dead reference is skipped, so a template may leave a decoration out.
void ShowObject(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}
int32_t CardTickets() {
  return Data::Manager_Client_Info::Instance().Info_User_Currency().Ticket();
}
Local& CardLocal() {
  return Data::Manager_Client_Info::Instance().Info_User_Local();
}

// A fresh generator seeded from the engine's random stream.
rt::Random FreshCardRandom() {
  // The bounds keep the seed a non-negative 32-bit integer.
  return rt::Random(eng::Random::Range(0, 2147483647));
}

// A null list becomes an empty one, so the claim code can test empty() without a null check first.
std::vector<Shared::ItemTypeValue> ItemList(const rt::NList<Shared::ItemTypeValue>& list) {
  return list.IsNull() ? std::vector<Shared::ItemTypeValue>() : list.Items();
}

eng::task::Task<void> GetMinigame_LuckyCard() {
  rt::Ref<Shared::Card_Res_Minigame_Component_Lucky> response;
  {
    // The inner scope ends the indicator's life as soon as the answer is in, on the early return
    // as well, so it is gone before the popup is added.
    UIKit::Block_Indicator block(UIKit::IndicatorOption::Default(), "GetMinigame_LuckyCard");
    Wrapper* wrapper = Wrapper::Instance();
    if (!wrapper) co_return;
    response = co_await wrapper->GetMinigameComponent_Lucky_Card(Shared::MINIGAME_ID::LUCKYCARD9);
  }
  // A missing answer and an error code end the same way here, with no message to the player.
  if (!response || response->errorCode != Shared::ErrorCode::SUCCESS) co_return;
  // Registration has to come before Instance(), since the registry may have been cleared since the
  // last opening.
  Path_Minigame_Resources::Register();
  auto paths = Path_Minigame_Resources::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!paths || !ui) {
    eng::Log::Warning("[Game_UI_Lucky_Card] no popup to open");
    co_return;
  }
  // The lambda holds its own reference to the answer until the parameters are filled. OnEnter
  // looks it up under the same key, so both sides must use kComponentParam.
  ui->AddWithParam<Game_UI_Lucky_Card>(
      paths->LuckyCardGame,
      [response](UIParams& params) { params.Set(Game_UI_Lucky_Card::kComponentParam, response); },
      eUILayer::BASE);
}

}  // namespace

// --- LuckyCard ---

void LuckyCard::Set(const Shared::Component_Lucky_Card& component, ILuckyCardListener* listener,
                    eng::Object* listenerOwner) {
  // Changes only what the card shows and whom it reports to. _state, the running clip and the idle
  // loop stay as they are, which lets the popup deal new prizes onto cards that lie face down.
  _luckyCardComponent = component;
  _listener = listener;
  _listenerOwner = listenerOwner;
  SetReward(component.rewards);
}

// Shows the first reward of the list alone; further entries are not drawn on the card. An empty or
// null list hides the amount and leaves the background from the earlier prize.
void LuckyCard::SetReward(const rt::NList<Shared::ItemTypeValue>& rewards) {
  UIKit::Amount_UI_Currency* amount = _currencyAmount.Get();
  if (!amount) return;
  if (rewards.IsNull() || rewards.size() == 0) {
    amount->GetSceneObject()->SetActive(false);
    return;
  }
  amount->Set(&rewards[0]);
  SetBG(rewards[0].type);
  if (DX::TextMeshProOutline* outline = Common_Text_Currency.Get()) {
    const bool cash = rewards[0].type == Shared::REWARD_TYPE::CASH ||
                      rewards[0].type == Shared::REWARD_TYPE::REAL_CASH;
    outline->SetOutline(cash ? CashColor : GemColor, kAmountOutlineThickness, false);
  }
  // Needed when the card is reused, because an earlier empty list may have hidden the amount.
  amount->GetSceneObject()->SetActive(true);
}

// Each pair is switched in opposite directions, so whatever the previous prize left on is turned
// off by the next one.
void LuckyCard::SetBG(Shared::REWARD_TYPE type) {
  const bool cash = type == Shared::REWARD_TYPE::CASH;
  ShowObject(_FrontCashBG, cash);
  ShowObject(_CashParticle, cash);
  ShowObject(_FrontGemBG, !cash);
  ShowObject(_GemParticle, !cash);
}

// An empty state name means no animation, so a template can drop a clip by clearing its name.
void LuckyCard::Play(const std::string& state) {
  if (eng::Animator* animator = _animatorController.Get(); animator && !state.empty())
    animator->Play(state, 0, 0.0f);
}

void LuckyCard::OnSelectCard() {
  ILuckyCardListener* listener = Listener();
  // A card starts in OPEN, so presses do nothing until a shuffle has called OnCardClose.
  // IsSelected limits a round to one pick across all cards.
  if (_state == eState::OPEN || !listener || listener->IsSelected()) return;
  // Retires the idle loop first; otherwise it could wake up and play its clip over the opening
  // one.
  StopRoutines();
  eng::ObjPtr<LuckyCard> self(this);
  CardSound("S_MINIGAME_LCARD_CARDPICK");
  // The popup puts the drawn prize on this card during the call, so it must run before the opening
  // clip reveals the face.
  listener->OnSelectCard(this);
  // The callback runs popup code that could take the card down, hence the check before members are
  // touched again.
  if (!self) return;
  Play(_SelectOpen);
  _state = eState::OPEN;
  // The run number is read after the callback, so it is the current one. On a fresh card the idle
  // loop runs as 1, the pick raises the counter to 2, and this task carries 2 while the loop with
  // 1 gives up.
  eng::task::Forget(SelectOpen(self, _routines));
}

eng::task::Task<void> LuckyCard::SelectOpen(eng::ObjPtr<LuckyCard> self, uint64_t run) {
  // Without an animator the wait is zero and the completion is still reported, so the round goes
  // on.
  const float length =
      self->_animatorController ? self->_animatorController->ClipLength(self->_SelectOpen) : 0.0f;
  co_await eng::task::Delay(length);
  // A card that was disabled or opened by OnCardOpen during the wait has a higher number by now,
  // and its completion is not reported.
  if (!self || self->_routines != run) co_return;
  if (ILuckyCardListener* listener = self->Listener()) listener->OnSelectComplete(self.Get());
}

// Turns a card the player did not pick. Unlike OnSelectCard it uses the plain opening clip and
// reports nothing to the listener.
void LuckyCard::OnCardOpen() {
  StopRoutines();
  Play(_Open);
  _state = eState::OPEN;
}

void LuckyCard::OnCardClose() {
  // CLOSE is the state that lets OnSelectCard accept a press.
  _state = eState::CLOSE;
  Play(_Close);
}

// Starting twice leaves one loop. With loop 1 running, EndIdle raises the counter to 2 and the new
// loop takes 3, so the old one sees a mismatch at its next check and ends.
void LuckyCard::StartIdle() {
  EndIdle();
  _idleRun = ++_routines;
  eng::task::Forget(RandomIdle(eng::ObjPtr<LuckyCard>(this), _idleRun));
}

void LuckyCard::EndIdle() {
  // The test protects a reveal in progress: raising the counter with no idle loop running would
  // cancel a pending SelectOpen and its report.
  if (_idleRun != 0) StopRoutines();
}

eng::task::Task<void> LuckyCard::RandomIdle(eng::ObjPtr<LuckyCard> self, uint64_t run) {
  // The random first delay, 3 to 5 seconds by default, keeps the cards from starting their idle
  // clips in step.
  co_await eng::task::Delay(eng::Random::Range(self->_DelayMin, self->_DelayMax));
  // Ends by itself once the card is gone or the counter has moved on; nothing cancels the task
  // from outside. With a one second clip and the default pauses, a new idle clip starts 4 to 6
  // seconds after the one before.
  while (self && self->_routines == run) {
    self->Play(self->_idleAnimation);
    const float length = self->_animatorController
                             ? self->_animatorController->ClipLength(self->_idleAnimation)
                             : 0.0f;
    co_await eng::task::Delay(length);
    // Checked between the two waits because the next line reads the pause range from the card,
    // which may have died during the clip.
    if (!self || self->_routines != run) co_return;
    co_await eng::task::Delay(eng::Random::Range(self->_IdleTermMin, self->_IdleTermMax));
  }
}

void LuckyCard::SetDim(bool dim) {
  ShowObject(_Dim, dim);
}
void LuckyCard::SetParticleObject(bool show) {
  ShowObject(_FxObject, show);
}

// Covers the object references set on the template, so that a clone works on its own parts. The
// listener and its owner are left out, since Set passes them in. A new reference field has to be
// added here too.
void LuckyCard::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_CardBtn);
  remap.Remap(_animatorController);
  remap.Remap(_currencyAmount);
  remap.Remap(_Dim);
  remap.Remap(_FxObject);
  remap.Remap(_FrontGemBG);
  remap.Remap(_FrontCashBG);
  remap.Remap(_GemParticle);
  remap.Remap(_CashParticle);
  remap.Remap(Common_Text_Currency);
}

// --- Game_UI_Lucky_Card ---

void Game_UI_Lucky_Card::Open() {
  eng::task::Forget(GetMinigame_LuckyCard());
}

void Game_UI_Lucky_Card::OnEnter() {
  // The base call may end with the popup gone, so a weak reference is taken beforehand and tested
  // before members are used.
  eng::ObjPtr<Game_UI_Lucky_Card> self(this);
  UIMiniGame::OnEnter();
  if (!self) return;
  // Flags from an earlier visit must not carry over: a leftover _GamePlaying would refuse every
  // start and block the way back.
  _hasClaimedAD = false;
  _GamePlaying = false;
  _isSelected = false;
  CardSound("S_MINIGAME_LCARD_INTRO");
  Mini_Game_Popup_Manager::Instance()->SetMiniGameWatchADCache();
  // Has to be stored before the Set calls below, which take the cost and the prizes from it.
  _minigameComponent_Lucky_Card =
      GetParam<std::shared_ptr<Shared::Card_Res_Minigame_Component_Lucky>>(kComponentParam);
  if (UIManager::IsValidInstance()) {
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(GetSceneObject(), false, true);
  }
  SetTicket();
  SetLuckyCard();
  SetMaxReward();
  if (DefaultNamespace::Timeline::Controller_Timeline* timeline = _Controller_Timeline.Get()) {
    timeline->AddListener(this);
    // Remembers the timeline that was really subscribed to, so OnExit unsubscribes from that one
    // whatever the template field holds by then.
    _listenedTimeline = timeline;
  }
  SetBtnActive(false);
}

void Game_UI_Lucky_Card::OnExit() {
  eng::ObjPtr<Game_UI_Lucky_Card> self(this);
  UIMiniGame::OnExit();
  if (!self) return;
  if (DefaultNamespace::Timeline::Controller_Timeline* timeline = _listenedTimeline.Get())
    timeline->RemoveListener(this);
  // Cleared so that a second exit finds nothing to unsubscribe from.
  _listenedTimeline = nullptr;
}

int32_t Game_UI_Lucky_Card::Cost() const {
  // Without a component the cost is 0, so no balance of zero or more counts as short.
  return _minigameComponent_Lucky_Card ? _minigameComponent_Lucky_Card->ticket : 0;
}

bool Game_UI_Lucky_Card::HasWatchAd() const {
  // The comparison is strict: a count equal to the maximum offers no further advert.
  return CardLocal().MiniGameWatchAdCount(Local::MiniGame::FlipCard) <
         Local::MiniGameWatchAdMaxCount;
}

// Refreshes the price and the balance together, so it is called after each currency change made
// here. With a cost of 2 and a balance of 1 the text takes the lack colour and the button is off;
// with a balance of 2 the text is plain and the button is on.
void Game_UI_Lucky_Card::SetTicket() {
  const int32_t cost = Cost();
  std::string text = Manager_Localize::Instance().GetStringFormat("minigame_ticket", cost);
  if (CardTickets() < cost) text = LackColored(text);
  _ticketText.SetText(text);
  if (eng::Button* button = _shuffleBtn.Get()) button->SetInteractable(CardTickets() >= cost);
  // What is sent out is the balance, not the cost.
  UIKit::Target_UI_Currency::NotifySetValue(App::CurrencyEffectType::Ticket,
                                            rt::Decimal(CardTickets()), rt::Box());
}

void Game_UI_Lucky_Card::SetLuckyCard() {
  if (!_minigameComponent_Lucky_Card || _minigameComponent_Lucky_Card->components.IsNull()) return;
  // This reorders the stored answer itself. Nothing later depends on its order, because
  // OnSelectCard finds the drawn prize by idx.
  std::vector<Shared::Component_Lucky_Card>& components =
      _minigameComponent_Lucky_Card->components.Mutable();
  rt::Random random = FreshCardRandom();
  Util::Extension::Shuffle(components, random);
  std::size_t next = 0;
  // The prize index moves only for cards that exist. With slots card, empty, card and prizes A, B,
  // the first card gets A and the third B. Cards beyond the number of prizes keep what they had.
  for (const auto& card : _luckyCards) {
    if (next >= components.size()) break;
    if (!card) continue;
    card->Set(components[next++], this, this);
    card->SetDim(false);
    card->SetParticleObject(false);
  }
}

void Game_UI_Lucky_Card::SetMaxReward() {
  // Stays 0, and is shown as 0, when the table or the row for this game is missing.
  float maxRewards = 0;
  if (const auto& table = Data::Manager_Table_Data::Instance().Container_MiniGame_MaxRewards()) {
    if (const auto row = table->GetData(rt::ToString(Shared::MINIGAME_ID::LUCKYCARD9)))
      maxRewards = row->MaxRewards;
  }
  if (UIKit::Amount_UI_Currency* amount = _maxRewardText.Get())
    amount->Set(Shared::REWARD_TYPE::CASH, rt::Decimal(maxRewards));
}

// Chooses between the ticket and the advert button; exactly one is shown. hasTicket is true when
// the balance is below the cost. With a cost of 2, a balance of 1 and adverts left, passing false
// shows the advert button, while passing true, as during a round, shows the ticket one.
void Game_UI_Lucky_Card::SetBtnActive(bool show) {
  hasTicket = CardTickets() < Cost();
  const bool ad = !show && hasTicket && HasWatchAd();
  ShowObject(ticketBtn, !ad);
  ShowObject(ticketAdBtn, ad);
}

void Game_UI_Lucky_Card::OnSetEnable(bool enable) {
  if (eng::CanvasGroup* bar = MissionMenuTop() ? MissionMenuTop()->CG() : nullptr)
    bar->SetInteractable(enable);
  const float target = enable ? 1.0f : 0.0f;
  // When the start controls come back, the pick prompt goes at once instead of waiting for the
  // fade to end.
  if (enable) ShowObject(_PickOnCard, false);
  eng::ObjPtr<Game_UI_Lucky_Card> self(this);
  auto fade = [self, enable, target](eng::CanvasGroup* group) {
    if (!group) return;
    // Presses are switched immediately and only the opacity takes half a second, so a button that
    // is fading out cannot be pressed again.
    group->SetInteractable(enable);
    auto tween = eng::UiTweens::Fade(group, target, 0.5f);
    // Ties the tween to the group's object, so it does not outlive what it fades.
    tween->SetLink(group->GetSceneObject());
    // Runs half a second later, when the popup may be gone, so it goes through the weak reference.
    // After a fade-out it shows the pick prompt; after a fade-in it hides it.
    tween->OnComplete([self, enable] {
      if (self) ShowObject(self->_PickOnCard, !enable);
    });
  };
  fade(_GameStartCanvasGroup.Get());
  // The advert group takes part only after an advert was watched during this visit.
  if (_hasClaimedAD) fade(_GameStartADCanvasGroup.Get());
}

void Game_UI_Lucky_Card::OnShuffle() {
  if (_GamePlaying) return;
  eng::task::Forget(GetMinigame_LuckyCard_Shuffle(eng::ObjPtr<Game_UI_Lucky_Card>(this), false));
}

eng::task::Task<void> Game_UI_Lucky_Card::GetMinigame_LuckyCard_Shuffle(
    eng::ObjPtr<Game_UI_Lucky_Card> self, bool watchedAds) {
  // Raised before the first wait, so a second press during the request is already refused by
  // OnShuffle and OnClickedWatchAD.
  self->_GamePlaying = true;
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Clean(), "GetMinigame_LuckyCard_Shuffle");
  CardHaptic("OutGame_LuckyCard_StartButton");
  Wrapper* wrapper = Wrapper::Instance();
  rt::Ref<Shared::Gacha_Res_Minigame_Play> response;
  // Without a wrapper the response stays null and falls into the failure branch below, which
  // lowers the flag again.
  if (wrapper)
    response = co_await wrapper->PlayMinigameGacha(Shared::MINIGAME_ID::LUCKYCARD9, watchedAds);
  if (!self) co_return;
  // Kept for the pick and the claim, which run long after this task has ended.
  self->_minigameGacha = response;
  if (!Util::Extension::IsSuccess(response)) {
    // Only an answer with an error code gets a box; a missing answer ends the round silently.
    if (response)
      UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(response->errorCode, eUILayer::SYSTEM);
    // Without this the popup could neither start again nor be left, since AllowBack reads the same
    // flag.
    self->_GamePlaying = false;
    co_return;
  }
  // Applied before SetTicket, so the price and the button reflect the balance after payment. The
  // changed items wait until WaitCurrency, after the reveal.
  if (response->changedCurrency)
    Data::Manager_Client_Info::Instance().Apply(response->changedCurrency);
  self->SetTicket();
  if (eng::CanvasGroup* group = self->_GameStartCanvasGroup.Get()) group->SetInteractable(false);
  if (self->_hasClaimedAD) {
    if (eng::CanvasGroup* group = self->_GameStartADCanvasGroup.Get())
      group->SetInteractable(false);
  }
  for (const auto& card : self->_luckyCards) {
    if (!card) continue;
    // Presses stay off while the cards are shuffled; OnTimelineStopped turns them on again.
    if (card->_CardBtn) card->_CardBtn->SetInteractable(false);
    card->OnCardClose();
    card->SetDim(false);
    // Starts after OnCardClose and replaces any idle loop left from before.
    card->StartIdle();
  }
  self->OnSetEnable(false);
  self->SetBtnActive(true);
  DefaultNamespace::Timeline::Controller_Timeline* timeline = self->_Controller_Timeline.Get();
  // With no timeline to play, no stop would ever be reported, so the handler is called directly;
  // otherwise the cards would stay unpressable.
  if (timeline && timeline->Director() && timeline->Director()->PlayableAsset()) {
    // From its beginning, with the timeline it holds and its own wrap setting.
    timeline->Play(nullptr, timeline->Director()->ExtrapolationMode());
    if (!self) co_return;
  } else {
    self->OnTimelineStopped();
  }
  // Until this line IsSelected may still hold the previous round's pick, which makes every card
  // refuse a press.
  self->_isSelected = false;
}

void Game_UI_Lucky_Card::OnTimelineStopped() {
  for (const auto& card : _luckyCards) {
    if (card && card->_CardBtn) card->_CardBtn->SetInteractable(true);
  }
}

void Game_UI_Lucky_Card::OnSelectCard(LuckyCard* picked) {
  // Raised first, so other cards refuse presses even when the method returns early below.
  _isSelected = true;
  if (!_minigameComponent_Lucky_Card || !_minigameGacha) return;
  const auto& components = _minigameComponent_Lucky_Card->components;
  std::vector<Shared::Component_Lucky_Card> others;
  bool found = false;
  if (!components.IsNull()) {
    for (const Shared::Component_Lucky_Card& component : components) {
      // Splits the prizes by the server's idx. With prizes 1, 2, 3 and a draw of 2, the picked
      // card shows 2 and the others get 1 and 3 in random order. A repeated idx is shown once and
      // is not dealt to the other cards.
      if (component.idx == _minigameGacha->idx) {
        if (!found) picked->Set(component, this, this);
        found = true;
      } else {
        others.push_back(component);
      }
    }
  }
  // In this case the list of others holds every prize, so with three cards and three prizes two
  // are dealt and one stays unseen.
  if (!found) {
    // The server's draw matches no prize on offer: the picked card shows the draw itself.
    Shared::Component_Lucky_Card drawn;
    drawn.idx = _minigameGacha->idx;
    drawn.rewards = _minigameGacha->rewards;
    picked->Set(drawn, this, this);
  }
  ShowObject(_PickOnCard, false);
  rt::Random random = FreshCardRandom();
  Util::Extension::Shuffle(others, random);
  std::size_t next = 0;
  for (const auto& card : _luckyCards) {
    if (!card) continue;
    card->EndIdle();
    // The new prizes go on before OnSelectComplete turns these cards, so their opening shows the
    // final deal.
    if (card.Get() != picked && next < others.size()) card->Set(others[next++], this, this);
  }
  CardHaptic("OutGame_LuckyCard_CardSelect");
}

// Runs when the picked card's clip is over: the rest are dimmed and turned, then the claim is
// scheduled. The delay, 1500 ms by default, leaves time to look at the faces before the claim
// popup appears.
void Game_UI_Lucky_Card::OnSelectComplete(LuckyCard* picked) {
  for (const auto& card : _luckyCards) {
    if (!card) continue;
    if (card.Get() == picked) {
      card->SetDim(false);
    } else {
      card->SetDim(true);
      card->OnCardOpen();
    }
  }
  CardSound("S_MINIGAME_LCARD_CARDREVERSE");
  eng::task::Forget(
      WaitCurrency(eng::ObjPtr<Game_UI_Lucky_Card>(this), _GameResultDelayMillisecond));
}

eng::task::Task<void> Game_UI_Lucky_Card::WaitCurrency(eng::ObjPtr<Game_UI_Lucky_Card> self,
                                                       int32_t delaymillisecond) {
  co_await eng::task::DelayMs(delaymillisecond);
  if (!self) co_return;
  // A local reference keeps this round's draw for the whole task, whatever the member holds later.
  const rt::Ref<Shared::Gacha_Res_Minigame_Play> game = self->_minigameGacha;
  if (!game) co_return;
  if (game->changedItem) Data::Manager_Client_Info::Instance().Apply(game->changedItem);
  UI::Popup::AdvertisingRewardCollectionParam param;
  param.rewards = ItemList(game->rewards);
  param.adsExtraRewards = ItemList(game->adsExtraRewards);
  param.miniGameType = MiniGameType::FlipCard;
  param.MINIGAME_ID = static_cast<int32_t>(Shared::MINIGAME_ID::LUCKYCARD9);
  param.hasAds = !param.adsExtraRewards.empty();
  // The list returned by the claim, not the drawn rewards, is what goes to the collection step.
  const std::vector<Shared::ItemTypeValue> rewards = co_await AwaitRewardClaim(
      OpenRewardClaim(self->AdvertisingRewardCollectionPopup, param), game->changedCurrency, param);
  // Each wait may end with the popup closed, so the check is repeated after every one before
  // members are used.
  if (!self) co_return;
  Outgame::Process_Outgame::ReserveCollectCurrencyProcess(
      rewards, game->changedCurrency, game->changedLevel, game->changedItem, {});
  co_await CollectionPlayed();
  if (!self) co_return;
  for (const auto& card : self->_luckyCards) {
    if (card) card->SetDim(false);
  }
  self->OnSetEnable(true);
  self->SetBtnActive(false);
  // Lowered only after the claim and the collection have played; until then neither a new start
  // nor the way back is open.
  self->_GamePlaying = false;
  Outgame::Process_Outgame::Complete_Achieve();
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::PlaySmallGames, 1, false);
}

void Game_UI_Lucky_Card::OnClickedWatchAD() {
  // Refuses when the advert allowance is used up, an advert is already running, or a round is on.
  if (!HasWatchAd() || WatchingAd() || _GamePlaying) return;
  eng::task::Forget(WatchAd(eng::ObjPtr<Game_UI_Lucky_Card>(this)));
}

eng::task::Task<void> Game_UI_Lucky_Card::WatchAd(eng::ObjPtr<Game_UI_Lucky_Card> self) {
  const bool watched = co_await WatchGameAdvert(
      Plugins::RewardedPlacement::AddFlipCardMiniGameCount, eng::ObjPtr<UIMiniGame>(self.Get()));
  if (!watched || !self) co_return;
  // Set before the round starts, because OnSetEnable reads it to decide whether the advert group
  // fades too.
  self->_hasClaimedAD = true;
  Local& local = CardLocal();
  // Counted before the round begins, so when SetBtnActive asks HasWatchAd at its end the new count
  // is in place.
  local.SetMiniGameWatchAdCount(Local::MiniGame::FlipCard,
                                local.MiniGameWatchAdCount(Local::MiniGame::FlipCard) + 1);
  // Goes past OnShuffle straight to the request, with the flag that tells the server the start was
  // paid by an advert.
  eng::task::Forget(GetMinigame_LuckyCard_Shuffle(self, true));
}

// The base class remaps its own references first. _listenedTimeline is not in the list, because
// OnEnter fills it.
void Game_UI_Lucky_Card::RemapReferences(const eng::ObjectRemap& remap) {
  UIMiniGame::RemapReferences(remap);
  remap.Remap(_Controller_Timeline);
  for (auto& card : _luckyCards) remap.Remap(card);
  remap.Remap(_GameStartCanvasGroup);
  remap.Remap(_GameStartADCanvasGroup);
  remap.Remap(_maxRewardText);
  remap.Remap(_shuffleBtn);
  _ticketText.Remap(remap);
  remap.Remap(_PickOnCard);
  remap.Remap(ticketBtn);
  remap.Remap(ticketAdBtn);
}

}  // namespace Corvel::MiniGame
