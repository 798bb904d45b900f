/*
 * Fills the result screen of a finished match: a row for each statistic, a total that counts up,
 * and two optional record panels. Open stores the listener and runs Create, which fills the rows
 * from the top, hides those left over and sums the total. The record panels are filled separately
 * by their own setters and start hidden in OnEnter. The buttons either tell the listener or remove
 * the popup.
 */
#include "games/session/rozed/ui_rozed_result_popup.h"

#include "account/profile/ui_avatar.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_format.h"
#include "foundation/util/foundation_ports.h"
#include "games/session/common/game_records.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::Game::Rozed::UI {

namespace ui_rozed_result_popup {

using GameLogic::Rozed::StatisticsType;

void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

void Write(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* l = label.Get()) l->SetText(text);
}

// Shows the key itself when no string source is installed, so the text is still something a reader
// can trace.
std::string Localized(const std::string& key) {
  if (!Util::FoundationPorts::HasLocalizedStrings()) return key;
  return Util::FoundationPorts::GetString(key);
}

// The name without any "Disable_", or with one in front.
std::string RowName(std::string name, bool enabled) {
  const std::string prefix = UI_Rozed_Result_PopUp::DisablePrefix;
  // Strips each copy, so filling the same row again never piles up prefixes: "Disable_Disable_Row"
  // becomes "Row" when enabled and "Disable_Row" when not.
  for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix))
    name.erase(at, prefix.size());
  return enabled ? name : prefix + name;
}

}  // namespace ui_rozed_result_popup

std::string UI_Rozed_Result_PopUp::GetDescKey(GameLogic::Rozed::StatisticsType type) {
  using ui_rozed_result_popup::StatisticsType;
  switch (type) {
    case StatisticsType::Daubs:
      return "result_popup_daubs_text";
    case StatisticsType::Bingos:
      return "result_popup_rozed_text";
    case StatisticsType::MultiBingos:
      return "result_popup_multi_rozed_text";
    case StatisticsType::DoubleScore:
      return "result_popup_double_score_text";
    case StatisticsType::FullHouse:
      return "result_popup_full_house_text";
    case StatisticsType::FullHouseTimeBonus:
      return "result_popup_your_time_bonus_text";
    case StatisticsType::Penalties:
      return "result_popup_penalties_text";
  }
  return "";
}

// Both record panels are hidden here, so SetWorldRecord and SetPersonalRecord must be called after
// this for their panels to stay visible.
void UI_Rozed_Result_PopUp::OnEnter() {
  UICorvelPopup::OnEnter();
  UIKit::Manager_Sound::Instance().PlaySound("S_ROZED_WIN", 1.0f);
  ui_rozed_result_popup::Show(WorldRecordRoot, false);
  ui_rozed_result_popup::Show(PersonalRecordRoot, false);
}

void UI_Rozed_Result_PopUp::Open(IListener* listener, const Statistics& statistics) {
  _listener = listener;
  Create(statistics);
}

