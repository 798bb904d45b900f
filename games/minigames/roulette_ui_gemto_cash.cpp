/*
 * Runs the popup in which the player pays gems to spin one of three prize wheels. Open picks the
 * event and the starting kind, adds the popup and calls Init, which fills the wheels and shows the
 * chosen one; the tabs go through ChangeMachine to swap it. The selected kind, _seletedKind,
 * decides which fee, wheel and button are in use. SpinTask asks the server for the result first,
 * then turns the wheel to the wedge it names and plays the collect. As the popup can close during
 * a wait, the coroutines test their ObjPtr before using it again.
 */
#include "games/minigames/roulette_ui_gemto_cash.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "appcore/scenes/settings_outgame.h"
#include "appcore/services/manager_haptic.h"
#include "appcore/services/manager_localize.h"
#include "cash/missions/data_cash_exchange.h"
#include "cash/missions/manager_cash_mission.h"
#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_event_roulette_info.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "events/queue/general_events.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_checks.h"
#include "games/minigames/minigame_rewards.h"
#include "games/minigames/minigame_settings.h"
#include "games/minigames/path_minigame_resources.h"
#include "netclient/wrapper/wrapper_magic_onion_service.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_indicator.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/outgame_flow_port.h"
#include "ui/kit/player_ui_sound.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"
#include "ui/kit/popups/text_ui_common_toast.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::MiniGame {

namespace {

using Kind = Shared::Kind_Event_Mission_Roulette;

Setting_Roulette_Game RouletteSettings() {
  Setting_Roulette_Game::Register();
  const auto settings = Setting_Roulette_Game::Instance();
  return settings ? *settings : Setting_Roulette_Game();
}

// Lets a template leave a part out: an unset or destroyed object is skipped.
void ShowPart(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(active);
}

// Pairs the sound with the spin curve, so curveIndex must be the one GetRandomCurve returned for
// the curve in use. Kind 2 with curve 1 gives the silver ALT_1 sound; a kind other than 1 or 2
// gets the gold sounds.
const char* SpinSound(int32_t kind, int32_t curveIndex) {
  const bool alt = curveIndex == 1;
  if (kind == 1)
    return alt ? "S_MINIGAME_ROULETTE_SPINBRONZE_ALT_1" : "S_MINIGAME_ROULETTE_SPINBRONZE";
  if (kind == 2)
    return alt ? "S_MINIGAME_ROULETTE_SPINSILVER_ALT_1" : "S_MINIGAME_ROULETTE_SPINSILVER";
  return alt ? "S_MINIGAME_ROULETTE_SPINGOLD_ALT_1" : "S_MINIGAME_ROULETTE_SPINGOLD";
}

}  // namespace

// --- wheels and tabs ---

void Roulette_UI_Gemto_Cash::Transfom_Machine::SetActive(bool isActive) const {
  if (MiniGame::Machine_UI_Roulette* machine = Machine_UI_Roulette.Get())
    machine->GetSceneObject()->SetActive(isActive);
  ShowPart(Deco, isActive);
}

// Active and Deactive are opposites, so exactly one of them shows beside the button when both are
// set.
void Roulette_UI_Gemto_Cash::Transfom_Machine::SetSpinButon(bool interactable) const {
  if (eng::Button* button = SpinButton.Get()) button->SetInteractable(interactable);
  ShowPart(Active, interactable);
  ShowPart(Deactive, !interactable);
}

int64_t Roulette_UI_Gemto_Cash::Gems() {
  return Data::Manager_Client_Info::Instance().Info_User_Currency().Gem();
}

// The price is the first participation fee, cut to a whole number: 99.9 counts as 99. A missing
// kind or an empty fee list gives 0, which any gem amount covers.
int32_t Roulette_UI_Gemto_Cash::GetRequireValue(const Kind* kind) {
  if (!kind || kind->participationFee.IsNull() || kind->participationFee.size() == 0) return 0;
  return static_cast<int32_t>(
      rt::Decimal::ToInt64(rt::Decimal::Truncate(kind->participationFee[0].value)));
}

