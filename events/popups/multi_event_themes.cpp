/*
 * Fills the event popups of several themes from the master Mission_Event: round displays, progress
 * gauge, title text and opening effects. The theme classes override steps of
 * Popup_UI_Base_Multi_Event, and those steps read the event through MasterMission_Event, which can
 * be null, so they test it or use a fallback. Clamping, fractions and text lookup sit in
 * Multi_Event_Single_Gauge, Multi_Event_Title_Keys and the multi_event_themes helpers, so that
 * themes agree on them. The two cash-out popups at the end also choose their opening animation and
 * sound by whether the goal is reached, so they take the event before the base enter step runs.
 */
#include "events/popups/multi_event_themes.h"

#include <algorithm>

#include "appcore/scenes/activities.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/named_enum.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "foundation/core/extension.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI::Popup {

namespace multi_event_themes {

// Layouts may leave a part unset, so a null reference is skipped here and callers need no check of
// their own.
void SetActive(const eng::ObjPtr<eng::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Both numbers go into the text as given. The callers clamp the value first, so 12 of 10 is shown
// as 10 of 10.
std::string ProgressText(int32_t value, int32_t target) {
  return Util::FoundationPorts::GetStringFormat("mission_repeat_progress_text", value, target);
}

// Binds every entry whose round has a goal in the event; others are left as they are.
void BindRounds(const std::vector<List_UI_Round_Prize>& list, const Shared::Mission_Event& master) {
  for (const List_UI_Round_Prize& entry : list) {
    if (master.GetRoundInfo(entry.Round)) entry.Init(master);
  }
}

// Shows the first reward only. With no rewards the display is not touched and keeps its earlier
// amount. Set receives a pointer to the element inside the event's own list, not to a copy.
void ShowFirstReward(const eng::ObjPtr<UIKit::Amount_UI_Currency>& amount,
                     const Shared::Mission_Event& master) {
  if (amount && !master.multiRoundRewards.empty()) amount->Set(&master.multiRoundRewards[0]);
}

}  // namespace multi_event_themes

// --- Common steps ---

float Multi_Event_Single_Gauge::Fraction(int32_t current, int32_t target) {
  // A goal of zero or less counts as reached, which also keeps a zero divisor out of the division
  // below.
  if (target <= 0) return 1.0f;
  // The value is capped at the goal: 3 of 5 gives 0.6, 7 of 5 gives 1.0. The casts come before the
  // division, since integer division would turn any partial value into 0.
  return static_cast<float>(std::min(current, target)) / static_cast<float>(target);
}

void Multi_Event_Single_Gauge::Fill(const Shared::Mission_Event& master) const {
  // Clamped separately for the text, while Fraction does its own clamping for the bar. At 12 of 10
  // the text gets 10 and the bar 1.0, so the two agree.
  const int32_t value = std::min(master.currentValue, master.targetValue);
  const float fraction = Fraction(master.currentValue, master.targetValue);
  if (ProgressGaugeSlider) ProgressGaugeSlider->SetValue(fraction);
  // The effect is on from the first bit of progress and stays on when the gauge is full.
  multi_event_themes::SetActive(ProgressGaugeFx, fraction > 0.0f);
  // The text helper is called with its namespace because the label member of the same name hides
  // it inside this struct.
  if (ProgressText)
    ProgressText->SetText(multi_event_themes::ProgressText(value, master.targetValue));
  multi_event_themes::ShowFirstReward(CurrentRewardAmount, master);
}

// Called from the owning popup's RemapReferences. A reference added to the gauge needs its line
// here, and then every theme that forwards to this method is covered.
void Multi_Event_Single_Gauge::Remap(const eng::ObjectRemap& remap) {
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressText);
  remap.Remap(CurrentRewardAmount);
  remap.Remap(ProgressGaugeFx);
}

