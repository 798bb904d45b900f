/*
 * Fills and switches the labels, images and scene objects of small game widgets: result rows,
 * scores, board steps, rules pages and a progress ring. Elements are reached through object
 * references that may resolve to nothing, in which case that element is skipped and the rest is
 * still drawn. The two effects that span frames, the Solitaire total and the matching ring, run as
 * routines owned by their widget and advance by each frame's delta time. Clicks, drops and scroll
 * changes are handed on to a listener, a deck, the board or a scroll view.
 */
#include "games/session/widgets/game_widgets.h"

#include <algorithm>

#include "account/profile/ui_avatar.h"
#include "appcore/services/manager_localize.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/routine.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/common/game_instances.h"
#include "games/session/common/game_records.h"
#include "games/session/common/game_settings.h"
#include "games/session/solitaire/solitaire_instance.h"
#include "games/session/solitaire/solitaire_render.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::App {

namespace {

// Resolves the reference once and does nothing when it yields no label, so callers can fill
// optional texts without checking them first.
void Show(const eng::ObjPtr<eng::Label>& label, const std::string& text) {
  if (eng::Label* live = label.Get()) live->SetText(text);
}

void SetShown(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* live = object.Get()) live->SetActive(shown);
}

}  // namespace

// Rozed result rows.

void Text_UI_Game_Result::Open(const std::string& count, const std::string& desc,
                               const std::string& score) {
  Show(Count, count);
  Show(Desc, desc);
  Show(Score, score);
}

void Text_UI_Game_Result::Open(eRozedStatType type, int count, const std::string& desc, int score) {
  auto it = std::find_if(IconDatas.begin(), IconDatas.end(),
                         [type](const IconData& d) { return d.StatType == type; });
  // No matching entry, an empty GUID, no loader or a failed load all end in the same way: the
  // picture stays and the texts below are still filled in.
  if (it != IconDatas.end() && !it->Icon.empty() && ResourcesLoader::IsValidInstance()) {
    if (auto sprite = ResourcesLoader::Instance()->Load<eng::Sprite>(it->Icon)) {
      if (eng::Image* image = Icon.Get()) image->SetSprite(std::move(sprite));
    }
  }
  Open(std::to_string(count), desc, std::to_string(score));
}

void Text_UI_Game_Result::SetColor(eng::Label* text, const eng::Color& color) {
  if (text) text->SetColor(color);
}

// Rozed button.

void UI_Rozed_RozedButton::SetInteractable(bool interactable) {
  if (eng::Selectable* button = Button.Get()) button->SetInteractable(interactable);
  if (eng::Animator* animator = NoRozedAnimator.Get()) animator->SetEnabled(interactable);
}

void UI_Rozed_RozedButton::CanRozed(bool canRozed) {
  SetShown(TrsDefault, !canRozed);
  SetShown(TrsCanRozed, canRozed);
}

void UI_Rozed_RozedButton::OnClick() {
  if (_listener) _listener->OnClick(this);
}

void UI_Rozed_RozedButton::PlayNoRozed() {
  if (eng::Animator* animator = NoRozedAnimator.Get()) animator->Play(AnimNoRozed, -1, 0.0f);
}

// Rozed board steps.

void UI_Rozed_Board_Step::SetNumber(int number) {
  _number = number;
  Show(Text, std::to_string(number));
}

void UI_Rozed_Board_Step::OnChanged(eng::SceneObject* content) {
  // The old label belongs to the replaced content, so the reference is taken anew. Null content
  // clears it, while the number is kept in _number and reappears with the next content that has a
  // label.
  Text = content ? content->GetComponentInChildren<eng::Label>(true) : nullptr;
  Show(Text, std::to_string(_number));
}

// Rozed score.

void UI_Rozed_Score::SetScore(int score) {
  // Both looks are needed; with fewer than two labels nothing changes, not even the text.
  if (texts.size() < 2) return;
  // For whole numbers the two tests are exact opposites, so one look is active at a time: 1 shows
  // the first, 0 and -3 show the second.
  if (eng::Label* positive = texts[0].Get()) positive->GetSceneObject()->SetActive(score > 0);
  if (eng::Label* other = texts[1].Get()) other->GetSceneObject()->SetActive(score < 1);
  SetText(std::to_string(score));
}

void UI_Rozed_Score::SetText(const std::string& text) {
  // The hidden look gets the text too, so the labels agree whichever one is active.
  for (const auto& label : texts) Show(label, text);
}

