/*
 * Runs the mini-game strip: it makes one icon per game record plus a coming-soon slot, shows the
 * ticket count, highlights the games in turn and passes taps on. Renewal_UI_Mini_Game_List::Init
 * fills the strip from the client data and subscribes to the wallet. A tap goes from the icon
 * through its listener to the list, which asks MiniGameOpeners for the function registered for
 * that game. The highlight loop is a coroutine switched by SetPlayState; it shares a State object
 * with the strip, which holds the records and icons it works on.
 */
#include "quests/minigames/renewal_ui_mini_game_list.h"

#include <map>
#include <utility>

#include "appcore/services/dice_game_over_platform.h"
#include "appcore/services/manager_localize.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/notice_red_dot_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/static_reset.h"
#include "engine/runtime/utf16.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "foundation/util/extension_image.h"
#include "net/protocol/reward_records.h"
#include "quests/quest/quest_prefabs.h"
#include "quests/quest/quest_view_helpers.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::Quest {

namespace Ext = ::Corvel::Util::Extension;
using Shared::MINIGAME_TYPE;

namespace mini_game_list {

// The initialiser of registered runs once, on the first call, so the reset hook that empties the
// table is registered a single time however often this is called.
std::map<MINIGAME_TYPE, MiniGameOpeners::Opener>& Openers() {
  static std::map<MINIGAME_TYPE, MiniGameOpeners::Opener> openers;
  static const bool registered = rt::StaticReset::Register([] { openers.clear(); });
  (void)registered;
  return openers;
}

bool MiniGamesLocked() {
  return Data::Manager_Client_Info::IsValidInstance() &&
         Data::Manager_Client_Info::Instance().IsDashBoardLock("MINI_GAMES");
}

std::string LowerName(MINIGAME_TYPE type) {
  return rt::u16::ToLowerInvariant(rt::ToString(type));
}

// The wallet is given this small object instead of the list itself. It reaches the list through a
// handle, so a change arriving after the list is gone does nothing.
class WalletObserver final : public Data::IObserverGeneric<rt::Ref<Shared::MyWallet>> {
 public:
  explicit WalletObserver(eng::ObjPtr<Renewal_UI_Mini_Game_List> list) : list_(std::move(list)) {}
  void OnChanged(const rt::Ref<Shared::MyWallet>& changeValue) override {
    if (list_) list_->OnChanged(changeValue);
  }

 private:
  eng::ObjPtr<Renewal_UI_Mini_Game_List> list_;
};

}  // namespace mini_game_list

using mini_game_list::LowerName;
using mini_game_list::MiniGamesLocked;
using mini_game_list::Openers;
using mini_game_list::WalletObserver;
using QuestViews::Show;

// The openers.

void MiniGameOpeners::Set(MINIGAME_TYPE type, Opener opener) {
  Openers()[type] = std::move(opener);
}

// Returns false when the type has no entry or its entry is an empty function; true means an opener
// ran, not that a game appeared.
bool MiniGameOpeners::Open(MINIGAME_TYPE type) {
  auto found = Openers().find(type);
  if (found == Openers().end() || !found->second) return false;
  Opener opener = found->second;  // the opener may replace the table's entry
  opener();
  return true;
}

// The icons.

void Component_UI_Mini_Game_Base_Icon::Init(IListener* listener, const Data::Info_Mini_Game* info,
                                            bool hasNativeSize) {
  _listener = listener;
  if (!info || !info->Value()) return;
  _miniGameType = info->Value()->type;
  SetIconImage(_miniGameType, hasNativeSize);
  SetTicketAmount(info);
}

// With no listener, a tap on this slot still plays its motion and sound but goes no further. Type
// NONE is what makes OnClick choose the coming-soon key and sound.
void Component_UI_Mini_Game_Base_Icon::InitDefaultIcon() {
  _listener = nullptr;
  _miniGameType = MINIGAME_TYPE::NONE;
  SetIconImage(MINIGAME_TYPE::NONE, false);
  SetTicketAmount(nullptr);
}

