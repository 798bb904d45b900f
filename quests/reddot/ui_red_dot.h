// The badge view a button, tab or list item carries: bound to one node of the badge tree,
// it redraws each time that node or a node below it is written, as a plain dot or a number.
// Every object and text reference may be left unset.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/runtime/named_enum.h"
#include "engine/rx/subscription.h"
#include "engine/tasks/task.h"
#include "quests/reddot/red_dot_data.h"

namespace eng {
class Label;
class LayoutRect;
class SceneObject;
}  // namespace eng

namespace Corvel::RedDot {

RT_ENUM(eViewType, int32_t, (DOT, 0)(COUNT, 1))

class UIRedDot : public eng::Cloneable<UIRedDot> {
 public:
  UIRedDot() = default;
  UIRedDot(const UIRedDot& other);

  // Binds the view to the node of the path (made when missing) and draws it at once.
  void SetPath(std::string_view path);
  void Unsubscribe();
  const std::string& CurrentPath() const { return _currentPath; }
  // The number's text: below the maximum, at it and above it, each through its localisation
  // key when one is set (the count as its one argument), else digits or "{count}+".
  std::string GetCountText(int32_t count) const;
  static std::string GetLocalizedCountText(std::string_view key, int32_t count);
  // Waits for the end of the frame, then lays the badge out again so it fits the text just
  // shown; nothing once the view is gone.
  static eng::task::Task<void> UpdateUI(eng::ObjPtr<UIRedDot> self);

  std::string _path = "None";
  eViewType viewType = eViewType::DOT;
  eng::ObjPtr<eng::SceneObject> _countBadge;
  eng::ObjPtr<eng::Label> _count;
  int32_t _maxCount = RedDotData::MAXCOUNT;
  eng::ObjPtr<eng::SceneObject> _overMaxCountObject;
  eng::ObjPtr<eng::SceneObject> _redDot;
  eng::ObjPtr<eng::LayoutRect> _RedDotLayout;
  std::string _countTextLocalizeKey;
  std::string _maxCountTextLocalizeKey;
  std::string _overMaxCountTextLocalizeKey;

 protected:
  void Start() override;
  void OnDestroy() override { Unsubscribe(); }
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void SetSubscribe();

  std::string _currentPath;
  eng::rx::Subscription _subscription;
};

}  // namespace Corvel::RedDot
