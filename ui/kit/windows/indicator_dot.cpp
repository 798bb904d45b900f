/*
 * Init fills the list of dots from the template and Select switches their looks by position in
 * that list, so Init has to run first. The dots are held through handles that are checked at each
 * use, so one destroyed elsewhere is skipped.
 */
#include "ui/kit/windows/indicator_dot.h"

#include "engine/core/template_registry.h"
#include "engine/core/transform.h"

void Unit_Dot_Indicator::Set(bool selected) {
  if (eng::SceneObject* select = Select.Get()) select->SetActive(selected);
  if (eng::SceneObject* normal = Normal.Get()) normal->SetActive(!selected);
}

void Unit_Dot_Indicator::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Normal);
  remap.Remap(Select);
}

void Indicator_Dot::Init(int count) {
  // With the count unchanged the dots stay, and so does the current selection.
  if (static_cast<int>(_dotIndicatorUnits.size()) == count) return;
  for (auto& dot : _dotIndicatorUnits) {
    if (Unit_Dot_Indicator* unit = dot.Get()) eng::Destroy(unit->GetSceneObject());
  }
  _dotIndicatorUnits.clear();
  Unit_Dot_Indicator* proto = Proto.Get();
  if (!proto) return;
  eng::SceneObject* root = Root.Get() ? Root->GetSceneObject() : nullptr;
  for (int i = 0; i < count; ++i) {
    eng::SceneObject* copy = eng::Instantiate(proto->GetSceneObject(), root);
    auto* unit = copy ? copy->GetComponent<Unit_Dot_Indicator>() : nullptr;
    if (!unit) continue;
    // New dots start unselected; after a rebuild the caller has to call Select again.
    unit->Set(false);
    _dotIndicatorUnits.emplace_back(unit);
  }
}

void Indicator_Dot::Select(int index) {
  for (auto& dot : _dotIndicatorUnits) {
    if (Unit_Dot_Indicator* unit = dot.Get()) unit->Set(false);
  }
  // All dots are already unselected here, so with three dots Select(-1) or Select(3) leaves none
  // marked.
  if (index < 0 || index >= static_cast<int>(_dotIndicatorUnits.size())) return;
  if (Unit_Dot_Indicator* unit = _dotIndicatorUnits[static_cast<size_t>(index)].Get())
    unit->Set(true);
}

void Indicator_Dot::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Proto);
  remap.Remap(Root);
  // The handles are dropped, not remapped: the next Init with a non-zero count then makes new dots
  // and leaves the earlier ones undestroyed.
  _dotIndicatorUnits.clear();
}
