/*
 * Places a score number over its target, styles it by its points, plays its clip and gives the
 * object back to the pool. Colour, size and text are set anew at each ScorePlay, since a pooled
 * object comes back with its last look.
 */
#include "games/session/bubble/screen/ui_bubble_score.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/util/extension_format.h"
#include "ui/kit/animator_controller.h"

namespace Game::Bubble {

void UIBubbleScore::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_animatorController);
  remap.Remap(_textMeshProUGUI);
}

void UIBubbleScore::ScorePlay(eng::Transform* parent, eng::Transform* target, int32_t points) {
  eng::Transform* t = GetTransform();
  // The parent comes first: the position is then set in world space and its depth flattened in the
  // new parent's space.
  if (parent) t->SetParent(parent, false);
  if (target) t->SetPosition(target->Position());
  eng::Vector3 local = t->LocalPosition();
  local.z = 0.0f;
  t->SetLocalPosition(local);
  t->SetAsLastSibling();
  if (eng::Label* label = _textMeshProUGUI.Get()) {
    const size_t tens = static_cast<size_t>(points / 10);
    // 35 points give 3 tens and entry 2. Below 10 points, or past the last colour, the number is
    // white; testing tens first keeps tens - 1 from wrapping.
    label->SetColor(tens >= 1 && _BubbleColor.size() >= tens ? _BubbleColor[tens - 1]
                                                             : eng::Color::White());
    label->SetFontSize(points > 99 ? MaxFontSize : BaseFontSize);
    label->SetText(Corvel::Util::Extension::ToCommaString(points));
  }
  eng::ObjPtr<UIBubbleScore> self(this);
  auto release = [self] {
    if (self) Util::ObjectPool::Manager_Game_Object_Pool::Instance()->Release(self.Get());
  };
  if (_animatorController && !Clip.empty()) {
    _animatorController->Play(Clip, release);
  } else {
    // With nothing to play no end callback would come, so the object goes back at once.
    release();
  }
}

}  // namespace Game::Bubble