void Component_UI_Mini_Game_Base_Icon::SetIconImage(MINIGAME_TYPE type, bool hasNativeSize) {
  const std::string typeName = rt::ToString(type);
  if (typeName.empty()) return;
  const bool none = type == MINIGAME_TYPE::NONE;
  const std::string spriteName =
      none ? DefaultIconImageName : rt::Format(IconImageName, LowerName(type));
  if (eng::Image* icon = IconImage.Get()) {
    Ext::SetSprite(icon, spriteName);
    if (hasNativeSize) icon->SetNativeSize();
  }
  if (eng::Image* inactive = InactiveImage.Get()) {
    Ext::SetSprite(inactive, none ? std::string(DefaultIconImageName)
                                  : rt::Format("{0}_inactive", spriteName));
  }
  // The lock is read at this moment to pick one of the two pictures; a later change does not reach
  // them until the icon is initialised again, although OnClick reads the lock afresh.
  const bool locked = MiniGamesLocked();
  if (eng::Image* inactive = InactiveImage.Get()) inactive->GetSceneObject()->SetActive(locked);
  if (eng::Image* icon = IconImage.Get()) icon->GetSceneObject()->SetActive(!locked);
}

void Component_UI_Mini_Game_Base_Icon::PlayAnimation(const std::string& key) {
  eng::Animator* animator = ButtonAnim.Get();
  if (!animator || key.empty()) return;
  // Rebind puts the animator back to its start before the new state plays, so a tap during a
  // highlight does not build on a half-finished motion.
  animator->Rebind();
  animator->Play(key);
}

void Component_UI_Mini_Game_Base_Icon::ShowAnimator(MINIGAME_TYPE type) {
  const int32_t value = static_cast<int32_t>(type);
  // Values outside 1 to 4 are skipped silently, so a game numbered beyond them needs this test
  // widened as well as a state of its own in the icon's controller.
  if (value < 1 || value > 4) return;
  PlayAnimation(rt::Format(AnimationName, LowerName(type)));
}

void Component_UI_Mini_Game_Base_Icon::OnClick() {
  // While the games are locked, a tap gives no motion, no sound and no call to the listener.
  if (MiniGamesLocked()) return;
  const bool game = _miniGameType != MINIGAME_TYPE::NONE;
  PlayAnimation(game ? OnClickAnimKey : OnClickComingSoonAnimKey);
  UIKit::Manager_Sound::Instance().PlaySound(
      game ? MiniGameClickSoundCode : ComingSoonClickSoundCode, 1.0f);
  if (_listener) _listener->OnClick(_miniGameType);
}

// Handles to other objects have to be listed here; one left out would keep its old target after a
// remap.
void Component_UI_Mini_Game_Base_Icon::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(IconImage);
  remap.Remap(InactiveImage);
  remap.Remap(ButtonAnim);
}

void Component_UI_Mini_Game_Normal_Icon::ShowEntryType(MINIGAME_TYPE type) {
  for (const EntryTypeGame& entry : entryTypeGames) Show(entry.Object, entry.entrtType == type);
}

void Component_UI_Mini_Game_Normal_Icon::Init(IListener* listener, const Data::Info_Mini_Game* info,
                                              bool) {
  // Leaving here skips the base Init too, so an icon without a record gets no listener and keeps
  // its look.
  if (!info || !info->Value()) return;
  _type = info->Value()->type;
  ShowEntryType(_type);
  Component_UI_Mini_Game_Base_Icon::Init(listener, info, HasNativeSize);
}

