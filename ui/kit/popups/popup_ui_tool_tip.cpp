#include "ui/kit/popups/popup_ui_tool_tip.h"

#include <algorithm>

#include "app/scenes/path_system_resource.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"

namespace Corvel::UI {

namespace {

float Top(const eng::LayoutRect& rect) {
  const auto corners = rect.WorldCorners();
  return std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}
float Bottom(const eng::LayoutRect& rect) {
  const auto corners = rect.WorldCorners();
  return std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
}

}  // namespace

Popup_UI_Tool_Tip* Popup_UI_Tool_Tip::GetUITooltip(eng::LayoutRect* target, const std::string& description,
                                                   eUILayer layer, eng::HorizontalTextAlignment descTextalignment,
                                                   bool useSafeARea, float offset, bool TransparentBack) {
  const auto paths = App::Path_System_Resource::Instance();
  UIManager* manager = UIManager::Instance();
  if (!paths || !manager) return nullptr;
  UIParams params;
  params.Set(TARGET, eng::ObjPtr<eng::LayoutRect>(target));
  params.Set(DESC, description);
  params.Set(DESC_TEXTALIGNMENT, descTextalignment);
  params.Set(USE_SAFEAREA, useSafeARea);
  params.Set(OFFSET, offset);
  params.Set(TRANSPARENT_BACK, TransparentBack);
  return manager->Add<Popup_UI_Tool_Tip>(paths->TooltipPopup, layer, &params);
}

void Popup_UI_Tool_Tip::UITooltip(eng::LayoutRect* target, const std::string& description, eUILayer layer,
                                  eng::HorizontalTextAlignment descTextalignment, bool useSafeARea) {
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
  for (eUILayer layer : {eUILayer::SYSTEM, eUILayer::DEPTH_2, eUILayer::DEPTH_1, eUILayer::BASE}) {
    if (auto* tip = manager->GetUIBase<Popup_UI_Tool_Tip>(layer)) {
      tip->Remove();
      return;
    }
  }
}

bool Popup_UI_Tool_Tip::IsPopup() const { return GetParam<bool>(TRANSPARENT_BACK); }

void Popup_UI_Tool_Tip::OnEnter() {
  _open = true;
  if (!Animator) Animator = GetComponent<eng::Animator>();
  UpdateData();
}

void Popup_UI_Tool_Tip::UpdateData() {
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
  }
  if (eng::LayoutRect* target = GetParam<eng::ObjPtr<eng::LayoutRect>>(TARGET).Get()) SetMoveTooltip(target);
  OnTimerClose(TimerTime);
}

void Popup_UI_Tool_Tip::SetMoveTooltip(eng::LayoutRect* target) {
  eng::LayoutRect* bubble = _rectTransform ? _rectTransform.Get() : GetComponent<eng::LayoutRect>();
  if (!bubble || !target) return;
  bubble->GetTransform()->SetLocalScale({1, 1, 1});
  bubble->SetPivot({0.5f, 0.5f});
  bubble->SetAnchorMin({0.5f, 0.5f});
  bubble->SetAnchorMax({0.5f, 0.5f});
  const eng::Vector3 at = target->GetTransform()->Position();
  bubble->GetTransform()->SetPosition(at);
  const float height = Top(*bubble) - Bottom(*bubble);
  bubble->GetTransform()->SetPosition({at.x, Top(*target) + height / 2.0f, at.z});
  if (_direction) {
    eng::Transform* arrow = _direction->GetTransform();
    arrow->SetPosition({at.x, Bottom(*bubble), arrow->Position().z});
    const eng::Vector3 local = arrow->LocalPosition();
    arrow->SetLocalPosition({local.x - _directionOffset.x, local.y - _directionOffset.y, local.z - _directionOffset.z});
  }
}

void Popup_UI_Tool_Tip::OnTimerClose(float timer) {
  _closing = false;
  _closeLeft = -1.0f;
  _timerLeft = timer;
}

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
  _timerLeft = -1.0f;
  _closeLeft = -1.0f;
  _closing = false;
}

void Popup_UI_Tool_Tip::Remove() {
  eng::ObjPtr<Popup_UI_Tool_Tip> self(this);
  UIBase::Remove();
  if (self) _onRemove.Invoke();
}

}  // namespace Corvel::UI
