/*
 * Fills and closes the two popups that end a bubble game. The clear popup reads its bonus on
 * entering, runs a sequence that counts up and then removes the popup, and kills that sequence on
 * leaving. The result popup is filled in steps: Open stores the listener and writes the score
 * rows, while the record setters can be called later and show or hide their block as a whole.
 * Widget references are tested before use, so a layout that lacks one loses just that part.
 */
#include "games/session/bubble/screen/ui_bubble_popups.h"

#include <string>

#include "account/profile/ui_avatar.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "foundation/util/extension_format.h"
#include "games/session/bubble/screen/bubble_sounds.h"

namespace Game::Bubble {

namespace Ext = Corvel::Util::Extension;
using Settings = Corvel::Game::BubbleGameSetting;

// The clear popup.

void UIBubbleClearPopup::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_ClearBonusPoint);
}

// Without the bonus parameter neither the count nor the timed close is started.
void UIBubbleClearPopup::OnEnter() {
  UICorvelPopup::OnEnter();
  if (!Params || !Params->Find(ClearBonusParam)) return;
  const int32_t bonus = GetParam<int32_t>(ClearBonusParam);
  BubbleSounds::Play("S_BUBBLE_SCORE");
  // The sequence runs over later frames, when the popup or its label may be gone, so its callbacks
  // hold checked pointers instead of this.
  eng::ObjPtr<UIBubbleClearPopup> self(this);
  eng::ObjPtr<eng::Label> label = _ClearBonusPoint;
  _sequence = eng::Sequence::Create();
  // Half a second from 0 to the bonus at a steady rate, cut to whole points: a bonus of 500 reads
  // 250 at the halfway mark.
  _sequence->Append(eng::Tweens::To<float>([] { return 0.0f; },
                                           [label](float v) {
                                             if (label)
                                               label->SetText(
                                                   std::to_string(static_cast<int32_t>(v)));
                                           },
                                           static_cast<float>(bonus), 0.5f)
                        ->SetEase(eng::Ease::Linear)
                        .shared_from_this());
  _sequence->AppendInterval(2.0f);
  _sequence->AppendCallback([self] {
    if (self) self->Remove();
  });
  _sequence->SetLink(this);
}

void UIBubbleClearPopup::OnExit() {
  // The popup may be closed during the count or the pause; killing the sequence first keeps its
  // callback from removing a popup that is already leaving.
  if (_sequence) _sequence->Kill();
  _sequence.reset();
  UICorvelPopup::OnExit();
}

// The result popup.

void UIBubbleGameResult::RemapReferences(const eng::ObjectRemap& remap) {
  for (auto& label : Scores) remap.Remap(label);
  remap.Remap(WorldRecordRoot);
  remap.Remap(WorldRankerProfile);
  remap.Remap(WorldRankerIdText);
  remap.Remap(WorldRankerScore);
  remap.Remap(PersonalRecordRoot);
  remap.Remap(DailyBestScoreNewImage);
  remap.Remap(AllTimeBestScoreNewImage);
  remap.Remap(DailyBestScoreText);
  remap.Remap(AllTimeBestScoreText);
}

void UIBubbleGameResult::Open(IListener* listener, const ResultMap& result) {
  _listener = listener;
  _listenerObject = eng::ObjPtr<eng::Object>(dynamic_cast<eng::Object*>(listener));
  // An empty _listenerObject alone could mean a listener that is no engine object or one since
  // destroyed; the flag tells the two apart.
  _listenerIsObject = _listenerObject.IsAlive();
  SetGameResult(result);
}

void UIBubbleGameResult::SetGameResult(const ResultMap& result) {
  for (const auto& [key, value] : result) {
    // The key's number is the row in Scores. A negative key turns into a huge index and fails the
    // same range test as one past the fourth row.
    const auto index = static_cast<size_t>(key);
    if (index >= Scores.size() || !Scores[index]) continue;
    eng::Label* label = Scores[index].Get();
    // Tested before the total, so a total of 0 shows the dash at once and is not counted up.
    if (value == 0) {
      label->SetText("-");
    } else if (key == ResultKey::TOTAL_TEXT) {
      Ext::CountUp(label, 0, value, Settings::InstanceOrDefaults()->ResultScoreUpDelay,
                   "S_BUBBLE_SCORE_SUB");
    } else {
      label->SetText(std::to_string(value));
    }
  }
}

void UIBubbleGameResult::SetWorldRecord(
    const std::optional<Corvel::Game::Info_World_Record>& record) {
  if (!WorldRecordRoot) return;
  if (!record || !record->IsValidInfo_World_Record()) {
    WorldRecordRoot->SetActive(false);
    return;
  }
  WorldRecordRoot->SetActive(true);
  // The holder's own look: no photo or tap left from an earlier use of the avatar.
  if (Corvel::Account::UIAvatar* avatar = WorldRankerProfile.Get()) {
    avatar->ClearCustomPhoto();
    avatar->listener = nullptr;
    avatar->Set(record->WorldRankerProfile);
  }
  if (WorldRankerIdText) WorldRankerIdText->SetText(record->WorldRankerId);
  if (WorldRankerScore) WorldRankerScore->SetText(Ext::ToCommaString(record->WorldRankerScore));
}

// Both new-record images are set either way, so a mark from an earlier record does not stay on.
void UIBubbleGameResult::SetPersonalRecord(
    const std::optional<Corvel::Game::Info_Personal_Record>& record) {
  if (!PersonalRecordRoot) return;
  if (!record) {
    PersonalRecordRoot->SetActive(false);
    return;
  }
  PersonalRecordRoot->SetActive(true);
  if (DailyBestScoreNewImage) DailyBestScoreNewImage->SetActive(record->IsDailyBestRecord);
  if (DailyBestScoreText)
    DailyBestScoreText->SetText(Ext::ToCommaString(record->DailyBestRecordScore));
  if (AllTimeBestScoreNewImage) AllTimeBestScoreNewImage->SetActive(record->IsAlltimeBestRecord);
  if (AllTimeBestScoreText)
    AllTimeBestScoreText->SetText(Ext::ToCommaString(record->AlltimeBestRecordScore));
}

void UIBubbleGameResult::OnClickOK() {
  // A listener that is no engine object cannot be checked, so it must outlive the popup.
  if (!_listener || (_listenerIsObject && !_listenerObject.IsAlive())) return;
  _listener->OnClickOK();
}

}  // namespace Game::Bubble