// Picks the dearest kind the player can pay for. With fees of 500, 200 and 50, 300 gems choose the
// 200 wheel; 10 gems cover none, so the last and cheapest is chosen. An empty list gives kind 1.
int32_t Roulette_UI_Gemto_Cash::GetPlayableHighestRouletteId(rt::NList<Kind>& kinds) {
  if (kinds.IsNull() || kinds.size() == 0) return 1;
  const int64_t gems = Gems();
  // Sorts the caller's list itself, highest fee first, so the event's kinds are reordered too.
  // Other code here finds a kind by rouletteKind, not by position, and must keep doing so.
  std::vector<Kind>& list = kinds.Mutable();
  std::stable_sort(list.begin(), list.end(), [](const Kind& a, const Kind& b) {
    return GetRequireValue(&a) > GetRequireValue(&b);
  });
  for (const Kind& kind : kinds) {
    if (GetRequireValue(&kind) <= gems) return kind.rouletteKind;
  }
  return kinds[kinds.size() - 1].rouletteKind;
}

Roulette_UI_Gemto_Cash* Roulette_UI_Gemto_Cash::Open(int32_t eventIndex) {
  Path_Minigame_Resources::Register();
  auto paths = Path_Minigame_Resources::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!paths || !ui || paths->EventRoulette.empty()) {
    eng::Log::Warning("[Roulette_UI_Gemto_Cash] no popup to open");
    return nullptr;
  }
  const auto& container = Data::Manager_Client_Info::Instance().Container_Event_Roulette_Info();
  const auto info = container ? container->GetData(eventIndex) : nullptr;
  const std::shared_ptr<Shared::Roulette_Event_Mission> event = info ? info->Value() : nullptr;
  // The event is checked before the popup is added, so an unknown index leaves no empty popup on
  // the stack.
  if (!event) {
    eng::Log::Warning("[Roulette_UI_Gemto_Cash] no roulette event " + std::to_string(eventIndex));
    return nullptr;
  }
  const int32_t selected = GetPlayableHighestRouletteId(event->roulletKind);
  auto* popup = ui->AddWithParam<Roulette_UI_Gemto_Cash>(
      paths->EventRoulette,
      [eventIndex](UIParams& params) { params.Set(kEventIndexParam, rt::Box(eventIndex)); },
      eUILayer::BASE);
  if (!popup) return nullptr;
  // Filling happens here and not in OnEnter, because the window parameters carry only the event
  // index, not the event or the starting kind.
  popup->Init(eventIndex, selected, event);
  return popup;
}

void Roulette_UI_Gemto_Cash::OnEnter() {
  // The base call may end up destroying the popup, so self is tested before a member is touched.
  eng::ObjPtr<Roulette_UI_Gemto_Cash> self(this);
  UICorvelPopup::OnEnter();
  if (!self) return;
  _eventIndex = GetParam<int32_t>(kEventIndexParam);
  if (UIManager::IsValidInstance()) {
    // Puts the input background under this popup; OnClickGuide later moves it under the tooltip.
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(GetSceneObject(), false, true);
  }
}

void Roulette_UI_Gemto_Cash::OnExit() {
  eng::ObjPtr<Roulette_UI_Gemto_Cash> self(this);
  UICorvelPopup::OnExit();
  if (!self) return;
  RemoveTooltip();
}

// The pointer goes into _event's list, so it lasts only while that list stays unchanged; look it
// up again after a wait instead of keeping it. Null means the event has no such kind, which
// GetRequireValue reads as a fee of 0.
const Kind* Roulette_UI_Gemto_Cash::SelectedInfo_Roulette() const {
  if (!_event || _event->roulletKind.IsNull()) return nullptr;
  for (const Kind& kind : _event->roulletKind) {
    if (kind.rouletteKind == _seletedKind) return &kind;
  }
  return nullptr;
}

// Returns a pointer into Transfom_Machines, which stops being valid if the vector reallocates.
// SwapAnim therefore repeats the lookup after its first tween.
const Roulette_UI_Gemto_Cash::Transfom_Machine* Roulette_UI_Gemto_Cash::FindMachine(
    int32_t kind) const {
  for (const Transfom_Machine& machine : Transfom_Machines) {
    if (machine.Kind == kind) return &machine;
  }
  return nullptr;
}