// Also settles which mark shows when there is a record. A missing record or one of type NONE falls
// through to the end, where the price is hidden and the normal picture is switched on.
void Component_UI_Mini_Game_Normal_Icon::SetTicketAmount(const Data::Info_Mini_Game* info) {
  const Shared::Info_Minigame* record = info ? info->Value().get() : nullptr;
  if (record) {
    ShowEntryType(record->type);
    if (record->type != MINIGAME_TYPE::NONE) {
      // Zero for both limits hides the price altogether. Otherwise equal limits of 2 and 2 read
      // "2", while 1 and 5 read "1~5".
      if (record->minTicket == 0 && record->maxTicket == 0) {
        Show(TicketAmountRoot, false);
        Show(TicketBgImage, false);
        return;
      }
      const std::string text = record->minTicket == record->maxTicket
                                   ? rt::Format("{0}", record->minTicket)
                                   : rt::Format("{0}~{1}", record->minTicket, record->maxTicket);
      Show(TicketBgImage, true);
      Show(TicketAmountRoot, true);
      if (eng::Label* label = TicketAmountText.Get()) label->SetText(text);
      return;
    }
  }
  Show(TicketAmountRoot, false);
  Show(TicketBgImage, false);
  if (eng::Image* icon = IconImage.Get()) icon->GetSceneObject()->SetActive(true);
}

void Component_UI_Mini_Game_Normal_Icon::RemapReferences(const eng::ObjectRemap& remap) {
  Component_UI_Mini_Game_Base_Icon::RemapReferences(remap);
  remap.Remap(TicketAmountText);
  remap.Remap(TicketAmountRoot);
  remap.Remap(TicketBgImage);
  for (EntryTypeGame& entry : entryTypeGames) remap.Remap(entry.Object);
}

// The strip.

Root_UI_Mini_Game_List::Root_UI_Mini_Game_List(const Root_UI_Mini_Game_List& other)
    : Root(other.Root),
      IconRoot(other.IconRoot),
      TicketAmount(other.TicketAmount),
      IconPrefab(other.IconPrefab) {}

// Ends the loop through its token, since isPlaying may still be true here. The copy constructor
// leaves out the cancellation source, which stays with the strip that made it.
Root_UI_Mini_Game_List::~Root_UI_Mini_Game_List() {
  StopGameLoop();
}

void Root_UI_Mini_Game_List::SetTicketInfo(const rt::Decimal& amount) {
  if (UIKit::Amount_UI_Currency* ticket = TicketAmount.Get())
    ticket->Set(Shared::REWARD_TYPE::TICKET, amount);
}

// Adds icons without removing earlier ones, so Clear must come first, as it does in Init. The
// coming-soon slot is added last, even when there are no games.
void Root_UI_Mini_Game_List::SetMiniGameIcon(
    Component_UI_Mini_Game_Base_Icon::IListener* listener,
    std::vector<std::shared_ptr<Data::Info_Mini_Game>> miniGameInfos) {
  _state->miniGamesInfo = std::move(miniGameInfos);
  for (const auto& info : _state->miniGamesInfo) {
    auto* icon =
        InstantiateQuestPrefab<Component_UI_Mini_Game_Base_Icon>(IconPrefab, IconRoot.Get());
    if (!icon) continue;
    icon->Init(listener, info.get(), false);
    _state->iconComponents.emplace_back(icon);
  }
  if (auto* comingSoon =
          InstantiateQuestPrefab<Component_UI_Mini_Game_Base_Icon>(IconPrefab, IconRoot.Get())) {
    comingSoon->InitDefaultIcon();
    _state->iconComponents.emplace_back(comingSoon);
  }
}

void Root_UI_Mini_Game_List::Clear() {
  Ext::DestoryChild(IconRoot.Get());
  _state->iconComponents.clear();
}

void Root_UI_Mini_Game_List::ResetIconScrollPosition() {
  if (eng::SceneObject* row = IconRoot.Get())
    row->GetTransform()->SetLocalPosition(eng::Vector3(0, 0, 0));
}

void Root_UI_Mini_Game_List::SetVisible(bool visible) {
  if (eng::LayoutRect* root = Root.Get()) root->GetSceneObject()->SetActive(visible);
}

void Root_UI_Mini_Game_List::SetPlayState(bool play) {
  if (play == _state->isPlaying) return;
  // Set before the loop starts, because GameLoop tests the flag ahead of its first round and would
  // otherwise end at once.
  _state->isPlaying = play;
  if (play) {
    StartGameLoop();
  } else {
    StopGameLoop();
  }
}

