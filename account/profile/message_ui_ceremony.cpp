/*
 * Shows a basic ceremony text with an optional special part, an emoji or a text with a badge, and
 * can fade the whole widget out. SetMessage brings it back to full alpha, ends a running fade and
 * counts the showing. FadeOut keeps its tween as the running one, and the end of a fade hides the
 * widget only if neither the showing nor the tween has changed meanwhile.
 */
#include "account/profile/message_ui_ceremony.h"

#include <utility>

#include "account/profile/icon_ui_achievement.h"
#include "account/profile/ui_emoji.h"
#include "data/tables/content_tables.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/selectable.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::Account {

namespace ceremony_message {

template <class T>
void SetShown(const eng::ObjPtr<T>& part, bool shown) {
  if (part) part->GetSceneObject()->SetActive(shown);
}

// The types are bit masks: sharing one bit with the asked type is enough.
bool Has(const Data::Data_Ceremony& entry, Data::eCeremonyType type) {
  return (static_cast<int32_t>(entry.Type) & static_cast<int32_t>(type)) != 0;
}

}  // namespace ceremony_message

int32_t Message_UI_Ceremony::CeremonyIndex() const {
  return _ceremonyData ? _ceremonyData->Index : 0;
}

int32_t Message_UI_Ceremony::CeremonySpecialIndex() const {
  return _ceremonySpecialData ? _ceremonySpecialData->Index : 0;
}

// A read must not add a group, so a widget without one counts as fully visible, 1.
float Message_UI_Ceremony::Alpha() const {
  if (_canvasGroup) return _canvasGroup->Alpha();
  auto* group = GetSceneObject()->GetComponent<eng::CanvasGroup>();
  return group ? group->Alpha() : 1.0f;
}

// Finds or adds the group on first use and keeps it; FadeOut relies on the kept pointer being set
// after this call.
eng::CanvasGroup* Message_UI_Ceremony::Group() {
  if (!_canvasGroup) {
    auto* group = GetSceneObject()->GetComponent<eng::CanvasGroup>();
    _canvasGroup = eng::ObjPtr<eng::CanvasGroup>(
        group ? group : GetSceneObject()->AddComponent<eng::CanvasGroup>());
  }
  return _canvasGroup.Get();
}

void Message_UI_Ceremony::SetMessage(CeremonyRef basic, CeremonyRef special, bool isEdit) {
  using ceremony_message::SetShown;
  using Data::eCeremonyType;
  // A fade's end compares this count to see whether its callback showed the widget again.
  ++_shows;
  GetSceneObject()->SetActive(true);
  Group()->SetAlpha(1.0f);
  _isFadeOutStart = false;
  OnTweenKill();

  if (basic) {
    _ceremonyData = basic;
    if (_ceremonyText) _ceremonyText->SetText(Util::FoundationPorts::GetString(basic->LocalizeKey));
  } else if (_ceremonyText) {
    _ceremonyText->SetText(std::string());
  }

  if (special) {
    // The emoji type has to match exactly, while the types below match on a shared bit.
    if (special->Type == eCeremonyType::Emoji) {
      if (_emoji) _emoji->SetEmoji(special->Index);
      SetShown(_emoji, true);
      SetShown(_ceremonySpecialText, false);
      SetShown(_achievement, false);
    } else if (ceremony_message::Has(*special, eCeremonyType::Special) ||
               ceremony_message::Has(*special, eCeremonyType::SeasonalMission)) {
      if (_ceremonySpecialText)
        _ceremonySpecialText->SetText(Util::FoundationPorts::GetString(special->LocalizeKey));
      SetShown(_ceremonySpecialText, true);
      SetShown(_emoji, false);
      SetShown(_achievement, true);
      if (_achievement) _achievement->SetAchieve(special->Index, true);
    }
    _ceremonySpecialData = special;
  } else {
    _ceremonySpecialData = nullptr;
    SetShown(_achievement, false);
    SetShown(_emoji, false);
  }

  if (_EditBtn) _EditBtn->SetInteractable(isEdit);
}

void Message_UI_Ceremony::OnTweenKill() {
  // Dropped first: a kill that reaches back here finds no running fade.
  std::shared_ptr<eng::Tween> tween = std::move(_tween);
  _tween = nullptr;
  if (tween) tween->Kill();
}

void Message_UI_Ceremony::FadeOut(float delay, float duration, std::function<void()> onComplete) {
  // A new fade starts from full alpha, even if it replaces one that was halfway.
  Group()->SetAlpha(1.0f);
  OnTweenKill();
  eng::ObjPtr<eng::CanvasGroup> group = _canvasGroup;
  eng::ObjPtr<Message_UI_Ceremony> self(this);
  auto tween = eng::Tweens::To<float>([group] { return group ? group->Alpha() : 0.0f; },
                                      [group](float alpha) {
                                        if (group) group->SetAlpha(alpha);
                                      },
                                      0.0f, duration);
  tween->SetDelay(delay);
  tween->SetLink(GetSceneObject());
  tween->OnStart([self] {
    if (self) self->_isFadeOutStart = true;
  });
  // Weak, because a tween that held itself through its own callback would never be freed.
  std::weak_ptr<eng::Tween> mine = tween;
  tween->OnComplete([self, mine, onComplete = std::move(onComplete)] {
    // Only the fade that is still the running one ends the showing.
    if (!self || self->_tween != mine.lock()) return;
    // Cleared before the callback, so a fade started in there can be told from this one.
    self->_tween = nullptr;
    // If the count is 4 here and the callback calls SetMessage, it becomes 5 and the widget stays
    // visible.
    const uint64_t shows = self->_shows;
    if (onComplete) onComplete();
    // The callback may have destroyed the widget, shown it again or started another fade.
    if (self && self->_shows == shows && !self->_tween) self->GetSceneObject()->SetActive(false);
  });
  _tween = tween;
}

void Message_UI_Ceremony::OnDestroy() {
  OnTweenKill();
}

void Message_UI_Ceremony::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_canvasGroup);
  remap.Remap(_achievement);
  remap.Remap(_emoji);
  remap.Remap(_ceremonySpecialText);
  remap.Remap(_ceremonyText);
  remap.Remap(_EditBtn);
}

}  // namespace Corvel::Account
