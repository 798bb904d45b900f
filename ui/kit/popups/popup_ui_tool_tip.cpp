/*
 * Opens tool tips on the window stack, places them beside a target and closes them again. The
 * opening calls pack their arguments into window parameters, which are read back once the window
 * has entered. Entry subscribes to clicks, gathers the layout groups, then fills the text, places
 * the bubble and starts the timer, in that order. Update counts down first the showing time and
 * then the closing time. Timer, click and RemoveToolTip all end in Remove, while OnExit clears the
 * open flag, the subscription and both countdowns.
 */
#include "ui/kit/popups/popup_ui_tool_tip.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "appcore/scenes/path_system_resource.h"
#include "engine/anim/animator.h"
#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/runtime/delegate.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/input_manager.h"

namespace Corvel::UI {

namespace {

// Takes the highest of the four world corners rather than a fixed one, so the result also holds
// for a rotated or flipped rectangle.
float ToolTipTop(const eng::LayoutRect& rect) {
  const auto corners = rect.WorldCorners();
  return std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}
float ToolTipBottom(const eng::LayoutRect& rect) {
  const auto corners = rect.WorldCorners();
  return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

}  // namespace

Popup_UI_Tool_Tip* Popup_UI_Tool_Tip::GetUITooltip(eng::LayoutRect* target,
                                                   const std::string& description, eUILayer layer,
                                                   eng::HorizontalTextAlignment descTextalignment,
                                                   bool useSafeARea, float offset,
                                                   bool TransparentBack) {
  const auto paths = App::Path_System_Resource::Instance();
  UIManager* manager = UIManager::Instance();
  if (!paths || !manager) return nullptr;
  UIParams params;
  // The target travels as an object handle, which UpdateData resolves and checks for null before
  // placing the bubble.
  params.Set(TARGET, eng::ObjPtr<eng::LayoutRect>(target));
  params.Set(DESC, description);
  params.Set(DESC_TEXTALIGNMENT, descTextalignment);
  params.Set(USE_SAFEAREA, useSafeARea);
  params.Set(OFFSET, offset);
  params.Set(TRANSPARENT_BACK, TransparentBack);
  return manager->Add<Popup_UI_Tool_Tip>(paths->TooltipPopup, layer, &params);
}

// Leaves OFFSET and TRANSPARENT_BACK unset and drops the window pointer, so a caller that wants to
// listen for OnRemove needs GetUITooltip.
void Popup_UI_Tool_Tip::UITooltip(eng::LayoutRect* target, const std::string& description,
                                  eUILayer layer, eng::HorizontalTextAlignment descTextalignment,
                                  bool useSafeARea) {
  const auto paths = App::Path_System_Resource::Instance();
  UIManager* manager = UIManager::Instance();
  if (!paths || !manager) return;
  UIParams params;
  params.Set(TARGET, eng::ObjPtr<eng::LayoutRect>(target));
  params.Set(DESC, description);
  params.Set(DESC_TEXTALIGNMENT, descTextalignment);
  params.Set(USE_SAFEAREA, useSafeARea);
  manager->Add<Popup_UI_Tool_Tip>(paths->TooltipPopup, layer, &params);
}

void Popup_UI_Tool_Tip::RemoveToolTip() {
  if (!UIManager::IsValidInstance()) return;
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  // Searched from the system layer down to the base layer, stopping at the first tooltip found;
  // one call removes at most one.
  for (eUILayer layer : {eUILayer::SYSTEM, eUILayer::DEPTH_2, eUILayer::DEPTH_1, eUILayer::BASE}) {
    if (auto* tip = manager->GetUIBase<Popup_UI_Tool_Tip>(layer)) {
      tip->Remove();
      return;
    }
  }
}

bool Popup_UI_Tool_Tip::IsPopup() const {
  return GetParam<bool>(TRANSPARENT_BACK);
}

void Popup_UI_Tool_Tip::SubscribeBackgroundClick() {
  // The flag keeps the handler from being added twice when entry runs again without an exit
  // between.
  if (_clickSubscribed) return;
  InputManager::Instance()->PointerClick += rt::Bind(this, &Popup_UI_Tool_Tip::OnEventData);
  _clickSubscribed = true;
}

void Popup_UI_Tool_Tip::UnsubscribeBackgroundClick() {
  if (!_clickSubscribed) return;
  // Cleared even when the input manager is already gone, so a later entry subscribes afresh.
  _clickSubscribed = false;
  if (InputManager::IsValidInstance()) {
    InputManager::Instance()->PointerClick -= rt::Bind(this, &Popup_UI_Tool_Tip::OnEventData);
  }
}

void Popup_UI_Tool_Tip::OnEventData(eng::PointerEventData& /*data*/) {
  if (_open) Remove();
}

void Popup_UI_Tool_Tip::CollectLayoutGroups() {
  LayoutGroups.clear();
  for (eng::LayoutGroup* group :
       GetSceneObject()->GetComponentsInChildren<eng::LayoutGroup>(true)) {
    LayoutGroups.emplace_back(group);
  }
}

eng::LayoutRect* Popup_UI_Tool_Tip::BubbleRect() {
  // The template may name a separate bubble rectangle; without one the window's own rectangle is
  // moved.
  return _rectTransform ? _rectTransform.Get() : eng::LayoutRect::Of(GetSceneObject());
}

void Popup_UI_Tool_Tip::OnEnter() {
  _open = true;
  SubscribeBackgroundClick();
  if (!Animator) Animator = GetComponent<eng::Animator>();
  // Must come before UpdateData, whose placement goes through RebuildLayout and walks this list.
  CollectLayoutGroups();
  UpdateData();
}

void Popup_UI_Tool_Tip::UpdateData() {
  // The window can come back from the stack's pool, so its opacity is set again on entry.
  if (eng::CanvasGroup* group = CG()) group->SetAlpha(1.0f);
  if (Desc && Params) {
    if (const rt::Box* text = Params->Find(DESC)) {
      if (const std::string* value = text->TryGet<std::string>()) Desc->SetText(*value);
    }
    if (const rt::Box* align = Params->Find(DESC_TEXTALIGNMENT)) {
      if (const auto* value = align->TryGet<eng::HorizontalTextAlignment>()) {
        Desc->SetAlignment(*value, Desc->VerticalAlignment());
      }
    }
    // The text's size has to be settled now, because the placement below measures the bubble's
    // height.
    if (auto* rect = eng::LayoutRect::Of(Desc->GetSceneObject()))
      eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
  }
  // Without a live target the bubble stays where it is, but the closing timer still starts.
  if (eng::LayoutRect* target = GetParam<eng::ObjPtr<eng::LayoutRect>>(TARGET).Get())
    SetMoveTooltip(target);
  OnTimerClose(TimerTime);
}

void Popup_UI_Tool_Tip::RebuildLayout() {
  eng::LayoutRect* bubble = BubbleRect();
  if (!bubble) return;
  // Undoes the pivot that an earlier UpdatePivot left on the arrow. With the pivot at the centre,
  // setting the position places the bubble's middle, which the half-height sums in SetMoveTooltip
  // rely on.
  bubble->SetLocalScale({1, 1, 1});
  bubble->SetPivot({0.5f, 0.5f});
  for (auto& handle : LayoutGroups) {
    eng::LayoutGroup* group = handle.Get();
    if (!group) continue;
    // Enabled just long enough for one rebuild. Left on, a group could rearrange the children that
    // UpdatePivot puts back by position.
    group->SetEnabled(true);
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(eng::LayoutRect::Of(group->GetSceneObject()));
    group->SetEnabled(false);
  }
  bubble->SetAnchorMin({0.5f, 0.5f});
  bubble->SetAnchorMax({0.5f, 0.5f});
}

// Compares the corners with the safe area in viewport units, where the screen runs from 0 to 1,
// and returns signed world distances. On a screen 2000 wide with a safe area from 100 to 1900,
// left is 0.05 and right is 0.95. A LEFT correction is positive and a RIGHT one negative, so the
// caller simply adds them. The list is empty without a rectangle or a UI camera.
std::vector<UIManager::DirectionMove> Popup_UI_Tool_Tip::GetMoveDirectionSafeArea(
    eng::LayoutRect* rect) {
  std::vector<UIManager::DirectionMove> moves;
  eng::Camera* camera = UIManager::IsValidInstance() ? UIManager::Instance()->UICamera() : nullptr;
  if (!rect || !camera) return moves;
  // At least 1, so a screen that reports no size does not cause a division by zero.
  const float width = static_cast<float>(std::max(1, eng::Screen::width()));
  const float height = static_cast<float>(std::max(1, eng::Screen::height()));
  const eng::Rect safe = eng::Screen::safeArea();
  const float left = safe.XMin() / width, right = safe.XMax() / width;
  const float bottom = safe.YMin() / height, top = safe.YMax() / height;
  const float cx = (left + right) * 0.5f, cy = (bottom + top) * 0.5f;
  const auto c = rect->WorldCorners();  // bottom-left, top-left, top-right, bottom-right
  std::array<eng::Vector3, 4> v;
  for (std::size_t i = 0; i < c.size(); ++i) v[i] = camera->WorldToViewportPoint(c[i]);
  // Converts back at the first corner's depth, so the edge is measured on the rectangle's own
  // plane.
  auto world = [&](float x, float y) { return camera->ViewportToWorldPoint({x, y, v[0].z}); };
  using D = UIManager::eDirection;
  if (v[0].x < left || v[1].x < left) moves.push_back({D::LEFT, world(left, cy).x - c[0].x});
  if (v[1].y > top || v[2].y > top) moves.push_back({D::UP, world(cx, top).y - c[1].y});
  if (v[2].x > right || v[3].x > right) moves.push_back({D::RIGHT, world(right, cy).x - c[2].x});
  if (v[3].y < bottom || v[0].y < bottom) moves.push_back({D::DOWN, world(cx, bottom).y - c[0].y});
  return moves;
}

// Tries the place above the target first, corrects it against the edges, and moves below if the
// top edge was crossed. Take a target centred at y 0 reaching from -50 to 50 and a bubble 80 high:
// the bubble's centre starts at 90, covering 50 to 130.
void Popup_UI_Tool_Tip::SetMoveTooltip(eng::LayoutRect* target) {
  eng::LayoutRect* bubble = BubbleRect();
  if (!bubble || !target) return;
  RebuildLayout();
  const eng::Vector3 at = target->GetTransform()->Position();
  bubble->GetTransform()->SetPosition(at);
  const float tTop = ToolTipTop(*target);
  const float tBottom = ToolTipBottom(*target);
  const float h = ToolTipTop(*bubble) - ToolTipBottom(*bubble);
  bubble->GetTransform()->SetPosition({at.x, tTop + h / 2.0f, at.z});

  const bool safeArea = GetParam<bool>(USE_SAFEAREA);
  std::vector<UIManager::DirectionMove> moves;
  if (safeArea) {
    moves = GetMoveDirectionSafeArea(bubble);
  } else if (UIManager::IsValidInstance()) {
    moves = UIManager::Instance()->GetMoveDirection(bubble);
  }
  // Records which vertical edge was crossed. When both were, the placement below the target wins,
  // as it is tested first.
  bool up = false, down = false;
  for (const auto& move : moves) {
    eng::Vector3 p = bubble->GetTransform()->Position();
    switch (move._direction) {
      case UIManager::eDirection::LEFT:
      case UIManager::eDirection::RIGHT:
        p.x += move._offset;
        break;
      case UIManager::eDirection::UP:
        up = true;
        p.y += move._offset;
        break;
      case UIManager::eDirection::DOWN:
        down = true;
        p.y += move._offset;
        break;
    }
    bubble->GetTransform()->SetPosition(p);
  }

  eng::Transform* arrow = _direction ? _direction->GetTransform() : nullptr;
  if (arrow) {
    // Uses the target's x, not the bubble's, so the arrow keeps pointing at the target after a
    // sideways correction.
    arrow->SetPosition({at.x, ToolTipBottom(*bubble), arrow->Position().z});
    arrow->SetLocalRotation(eng::Quaternion::Identity());
    arrow->SetLocalPosition(arrow->LocalPosition() - _directionOffset);
  }
  // Applied in the two branches below, where a positive value raises the bubble.
  const float offset = GetParam<float>(OFFSET);
  const float d = (tTop - tBottom) / 2.0f + h / 2.0f;
  if (up) {
    // It does not fit above the target: below it, the arrow on its upper edge.
    const eng::Vector3 p = bubble->GetTransform()->Position();
    // Replaces the vertical correction but keeps the sideways one in p.x. In the example d is 50 +
    // 40 = 90, so the centre goes to -90 and the bubble covers -130 to -50, touching the target's
    // lower edge.
    bubble->GetTransform()->SetPosition({p.x, at.y - d + offset, p.z});
    if (arrow) {
      arrow->SetPosition({at.x, ToolTipTop(*bubble), arrow->Position().z});
      arrow->SetLocalRotation(eng::Quaternion::Identity());
      arrow->SetLocalPosition(arrow->LocalPosition() + _directionOffset);
    }
  } else if (down) {
    const eng::Vector3 p = bubble->GetTransform()->Position();
    bubble->GetTransform()->SetPosition({p.x, at.y + d + offset, p.z});
    if (arrow) arrow->SetLocalRotation(eng::Quaternion::Identity());
  }
  // Comes last because it reads the arrow's final position.
  UpdatePivot();
}

// Puts the pivot on the arrow, so any later scaling of the bubble happens about that point. With a
// width of 200, a pivot of 0.5 and the arrow 50 to the right, the new pivot is 0.75 and the shift
// 200 * 0.25 = 50.
void Popup_UI_Tool_Tip::UpdatePivot() {
  eng::LayoutRect* bubble = BubbleRect();
  if (!bubble || !_direction) return;
  const eng::Vector3 local = bubble->InverseTransformPoint(_direction->GetTransform()->Position());
  const eng::Vector2 size = bubble->Size();
  // A bubble without width or height has no fraction to compute, so its pivot stays.
  if (size.x == 0.0f || size.y == 0.0f) return;
  // Local space is centred on the current pivot; the arrow's place as a fraction of the size.
  const eng::Vector2 old = bubble->Pivot();
  const eng::Vector2 pivot{old.x + local.x / size.x, old.y + local.y / size.y};
  const eng::Vector2 shift{size.x * (pivot.x - old.x), size.y * (pivot.y - old.y)};
  // The children stay where they are on screen too.
  std::vector<std::pair<eng::Transform*, eng::Vector3>> children;
  for (int i = 0; i < bubble->ChildCount(); ++i) {
    eng::Transform* child = bubble->GetChild(i);
    children.emplace_back(child, child->Position());
  }
  bubble->SetPivot(pivot);
  // The anchored position is that of the pivot, so it has to move by the same distance for the
  // bubble to stay still.
  bubble->SetAnchoredPosition(bubble->AnchoredPosition() + shift);
  for (const auto& [child, at] : children) child->SetPosition(at);
}

// Zero starts the closing at the next Update; a negative time leaves the timer off, and the bubble
// then waits for a click or a removal.
void Popup_UI_Tool_Tip::OnTimerClose(float timer) {
  _closing = false;
  _closeLeft = -1.0f;
  _timerLeft = timer;
}

void Popup_UI_Tool_Tip::StopTimer() {
  _timerLeft = -1.0f;
  _closeLeft = -1.0f;
  _closing = false;
}

// Below zero means a countdown is idle. With 3 seconds, a duration of 0.7 and frames of 0.5, the
// sixth frame starts the closing, the seventh leaves 0.2 and the eighth removes the bubble.
void Popup_UI_Tool_Tip::Update() {
  if (!_open) return;
  const float dt = eng::Time::DeltaTime();
  if (_timerLeft >= 0) {
    _timerLeft -= dt;
    if (_timerLeft > 0) return;
    _timerLeft = -1.0f;
    _closing = true;
    float length = duration;
    if (Animator && !CloseAnimationClipName.empty()) {
      Animator->Play(CloseAnimationClipName);
      // The clip's own length replaces duration. If the controller has no clip of that name, the
      // length stays 0 and the bubble closes within this same frame.
      length = 0;
      if (const auto& controller = Animator->RuntimeAnimatorController()) {
        for (const auto& clip : controller->AnimationClips()) {
          if (clip && clip->Name() == CloseAnimationClipName) {
            length = clip->Length();
            break;
          }
        }
      }
    }
    _closeLeft = length;
    if (_closeLeft > 0) return;
  }
  if (_closeLeft < 0) return;
  _closeLeft -= dt;
  if (_closeLeft > 0) return;
  _closeLeft = -1.0f;
  _closing = false;
  eng::ObjPtr<Popup_UI_Tool_Tip> self(this);
  _onTimerComplete.Invoke();
  // A listener may have removed or destroyed the bubble already.
  if (self && _open) Remove();
}

void Popup_UI_Tool_Tip::OnExit() {
  _open = false;
  UnsubscribeBackgroundClick();
  StopTimer();
}

// The base removal runs first, so listeners hear of it afterwards; the handle covers the case that
// it destroyed this object.
void Popup_UI_Tool_Tip::Remove() {
  eng::ObjPtr<Popup_UI_Tool_Tip> self(this);
  UIBase::Remove();
  if (self) _onRemove.Invoke();
}

}  // namespace Corvel::UI