const Roulette_UI_Gemto_Cash::Transfom_Machine* Roulette_UI_Gemto_Cash::SelectedMachineTrasnform()
    const {
  return FindMachine(_seletedKind);
}

MiniGame::Machine_UI_Roulette* Roulette_UI_Gemto_Cash::GetMachine(int32_t kind) const {
  const Transfom_Machine* machine = FindMachine(kind);
  return machine ? machine->Machine_UI_Roulette.Get() : nullptr;
}

const Roulette_UI_Gemto_Cash::Define_Button* Roulette_UI_Gemto_Cash::GetButtonDef(
    int32_t kind) const {
  for (const Define_Button& button : Define_Buttons) {
    if (button.Kind == kind) return &button;
  }
  return nullptr;
}

void Roulette_UI_Gemto_Cash::Init(int32_t eventindex, int32_t selectedKind,
                                  std::shared_ptr<Shared::Roulette_Event_Mission> event) {
  // The shared pointer keeps the event record alive for the popup, which reads fees and kinds from
  // it after Open has returned.
  _event = std::move(event);
  _eventIndex = eventindex;
  if (_event && !_event->roulletKind.IsNull()) {
    for (const Kind& kind : _event->roulletKind) {
      // Passing -1 lets the wheel rest at its first TOP wedge. A kind that has no wheel in the
      // template is skipped.
      if (MiniGame::Machine_UI_Roulette* machine = GetMachine(kind.rouletteKind))
        machine->Init(kind.listPrize, -1);
    }
  }
  using Listener = rt::Delegate<void()>;
  const std::pair<int32_t, void (Roulette_UI_Gemto_Cash::*)()> tabs[] = {
      {1, &Roulette_UI_Gemto_Cash::OnClickButtonBronze},
      {2, &Roulette_UI_Gemto_Cash::OnClickButtonSilver},
      {3, &Roulette_UI_Gemto_Cash::OnClickButtonGold}};
  for (const auto& [kind, handler] : tabs) {
    const Define_Button* tab = GetButtonDef(kind);
    if (!tab || !tab->Button) continue;
    // Clearing first keeps one press to one call: the template has already bound these buttons,
    // and a second Init would add another listener.
    tab->Button->OnClick().RemoveAllListeners();
    tab->Button->OnClick().AddListener(Listener::Bind(this, handler));
  }
  const int32_t old = _seletedKind;
  // Has to be set before ChangeUI and SetTicket, which take the fee and the spin button from the
  // selected kind.
  _seletedKind = selectedKind;
  ChangeUI(old, selectedKind);
  StartSwipe(old, selectedKind, true);
  SetTicket(GetRequireValue(SelectedInfo_Roulette()));
  UIKit::Manager_Sound::Instance().PlaySound("S_MINIGAME_ROULETTE_INTRO", 1.0f);
}

void Roulette_UI_Gemto_Cash::ChangeMachine(int32_t kind) {
  // Without this test, pressing the lit tab would shrink and regrow the same wheel.
  if (kind == _seletedKind) return;
  UIKit::Manager_Sound::Instance().PlaySound("S_MINIGAME_ROULETTE_TIERCHANGE", 1.0f);
  // The indicator lasts for SwipeTime, while SwapAnim waits for its two scale durations. They are
  // separate settings, so changing one does not move the other.
  UIKit::Manager_Indicator::Add(UIKit::IndicatorOption::Clean(), RouletteSettings().SwipeTime,
                                "ChangeMachine");
  const int32_t old = _seletedKind;
  _seletedKind = kind;
  ChangeUI(old, kind);
  StartSwipe(old, kind, false);
  SetTicket(GetRequireValue(SelectedInfo_Roulette()));
}

void Roulette_UI_Gemto_Cash::ChangeUI(int32_t oldKind, int32_t newKind) {
  // The old tab goes dark before the new one lights, so when both are the same kind the tab ends
  // up lit.
  if (const Define_Button* tab = GetButtonDef(oldKind)) ShowPart(tab->Selected, false);
  if (const Define_Button* tab = GetButtonDef(newKind)) ShowPart(tab->Selected, true);
  UpdateSpinButton();
}