// Play and league play share one key, and the cash and gem variants of a goal share one too. An
// empty result means either an unknown goal type or a key that was not set, and callers treat both
// alike.
std::string Multi_Event_Title_Keys::KeyFor(Shared::EVENT_GOAL_TYPE type) const {
  using Shared::EVENT_GOAL_TYPE;
  switch (type) {
    case EVENT_GOAL_TYPE::PLAY:
    case EVENT_GOAL_TYPE::LEAGUEPLAY:
      return PlayTitleDescKey;
    case EVENT_GOAL_TYPE::ENTRY_FEE_CASH:
    case EVENT_GOAL_TYPE::ENTRY_FEE_GEM:
      return EntryFeeTitleDescKey;
    case EVENT_GOAL_TYPE::WIN_PRIZE_CASH:
    case EVENT_GOAL_TYPE::WIN_PRIZE_GEM:
      return WinPrizeTitleDescKey;
    default:
      return std::string();
  }
}

void Multi_Event_Title_Keys::Fill(const Shared::Mission_Event& subMission) const {
  if (!TitleDescText) return;
  const std::string key = KeyFor(subMission.eventType);
  // Without a key the label is left alone, so it keeps whatever text it already shows.
  if (!key.empty()) TitleDescText->SetText(Util::FoundationPorts::GetString(key));
}

// --- Cash-out festival ---

const std::vector<Festival_UI_Multi_Event_Popup_Cashout::Info_UI_Step_Setting>&
Festival_UI_Multi_Event_Popup_Cashout::StepSettings() const {
  // Only an event of exactly 3 rounds uses the first list. Every other count, and a missing event,
  // falls back to the five-round list.
  const bool three = MasterMission_Event() && MasterMission_Event()->multiRoundMax == 3;
  return three ? Round3StepSettingInfoList : Round5StepSettingInfoList;
}

void Festival_UI_Multi_Event_Popup_Cashout::SetRoundLayout() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (!master) return;
  for (const List_UI_Round_Prize& entry : RoundPrizeList) {
    const bool hasGoal = master->GetRoundInfo(entry.Round) != nullptr;
    // A round without a goal is hidden here, unlike in BindRounds, which leaves such a display as
    // it is. Setting both states matters when a reused popup gets an event with more rounds than
    // the last one.
    if (entry.RoundPrize) entry.RoundPrize->GetSceneObject()->SetActive(hasGoal);
    if (hasGoal) entry.Init(*master);
  }
  const auto& settings = StepSettings();
  for (const List_UI_Round_Prize& step : RoundStepList) {
    const bool hasGoal = master->GetRoundInfo(step.Round) != nullptr;
    if (step.RoundPrize) step.RoundPrize->GetSceneObject()->SetActive(hasGoal);
    if (!hasGoal) continue;
    // Settings are ordered by round, with round 1 at index 0. For round 0 the cast wraps to a huge
    // number, and the range test below turns it away.
    const std::size_t index = static_cast<std::size_t>(step.Round - 1);
    auto* rect = step.RoundPrize
                     ? step.RoundPrize->GetSceneObject()->GetComponent<eng::LayoutRect>()
                     : nullptr;
    // A step with no matching setting, or without a LayoutRect, keeps the place and size it has
    // and is still bound below.
    if (step.Round >= 1 && index < settings.size() && rect) {
      rect->SetAnchoredPosition({settings[index].Postion.x, settings[index].Postion.y});
      rect->SetSizeDelta(settings[index].Size);
    }
    step.Init(*master);
  }
}

void Festival_UI_Multi_Event_Popup_Cashout::SetProgressGauge() {
  if (const Shared::Mission_Event* master = MasterMission_Event()) Gauge.Fill(*master);
}

void Festival_UI_Multi_Event_Popup_Cashout::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  // The steps are this theme's own list, so they are remapped here, after the base has handled its
  // references.
  for (List_UI_Round_Prize& step : RoundStepList) remap.Remap(step.RoundPrize);
  Gauge.Remap(remap);
  remap.Remap(Title.TitleDescText);
}

// --- Mysterious flower ---

void Flower_UI_Multi_Event_Popup_Mysterious::SetRoundLayout() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (!master) return;
  multi_event_themes::BindRounds(RoundPrizeList, *master);
  for (std::size_t i = 0; i < FlowerRoundImageList.size(); ++i) {
    // Image i stands for round i + 1. With round 3 current only index 2 is shown; with round 0 the
    // comparison is against -1 and all images are hidden.
    multi_event_themes::SetActive(FlowerRoundImageList[i],
                                  static_cast<int32_t>(i) == master->multiRoundCurrent - 1);
  }
}

