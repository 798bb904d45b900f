/*
 * Fills the themed multi-event popups from a mission event. The round displays switch their
 * objects, animations and texts by round state, and the popups fill those displays, the progress
 * gauges and the titles. Every round Init runs the base Init first, then sets its theme's objects
 * and asks for a layout rebuild one frame later, except in some received cases. The popups'
 * SetRoundLayout and SetProgressGauge read the master event on each call and change nothing when
 * there is none. RemapReferences runs the base class first and then hands over the references its
 * own class adds, so a new object field has to be added there too.
 */
#include "events/popups/multi_event_theme_rounds.h"

#include <algorithm>

#include "account/profile/ui_avatar.h"

#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::UI::Popup {

using eRoundState = Prize_UI_Base_Multi_Event_Popup_Round::eRoundState;

namespace theme_rounds {

// A reference that tests false is skipped, so a layout may leave out any object its theme does not
// use.
void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// An empty state name means there is nothing to play: the animator is left in whatever state it is
// in.
void PlayState(const eng::ObjPtr<eng::Animator>& animator, const std::string& state) {
  if (animator && !state.empty()) animator->Play(state);
}

// Plain decimal digits without grouping: 1500 is written as "1500".
void Target(const eng::ObjPtr<eng::Label>& text, int32_t targetValue) {
  if (text) text->SetText(std::to_string(targetValue));
}

}  // namespace theme_rounds

using theme_rounds::Show;

// --- Base of the theme rounds ---

void Prize_UI_Multi_Event_Theme_Round::RebuildNextFrame() {
  // The task is not awaited, so Init returns before the rebuild has run. Two Inits within one
  // frame start two rebuilds.
  eng::task::Forget(Rebuild(eng::ObjPtr<Prize_UI_Multi_Event_Theme_Round>(this)));
}

// The handle is taken by value, so it is kept in the coroutine's frame across the wait. A raw
// pointer could not tell afterwards whether the round still exists.
eng::task::Task<void> Prize_UI_Multi_Event_Theme_Round::Rebuild(
    eng::ObjPtr<Prize_UI_Multi_Event_Theme_Round> self) {
  // Waiting a frame lets the rebuild measure the layout after the calling Init has made all its
  // changes.
  co_await eng::task::NextFrame();
  // Checked after the wait, not before, because the round can be destroyed during that frame.
  if (self && self->RewardRect)
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(self->RewardRect.Get());
}

// RewardRect is the rect that Rebuild lays out. Each derived round reaches it through this method,
// so an override that does not call it leaves RewardRect unmapped.
void Prize_UI_Multi_Event_Theme_Round::RemapReferences(const eng::ObjectRemap& remap) {
  Prize_UI_Base_Multi_Event_Popup_Round::RemapReferences(remap);
  remap.Remap(RewardRect);
}

// --- Round displays ---

void Prize_UI_Multi_Event_Popup_Cashout_Festival_Round::Init(
    int32_t round, eRoundState state, int32_t current, int32_t target,
    const std::vector<Shared::ItemTypeValue>& rewards) {
  Prize_UI_Multi_Event_Theme_Round::Init(round, state, current, target, rewards);
  // A received round disappears as a whole. The call also passes true for the other states, so a
  // later Init with another state brings the object back.
  GetSceneObject()->SetActive(state != eRoundState::Received);
  // With the object hidden, the backgrounds, animation and rebuild are skipped; the next Init in
  // another state sets them all.
  if (state == eRoundState::Received) return;
  const bool currentRound = state == eRoundState::Current;
  // Received has already returned, so the disabled background here stands for a round that is not
  // yet current.
  Show(DisableBg, !currentRound);
  Show(SelectedBg, currentRound);
  theme_rounds::PlayState(Anim, currentRound ? ProgressAnimKey : IdleAnimKey);
  RebuildNextFrame();
}

void Prize_UI_Multi_Event_Popup_Cashout_Festival_Round::RemapReferences(
    const eng::ObjectRemap& remap) {
  Prize_UI_Multi_Event_Theme_Round::RemapReferences(remap);
  remap.Remap(SelectedBg);
  remap.Remap(DisableBg);
  remap.Remap(Anim);
}

void Step_UI_Multi_Event_Popup_Cashout_Festival_Round::Init(
    int32_t round, eRoundState state, int32_t current, int32_t target,
    const std::vector<Shared::ItemTypeValue>& rewards) {
  Prize_UI_Multi_Event_Theme_Round::Init(round, state, current, target, rewards);
  // EnableBg, DisableBg and CompletedRoot form one radio group.
  Show(CompletedRoot, state == eRoundState::Received);
  Show(EnableBg, state == eRoundState::Current);
  Show(DisableBg, state == eRoundState::Lock);
  // Outside the radio group: the puzzle background accompanies both the current and the locked
  // look, and gives way only to the completed one.
  Show(PuzzleBg, state != eRoundState::Received);
  // A received step stays active, unlike the festival's prize round, and plays the idle animation
  // as a locked one does.
  theme_rounds::PlayState(Anim, state == eRoundState::Current ? ProgressAnimKey : IdleAnimKey);
  theme_rounds::Target(TargetValueText, target);
  if (state != eRoundState::Received) RebuildNextFrame();
}