void UI_Rozed_Result_PopUp::Create(const Statistics& statistics) {
  using ui_rozed_result_popup::StatisticsType;
  int32_t total = 0;
  std::size_t r = 0;
  // Walks the enum by number, so the values from Daubs to Penalties must stay contiguous, and
  // their numeric order is the order of the rows on screen.
  for (int32_t value = static_cast<int32_t>(StatisticsType::Daubs);
       value <= static_cast<int32_t>(StatisticsType::Penalties); ++value) {
    const auto type = static_cast<StatisticsType>(value);
    const std::string key = GetDescKey(type);
    const std::string desc =
        key.empty() ? std::string(rt::ToString(type)) : ui_rozed_result_popup::Localized(key);
    const auto* record = statistics.Find(type);
    // The row index r moves on only when a row is filled. If FullHouse has no record, the next
    // type takes the same row, so no gap appears.
    App::Text_UI_Game_Result* row = r < Scores.size() ? Scores[r].Get() : nullptr;
    if (row) row->GetSceneObject()->SetActive(true);
    const bool fullHouseRow =
        type == StatisticsType::FullHouse || type == StatisticsType::FullHouseTimeBonus;
    // Only the two full-house types are dropped without a record; the others keep their row and
    // show zeros. A row activated just above and then skipped is reused by a later type or hidden
    // by the loop below.
    if (!row || (fullHouseRow && !record)) continue;
    const int32_t count = record ? record->Count : 0;
    const int32_t score = record ? record->Score : 0;
    eng::SceneObject* object = row->GetSceneObject();
    // The name carries the row's state: it is enabled only with a record and a nonzero score, and
    // the Penalties row always gets the prefix. Renaming must come before the Rebind at the end.
    object->SetName(ui_rozed_result_popup::RowName(
        object->Name(), record && type != StatisticsType::Penalties && score != 0));
    row->Open(static_cast<App::eRozedStatType>(value), count, desc, score);
    const bool penalty = type == StatisticsType::Penalties;
    const eng::Color& color = penalty ? ResultTextNegative : ResultTextPositive;
    row->SetColor(row->Count.Get(), color);
    row->SetColor(row->Score.Get(), color);
    // Penalties are recorded as a positive amount and subtracted here: scores of 500 and 200 with
    // a penalty of 50 give 650.
    total += penalty ? -score : score;
    ++r;
  }
  for (std::size_t i = r; i < Scores.size(); ++i) {
    if (App::Text_UI_Game_Result* row = Scores[i].Get()) row->GetSceneObject()->SetActive(false);
  }
  _total = total;
  if (App::Text_UI_Game_Result* row = TotalScore.Get()) {
    // The row opens at "0", and the count-up then drives the same Score label from 0 to the total.
    row->Open("", ui_rozed_result_popup::Localized(FinalScoreKey), "0");
    if (eng::Label* label = row->Score.Get())
      Util::Extension::CountUp(label, 0, total, ResultScoreCountUpDuration, ScoreSound);
  }
  // The popup's own animation starts again over the rows under their new names.
  if (eng::Animator* animator = GetSceneObject()->GetComponent<eng::Animator>()) animator->Rebind();
}

void UI_Rozed_Result_PopUp::SetWorldRecord(const std::optional<Info_World_Record>& record) {
  // A missing or invalid record hides the whole panel and leaves its old contents alone, since
  // each field is written again before the panel is next used.
  if (!record || !record->IsValidInfo_World_Record()) {
    ui_rozed_result_popup::Show(WorldRecordRoot, false);
    return;
  }
  ui_rozed_result_popup::Show(WorldRecordRoot, true);
  ui_rozed_result_popup::Show(WorldRecordNewTag, record->newWorldRanker);
  if (Account::UIAvatar* avatar = WorldRankerProfile.Get()) {
    // Clears the photo and listener left on the avatar before the new profile is set, so this
    // order matters.
    avatar->ClearCustomPhoto();
    avatar->listener = nullptr;
    avatar->Set(record->WorldRankerProfile);
  }
  ui_rozed_result_popup::Write(WorldRankerIdText, record->WorldRankerId);
  ui_rozed_result_popup::Write(WorldRankerScore, std::to_string(record->WorldRankerScore));
}

// Unlike the world record, only presence is checked here. The daily and all-time tags are
// independent, so both may show at once.
void UI_Rozed_Result_PopUp::SetPersonalRecord(const std::optional<Info_Personal_Record>& record) {
  if (!record) {
    ui_rozed_result_popup::Show(PersonalRecordRoot, false);
    return;
  }
  ui_rozed_result_popup::Show(PersonalRecordRoot, true);
  ui_rozed_result_popup::Show(DailyBestScoreNewImage, record->IsDailyBestRecord);
  ui_rozed_result_popup::Write(DailyBestScoreText, std::to_string(record->DailyBestRecordScore));
  ui_rozed_result_popup::Show(AllTimeBestScoreNewImage, record->IsAlltimeBestRecord);
  ui_rozed_result_popup::Write(AllTimeBestScoreText,
                               std::to_string(record->AlltimeBestRecordScore));
}

// Only tells the listener; the popup is not removed here.
void UI_Rozed_Result_PopUp::OnClickOK() {
  if (IListener* listener = _listener) listener->OnClickOK();
}

// Removes the popup without telling the listener.
void UI_Rozed_Result_PopUp::OnClickClose() {
  if (UIManager* manager = UIManager::Instance()) manager->Remove(this, true);
}

}  // namespace Corvel::Game::Rozed::UI