void Flower_UI_Multi_Event_Popup_Mysterious::SetProgressGauge() {
  if (const Shared::Mission_Event* master = MasterMission_Event()) Gauge.Fill(*master);
}

void Flower_UI_Multi_Event_Popup_Mysterious::SetTitleDesc(const Shared::Mission_Event& subMission) {
  using Shared::EVENT_GOAL_TYPE;
  if (!Title.TitleDescText) return;
  const EVENT_GOAL_TYPE type = subMission.eventType;
  // This theme shows no description for play goals, so the whole label is hidden and its text
  // stays unchanged.
  if (type == EVENT_GOAL_TYPE::PLAY || type == EVENT_GOAL_TYPE::LEAGUEPLAY) {
    Title.TitleDescText->GetSceneObject()->SetActive(false);
    return;
  }
  const std::string key = Title.KeyFor(type);
  // An unknown goal type changes neither the text nor the visibility.
  if (key.empty()) return;
  // Switched on again explicitly, because an earlier play event may have hidden the label on a
  // reused popup.
  Title.TitleDescText->GetSceneObject()->SetActive(true);
  Title.TitleDescText->SetText(Util::FoundationPorts::GetString(key));
}

void Flower_UI_Multi_Event_Popup_Mysterious::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  for (auto& image : FlowerRoundImageList) remap.Remap(image);
  Gauge.Remap(remap);
  remap.Remap(Title.TitleDescText);
}

// --- Magic house ---

void House_UI_Multi_Event_Popup_Magic::SetRoundLayout() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (!master) return;
  // Every book, without the goal check; a book whose round the event lacks has nothing to show.
  for (const List_UI_Round_Prize& entry : RoundPrizeList) entry.Init(*master);
  eng::Animator* animator = WindowAnimator();
  // A reused popup does not go on with an earlier showing's round.
  if (animator) animator->StopOverlay();
  // Animations are paired with prizes by list position, not by round number. If the lists differ
  // in length, the surplus entries of the longer one are ignored.
  for (std::size_t i = 0; i < RoundPrizeList.size() && i < RoundAnimations.size(); ++i) {
    if (RoundPrizeList[i].Round != master->multiRoundCurrent) continue;
    // Played after the StopOverlay above; in the reverse order the stop would follow the animation
    // just started. An empty name means the round has no animation.
    if (animator && !RoundAnimations[i].empty()) animator->Play(RoundAnimations[i], 1);
  }
}

void House_UI_Multi_Event_Popup_Magic::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(Title.TitleDescText);
}

// Runs the common binding, then sets the completion image, bar, effect and text for the given
// state. Each state writes all of them, so nothing from an earlier binding remains visible.
void Prize_UI_Multi_Event_Popup_Magic_House::Init(
    int32_t round, eRoundState state, int32_t missionCurrentValue, int32_t targetValue,
    const std::vector<Shared::ItemTypeValue>& rewardItemList) {
  Prize_UI_Base_Multi_Event_Popup_Round::Init(round, state, missionCurrentValue, targetValue,
                                              rewardItemList);
  _missionCurrentValue = missionCurrentValue;
  _targetValue = targetValue;
  const std::size_t colorIndex = static_cast<std::size_t>(Round - 1);
  // Round 1 takes the first colour. A round past the end of the list, such as round 6 with five
  // colours, is shown without a colour tag instead of reading out of range.
  const bool colored = Round >= 1 && colorIndex < _colors.size();
  const auto tinted = [&](const std::string& text) {
    return colored ? ::Util::Runtime::Extension::SetColorTag(text, _colors[colorIndex]) : text;
  };
  multi_event_themes::SetActive(_completeImage, state == eRoundState::Received);
  switch (state) {
    case eRoundState::Received:
      if (bookGauge) bookGauge->SetValue(1.0f);
      multi_event_themes::SetActive(bookGaugeFx, false);
      if (_targetText)
        _targetText->SetText(
            tinted(Util::FoundationPorts::GetString("mission_common_complete_text")));
      break;
    case eRoundState::Current:
      if (bookGauge)
        bookGauge->SetValue(Multi_Event_Single_Gauge::Fraction(_missionCurrentValue, _targetValue));
      multi_event_themes::SetActive(bookGaugeFx, _missionCurrentValue > 0);
      if (_targetText) {
        // Only the current value is tinted; the slash and the goal stay outside the colour tag. At
        // 4 of 10 the bar stands at 0.4 and just the 4 is coloured.
        _targetText->SetText(tinted(std::to_string(_missionCurrentValue)) + "/" +
                             std::to_string(_targetValue));
      }
      break;
    // Catches locked rounds and any other state that is neither received nor current.
    default:
      if (bookGauge) bookGauge->SetValue(0.0f);
      multi_event_themes::SetActive(bookGaugeFx, false);
      // The pieces join into three question marks, a slash and three more, hiding the real
      // numbers. They are split because two question marks followed by a slash form a trigraph,
      // which compilers that honour trigraphs turn into a backslash.
      if (_targetText)
        _targetText->SetText(
            ::Util::Runtime::Extension::SetColorTag("?"
                                                    "?"
                                                    "?/?"
                                                    "?"
                                                    "?",
                                                    _lockColor));
      break;
  }
}