void Root_UI_Mini_Game_List::StartGameLoop() {
  StopGameLoop();
  _mainLoopCts = std::make_unique<eng::task::CancellationTokenSource>();
  // A cancellation ends the loop quietly.
  eng::task::Forget(GameLoop(_state, _mainLoopCts->Token()));
}

void Root_UI_Mini_Game_List::StopGameLoop() {
  if (!_mainLoopCts) return;
  _mainLoopCts->Cancel();
  _mainLoopCts->Dispose();
  _mainLoopCts.reset();
}

// Works on its parameters alone: the coroutine keeps its own share of the state, which therefore
// survives if the strip is destroyed during a wait.
eng::task::Task<void> Root_UI_Mini_Game_List::GameLoop(std::shared_ptr<State> state,
                                                       eng::task::CancellationToken token) {
  while (!token.IsCancellationRequested() && state->isPlaying) {
    co_await ProcessOneRound(state, token);
    if (token.IsCancellationRequested() || !state->isPlaying) co_return;
    // With no records a round finishes without waiting, so this pause is what keeps an empty strip
    // from looping without ever yielding.
    co_await eng::task::DelayMs(100, eng::task::DelayType::DeltaTime, token);
  }
}

eng::task::Task<void> Root_UI_Mini_Game_List::ProcessOneRound(std::shared_ptr<State> state,
                                                              eng::task::CancellationToken token) {
  // A round takes 4000 ms per game, because the 600 ms lead-in and the last game's shorter 3400 ms
  // add up to one full turn. Four games give 600 + 3 x 4000 + 3400 = 16000 ms, and GameLoop adds
  // 100 before the next round.
  const std::size_t count = state->miniGamesInfo.size();
  for (std::size_t i = 0; i < count && !token.IsCancellationRequested() && state->isPlaying; ++i) {
    if (i == 0) co_await eng::task::DelayMs(600, eng::task::DelayType::DeltaTime, token);
    // A record whose icon could not be made has no highlight of its own.
    const auto& info = state->miniGamesInfo[i];
    Component_UI_Mini_Game_Base_Icon* icon = nullptr;
    // Icons are looked up by type because a failed icon is left out of iconComponents, so its
    // indexes may not line up with the records. The first match wins: two records of one type
    // highlight the same icon.
    for (const auto& candidate : state->iconComponents) {
      if (candidate && info && info->Value() && candidate->MiniGameType() == info->Value()->type) {
        icon = candidate.Get();
        break;
      }
    }
    if (icon) icon->ShowAnimator(info->Value()->type);
    co_await eng::task::DelayMs(i + 1 == count ? 3400 : 4000, eng::task::DelayType::DeltaTime,
                                token);
  }
}

// IconPrefab is an id rather than a handle, so it needs no remapping.
void Root_UI_Mini_Game_List::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  remap.Remap(IconRoot);
  remap.Remap(TicketAmount);
}

// The list.

void Renewal_UI_Mini_Game_List::Init() {
  MiniGameListRoot.Clear();
  if (Data::Manager_Client_Info::IsValidInstance()) {
    auto& data = Data::Manager_Client_Info::Instance();
    MiniGameListRoot.SetTicketInfo(rt::Decimal(data.Info_User_Currency().Ticket()));
    std::vector<std::shared_ptr<Data::Info_Mini_Game>> games;
    // Without a container the list stays empty and only the coming-soon slot is added. Without
    // client info no icon is made at all, yet the buttons still get their handlers.
    if (const auto& container = data.Container_Mini_Game_Info()) games = container->GetValueList();
    MiniGameListRoot.SetMiniGameIcon(this, std::move(games));
  }
  eng::ObjPtr<Renewal_UI_Mini_Game_List> self(this);
  Ext::SetOnClickListener(Info_Mini_GameButton.Get(), [self] {
    if (self) self->OnClickInfo_Mini_GameTooltip();
  });
  Ext::SetOnClickListener(DiceGameButton.Get(), [self] {
    if (self) self->OnClickDiceGame();
  });
  if (Data::Manager_Client_Info::IsValidInstance()) {
    auto& wallet = Data::Manager_Client_Info::Instance().Info_User_Wallet();
    // Init can run again on the same list; left registered, the old observer would report each
    // wallet change a second time.
    if (_walletObserver) wallet.RemoveObserver(_walletObserver);
    _walletObserver = std::make_shared<WalletObserver>(self);
    wallet.AddObserver(_walletObserver);
  }
  if (UIKit::Target_UI_Currency* target = CurrencyTarget.Get()) {
    target->OnUpdateValueEvent().RemoveAllListeners();
    target->OnUpdateValueEvent().AddListener([self](rt::Decimal value) {
      if (self) self->UpdateTicket(value);
    });
  }
  _initialized = true;
}

