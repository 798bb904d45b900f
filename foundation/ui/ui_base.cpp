/*
 * Lets a window close itself through the manager, and fills its fields from child elements by
 * walking its member table with a visitor. AutoLink runs only when called.
 */
#include "foundation/ui/ui_base.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "foundation/ui/ui_manager.h"

void UIBase::Remove() {
  // Without a manager the window is on no stack; none is created for it.
  if (UIManager::IsValidInstance()) UIManager::Instance()->Remove(this, false);
}

eng::CanvasGroup* UIBase::CG() {
  if (!_CG) _CG = GetSceneObject()->GetOrAddComponent<eng::CanvasGroup>();
  return _CG.Get();
}

namespace ui_base_detail {

class AutoLinker final : public eng::MemberVisitor {
 public:
  explicit AutoLinker(eng::SceneObject& root) : root_(root) {}

 protected:
  void VisitComponentField(const ComponentField& field) override {
    if (field.access == eng::MemberAccess::Public || !field.name.starts_with('_')) return;
    // Candidates are already limited to the types the field accepts; the first one whose element
    // has the field's exact name is assigned and ends the search, so a second element of that name
    // is ignored.
    for (eng::Component* candidate :
         root_.CollectComponents(field.accepts, eng::Component::Scope::Children, true)) {
      if (candidate->GetSceneObject()->Name() == field.name) {
        field.assign(candidate);
        return;
      }
    }
  }

 private:
  eng::SceneObject& root_;
};

}  // namespace ui_base_detail

void UIBase::AutoLink() {
  ui_base_detail::AutoLinker linker(*GetSceneObject());
  DescribeMembers(linker);
}