void Prize_UI_Multi_Event_Popup_Magic_House::RemapReferences(const eng::ObjectRemap& remap) {
  Prize_UI_Base_Multi_Event_Popup_Round::RemapReferences(remap);
  remap.Remap(bookGauge);
  remap.Remap(bookGaugeFx);
  remap.Remap(_targetText);
  remap.Remap(_completeImage);
}

// --- Let's-play and welcome cash-outs ---

namespace multi_event_themes {

// Without an event the value is 0 and the goal below is 1, so the text still gets usable numbers
// and the goal is not taken for reached.
int32_t CurrentValue(const Shared::Mission_Event* master) {
  return master ? std::min(master->currentValue, master->targetValue) : 0;
}
int32_t TargetValue(const Shared::Mission_Event* master) {
  return master ? master->targetValue : 1;
}
// Compares the unclamped value, so passing the goal counts as full too. A missing event is never
// full.
bool Full(const Shared::Mission_Event* master) {
  return master && master->currentValue >= master->targetValue;
}

}  // namespace multi_event_themes

int32_t Cashout_UI_Multi_Event_Popup_Divedada::CurrentProgressValue() const {
  return multi_event_themes::CurrentValue(MasterMission_Event());
}
int32_t Cashout_UI_Multi_Event_Popup_Divedada::TargetProgressValue() const {
  return multi_event_themes::TargetValue(MasterMission_Event());
}
bool Cashout_UI_Multi_Event_Popup_Divedada::IsProgressFull() const {
  return multi_event_themes::Full(MasterMission_Event());
}

void Cashout_UI_Multi_Event_Popup_Divedada::OnEnter() {
  // Has to precede the base enter. The animation getters below depend on IsProgressFull, which is
  // false as long as there is no event, so a full popup would be taken for an ordinary one.
  TakeMasterFromParam();
  eng::ObjPtr<Cashout_UI_Multi_Event_Popup_Divedada> self(this);
  Popup_UI_Base_Multi_Event::OnEnter();
  // The base enter may end with this popup destroyed. The ObjPtr then tests false, and no member
  // is touched after that.
  if (!self) return;
  if (IsProgressFull()) PlaySoundCode(ProgressFullSound);
}

// The clip and state getters test the same condition and have to stay in step, or the clip name of
// one animation would go with the state name of the other.
std::string Cashout_UI_Multi_Event_Popup_Divedada::GetOpenAnimationClipName() const {
  return IsProgressFull() ? ProgressFullAnimationClipName
                          : Popup_UI_Base_Multi_Event::GetOpenAnimationClipName();
}

std::string Cashout_UI_Multi_Event_Popup_Divedada::GetOpenAnimationStateName() const {
  return IsProgressFull() ? ProgressFullAnimationStateName
                          : Popup_UI_Base_Multi_Event::GetOpenAnimationStateName();
}

void Cashout_UI_Multi_Event_Popup_Divedada::OnExit() {
  // Taken first: the exit may destroy the popup.
  const std::string fullSound = ProgressFullSound;
  Popup_UI_Base_Multi_Event::OnExit();
  // Uses only the local copy, so it is valid even if the popup is gone. The stop is requested
  // whether or not the sound was played on entering.
  if (!fullSound.empty()) UIKit::Manager_Sound::Instance().StopEfx(fullSound);
}