void Step_UI_Multi_Event_Popup_Cashout_Festival_Round::RemapReferences(
    const eng::ObjectRemap& remap) {
  Prize_UI_Multi_Event_Theme_Round::RemapReferences(remap);
  remap.Remap(TargetValueText);
  remap.Remap(PuzzleBg);
  remap.Remap(EnableBg);
  remap.Remap(DisableBg);
  remap.Remap(CompletedRoot);
  remap.Remap(Anim);
}

void Prize_UI_Multi_Event_Popup_Fireworks_Round::Init(
    int32_t round, eRoundState state, int32_t current, int32_t target,
    const std::vector<Shared::ItemTypeValue>& rewards) {
  Prize_UI_Multi_Event_Theme_Round::Init(round, state, current, target, rewards);
  // Current shows EnableBg with the fuse, Received shows DisableBg with the completed image, and
  // Lock shows the fuse alone with neither background.
  Show(EnableBg, state == eRoundState::Current);
  Show(DisableBg, state == eRoundState::Received);
  Show(CompletedImage, state == eRoundState::Received);
  Show(FuseImage, state != eRoundState::Received);
  theme_rounds::Target(TargetValueText, target);
  RebuildNextFrame();
}

void Prize_UI_Multi_Event_Popup_Fireworks_Round::RemapReferences(const eng::ObjectRemap& remap) {
  Prize_UI_Multi_Event_Theme_Round::RemapReferences(remap);
  remap.Remap(TargetValueText);
  remap.Remap(EnableBg);
  remap.Remap(DisableBg);
  remap.Remap(CompletedImage);
  remap.Remap(FuseImage);
}

void Prize_UI_Multi_Event_Popup_Mysterious_Flower_Round::Init(
    int32_t round, eRoundState state, int32_t current, int32_t target,
    const std::vector<Shared::ItemTypeValue>& rewards) {
  Prize_UI_Multi_Event_Theme_Round::Init(round, state, current, target, rewards);
  const bool currentRound = state == eRoundState::Current;
  const bool received = state == eRoundState::Received;
  // The two background pairs follow only whether the round is current, so a received round has the
  // same disabled backgrounds as a locked one. The three roots below tell those two apart.
  Show(EnableBg, currentRound);
  Show(DisableBg, !currentRound);
  Show(EnableRewardBg, currentRound);
  Show(DisableRewardBg, !currentRound);
  Show(RewardRoot, !received);
  Show(TargetValueRoot, !received);
  Show(CompletedRoot, received);
  theme_rounds::Target(TargetValueText, target);
  RebuildNextFrame();
}

void Prize_UI_Multi_Event_Popup_Mysterious_Flower_Round::RemapReferences(
    const eng::ObjectRemap& remap) {
  Prize_UI_Multi_Event_Theme_Round::RemapReferences(remap);
  remap.Remap(TargetValueText);
  // The list holds addresses because a braced list of the handles themselves would hold copies,
  // and the remap would then change the copies and not the fields.
  for (auto* object : {&EnableBg, &DisableBg, &EnableRewardBg, &DisableRewardBg, &RewardRoot,
                       &TargetValueRoot, &CompletedRoot}) {
    remap.Remap(*object);
  }
}

void Prize_UI_Multi_Event_Popup_Shiny_Pearl_Round::Init(
    int32_t round, eRoundState state, int32_t current, int32_t target,
    const std::vector<Shared::ItemTypeValue>& rewards) {
  Prize_UI_Multi_Event_Theme_Round::Init(round, state, current, target, rewards);
  // Received counts as unlocked, so such a round shows UnlockRoot and CompletedRoot together.
  Show(UnlockRoot, state != eRoundState::Lock);
  Show(LockRoot, state == eRoundState::Lock);
  Show(CompletedRoot, state == eRoundState::Received);
  // Only the first reward is shown on the locked face. The empty check is required, since front()
  // on an empty vector is undefined; with no rewards the amount keeps its earlier content.
  if (LockedRewardCurrencyAmount && !rewards.empty())
    LockedRewardCurrencyAmount->Set(&rewards.front());
  RebuildNextFrame();
}