void UI_Rozed_Score::OnEndAnimation() {
  // Copied: the callback may destroy this widget.
  auto callback = EndCallback;
  if (callback) callback(this);
}

// Solitaire result.

void UISolitaireResult::Open(int score, int timeBonus) {
  UIKit::Manager_Sound::Instance().PlaySound("S_SOLI_WIN", 1.0f);
  const int total = score + timeBonus;
  Show(textYourScore, std::to_string(score));
  Show(textTimeBonus, std::to_string(timeBonus));
  // A zero total has nothing to count, so neither the routine nor its sound starts. The sum
  // decides, not the score alone: a score of 0 with a bonus of 50 still counts up.
  if (total == 0) {
    Show(textTotalScore, "0");
    return;
  }
  const float seconds =
      Game::SolitaireGameSetting::InstanceOrDefaults()->DurationResultTotalScoreCount;
  eng::task::StartRoutine(this, [this, total, seconds] { return CountTotal(total, seconds); });
}

eng::task::Task<void> UISolitaireResult::CountTotal(int total, float seconds) {
  // A routine of this popup: dropped, never resumed, once the popup is gone.
  _counting = true;
  // The handle is kept so that the sound can be stopped when the count ends, however long the clip
  // is.
  _scoreSound = UIKit::Manager_Sound::Instance().PlaySound("S_SOLI_SCORE", 1.0f);
  float elapsed = 0.0f;
  Show(textTotalScore, "0");
  // A duration of zero or less skips the loop, which also keeps the division below from dividing
  // by zero; the full total then appears at once.
  while (seconds > 0.0f && elapsed < seconds) {
    co_await eng::task::NextFrame();
    elapsed += eng::Time::DeltaTime();
    const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    // The cast drops the fraction: a total of 1250 over 2 seconds shows 312 after 0.5 seconds,
    // from 312.5. The float product may be inexact for large totals, which is why the exact
    // integer is written again after the loop.
    Show(textTotalScore, std::to_string(static_cast<int>(static_cast<float>(total) * t)));
  }
  // Moving the handle out leaves the member empty, so the widget does not hold on to a finished
  // sound.
  if (auto sound = std::move(_scoreSound)) sound->Stop();
  Show(textTotalScore, std::to_string(total));
  _counting = false;
}