void Roulette_UI_Gemto_Cash::UpdateSpinButton() {
  // Remembers the amount the button was judged by, which OnUpdate compares with the current gems.
  // Only the selected wheel's button is set; another wheel's is refreshed when its tab is chosen.
  _shownGems = Gems();
  if (const Transfom_Machine* machine = SelectedMachineTrasnform()) {
    machine->SetSpinButon(_shownGems >= GetRequireValue(SelectedInfo_Roulette()));
  }
}

void Roulette_UI_Gemto_Cash::OnUpdate(float deltaTime) {
  const eng::ObjPtr<Roulette_UI_Gemto_Cash> self(this);
  UICorvelPopup::OnUpdate(deltaTime);
  // Polls for gem changes made elsewhere. A negative _shownGems skips the check, and an unchanged
  // amount costs only the comparison.
  if (!self || _shownGems < 0 || Gems() == _shownGems) return;
  SetTicket(GetRequireValue(SelectedInfo_Roulette()));
  // Stores the new amount, so one change is handled once. self is tested again because SetTicket
  // notifies the currency displays, whose code runs in between.
  if (self) UpdateSpinButton();
}

void Roulette_UI_Gemto_Cash::StartSwipe(int32_t oldKind, int32_t newKind, bool isInit) {
  eng::task::Forget(SwapAnim(eng::ObjPtr<Roulette_UI_Gemto_Cash>(this), oldKind, newKind, isInit));
}

eng::task::Task<void> Roulette_UI_Gemto_Cash::SwapAnim(eng::ObjPtr<Roulette_UI_Gemto_Cash> self,
                                                       int32_t previousKind, int32_t selectedKind,
                                                       bool isInit) {
  const Setting_Roulette_Game settings = RouletteSettings();
  const Transfom_Machine* selected = self->FindMachine(selectedKind);
  // The first showing has no tween: the wheels are hidden, then the selected one appears at
  // MachineScaleFrom. That is the resting size, and MachineScaleTo is the size a wheel shrinks to.
  if (isInit) {
    for (const Transfom_Machine& machine : self->Transfom_Machines) machine.SetActive(false);
    if (selected && selected->Machine_UI_Roulette) {
      selected->SetActive(true);
      selected->Machine_UI_Roulette->GetTransform()->SetLocalScale(settings.MachineScaleFrom);
    }
    co_return;
  }
  const Transfom_Machine* previous = self->FindMachine(previousKind);
  // The wheels are held by ObjPtr, so one destroyed during a tween reads as null and its part of
  // the swap is skipped.
  eng::ObjPtr<MiniGame::Machine_UI_Roulette> previousWheel(
      previous ? previous->Machine_UI_Roulette.Get() : nullptr);
  eng::ObjPtr<MiniGame::Machine_UI_Roulette> selectedWheel(
      selected ? selected->Machine_UI_Roulette.Get() : nullptr);
  // The old wheel stays visible while it shrinks, and the new one is hidden until that ends, so
  // the two are not seen on top of each other.
  if (previous) previous->SetActive(true);
  if (selected) selected->SetActive(false);
  if (previousWheel) {
    auto shrink = eng::UiTweens::Scale(previousWheel->GetTransform(), settings.MachineScaleTo,
                                       settings.MachineScaleToDuration);
    // Ties the tween to the wheel's object, so it does not go on scaling a wheel that has been
    // destroyed.
    shrink->SetLink(previousWheel->GetSceneObject());
    co_await shrink->AwaitCompletion();
  }
  if (!self) co_return;
  // The machine records may have moved while the tween ran; look them up again.
  previous = self->FindMachine(previousKind);
  selected = self->FindMachine(selectedKind);
  if (previous) previous->SetActive(false);
  if (selected) selected->SetActive(true);
  if (selectedWheel) {
    // Starts from the shrunk size and grows back to MachineScaleFrom. This also restores a wheel
    // that an earlier swap left shrunk when it was hidden.
    selectedWheel->GetTransform()->SetLocalScale(settings.MachineScaleTo);
    auto grow = eng::UiTweens::Scale(selectedWheel->GetTransform(), settings.MachineScaleFrom,
                                     settings.MachineScaleFromDuration);
    grow->SetLink(selectedWheel->GetSceneObject());
    co_await grow->AwaitCompletion();
  }
}

