/*
 * Ties the life of a mini-game popup to that of its top bar. On entry the popup opens the bar with
 * itself as listener, notes the player's cash and switches the music. Either window can start the
 * closing: the bar's exit calls the popup back, and the popup's exit removes the bar. The bar
 * gives up its listener before calling it, so the popup is told once. Base calls and call-outs may
 * destroy the window they run in, so liveness is checked again before members are used.
 */
#include "games/minigames/ui_mini_game.h"

#include <utility>

#include "data/client/info_user_currency.h"
#include "data/client/manager_client_info.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_tweens.h"
#include "events/queue/event_records.h"
#include "events/queue/manager_event.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "net/protocol/reward_records.h"
#include "outgame/process_outgame.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/target_ui_currency.h"

namespace Corvel::MiniGame {

namespace {

rt::Decimal CurrentCash() {
  return Data::Manager_Client_Info::Instance().Info_User_Currency().Cash();
}

}  // namespace

// --- Top_UI_Mission_Menu ---

void Top_UI_Mission_Menu::OnEnter() {
  Top_Common_Menu::OnEnter();
  if (Params && Params->Find(MISSION_BACKBUTTON_LISTENER)) {
    _listener = GetParam<MissionBackListenerRef>(MISSION_BACKBUTTON_LISTENER);
  }
  if (UIKit::Target_UI_Currency* target = _TicketTarget.Get()) {
    // Clearing first keeps a second entry from binding UpdateTicketText() twice. It also drops
    // listeners that others have added to this display.
    target->OnUpdateValueEvent().RemoveAllListeners();
    target->OnUpdateValueEvent().AddListener(
        rt::Delegate<void(rt::Decimal)>::Bind(this, &Top_UI_Mission_Menu::UpdateTicketText));
  }
}

void Top_UI_Mission_Menu::OnExit() {
  // The listener may close its popup and with it this bar: nothing of the bar is touched after
  // the call unless it is still alive.
  eng::ObjPtr<Top_UI_Mission_Menu> self(this);
  Top_Common_Menu::OnExit();
  if (!self.IsAlive()) return;
  // Moved into a local: a nested exit finds an empty listener, and the local stays valid if the
  // call destroys the bar.
  const MissionBackListenerRef listener = std::exchange(_listener, MissionBackListenerRef{});
  if (IMissionTopMenuBackListener* target = listener.Get()) target->OnTopMenuBackButton();
  // Also when the listener's close took the bar with it.
  RefreshInfo_Quest_Mission();
}

void Top_UI_Mission_Menu::RefreshInfo_Quest_Mission() {
  Outgame::Process_Outgame::RefreshLobbyQuestInfo();
}

void Top_UI_Mission_Menu::UpdateCurrencyInfo(const rt::Ref<Shared::Currency_Info>& currency) {
  Top_Common_Menu::UpdateCurrencyInfo(currency);
  // Without a record the ticket text keeps its last value.
  if (currency) UpdateTicketText(rt::Decimal(currency->ticket));
}

void Top_UI_Mission_Menu::UpdateTicketText(rt::Decimal value) {
  if (!_TicketText.GetComponent()) return;
  _TicketText.SetText(
      Util::Extension::ToText_Currency(value, Shared::REWARD_TYPE::TICKET, true, false));
}

void Top_UI_Mission_Menu::OnClicked_Ticket() {
  DestroyToolTip();
  ShowTicketToolTip();
}

void Top_UI_Mission_Menu::OnClicked_Cash() {
  DestroyToolTip();
  ShowCashToolTip();
  Top_Common_Menu::OnClicked_Cash();
}

void Top_UI_Mission_Menu::OnClicked_Gem() {
  DestroyToolTip();
  ShowGemToolTip();
}

void Top_UI_Mission_Menu::RemapReferences(const eng::ObjectRemap& remap) {
  Top_Common_Menu::RemapReferences(remap);
  remap.Remap(_BackButton);
  _TicketText.Remap(remap);
  remap.Remap(_TicketTarget);
}

// --- UIMiniGame ---

void UIMiniGame::OnEnter() {
  eng::ObjPtr<UIMiniGame> self(this);
  UICorvelPopup::OnEnter();
  if (!self.IsAlive()) return;
  InitTopBar();
  if (!self.IsAlive()) return;
  _startCash = CurrentCash();
  PlayBgm();
}

void UIMiniGame::InitTopBar() {
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  // Without a manager or a template code the popup carries on with no bar; OnEnter() still notes
  // the cash and starts the music.
  if (!ui || _MissionTopMenu.empty()) {
    eng::Log::Warning("[UIMiniGame] no top bar to open");
    return;
  }
  UIParams params;
  params.Set(Top_UI_Mission_Menu::MISSION_BACKBUTTON_LISTENER,
             rt::Box(MissionBackListenerRef{eng::ObjPtr<eng::Object>(this), this}));
  _missionMenuTop = ui->Add<Top_UI_Mission_Menu>(_MissionTopMenu, eUILayer::BASE, &params);
  Top_UI_Mission_Menu* bar = _missionMenuTop.Get();
  if (!bar) return;
  if (eng::CanvasGroup* group = bar->CG()) {
    group->SetAlpha(0.0f);
    // The bar can close within the second that the fade takes, so the fade is linked to the bar's
    // object.
    eng::UiTweens::Fade(group, 1.0f, 1.0f)->SetLink(bar->GetSceneObject());
  }
}

void UIMiniGame::PlayBgm() {
  if (BgmCode.empty()) return;
  auto& sound = UIKit::Manager_Sound::Instance();
  const auto music = sound.MusicPlayer();
  // Must be read before PlaySound() below, which replaces the current music. Without a player the
  // remembered code is empty.
  _preBgmCode = music ? music->Code() : std::string();
  sound.PlaySound(BgmCode, 1.0f);
}

void UIMiniGame::OnExit() {
  eng::ObjPtr<UIMiniGame> self(this);
  UICorvelPopup::OnExit();
  if (!self.IsAlive()) return;
  const rt::Decimal cash = CurrentCash();
  // Compares only the cash at entry and exit: winning 5 and spending 5 in between raises nothing.
  if (_startCash < cash && Outgame::Event::Manager_Event::IsValidInstance()) {
    auto sign = std::make_shared<Outgame::Event::Up_Recommend_Sign>();
    sign->Cash = cash;
    Outgame::Event::Manager_Event::Instance()->RaiseEvent(sign);
  }
  RecoveryBgm();
  // A popup closed on its own takes its bar along (the bar's exit tells this popup, which is
  // already closing).
  if (Top_UI_Mission_Menu* bar = _missionMenuTop.Get()) bar->Remove();
}

void UIMiniGame::RecoveryBgm() {
  // The same test as in PlayBgm(): a popup without its own music has remembered none to go back
  // to.
  if (BgmCode.empty()) return;
  UIKit::Manager_Sound::Instance().PlaySound(_preBgmCode, 1.0f);
}

bool UIMiniGame::OnBackButton() {
  if (!AllowBack()) return false;
  eng::ObjPtr<UIMiniGame> self(this);
  if (Top_UI_Mission_Menu* bar = _missionMenuTop.Get()) bar->Remove();
  // The bar's exit may have destroyed this popup, and then there is no base result left to ask
  // for.
  if (!self.IsAlive()) return true;
  return UICorvelPopup::OnBackButton();
}

// The text goes in unchanged between the tags. With the default red the colour code is FF0000FF,
// the last pair being the alpha.
std::string UIMiniGame::LackColored(const std::string& text) const {
  return "<color=#" + eng::ColorUtility::ToHtmlStringRGBA(_TicketLackColor) + ">" + text +
         "</color>";
}

}  // namespace Corvel::MiniGame
