/*
 * Opens and drives two popups of a cash mine: the main one with its gauges and buttons, and the
 * short result that closes itself. The main popup draws itself in Init from the mine's client
 * record, and its buttons read that same record again when tapped. Buttons that lead on to another
 * step build their request first, close the popup, and queue the request from the close callback.
 * The result popup takes its numbers from the open parameters in OnEnter, then OnOpen starts a
 * coroutine that plays the mining clip, shows the score and removes the popup. Code that may
 * outlive the popup, or that calls something able to close it, holds an object handle and tests it
 * again before touching members.
 */
#include "cash/mine/popup_ui_cash_mine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "appcore/scenes/path_outgame_prefab.h"
#include "appcore/services/manager_haptic.h"
#include "cash/events/popup_ui_cash_mine_help.h"
#include "cash/mine/cash_mine_ui_parts.h"
#include "data/client/manager_client_info.h"
#include "data/info/container_cash_mine_info.h"
#include "data/info/lobby_event_banner.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/tween/shake_tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "events/queue/event_catalogue.h"
#include "events/queue/manager_event.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "ui/kit/popups/popup_ui_tool_tip.h"

namespace Corvel::Cash {

namespace cash_mine_popups {

using cash_mine_ui::EventLog;
using cash_mine_ui::Show;
using cash_mine_ui::Write;

// Takes the template as a pointer to a member of the cash-mine paths, so the path is read only
// after the prefab table is known to exist. The result is null when the table or the UI manager is
// missing, and callers must test it.
template <class T>
T* OpenMine(std::string App::UICashMine::*path, const UIParams* params) {
  const auto prefabs = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::IsValidInstance() ? UIManager::Instance() : nullptr;
  if (!prefabs || !ui) return nullptr;
  return ui->Add<T>(prefabs->m_cashMine.*path, eUILayer::BASE, params);
}

// Builds the constant's key from the step number: step 2 reads "cashmine_pickaxe_step_2_count".
// Without the constant table, or without that key, the step requires 0 pickaxes.
int32_t StepCount(int32_t step) {
  const auto& constants = Data::Manager_Table_Data::Instance().Container_Constant_Data();
  return constants
             ? constants->GetInt("cashmine_pickaxe_step_" + std::to_string(step) + "_count", 0)
             : 0;
}

// Without an event manager the event is dropped silently.
void QueueFirst(std::shared_ptr<Outgame::Event::IEvent> event) {
  if (Outgame::Event::Manager_Event* events = Outgame::Event::Manager_Event::Instance()) {
    events->RaiseEventFirst(std::move(event));
  }
}

// The sprite of the asset GUID shown in the image; a missing one leaves the image as it is.
void ShowSprite(const eng::ObjPtr<eng::Image>& image, const std::string& guid) {
  // An empty GUID or an absent loader returns early, and a load that yields no sprite skips the
  // assignment, so the image is never blanked.
  eng::Image* shown = image.Get();
  if (!shown || guid.empty() || !ResourcesLoader::IsValidInstance()) return;
  try {
    if (eng::SpritePtr sprite = ResourcesLoader::Instance()->Load<eng::Sprite>(guid))
      shown->SetSprite(sprite);
  } catch (const std::exception&) {
    // The icon keeps the picture it had.
  }
}

// The state's clip length in whole milliseconds rounded up; 0 without one.
int32_t ClipMilliseconds(eng::Animator& animator, const std::string& state) {
  // Rounding up keeps a wait from ending before the clip does: a clip of 0.7504 seconds gives 751
  // ms. A result of 0 covers a missing controller, an unknown state and a state without a clip,
  // and PlayAndClose then waits one frame instead.
  const auto& controller = animator.RuntimeAnimatorController();
  const auto* found = controller ? controller->FindState(state) : nullptr;
  return found && found->clip ? static_cast<int32_t>(std::ceil(found->clip->Length() * 1000.0f))
                              : 0;
}

}  // namespace cash_mine_popups

namespace cmp = cash_mine_popups;

// The event popup

Popup_UI_Cash_Mine_Event* Popup_UI_Cash_Mine_Event::Open(int32_t mineIndex) {
  UIParams params;
  params.Add("EventIndex", rt::Box(mineIndex));
  Popup_UI_Cash_Mine_Event* popup =
      cmp::OpenMine<Popup_UI_Cash_Mine_Event>(&App::UICashMine::Popup_UI_Cash_Mine_Event, &params);
  // Leaves MineIndex at the requested mine for the caller, even when Init found no record for it.
  if (popup) popup->MineIndex = mineIndex;
  return popup;
}

// Fills the popup from the mine's record. The order matters at the start notice: its sound is
// played before the drawing, and the drawing is skipped if the popup did not survive it.
void Popup_UI_Cash_Mine_Event::Init(int32_t eventIndex) {
  MineIndex = eventIndex;
  // Cleared first, so a repeated Init whose lookup fails cannot leave the buttons acting on the
  // earlier mine.
  _cashMineEventInfo = nullptr;
  if (Data::Manager_Client_Info::IsValidInstance()) {
    if (const auto& mines = Data::Manager_Client_Info::Instance().Container_Cash_Mine_Info()) {
      _cashMineEventInfo = mines->GetData(eventIndex);
    }
  }
  if (!_cashMineEventInfo) return;
  const Data::Info_Cash_Mine_Event& mine = *_cashMineEventInfo;
  if (TakeCashMineStartNotice(Util::FoundationPorts::AccountUlid(), mine.mineIdx)) {
    // The handle is taken before PlaySound because that call may end the popup; after it, even
    // reading a member through this would be invalid.
    const eng::ObjPtr<Popup_UI_Cash_Mine_Event> self(this);
    PlaySound(EventStartPopupSoundCode);
    if (!self) return;
  }
  SetEndTime(mine.eventEndDate);
  // The gauge gets a pointer to the first total reward, or null when the mine has none, since
  // indexing an empty list would be undefined.
  ProgressGauge.Set(mine.currentMiningGauge, mine.maxMiningGauge,
                    mine.totalRewards.empty() ? nullptr : &mine.totalRewards[0]);
  // N0 writes whole numbers with the current culture's digit grouping, so 12500 reads 12,500 in an
  // English culture.
  cmp::Write(MiningPointText,
             Util::FoundationPorts::GetStringFormat(
                 "event_cashmine_main_mining",
                 rt::Format(rt::Culture::Current(), "{0:N0}", mine.currentMiningGauge),
                 rt::Format(rt::Culture::Current(), "{0:N0}", mine.maxMiningGauge)));
  // One pickaxe is enough to mine. The two button roots are always set to opposite states, and the
  // pickaxe gauge is drawn only in the state that offers mining.
  const bool canMine = mine.myPickax >= 1;
  cmp::Show(GotoGameButtonRoot, !canMine);
  cmp::Show(MiningButtonRoot, canMine);
  if (canMine) DrawPickaxeGauge(mine.myPickax);
  cmp::EventLog("cashmine_main_open", std::to_string(mine.myPickax));
}

// Turns the step list into markers, lets CashMinePickaxeFill work out the fill, the completed
// steps and the icon, then applies them. Markers are pushed in list order, so an index in the
// result is also an index into PickaxeStepList; skipping a step here would shift the icons and the
// completed marks.
void Popup_UI_Cash_Mine_Event::DrawPickaxeGauge(int32_t pickaxes) {
  std::vector<Cash_Mine_Pickaxe_Marker> markers;
  for (Step_UI_Pickaxe& step : PickaxeStepList) {
    // The count from the constant table overwrites whatever the step held before.
    step.RequirePickaxeCount = cmp::StepCount(step.Step);
    markers.push_back(
        {step.Root ? step.Root->AnchoredPosition().x : 0.0f, step.RequirePickaxeCount});
  }
  // A missing rect counts as width 0, just as a step without a root gets position 0 above, so the
  // calculation still runs on an incomplete layout.
  const float width = PickaxeGaugeRect ? PickaxeGaugeRect->GetRect().width : 0.0f;
  const Cash_Mine_Pickaxe_Fill fill =
      CashMinePickaxeFill(markers, pickaxes, width, PickaxeGaugeLineOffset);
  for (std::size_t i = 0; i < PickaxeStepList.size(); ++i) {
    // The bound check treats a step the result does not cover as not completed.
    const bool complete = i < fill.complete.size() && fill.complete[i];
    cmp::Show(PickaxeStepList[i].ProgressRoot, true);
    cmp::Show(PickaxeStepList[i].CompleteRoot, complete);
  }
  if (eng::Slider* gauge = PickaxeGauge.Get()) gauge->SetValue(fill.fill);
  // A negative marker index means that no step is reached yet, and the default icon is used. The
  // sign is tested before the cast, which would turn -1 into a huge index.
  const bool reached =
      fill.iconMarker >= 0 && static_cast<std::size_t>(fill.iconMarker) < PickaxeStepList.size();
  cmp::ShowSprite(CurrentStepPickaxeIcon,
                  reached
                      ? PickaxeStepList[static_cast<std::size_t>(fill.iconMarker)].PickaxeIconSprite
                      : DefaultPickaxeIconSprite);
  cmp::Write(PickaxeGaugeText,
             Util::FoundationPorts::GetStringFormat("event_cashmine_main_pickaxe", pickaxes));
}

// The tooltip is opened on the SYSTEM layer, apart from this popup, so it has to be removed
// explicitly or it could stay on screen.
void Popup_UI_Cash_Mine_Event::OnExit() {
  if (UIBase* tooltip = _tooltip.Get()) tooltip->Remove();
  _tooltip = nullptr;
  UI::Popup::Popup_UI_Base_Event::OnExit();
}

// Copies what the request needs out of the record before closing. The callback captures the
// request and the text by value and never this, because the popup may no longer exist when it
// runs.
void Popup_UI_Cash_Mine_Event::OnClickCollect() {
  if (!_cashMineEventInfo) {
    Remove();
    return;
  }
  auto request = std::make_shared<Outgame::Event::Mining_Request_Cash_Mine>();
  request->MineIndex = _cashMineEventInfo->mineIdx;
  request->GroupId = _cashMineEventInfo->groupId;
  request->MyPickAxeCount = _cashMineEventInfo->myPickax;
  request->MyScore = _cashMineEventInfo->myScore;
  const std::string pickaxes = std::to_string(_cashMineEventInfo->myPickax);
  Remove([request, pickaxes] {
    cmp::QueueFirst(request);
    cmp::EventLog("cashmine_main_mining", "mining", pickaxes);
  });
}

// Despite its name it queues the mine's leaderboard, using the same close-then-queue order as
// OnClickCollect. Without a record it only closes.
void Popup_UI_Cash_Mine_Event::OnClickGotoGame() {
  if (!_cashMineEventInfo) {
    Remove();
    return;
  }
  auto request = std::make_shared<Outgame::Event::Popup_Open_Cash_Mine_Leaderboard>();
  request->MineIndex = _cashMineEventInfo->mineIdx;
  Remove([request] { cmp::QueueFirst(request); });
}

void Popup_UI_Cash_Mine_Event::OnClickClose() {
  if (_cashMineEventInfo) {
    // The report depends on which button set was shown: with 3 pickaxes it is
    // "cashmine_main_mining" with "close" and "3", with none it is "cashmine_main_close" with an
    // empty value.
    if (_cashMineEventInfo->myPickax >= 1) {
      cmp::EventLog("cashmine_main_mining", "close", std::to_string(_cashMineEventInfo->myPickax));
    } else {
      cmp::EventLog("cashmine_main_close", "");
    }
  }
  Remove();
}

void Popup_UI_Cash_Mine_Event::OnClickOpenHelpPopup() {
  Popup_UI_Cash_Mine_Help::Open();
  cmp::EventLog("cashmine_main_help", "help1");
}

void Popup_UI_Cash_Mine_Event::OnClickMiningToolTip() {
  // Removing the earlier tooltip first keeps repeated taps from stacking several, as _tooltip can
  // follow only one.
  if (UIBase* open = _tooltip.Get()) open->Remove();
  auto* tip = UI::Popup_UI_Tool_Tip::GetUITooltip(
      MiningTooltipButtonTransform.Get(),
      Util::FoundationPorts::GetString("event_cashmine_main_tooltip"), eUILayer::SYSTEM,
      eng::HorizontalTextAlignment::Left, false, 0.0f, true);
  _tooltip = tip;
  // The screen's transparent input catcher goes under the tooltip: a tap beside it closes it.
  if (tip && UIManager::IsValidInstance()) {
    if (TransparentInputBG* catcher = UIManager::Instance()->InputBg())
      catcher->SetParent(tip->GetSceneObject(), false, true);
  }
  cmp::EventLog("cashmine_main_help", "help2");
}

// Every object reference set up in the layout goes through the remap, including those inside each
// step. A new reference field in the popup or in Step_UI_Pickaxe needs its own line here. The
// tooltip is left out because it is created at run time.
void Popup_UI_Cash_Mine_Event::RemapReferences(const eng::ObjectRemap& remap) {
  UI::Popup::Popup_UI_Base_Event::RemapReferences(remap);
  ProgressGauge.Remap(remap);
  remap.Remap(CurrentStepPickaxeIcon);
  remap.Remap(MiningPointText);
  remap.Remap(PickaxeGaugeText);
  remap.Remap(GotoGameButtonRoot);
  remap.Remap(MiningButtonRoot);
  remap.Remap(PickaxeGaugeRect);
  remap.Remap(MiningTooltipButtonTransform);
  remap.Remap(PickaxeGauge);
  for (Step_UI_Pickaxe& step : PickaxeStepList) {
    remap.Remap(step.Root);
    remap.Remap(step.ProgressRoot);
    remap.Remap(step.CompleteRoot);
  }
}

// The mining result

Popup_UI_Cash_Mine_Mining_Result* Popup_UI_Cash_Mine_Mining_Result::Open(int32_t usedPickaxeCount,
                                                                         int32_t score) {
  UIParams params;
  params.Add(PARAM_USED_PICKAXE_COUNT, rt::Box(usedPickaxeCount));
  params.Add(PARAM_SCORE, rt::Box(score));
  return cmp::OpenMine<Popup_UI_Cash_Mine_Mining_Result>(
      &App::UICashMine::Popup_UI_Cash_Mine_Mining_Result, &params);
}

// Prepares the whole picture before the base entry: the pickaxe image for the step, the grade and
// a hidden score.
void Popup_UI_Cash_Mine_Mining_Result::OnEnter() {
  // Read before the base entry: without an open clip the popup is opened inside it.
  int32_t used = 0;
  TryGetParam(PARAM_USED_PICKAXE_COUNT, used);
  TryGetParam(PARAM_SCORE, _score);
  const int32_t step = CashMinePickaxeStep(used);
  const eng::ObjPtr<eng::SceneObject>* pictures[] = {&PickaxeStep0, &PickaxeStep1, &PickaxeStep2,
                                                     &PickaxeStep3};
  // Exactly the picture whose index equals the step is shown; a step outside 0 to 3 would hide all
  // four.
  for (int32_t i = 0; i < 4; ++i) cmp::Show(*pictures[i], i == step);
  _grade = static_cast<Cash_Mine_Grade>(CashMineGrade(used, _score));
  // The score object stays hidden until PlayAndClose activates it after the mining clip.
  if (ScoreAnim) ScoreAnim->GetSceneObject()->SetActive(false);
  UIKit::UICorvelPopup::OnEnter();
}

void Popup_UI_Cash_Mine_Mining_Result::OnOpen() {
  // The base call may close the popup, so the handle decides whether the members below may still
  // be used.
  const eng::ObjPtr<Popup_UI_Cash_Mine_Mining_Result> self(this);
  UIKit::UICorvelPopup::OnOpen();
  if (!self) return;
  cmp::Write(ScoreText, "+" + std::to_string(_score));
  cmp::Show(PerfectText, _grade == Cash_Mine_Grade::Perfect);
  cmp::Show(GoodText, _grade == Cash_Mine_Grade::Good);
  // Miss is the fallback: it shows for whatever grade is neither Perfect nor Good, so one of the
  // three texts is always chosen.
  cmp::Show(MissText, _grade != Cash_Mine_Grade::Perfect && _grade != Cash_Mine_Grade::Good);
  // Each opening takes a new entry number. If the popup is shown again while an older coroutine
  // waits, that one still holds 1 while _entry is 2, and it stops instead of closing the new
  // showing.
  eng::task::Forget(PlayAndClose(self, ++_entry));
}

// Static and given a handle, so it can be asked after the popup is gone. The handle is tested
// first because the other two tests read through it.
bool Popup_UI_Cash_Mine_Mining_Result::Current(
    const eng::ObjPtr<Popup_UI_Cash_Mine_Mining_Result>& self, int32_t entry) {
  return self && self->_entry == entry && self->IsOpened();
}

// The handle is taken by value so that it lives in the coroutine's frame across the waits; a
// reference to OnOpen's local would dangle. After each wait, Current must pass before the popup is
// used again.
eng::task::Task<void> Popup_UI_Cash_Mine_Mining_Result::PlayAndClose(
    eng::ObjPtr<Popup_UI_Cash_Mine_Mining_Result> self, int32_t entry) {
  int32_t wait = 0;
  if (self->MiningAnim && !self->MiningResultAnimKey.empty()) {
    self->MiningAnim->Rebind();
    if (!self->MiningResultSoundCode.empty()) self->PlaySound(self->MiningResultSoundCode);
    // Still inside the entry here: only the popup's life is checked.
    if (!self) co_return;
    self->MiningAnim->Play(self->MiningResultAnimKey, -1, 0.0f);
    wait = cmp::ClipMilliseconds(*self->MiningAnim, self->MiningResultAnimKey);
  }
  if (wait > 0) {
    co_await eng::task::DelayMs(wait);
  } else {
    // With nothing to play it still yields for a frame, so the popup is not removed inside its own
    // OnOpen.
    co_await eng::task::NextFrame();
  }
  if (!Current(self, entry)) co_return;
  wait = 0;
  if (self->ScoreAnim && !self->ScoreAnimKey.empty()) {
    // Chosen by grade with Miss as the fallback, matching the text that OnOpen shows.
    const std::string& sound = self->_grade == Cash_Mine_Grade::Good      ? self->GoodSoundCode
                               : self->_grade == Cash_Mine_Grade::Perfect ? self->PerfectSoundCode
                                                                          : self->MissSoundCode;
    if (!sound.empty()) self->PlaySound(sound);
    // Playing the sound and activating the object can each run other code that closes the popup,
    // so the check is repeated after both.
    if (!Current(self, entry)) co_return;
    self->ScoreAnim->GetSceneObject()->SetActive(true);
    if (!Current(self, entry)) co_return;
    self->ScoreAnim->Play(self->ScoreAnimKey, -1, 0.0f);
    wait = cmp::ClipMilliseconds(*self->ScoreAnim, self->ScoreAnimKey);
  }
  if (wait > 0) {
    co_await eng::task::DelayMs(wait);
  } else {
    co_await eng::task::NextFrame();
  }
  if (!Current(self, entry)) co_return;
  self->Remove();
}

// Looks up the first shake entry with this hit number; a hit without an entry does nothing, not
// even a sound.
void Popup_UI_Cash_Mine_Mining_Result::OnCrack(int32_t hit) {
  const auto found =
      std::find_if(ShakeInfoList.begin(), ShakeInfoList.end(),
                   [hit](const Info_Cash_Mine_Shake& shake) { return shake.Hit == hit; });
  if (found == ShakeInfoList.end()) return;
  // A copy, so the values stay usable whatever the calls below do to the list.
  const Info_Cash_Mine_Shake shake = *found;
  for (const auto& target : ShakeTargets) {
    eng::LayoutRect* rect = target.Get();
    if (!rect) continue;
    // The tween's callbacks run after this method has returned, so they hold a handle and skip a
    // target that has been destroyed meanwhile.
    const eng::ObjPtr<eng::LayoutRect> handle(rect);
    auto tween = eng::ShakeTween::Make(
        [handle] { return handle ? handle->AnchoredPosition() : eng::Vector2(); },
        [handle](eng::Vector2 value) {
          if (handle) handle->SetAnchoredPosition(value);
        },
        shake.Duration, static_cast<float>(shake.Strength), 10, 90.0f, true);
    tween->SetTarget(rect).SetLink(rect->GetSceneObject());
    // A shake can stop off centre, so completion puts the target back at an anchored position of
    // zero; targets are therefore expected to rest there.
    tween->OnComplete([handle] {
      if (handle) handle->SetAnchoredPosition(eng::Vector2());
    });
  }
  // Haptic and sound sit outside the loop: they play once per hit, however many targets shake. The
  // sound comes last, and no member is used after it.
  if (!shake.HapticKey.empty()) App::Manager_Haptic::Instance().PlayHapticData(shake.HapticKey);
  PlaySound(shake.SoundCode);
}

void Popup_UI_Cash_Mine_Mining_Result::RemapReferences(const eng::ObjectRemap& remap) {
  UIKit::UICorvelPopup::RemapReferences(remap);
  for (auto& target : ShakeTargets) remap.Remap(target);
  remap.Remap(ScoreText);
  remap.Remap(PerfectText);
  remap.Remap(GoodText);
  remap.Remap(MissText);
  remap.Remap(PickaxeStep0);
  remap.Remap(PickaxeStep1);
  remap.Remap(PickaxeStep2);
  remap.Remap(PickaxeStep3);
  remap.Remap(MiningAnim);
  remap.Remap(ScoreAnim);
}

}  // namespace Corvel::Cash
