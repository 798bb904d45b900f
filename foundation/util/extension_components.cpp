/*
 * Wires button clicks, sets slider values, asks animators and layouts, and changes or tears down
 * object trees, through free functions. Many test their target with IsMissing and return quietly;
 * others call ThrowNull, which makes a null argument the caller's error. Work that outlives a
 * call, such as a click listener or a pending wait, captures ObjPtr handles and tests them when it
 * runs. GetValue supplies the geometry for the node overload of SetValue, and DestoryChild passes
 * each child to DettachAndDestory.
 */
#include "foundation/util/extension_components.h"

#include <algorithm>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/runtime/exception.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/ui/infinity_scroll_view.h"
#include "foundation/util/component_ports.h"
#include "foundation/util/queue_acting.h"

namespace Corvel::Util::Extension {

namespace extension_components_detail {

// Being noreturn, it lets callers use the pointer right after the test without a return path of
// their own.
[[noreturn]] void ThrowNull() {
  throw rt::NullReferenceException("Object reference not set to an instance of an object.");
}

}  // namespace extension_components_detail

void SetOnClickListener(eng::Button* button, std::function<void()> action) {
  if (IsMissing(button)) return;
  auto& onClick = button->OnClick();
  // Cleared first so that repeated calls replace the wiring; without this, a second call would
  // make one click run both actions.
  onClick.RemoveAllListeners();
  // An empty action is skipped, but the sound and haptic listeners below are still added.
  if (action) onClick.AddListener(rt::Delegate<void()>(std::move(action)));
  eng::SceneObject* object = button->GetSceneObject();
  if (auto* sound = object->GetComponent<IPlayer_UI_Sound>()) {
    onClick.AddListener(rt::Bind(sound, &IPlayer_UI_Sound::PlaySound));
  }
  if (auto* haptic = object->GetComponent<IComponent_UI_Haptic>()) {
    onClick.AddListener(rt::Bind(haptic, &IComponent_UI_Haptic::PlayHaptic));
  }
}

void SetInteractableClicked(eng::Button* button,
                            std::function<void(std::function<void()>)> action) {
  if (button == nullptr) extension_components_detail::ThrowNull();
  button->OnClick().RemoveAllListeners();
  const eng::ObjPtr<eng::Button> target(button);
  button->OnClick().AddListener(rt::Delegate<void()>([target, action = std::move(action)] {
    if (!target) return;
    // Disabled before action runs, because action may call its callback at once; in the reverse
    // order the button would end up disabled after the work was done.
    target->SetInteractable(false);
    if (!action) return;
    // The button stays disabled until action calls this callback, so each path through action,
    // failures included, has to call it. It may be stored and called later.
    action([target] {
      if (target) target->SetInteractable(true);  // the button may be gone by then
    });
  }));
}

namespace {

// Runs then once wait has ended, unless it was canceled. The lambdas are made by the caller,
// outside the coroutine, so they hold handles of their own.
eng::task::Task<void> ThenUnlessCanceled(eng::task::Task<void> wait, std::function<void()> then) {
  // Cancellation arrives here as a flag instead of an exception, so the coroutine ends normally
  // and only skips then.
  const bool canceled = co_await eng::task::SuppressCancellationThrow(std::move(wait));
  if (!canceled) then();
}

}  // namespace

void SetButtonEnable(eng::Button* button, bool enable, bool skipAnim) {
  if (IsMissing(button)) return;
  // The flag changes at once in every case; only the jump in the animation below is deferred.
  button->SetInteractable(enable);
  if (!skipAnim) return;
  eng::Animator* animator = button->GetSceneObject()->GetComponent<eng::Animator>();
  if (animator == nullptr || !animator->RuntimeAnimatorController()) return;
  // The token belongs to the button, which is how a newer call ends the wait of an older one and
  // keeps a stale state from being played last.
  eng::task::CancellationToken token = SetInteractableTokenProvider::GetCancellationToken(button);
  // Handles only: the button, its animator or both may go while the wait is pending.
  const eng::ObjPtr<eng::Button> target(button);
  const eng::ObjPtr<eng::Animator> controller(animator);
  // A lost button or animator also satisfies the condition, so the polling stops instead of
  // waiting on a transition nobody can query. The handle tests must come before the IsInTransition
  // call.
  eng::task::Task<void> wait = eng::task::WaitUntil(
      [target, controller] { return !target || !controller || !controller->IsInTransition(0); },
      token, eng::FramePhase::Update);
  eng::task::Forget(ThenUnlessCanceled(
      std::move(wait), [target, controller, state = std::string(enable ? "Normal" : "Disabled")] {
        // Tested again because the wait also ends when either one is gone.
        if (target && controller) controller->Play(state, -1, 1.0f);
      }));
}

// Measures the distance from the slider's start edge, turns it into a fraction and scales that to
// the slider's range. With a parent rectangle from x = -100, 200 wide, a node at local x = 50 and
// a range of 0 to 10, LeftToRight gives 150 / 200 = 0.75 and so 7.5; RightToLeft gives 50 / 200 =
// 0.25 and so 2.5.
float GetValue(eng::Slider* slider, eng::Transform* node) {
  if (IsMissing(node) || IsMissing(slider) || IsMissing(slider->FillRect())) return 0.0f;
  eng::LayoutRect* parent = slider->FillRect()->ParentRect();
  if (IsMissing(parent)) return 0.0f;
  // The world position is brought into the parent's local space, the space its rectangle is given
  // in; otherwise the subtractions below would mix two coordinate systems.
  const eng::Vector3 p = parent->InverseTransformPoint(node->Position());
  const eng::Rect r = parent->GetRect();
  float a = 0.0f;
  float size = 0.0f;
  switch (slider->GetDirection()) {
    case eng::Slider::Direction::LeftToRight:
      a = p.x - r.x;
      size = r.width;
      break;
    case eng::Slider::Direction::RightToLeft:
      a = r.x + r.width - p.x;
      size = r.width;
      break;
    case eng::Slider::Direction::BottomToTop:
      a = p.y - r.y;
      size = r.height;
      break;
    case eng::Slider::Direction::TopToBottom:
      a = r.y + r.height - p.y;
      size = r.height;
      break;
  }
  // A rectangle of zero size counts as the start edge, which avoids dividing by zero.
  const float t = size == 0.0f ? 0.0f : std::clamp(std::clamp(a, 0.0f, size) / size, 0.0f, 1.0f);
  return slider->MinValue() + t * (slider->MaxValue() - slider->MinValue());
}

void SetValue(eng::Slider* slider, eng::Transform* node) {
  const float value = GetValue(slider, node);
  // Only the slider is required here: a missing node makes GetValue return 0, and that 0 is
  // written to the slider.
  if (IsMissing(slider)) extension_components_detail::ThrowNull();
  slider->SetValue(value);
}

void ForceRebuildLayoutImmediate(eng::Component* component) {
  if (IsMissing(component)) return;
  auto* rect = dynamic_cast<eng::LayoutRect*>(component);
  // A component that is not itself a layout rectangle falls back to the one on its object; if
  // there is none, nothing is rebuilt.
  if (rect == nullptr) rect = component->GetSceneObject()->GetComponent<eng::LayoutRect>();
  if (rect != nullptr) eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void ForceRebuildLayoutImmediate(eng::SceneObject* object) {
  if (IsMissing(object)) return;
  if (auto* rect = object->GetComponent<eng::LayoutRect>())
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

namespace {

// The layer number is resolved once by the caller, so the whole subtree gets the same one. The
// recursion goes as deep as the hierarchy.
void SetLayerDepthFirst(eng::Transform* node, int layer) {
  node->GetSceneObject()->SetLayer(layer);
  for (int i = 0; i < node->ChildCount(); ++i) SetLayerDepthFirst(node->GetChild(i), layer);
}

}  // namespace

void ChangeLayersRecursively(eng::Transform* node, std::string_view name) {
  if (IsMissing(node)) extension_components_detail::ThrowNull();
  const int layer = eng::Layers::NameToLayer(name);
  // Checked before the first node is touched, so an unknown name can't leave the tree half
  // changed.
  if (layer < 0) {
    eng::Log::Error("No layer is named \"" + std::string(name) +
                    "\"; the layers are left as they are.");
    return;
  }
  SetLayerDepthFirst(node, layer);
}

void ReloadAndMoveCenter(InfinityScrollViewController* controller, bool resetPosition) {
  if (IsMissing(controller)) return;
  // Taken before the refill, since the raw pointer can't tell afterwards whether the controller
  // survived.
  const eng::ObjPtr<InfinityScrollViewController> handle(controller);
  controller->ReLoadData(resetPosition);
  if (!handle) return;  // the refill's callbacks may have destroyed the list
  InfinityScrollView* view = controller->ScrollView();
  if (IsMissing(view) || IsMissing(view->ScrollRectTransform()) ||
      IsMissing(view->ContentsRectTransform()))
    return;
  // Measured after the refill, so the content width is the new one. A view of 600 with content of
  // 400 gives 100; content of 800 gives -100, which reverses the shift.
  const float b = (view->ScrollRectTransform()->GetRect().width -
                   view->ContentsRectTransform()->GetRect().width) *
                  0.5f;
  eng::LayoutRect* content = view->ContentsRectTransform();
  eng::Vector3 position = content->LocalPosition();
  const bool left = view->m_StartAnchor == InfinityScrollView::eAnchor::UpperLeft ||
                    view->m_StartAnchor == InfinityScrollView::eAnchor::LowerLeft;
  // The shift is added to the content's current x, and each anchor other than the two left corners
  // takes the negative one.
  position.x += left ? b : -b;
  content->SetLocalPosition(position);
}

float GetClipLength(eng::Animator* animator, std::string_view clipName) {
  if (IsMissing(animator) || !animator->RuntimeAnimatorController()) return 0.0f;
  for (const auto& clip : animator->RuntimeAnimatorController()->AnimationClips()) {
    if (clip->Name() == clipName) return clip->Length();
  }
  // A caller can't tell this 0 from a clip whose length is 0.
  return 0.0f;
}

std::string GetCurrentClipName(eng::Animator* animator) {
  if (IsMissing(animator)) return {};
  const std::vector<eng::AnimatorClipInfo> clips = animator->GetCurrentAnimatorClipInfo(0);
  // The empty test has to come first, because front() on an empty vector is undefined.
  if (clips.empty() || !clips.front().clip) return {};
  return clips.front().clip->Name();
}

bool IsPlaying(eng::Animator* animator, std::string_view stateName) {
  return !IsMissing(animator) && animator->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

bool IsContainEvent(const eng::AnimationClip* clip, std::string_view name) {
  if (clip == nullptr) return false;
  // The two iterators come from separate Events() calls, so Events() must keep returning a
  // reference to one container, not a copy.
  return std::any_of(clip->Events().begin(), clip->Events().end(),
                     [name](const eng::AnimationEvent& e) { return e.functionName == name; });
}

void SetActive(std::span<eng::SceneObject* const> objects, bool active) {
  for (eng::SceneObject* object : objects) {
    // Objects ahead of a null element have already been switched when this throws; they are not
    // switched back.
    if (object == nullptr) extension_components_detail::ThrowNull();
    object->SetActive(active);
  }
}

void SetEnable(eng::Behaviour* behaviour, bool enable) {
  if (IsMissing(behaviour)) return;
  // The setter is called only on a real change, so repeating the same value has no effect.
  if (behaviour->Enabled() != enable) behaviour->SetEnabled(enable);
}

void DestoryChild(eng::SceneObject* object) {
  if (IsMissing(object)) return;
  // Runs backwards because each call removes a child from the list. Going forwards with three
  // children, removing index 0 would move the second into its place and index 1 would then skip
  // it.
  for (int i = object->ChildCount() - 1; i >= 0; --i) DettachAndDestory(object->GetChild(i));
}

void DettachAndDestory(eng::SceneObject* object) {
  if (IsMissing(object)) return;
  // Detached before destruction is requested, so the parent's child count doesn't depend on when
  // the destruction takes effect.
  object->SetParent(nullptr, true);
  eng::Destroy(object);
}

void SetInit(eng::Transform* node) {
  if (node == nullptr) extension_components_detail::ThrowNull();
  node->SetLocalScale(eng::Vector3(1, 1, 1));
  node->SetLocalPosition(eng::Vector3(0, 0, 0));
}

void SetSortingOrder(eng::SceneObject* object, std::string_view sortingLayerName,
                     int sortingOrder) {
  if (object == nullptr) extension_components_detail::ThrowNull();
  for (eng::MeshRenderer* renderer : object->GetComponentsInChildren<eng::MeshRenderer>(false)) {
    renderer->SetSortingLayerName(std::string(sortingLayerName));
    renderer->SetSortingOrder(sortingOrder);
  }
}

void SetValue(eng::Slider* slider, int curr, int total) {
  if (IsMissing(slider)) return;
  // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0. The ratio
  // isn't clamped here, so 5 of 4 passes 1.25 to the slider.
  slider->SetValue(total != 0 ? static_cast<float>(curr) / static_cast<float>(total) : 0.0f);
}

float SetValue(eng::Slider* slider, float current, float max) {
  if (slider == nullptr) extension_components_detail::ThrowNull();
  // The tests come before the division, so a max of 0 is never divided by. 15 of 10 gives 1, and 5
  // of 10 gives 0.5.
  const float r = current <= 0.0f || max <= 0.0f ? 0.0f : std::min(current / max, 1.0f);
  slider->SetValue(r);
  return r;
}

}  // namespace Corvel::Util::Extension