void Renewal_UI_Mini_Game_List::OnReleased() {
  RemovePopup();
  MiniGameListRoot.ResetIconScrollPosition();
}

void Renewal_UI_Mini_Game_List::OnChanged(const rt::Ref<Shared::MyWallet>& changeValue) {
  if (changeValue) MiniGameListRoot.SetTicketInfo(rt::Decimal(changeValue->ticket));
}

void Renewal_UI_Mini_Game_List::UpdateTicket(const rt::Decimal& value) {
  // Fractions are cut off, not rounded, so the strip shows whole tickets: 12.7 appears as 12.
  MiniGameListRoot.SetTicketInfo(rt::Decimal::Truncate(value));
}

UI::Popup_UI_Tool_Tip* Renewal_UI_Mini_Game_List::ToolTip() const {
  return _toolTipPopup.Get();
}

void Renewal_UI_Mini_Game_List::RemovePopup() {
  if (UI::Popup_UI_Tool_Tip* tip = _toolTipPopup.Get()) tip->Remove();
  _toolTipPopup = nullptr;
}

// Closing the old tip first means a second tap replaces it instead of stacking another. The target
// stays null when there is no button or its transform is not a LayoutRect.
void Renewal_UI_Mini_Game_List::OnClickInfo_Mini_GameTooltip() {
  RemovePopup();
  eng::Button* button = Info_Mini_GameButton.Get();
  auto* target =
      button ? dynamic_cast<eng::LayoutRect*>(button->GetSceneObject()->GetTransform()) : nullptr;
  _toolTipPopup = UI::Popup_UI_Tool_Tip::GetUITooltip(
      target, App::Manager_Localize::Instance().GetString(InfoTextKey), eUILayer::SYSTEM,
      eng::HorizontalTextAlignment::Center, false, 0.0f, false);
  UI::Popup_UI_Tool_Tip* tip = _toolTipPopup.Get();
  if (!tip || !UIManager::IsValidInstance()) return;
  if (TransparentInputBG* blocker = UIManager::Instance()->InputBg())
    blocker->SetParent(tip->GetSceneObject(), false, true);
}

// The result of Open is ignored, so a tap on a game with no opener just closes the tooltip and
// leaves a log line.
void Renewal_UI_Mini_Game_List::OnClick(MINIGAME_TYPE miniGameType) {
  RemovePopup();
  eng::Log::Info(
      rt::Format("[UIMiniGameList] OnClick icon miniGameType = {0}", rt::ToString(miniGameType)));
  MiniGameOpeners::Open(miniGameType);
}

void Renewal_UI_Mini_Game_List::OnClickDiceGame() {
  // Without the dice game's loading screen nothing would open it: the platform UI stays.
  if (!OpenDiceGameOverPlatform())
    eng::Log::Warning("[UIMiniGameList] no dice game loading screen: the dice game stays closed");
}

void Renewal_UI_Mini_Game_List::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Info_Mini_GameButton);
  remap.Remap(DiceGameButton);
  MiniGameListRoot.RemapReferences(remap);
  remap.Remap(CurrencyTarget);
}

}  // namespace Corvel::Quest