void Prize_UI_Multi_Event_Popup_Shiny_Pearl_Round::RemapReferences(const eng::ObjectRemap& remap) {
  Prize_UI_Multi_Event_Theme_Round::RemapReferences(remap);
  remap.Remap(LockRoot);
  remap.Remap(UnlockRoot);
  remap.Remap(CompletedRoot);
  remap.Remap(LockedRewardCurrencyAmount);
}

void Prize_UI_Multi_Event_Popup_Goldmine_Rush_Round::Init(
    int32_t round, eRoundState state, int32_t current, int32_t target,
    const std::vector<Shared::ItemTypeValue>& rewards) {
  Prize_UI_Multi_Event_Theme_Round::Init(round, state, current, target, rewards);
  // Current and locked rounds look alike here; only Received changes the objects.
  Show(FxGlowRoot, state != eRoundState::Received);
  Show(CompletedRoot, state == eRoundState::Received);
  RebuildNextFrame();
}

void Prize_UI_Multi_Event_Popup_Goldmine_Rush_Round::RemapReferences(
    const eng::ObjectRemap& remap) {
  Prize_UI_Multi_Event_Theme_Round::RemapReferences(remap);
  remap.Remap(FxGlowRoot);
  remap.Remap(CompletedRoot);
}

void Prize_UI_Multi_Event_Popup_Kingdom_Quest_Round::Init(
    int32_t round, eRoundState state, int32_t current, int32_t target,
    const std::vector<Shared::ItemTypeValue>& rewards) {
  Prize_UI_Multi_Event_Theme_Round::Init(round, state, current, target, rewards);
  Show(LockRoot, state != eRoundState::Received);
  Show(CompletedRoot, state == eRoundState::Received);
  RebuildNextFrame();
}

void Prize_UI_Multi_Event_Popup_Kingdom_Quest_Round::RemapReferences(
    const eng::ObjectRemap& remap) {
  Prize_UI_Multi_Event_Theme_Round::RemapReferences(remap);
  remap.Remap(LockRoot);
  remap.Remap(CompletedRoot);
}

// --- Themes ---

namespace theme_rounds {

// Entries are matched by their own Round number, not by their place in the list. An entry whose
// round the event does not have is not initialised: with information for rounds 1 to 3, entries 4
// and 5 keep the look they had.
void BindRounds(const std::vector<List_UI_Round_Prize>& list, const Shared::Mission_Event& master) {
  for (const List_UI_Round_Prize& entry : list) {
    if (master.GetRoundInfo(entry.Round)) entry.Init(master);
  }
}

}  // namespace theme_rounds

void Fireworks_UI_Multi_Event_Popup::SetRoundLayout() {
  if (const Shared::Mission_Event* master = MasterMission_Event())
    theme_rounds::BindRounds(RoundPrizeList, *master);
}

void Fireworks_UI_Multi_Event_Popup::SetProgressGauge() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (!master) return;
  Gauge.Fill(*master);
  if (LevelText) {
    LevelText->SetText(Util::FoundationPorts::GetStringFormat(
        "mission_multi_event_gauge_common_round_desc", master->multiRoundCurrent));
  }
}

void Fireworks_UI_Multi_Event_Popup::SetTitleDesc(const Shared::Mission_Event& subMission) {
  // Works on a copy, so clearing the key leaves the popup's own Title as it was, while Fill still
  // writes through the copied text reference.
  Multi_Event_Title_Keys keys = Title;
  keys.PlayTitleDescKey.clear();  // the theme has no play key
  keys.Fill(subMission);
}

void Fireworks_UI_Multi_Event_Popup::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  Gauge.Remap(remap);
  remap.Remap(LevelText);
  remap.Remap(Title.TitleDescText);
}

void Pearl_UI_Multi_Event_Popup_Shiny::SetRoundLayout() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (!master) return;
  theme_rounds::BindRounds(RoundPrizeList, *master);
  if (RoundDescText) {
    // The number put into the text is the event's current round, whichever entries were bound
    // above.
    RoundDescText->SetText(
        Util::FoundationPorts::GetStringFormat(RoundDescLocalKey, master->multiRoundCurrent));
  }
}

void Pearl_UI_Multi_Event_Popup_Shiny::SetProgressGauge() {
  if (const Shared::Mission_Event* master = MasterMission_Event()) Gauge.Fill(*master);
}

void Pearl_UI_Multi_Event_Popup_Shiny::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(RoundDescText);
  Gauge.Remap(remap);
}

