/*
 * Draws one tree node as a counter or a dot. SetPath binds the view to the node's cell, making the
 * node if needed, and each notification runs SetSubscribe. That reads the badge afresh from the
 * tree, because a parent's badge depends on its whole subtree and not only on its own record. A
 * visible counter then has its layout rebuilt at the end of the frame.
 */
#include "quests/reddot/ui_red_dot.h"

#include <memory>

#include "appcore/services/manager_localize.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/format.h"
#include "engine/runtime/utf16.h"
#include "engine/rx/component_binding.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "quests/reddot/manager_red_dot.h"

namespace Corvel::RedDot {

namespace ui_red_dot_detail {

// An empty reference is skipped, so a view need not have all of its parts assigned.
void Show(const eng::ObjPtr<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* target = object.Get()) target->SetActive(shown);
}

}  // namespace ui_red_dot_detail

// A copy binds on its own; it does not share the original's subscription.
UIRedDot::UIRedDot(const UIRedDot& other)
    : eng::Cloneable<UIRedDot>(other),
      _path(other._path),
      viewType(other.viewType),
      _countBadge(other._countBadge),
      _count(other._count),
      _maxCount(other._maxCount),
      _overMaxCountObject(other._overMaxCountObject),
      _redDot(other._redDot),
      _RedDotLayout(other._RedDotLayout),
      _countTextLocalizeKey(other._countTextLocalizeKey),
      _maxCountTextLocalizeKey(other._maxCountTextLocalizeKey),
      _overMaxCountTextLocalizeKey(other._overMaxCountTextLocalizeKey) {}

// The copy constructor takes these five references over unchanged, and each is passed through the
// remap here. A new object reference needs adding in both places.
void UIRedDot::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(_countBadge);
  remap.Remap(_count);
  remap.Remap(_overMaxCountObject);
  remap.Remap(_redDot);
  remap.Remap(_RedDotLayout);
}

void UIRedDot::Start() {
  // A path set by the owning screen before Start wins over the view's own. "None" leaves the view
  // unbound until a screen calls SetPath.
  if (_path != Manager_Red_Dot::None && _currentPath.empty()) SetPath(_path);
}

void UIRedDot::Unsubscribe() {
  _subscription.Dispose();
}

void UIRedDot::SetPath(std::string_view path) {
  // Stored before subscribing, because the callback finds its node by this path.
  _currentPath = rt::u16::ToUpperInvariant(path);
  Manager_Red_Dot* manager = Manager_Red_Dot::Instance();
  if (manager == nullptr) return;
  TreeNode* node = path.empty() ? nullptr : manager->GetTreeNode(path);
  if (node == nullptr) node = manager->AddChild(path);
  if (node == nullptr) return;
  // The old binding goes first, so a view moved to another path no longer redraws for the former
  // node.
  Unsubscribe();
  // The callback holds a checked handle instead of the bare this, so a notification arriving after
  // the view is gone does nothing.
  eng::ObjPtr<UIRedDot> self(this);
  _subscription = eng::rx::AddTo(node->Data().Subscribe([self](const std::shared_ptr<RedDotData>&) {
    if (self) self->SetSubscribe();
  }),
                                 this);
}

void UIRedDot::SetSubscribe() {
  Manager_Red_Dot* manager = Manager_Red_Dot::Instance();
  const TreeNode* node =
      manager != nullptr && !_currentPath.empty() ? manager->GetTreeNode(_currentPath) : nullptr;
  if (node == nullptr) {
    ui_red_dot_detail::Show(_countBadge, false);
    ui_red_dot_detail::Show(_redDot, false);
    return;
  }
  switch (viewType) {
    case eViewType::COUNT: {
      const int32_t count = Manager_Red_Dot::CountReading(*node);
      ui_red_dot_detail::Show(_countBadge, count > 0);
      ui_red_dot_detail::Show(_redDot, false);
      if (eng::Label* text = _count.Get()) text->SetText(GetCountText(count));
      // Strictly above the maximum, the same limit at which GetCountText turns to its last form.
      ui_red_dot_detail::Show(_overMaxCountObject, count > _maxCount);
      // Not awaited, so the tree's notification can go on to the next view. A hidden counter needs
      // no new layout.
      if (count > 0) eng::task::Forget(UpdateUI(eng::ObjPtr<UIRedDot>(this)));
      break;
    }
    case eViewType::DOT:
      ui_red_dot_detail::Show(_countBadge, false);
      ui_red_dot_detail::Show(_redDot, Manager_Red_Dot::DotReading(*node));
      break;
    default:
      ui_red_dot_detail::Show(_countBadge, false);
      ui_red_dot_detail::Show(_redDot, false);
      break;
  }
}

// Three ranges, each with its own optional localize key. Without keys and with _maxCount at 99, 98
// gives "98", 99 gives "99" and 100 gives "100+".
std::string UIRedDot::GetCountText(int32_t count) const {
  if (count < _maxCount) {
    return _countTextLocalizeKey.empty() ? rt::Format("{0}", count)
                                         : GetLocalizedCountText(_countTextLocalizeKey, count);
  }
  if (count == _maxCount) {
    return _maxCountTextLocalizeKey.empty()
               ? rt::Format("{0}", _maxCount)
               : GetLocalizedCountText(_maxCountTextLocalizeKey, count);
  }
  return _overMaxCountTextLocalizeKey.empty()
             ? rt::Format("{0}+", count)
             : GetLocalizedCountText(_overMaxCountTextLocalizeKey, count);
}

std::string UIRedDot::GetLocalizedCountText(std::string_view key, int32_t count) {
  // The number is turned into text first and then put into the localized format as its argument.
  return Manager_Localize::Instance().GetStringFormat(key, rt::Format("{0}", count));
}

// The handle is taken by value so that it lives in the coroutine while it waits. The view may be
// destroyed before the frame ends, hence the check after the wait and before any member is used.
eng::task::Task<void> UIRedDot::UpdateUI(eng::ObjPtr<UIRedDot> self) {
  co_await eng::task::WaitForEndOfFrame();
  if (!self) co_return;
  if (eng::LayoutRect* layout = self->_RedDotLayout.Get())
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(layout);
}

}  // namespace Corvel::RedDot