void Roulette_UI_Gemto_Cash::SetTicket(int32_t required) {
  std::string text = Manager_Localize::Instance().GetStringFormat("minigame_ticket", required);
  // An exact match is enough: 50 gems for a fee of 50 keep the plain colour and 49 get LackColor,
  // in line with the >= test in UpdateSpinButton.
  if (Gems() < required)
    text = "<color=#" + eng::ColorUtility::ToHtmlStringRGBA(LackColor) + ">" + text + "</color>";
  RequireText.SetText(text);
  UIKit::Target_UI_Currency::NotifySetValue(App::CurrencyEffectType::Gem, rt::Decimal(Gems()),
                                            rt::Box());
}

void Roulette_UI_Gemto_Cash::OnClickSpin() {
  // The kind is copied at the click, so the wheel and sound used later do not depend on the tab
  // selected by then.
  eng::task::Forget(SpinTask(eng::ObjPtr<Roulette_UI_Gemto_Cash>(this), _seletedKind));
}

eng::task::Task<void> Roulette_UI_Gemto_Cash::SpinTask(eng::ObjPtr<Roulette_UI_Gemto_Cash> self,
                                                       int32_t selectedKind) {
  const Setting_Roulette_Game settings = RouletteSettings();
  // Lives until the coroutine ends, on whichever return. Its time is the spin time plus 5, so a
  // spin of 4 seconds gives 9.
  UIKit::Block_Indicator block(UIKit::IndicatorOption::Clean(), settings.Time + 5.0, "SpinTask");
  auto& sound = UIKit::Manager_Sound::Instance();
  sound.PlaySound("S_MINIGAME_ROULETTE_CLICK", 1.0f);
  ::Game::Manager_Haptic::Instance().PlayHapticData("OutGame_LuckyWheel_StartButton");
  const Kind* info = self->SelectedInfo_Roulette();
  // Tests the price again, because the gems may have changed since the button was last set; too
  // few end the task before a request is sent.
  if (!info || Gems() < GetRequireValue(info)) co_return;
  auto* wrapper = Client::Network::Wrapper_Magic_Onion_Service::Instance();
  if (!wrapper) co_return;
  const rt::Ref<Shared::Spin_Event_Mission_Roulette> result =
      co_await wrapper->PlayEventRoulette(self->_eventIndex, info->rouletteKind);
  if (!self) co_return;
  if (!result) co_return;
  // On an error no currency is applied and the wheel does not turn. An expired event shows a toast
  // and closes the popup after 2 seconds; any other error shows a message box and leaves the popup
  // open.
  if (!Util::Extension::IsSuccess(result)) {
    if (result->errorCode == Shared::ErrorCode::EVENT_EXPIRE) {
      ::UI::Popup::Text_UI_Common_Toast::Open("gemtocash_roulette_popup_limitedtime", 1.5f, 0.5f);
      co_await eng::task::DelayMs(2000);
      if (self) self->Remove();
    } else {
      UIKit::Manager_UI_Popup::GetErrorMessageBox_OK(result->errorCode, eUILayer::SYSTEM);
    }
    co_return;
  }
  // Applied before the ticket text is rebuilt, so the text and its colour go by the gems left
  // after the spin.
  if (result->changedCurrency) Data::Manager_Client_Info::Instance().Apply(result->changedCurrency);
  self->SetTicket(GetRequireValue(self->SelectedInfo_Roulette()));
  eng::ObjPtr<MiniGame::Machine_UI_Roulette> machine(self->GetMachine(selectedKind));
  eng::AnimationCurve curve;
  // The index is kept because SpinSound needs it to choose the sound that goes with this curve.
  const int32_t curveIndex = settings.GetRandomCurve(curve);
  std::shared_ptr<UIKit::Player_Sound> spinSound =
      sound.PlaySound(SpinSound(selectedKind, curveIndex), 1.0f);
  if (machine) {
    co_await machine->PlaySpinAnim();
    if (!self) co_return;
    // The reply counts wedges from 1 and the wheel from 0, so idx 3 turns to wedge 2. Without a
    // spin result the -1 makes Spin log an error and leave the wheel where it is.
    if (machine)
      co_await machine->Spin(result->spinResult ? result->spinResult->idx - 1 : -1, curve);
    if (!self) co_return;
  }
  if (spinSound) spinSound->Release();
  sound.PlaySound("S_MINIGAME_ROULETTE_SPINSTOP", 1.0f);
  sound.PlaySound("S_MINIGAME_ROULETTE_SPINHIT", 1.0f);
  ::Game::Manager_Haptic::Instance().PlayHapticData("OutGame_LuckyWheel_Result");
  if (machine) {
    co_await machine->PlayWinAnim();
    if (!self) co_return;
  }
  // The prizes paid out come from the reply, not from the wedge's view, so they do not depend on
  // what the wheel shows.
  const rt::NList<Shared::ItemTypeValue> rewards =
      result->spinResult ? result->spinResult->rewards : rt::NList<Shared::ItemTypeValue>();
  // The prize flies in at once, beside any collect already showing; no level-up, VIP or new
  // item step follows, so nothing opens over the wheel.
  co_await Outgame::Process_Outgame::ForceCollectCurrency(
      UIKit::RewardData(rewards, result->changedCurrency, nullptr, nullptr, nullptr, false, true));
  if (!self) co_return;
  co_await CollectionPlayed();
  if (!self) co_return;
  if (machine) machine->PlayIdleAnim();
  // Runs once the collect has played, so the button is judged by the gems the player has at the
  // end.
  self->UpdateSpinButton();
  Outgame::Process_Outgame::Complete_Achieve();
  // Reached only by a spin that ran to its end with the popup still open; the earlier returns add
  // no mission progress.
  Manager_CashMission::Instance()->UpdateCashMission(CashMissionType::PlaySmallGames, 1, false);
}