void Cashout_UI_Multi_Event_Popup_Divedada::SetProgressGauge() {
  const Shared::Mission_Event* master = MasterMission_Event();
  const int32_t value = CurrentProgressValue();
  const int32_t target = TargetProgressValue();
  // Without an event the bar is forced to 0. The value is already clamped, and a goal of 0 gives
  // 1.0 here.
  const float fraction = master ? Multi_Event_Single_Gauge::Fraction(value, target) : 0.0f;
  if (ProgressGaugeSlider) {
    // The slider is hidden at exactly 0 and shown from the first step: 0 of 5 hides it, 1 of 5
    // shows it at 0.2.
    ProgressGaugeSlider->GetSceneObject()->SetActive(fraction != 0.0f);
    ProgressGaugeSlider->SetValue(fraction);
  }
  if (ProgressText) ProgressText->SetText(multi_event_themes::ProgressText(value, target));
  if (GameSessions) {
    GameSessions->SetText(Util::FoundationPorts::GetStringFormat(
        "TQX_Text_Multi_Event_Divedada_Cashout_Sub", target));
  }
  if (master) multi_event_themes::ShowFirstReward(CurrentRewardAmount, *master);
}

void Cashout_UI_Multi_Event_Popup_Divedada::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressText);
  remap.Remap(CurrentRewardAmount);
  remap.Remap(GameSessions);
}

int32_t Cashout_UI_Multi_Event_Popup_Welcome::CurrentProgressValue() const {
  return multi_event_themes::CurrentValue(MasterMission_Event());
}
int32_t Cashout_UI_Multi_Event_Popup_Welcome::TargetProgressValue() const {
  return multi_event_themes::TargetValue(MasterMission_Event());
}
bool Cashout_UI_Multi_Event_Popup_Welcome::IsProgressFull() const {
  return multi_event_themes::Full(MasterMission_Event());
}

void Cashout_UI_Multi_Event_Popup_Welcome::OnEnter() {
  TakeMasterFromParam();
  eng::ObjPtr<Cashout_UI_Multi_Event_Popup_Welcome> self(this);
  Popup_UI_Base_Multi_Event::OnEnter();
  if (!self) return;
  if (IsProgressFull()) PlaySoundCode(ProgressFullSound);
}

std::string Cashout_UI_Multi_Event_Popup_Welcome::GetOpenAnimationClipName() const {
  return IsProgressFull() ? ProgressFullAnimationClipName
                          : Popup_UI_Base_Multi_Event::GetOpenAnimationClipName();
}

std::string Cashout_UI_Multi_Event_Popup_Welcome::GetOpenAnimationStateName() const {
  return IsProgressFull() ? ProgressFullAnimationStateName
                          : Popup_UI_Base_Multi_Event::GetOpenAnimationStateName();
}

void Cashout_UI_Multi_Event_Popup_Welcome::OnExit() {
  // Taken first: the exit may destroy the popup.
  const std::string fullSound = ProgressFullSound;
  Popup_UI_Base_Multi_Event::OnExit();
  if (!fullSound.empty()) UIKit::Manager_Sound::Instance().StopEfx(fullSound);
}

void Cashout_UI_Multi_Event_Popup_Welcome::SetProgressGauge() {
  const Shared::Mission_Event* master = MasterMission_Event();
  const int32_t value = CurrentProgressValue();
  const int32_t target = TargetProgressValue();
  const float fraction = master ? Multi_Event_Single_Gauge::Fraction(value, target) : 0.0f;
  if (ProgressGaugeSlider) ProgressGaugeSlider->SetValue(fraction);
  // Both ends excluded, whichever way round the range is given.
  const float low = std::min(ProgressGaugeFxRange.Min(), ProgressGaugeFxRange.Max());
  const float high = std::max(ProgressGaugeFxRange.Min(), ProgressGaugeFxRange.Max());
  // The effect runs only while the bar is strictly between the limits. With a range of 0.1 to 0.9,
  // a bar at 0.5 shows it, while an empty or full bar does not.
  multi_event_themes::SetActive(ProgressGaugeFx, fraction > low && fraction < high);
  if (ProgressText) ProgressText->SetText(multi_event_themes::ProgressText(value, target));
  if (master) multi_event_themes::ShowFirstReward(CurrentRewardAmount, *master);
}

