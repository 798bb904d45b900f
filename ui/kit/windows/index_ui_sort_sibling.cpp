/*
 * Enabling starts a routine that waits until there are enough children and takes handles to them;
 * Update then sorts those handles and writes the order back as sibling indices. isReady links the
 * two: Update leaves the list alone until the routine has finished. The children are gathered once
 * per enabling, so one added later is not sorted until the next.
 */
#include "ui/kit/windows/index_ui_sort_sibling.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tasks/frame_waits.h"

void Index_UI_Sort_Sibling::OnEnable() {
  isReady = false;
  _routine.Stop();
  _routine = eng::task::StartRoutine(this, [this] { return CollectChildren(); });
}

eng::task::Task<void> Index_UI_Sort_Sibling::CollectChildren() {
  childComponents.clear();
  while (static_cast<int>(childComponents.size()) < SortRequireTransformCount) {
    eng::Transform* own = GetTransform();
    if (own->ChildCount() >= SortRequireTransformCount) {
      childComponents.clear();
      for (int i = 0; i < own->ChildCount(); ++i) childComponents.emplace_back(own->GetChild(i));
    }
    // Leaves at once when the children are there already, without waiting a frame.
    if (static_cast<int>(childComponents.size()) >= SortRequireTransformCount) break;
    co_await eng::task::NextFrame();
  }
  isReady = true;
}

void Index_UI_Sort_Sibling::Update() {
  if (eng::Time::FrameCount() % 2 != 0) return;
  if (!isReady || uISortType != UISortType::Y) return;
  // The comparison below dereferences both handles, so destroyed children must go first.
  std::erase_if(childComponents, [](const eng::ObjPtr<eng::Transform>& t) { return !t.IsAlive(); });
  // Heights 10, 50, 30 become 50, 30, 10 with indices 0, 1, 2. The stable sort keeps children of
  // equal height in their previous order, so they don't swap places between passes.
  std::stable_sort(childComponents.begin(), childComponents.end(),
                   [](const eng::ObjPtr<eng::Transform>& a, const eng::ObjPtr<eng::Transform>& b) {
                     return a->LocalPosition().y > b->LocalPosition().y;
                   });
  for (size_t i = 0; i < childComponents.size(); ++i)
    childComponents[i]->SetSiblingIndex(static_cast<int>(i));
}