void Roulette_UI_Gemto_Cash::OnClickGuide() {
  // Closes the tip of an earlier press first, because _tooltip can hold only one and the older tip
  // could no longer be removed from here.
  RemoveTooltip();
  _tooltip = UI::Popup_UI_Tool_Tip::GetUITooltip(
      InfoButtonRect.Get(), Manager_Localize::Instance().GetString("gemtocash_roulette_text"),
      eUILayer::SYSTEM, eng::HorizontalTextAlignment::Left, false, 0.0f, false);
  if (UI::Popup_UI_Tool_Tip* tip = _tooltip.Get(); tip && UIManager::IsValidInstance()) {
    if (TransparentInputBG* back = UIManager::Instance()->InputBg())
      back->SetParent(tip->GetSceneObject(), false, true);
  }
}

void Roulette_UI_Gemto_Cash::RemoveTooltip() {
  if (UI::Popup_UI_Tool_Tip* tip = _tooltip.Get()) tip->Remove();
  // Forgets the tip after closing it, so a later call, such as the one in OnExit, has nothing left
  // to close.
  _tooltip = nullptr;
}

// A new object reference in the popup, a wheel entry or a tab entry needs a line here, or a clone
// would keep pointing at the template's part.
void Roulette_UI_Gemto_Cash::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  for (Transfom_Machine& machine : Transfom_Machines) {
    remap.Remap(machine.Machine_UI_Roulette);
    remap.Remap(machine.Deco);
    remap.Remap(machine.SpinButton);
    remap.Remap(machine.Active);
    remap.Remap(machine.Deactive);
  }
  for (Define_Button& button : Define_Buttons) {
    remap.Remap(button.Button);
    remap.Remap(button.Selected);
  }
  RequireText.Remap(remap);
  remap.Remap(InfoButtonRect);
  remap.Remap(_tooltip);
}

}  // namespace Corvel::MiniGame