std::string UISolitaireResult::WithThousands(int64_t value) {
  const bool negative = value < 0;
  // The magnitude in unsigned arithmetic, so that the smallest value has one too.
  const uint64_t magnitude =
      negative ? static_cast<uint64_t>(-(value + 1)) + 1u : static_cast<uint64_t>(value);
  const std::string digits = std::to_string(magnitude);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come form whole groups of three. For 1234567 that
    // is at i = 1 (six left) and i = 4 (three left), giving 1,234,567. The i > 0 test keeps 123
    // from becoming ",123"; the sign is added afterwards and so never counts as a digit.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

void UISolitaireResult::SetWorldRecord(const Game::Info_World_Record* record) {
  const bool shown = record && record->IsValidInfo_World_Record();
  SetShown(WorldRecordRoot, shown);
  // An incomplete record leaves the fields below untouched, which does not show because their root
  // is hidden.
  if (!shown) return;
  if (Account::UIAvatar* avatar = WorldRankerProfile.Get()) {
    avatar->ClearCustomPhoto();
    avatar->listener = nullptr;
    avatar->Set(record->WorldRankerProfile);
  }
  Show(WorldRankerIdText, record->WorldRankerId);
  Show(WorldRankerScore, WithThousands(record->WorldRankerScore));
}

void UISolitaireResult::SetPersonalRecord(const Game::Info_Personal_Record* record) {
  SetShown(PersonalRecordRoot, record != nullptr);
  if (!record) return;
  SetShown(DailyBestScoreNewImage, record->IsDailyBestRecord);
  Show(DailyBestScoreText, WithThousands(record->DailyBestRecordScore));
  SetShown(AllTimeBestScoreNewImage, record->IsAlltimeBestRecord);
  Show(AllTimeBestScoreText, WithThousands(record->AlltimeBestRecordScore));
}

void UISolitaireResult::OnClickOk() {
  Game::SolitaireInstance::BackToLobbyFromResult();
}

// Solitaire rules.

void UISolitaireRule::Open(int page) {
  if (page < 1 || page > static_cast<int>(contents.size())) return;
  const UISolitaireGuideContents& entry = contents[static_cast<std::size_t>(page - 1)];
  // An entry with no title, text or picture counts as absent, and the page shown before stays.
  if (entry.titleKey.empty() && entry.descKey.empty() && entry.sprContents.empty()) return;
  Show(textTitle, Manager_Localize::Instance().GetString(entry.titleKey));
  Show(textDesc, Manager_Localize::Instance().GetString(entry.descKey));
  // Stored before loading, so ShownContent names the page's picture even when its sprite fails to
  // load. An entry without a picture stores an empty string but leaves the previous sprite in the
  // image.
  _shownContent = entry.sprContents;
  if (!entry.sprContents.empty() && ResourcesLoader::IsValidInstance()) {
    if (auto sprite = ResourcesLoader::Instance()->Load<eng::Sprite>(entry.sprContents)) {
      if (eng::Image* image = imgContent.Get()) image->SetSprite(std::move(sprite));
    }
  }
}

void UISolitaireRules::OnEnter() {
  UICorvel::OnEnter();
  // The page is reset on every entry, so rules reopened after page 3 start at page 1 again.
  page = 1;
  OpenPage();
}

void UISolitaireRules::OpenPage() {
  if (UISolitaireRule* shown = rule.Get()) shown->Open(page);
  SetShown(buttonContinue, page == MAX_PAGE);
  SetShown(buttonNext, page != MAX_PAGE);
  // Pages 1 to 4 light their own indicator and any other value lights the fifth. Indicators are
  // indexed from 0, so page 3 lights imgIndicators[2].
  const int lit = page >= 1 && page <= 4 ? page : 5;
  for (std::size_t i = 0; i < imgIndicators.size(); ++i)
    SetShown(imgIndicators[i], static_cast<int>(i) + 1 == lit);
}

void UISolitaireRules::OnClickNext() {
  // Wraps round after the last page: 4 leads to 5, and 5 leads back to 1.
  page = page >= MAX_PAGE ? 1 : page + 1;
  OpenPage();
}

// Solitaire board input.

void SolitaireDrop::OnDrop(eng::PointerEventData& eventData) {
  if (!UIManager::IsValidInstance()) return;
  // The board is looked up at each drop rather than stored, so a drop while no Solitaire board is
  // on the base layer is ignored.
  auto* board = UIManager::Instance()->GetUIBase<Game::SolitaireRender>(eUILayer::BASE);
  if (!board) return;
  board->OnDropArea(eventData);
}

void SolitairePointerClick::OnPointerClick(eng::PointerEventData& eventData) {
  if (Game::SolitaireDeck* deck = target.Get()) deck->OnPointerClick(eventData);
}

// Scroll mirror.

void Listener::Start() {
  // The mirrored view must sit on the same object. Until this has run, OnValueChanged finds no
  // view and returns.
  scrollRect = GetSceneObject()->GetComponent<eng::ScrollView>();
}

void Listener::OnValueChanged(const eng::Vector2& position) {
  eng::ScrollView* view = scrollRect.Get();
  if (!view) return;
  // Each axis follows only when its flag is set; both are off by default, so an unconfigured
  // mirror moves nothing.
  if (horizontal) view->SetHorizontalNormalizedPosition(position.x);
  if (vertical) view->SetVerticalNormalizedPosition(position.y);
}

// Matching ring.

void Timer_Matching_UI_Common::StartTimer() {
  eng::task::StartRoutine(this, [this] { return Ring(); });
}

eng::task::Task<void> Timer_Matching_UI_Common::Ring() {
  // A routine of this component: dropped, never resumed, once it is gone.
  float t = 0.0f;
  while (t < 1.0f) {
    t += eng::Time::DeltaTime();
    // The last step usually overshoots, for example 0.99 + 0.03 = 1.02. The clamp makes it end at
    // exactly a full bar and -359 degrees, while the unclamped t ends the loop.
    const float clamped = std::clamp(t, 0.0f, 1.0f);
    if (eng::Image* bar = ProgressBar.Get()) bar->SetFillAmount(clamped);
    if (eng::Transform* target = RotationTarget.Get())
      target->SetLocalEulerAngles({0.0f, 0.0f, clamped * -359.0f});
    co_await eng::task::NextFrame();
  }
}

}  // namespace Corvel::App