// Puts the event's goal into the description. Without a label or an event nothing is written and
// the earlier text stays.
void Cashout_UI_Multi_Event_Popup_Welcome::SetEventPointDesc() {
  const Shared::Mission_Event* master = MasterMission_Event();
  if (EventDescText && master) {
    EventDescText->SetText(Util::FoundationPorts::GetStringFormat(
        "mission_multi_popup_desc_welcomecashout", master->targetValue));
  }
}

void Cashout_UI_Multi_Event_Popup_Welcome::GoToShortcut() {
  const auto sub = GetSubMission();
  if (!sub) return;
  const auto& shortcuts = Data::Manager_Table_Data::Instance().Container_Shortcut_Data();
  // Rows are looked up by the goal type's enum name as text, so renaming an enumerator breaks the
  // link to its row. A missing table or row ends the call without any action.
  const auto shortcut =
      shortcuts ? shortcuts->GetData(std::string(rt::ToString(sub->eventType))) : nullptr;
  if (!shortcut) return;
  if (App::Manager_Activity* activities = App::Manager_Activity::Instance()) {
    activities->Run(shortcut->ActivityType, shortcut->ActivityValue);
  }
}

void Cashout_UI_Multi_Event_Popup_Welcome::RemapReferences(const eng::ObjectRemap& remap) {
  Cloneable::RemapReferences(remap);
  remap.Remap(EventDescText);
  remap.Remap(ProgressGaugeSlider);
  remap.Remap(ProgressGaugeFx);
  remap.Remap(ProgressText);
  remap.Remap(CurrentRewardAmount);
}

// --- Special-product prize row ---

void Component_UI_Special_Product_Prize::SetPrizeInfo(Shared::REWARD_TYPE type,
                                                      const rt::Decimal& amount) {
  using Shared::REWARD_TYPE;
  // Pointers to the members, not copies, so the chosen root can be told apart by address below
  // even when several roots are unset.
  eng::ObjPtr<eng::SceneObject>* root = nullptr;
  eng::ObjPtr<eng::Label>* text = nullptr;
  switch (type) {
    case REWARD_TYPE::GEM:
      root = &GemRoot, text = &GemText;
      break;
    case REWARD_TYPE::CASH:
      // The names cross over here: CASH goes to the bonus cash fields, while REAL_CASH goes to the
      // plain cash fields.
      root = &BonusCashRoot, text = &BonusCashText;
      break;
    case REWARD_TYPE::REAL_CASH:
      root = &CashRoot, text = &CashText;
      break;
    case REWARD_TYPE::TICKET:
      root = &TicketRoot, text = &TicketText;
      break;
    case REWARD_TYPE::EXP:
    case REWARD_TYPE::EXP_PER:
      root = &ExpRoot, text = &ExpText;
      break;
    default:
      // Leaves before anything is changed, so an unsupported reward type keeps the prize shown
      // before.
      return;
  }
  // One radio group: the shown root hides the others.
  for (eng::ObjPtr<eng::SceneObject>* member :
       {&CashRoot, &BonusCashRoot, &GemRoot, &ExpRoot, &TicketRoot}) {
    multi_event_themes::SetActive(*member, member == root);
  }
  if (*text) (*text)->SetText(Util::Extension::ToText_Currency(amount, type, true, false));
}

void Component_UI_Special_Product_Prize::RemapReferences(const eng::ObjectRemap& remap) {
  // A new reward kind needs its root in this list, in the radio group and in the switch above, and
  // its label in the list below. A root left out of the radio group would stay visible beside the
  // chosen one.
  for (auto* root : {&CashRoot, &BonusCashRoot, &GemRoot, &ExpRoot, &TicketRoot})
    remap.Remap(*root);
  for (auto* text : {&CashText, &BonusCashText, &GemText, &ExpText, &TicketText})
    remap.Remap(*text);
}

}  // namespace Corvel::UI::Popup