// Places one gauge relative to the event's current round. With current 3, gauges 1 and 2 are full,
// gauge 3 shows the fraction and the avatar, and 4 and 5 are empty. With current 6, gauges 1 to 5
// are all full and none shows the avatar.
void Gauge_UI_Round_Progress::Fill(const Shared::Mission_Event& master) const {
  const int32_t current = master.multiRoundCurrent;
  if (Round == current) {
    // Caps the number in the text at the target: 120 of 100 is written with the values 100 and
    // 100. The fraction is computed from the uncapped value.
    const int32_t value = std::min(master.currentValue, master.targetValue);
    const float fraction =
        Multi_Event_Single_Gauge::Fraction(master.currentValue, master.targetValue);
    // The effect stays off until there is some progress, so an empty gauge does not glow.
    Show(ProgressGaugeFx, fraction > 0.0f);
    if (ProgressText) {
      ProgressText->SetText(Util::FoundationPorts::GetStringFormat("mission_repeat_progress_text",
                                                                   value, master.targetValue));
    }
    if (ProgressGaugeSlider) ProgressGaugeSlider->SetValue(fraction);
    Show(ProgressAvatar, true);
    if (UserAvatar) UserAvatar->SetUser();
    return;
  }
  // Past rounds are full and later ones empty; equality was handled above, so a plain comparison
  // is enough.
  if (ProgressGaugeSlider) ProgressGaugeSlider->SetValue(Round < current ? 1.0f : 0.0f);
  Show(ProgressAvatar, false);
}

void Gauge_UI_Round_Progress::Remap(const eng::ObjectRemap& remap) {
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressAvatar);
  remap.Remap(ProgressText);
  remap.Remap(ProgressGaugeFx);
  remap.Remap(UserAvatar);
}

void Rush_UI_Multi_Event_Popup_Goldmine::SetRoundLayout() {
  if (const Shared::Mission_Event* master = MasterMission_Event())
    theme_rounds::BindRounds(RoundPrizeList, *master);
}

void Rush_UI_Multi_Event_Popup_Goldmine::SetProgressGauge() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (!master) return;
  for (const Gauge_UI_Goldmine_Rush_Progress& gauge : ProgressGaugeList) gauge.Fill(*master);
}

// Picks up to two title lines by the goal type: play goals use both, entry fee and prize goals
// only the first, and other types none.
void Rush_UI_Multi_Event_Popup_Goldmine::SetTitleDesc(const Shared::Mission_Event& subMission) {
  using Shared::EVENT_GOAL_TYPE;
  std::string first;
  std::string second;
  switch (subMission.eventType) {
    case EVENT_GOAL_TYPE::PLAY:
    case EVENT_GOAL_TYPE::LEAGUEPLAY:
      first = "mission_multi_event_point_desc_play_league_1";
      second = "mission_multi_event_point_desc_play_league_2";
      break;
    case EVENT_GOAL_TYPE::ENTRY_FEE_CASH:
    case EVENT_GOAL_TYPE::ENTRY_FEE_GEM:
      first = "score_cashoutelevator_popup_entry_fee_title_desc_text";
      break;
    case EVENT_GOAL_TYPE::WIN_PRIZE_CASH:
    case EVENT_GOAL_TYPE::WIN_PRIZE_GEM:
      first = "score_cashoutelevator_popup_win_prize_title_desc_text";
      break;
    default:
      break;
  }
  // No key was chosen, so the whole title block is hidden and the labels are left alone.
  if (first.empty() && second.empty()) {
    Show(TitleSubRoot, false);
    return;
  }
  // Pairs each label with its key by address, so neither handles nor strings are copied. For
  // ENTRY_FEE_CASH, TitleSub1 is shown with its text and TitleSub2 is switched off.
  for (auto [text, key] : {std::pair{&TitleSub1, &first}, std::pair{&TitleSub2, &second}}) {
    if (!*text) continue;
    (*text)->GetSceneObject()->SetActive(!key->empty());
    // An empty key is never looked up; its label is already hidden and keeps its old text.
    if (!key->empty()) (*text)->SetText(Util::FoundationPorts::GetString(*key));
  }
}

void Rush_UI_Multi_Event_Popup_Goldmine::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(TitleSubRoot);
  remap.Remap(TitleSub1);
  remap.Remap(TitleSub2);
  // Iterates by reference because the gauges are held by value: remapping a copy would leave the
  // list pointing at the old objects.
  for (auto& gauge : ProgressGaugeList) gauge.Remap(remap);
}

void Quest_UI_Multi_Event_Popup_Kingdom::SetRoundLayout() {
  if (const Shared::Mission_Event* master = MasterMission_Event())
    theme_rounds::BindRounds(RoundPrizeList, *master);
}

void Quest_UI_Multi_Event_Popup_Kingdom::SetProgressGauge() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (!master) return;
  // Every gauge gets the same event and decides from its own Round whether it is full, partial or
  // empty.
  for (const Gauge_UI_Kingdom_Quest_Progress& gauge : ProgressGaugeList) gauge.Fill(*master);
}

void Quest_UI_Multi_Event_Popup_Kingdom::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(Title.TitleDescText);
  for (auto& gauge : ProgressGaugeList) gauge.Remap(remap);
}

}  // namespace Corvel::UI::Popup
