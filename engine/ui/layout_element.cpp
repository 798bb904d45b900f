#include "engine/ui/layout_element.h"

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/detail/component_kind.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"

namespace eng {

namespace layout_element_detail {

enum class Property { Min, Preferred, Flexible };

float Read(const ILayoutElement& e, Property property, int axis) {
  switch (property) {
    case Property::Min:
      return axis == 0 ? e.MinWidth() : e.MinHeight();
    case Property::Preferred:
      return axis == 0 ? e.PreferredWidth() : e.PreferredHeight();
    case Property::Flexible:
      return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight();
  }
  return -1.0f;
}

float ReadLabel(const Label& label, Property property, int axis) {
  switch (property) {
    case Property::Min:
      return 0.0f;
    case Property::Preferred:
      return axis == 0 ? label.PreferredWidth() : label.PreferredHeight();
    case Property::Flexible:
      return -1.0f;
  }
  return -1.0f;
}

// The winning value among the object's live layout answers (see layout_element.h).
float Get(const LayoutRect& rect, Property property, int axis, float default_value) {
  SceneObject* owner = rect.GetSceneObject();
  if (!owner) return default_value;
  float result = default_value;
  int best_priority = -1 << 30;
  int count = owner->ComponentCount();
  for (int i = 0; i < count; ++i) {
    Component* component = owner->GetComponentAt(i);
    if (!component || !component->IsActiveAndEnabled()) continue;
    float value;
    int priority;
    uint32_t kind = ui_detail::KindOf(component);
    if (kind & ui_detail::kLayoutElementSource) {
      ILayoutElement* element = ui_detail::AsLayoutElement(component);
      value = Read(*element, property, axis);
      priority = element->LayoutPriority();
    } else if (kind & ui_detail::kLabel) {
      value = ReadLabel(*static_cast<Label*>(component), property, axis);
      priority = 0;
    } else {
      continue;
    }
    if (value < 0.0f) continue;
    if (priority > best_priority) {
      result = value;
      best_priority = priority;
    } else if (priority == best_priority && value > result) {
      result = value;
    }
  }
  return result;
}

struct Best {
  float value;
  int priority = -1 << 30;
  void Offer(float candidate, int candidate_priority) {
    if (candidate < 0.0f) return;
    if (candidate_priority > priority) {
      value = candidate;
      priority = candidate_priority;
    } else if (candidate_priority == priority && candidate > value) {
      value = candidate;
    }
  }
};

}  // namespace layout_element_detail

LayoutSizes LayoutUtility::GetSizes(const LayoutRect& rect, int axis) {
  using namespace layout_element_detail;
  Best min{0.0f}, preferred{0.0f}, flexible{0.0f};
  SceneObject* owner = rect.GetSceneObject();
  int count = owner ? owner->ComponentCount() : 0;
  for (int i = 0; i < count; ++i) {
    Component* component = owner->GetComponentAt(i);
    if (!component || component == owner->GetTransform() || !component->IsActiveAndEnabled())
      continue;
    uint32_t kind = ui_detail::KindOf(component);
    if (kind & ui_detail::kLayoutElementSource) {
      ILayoutElement* element = ui_detail::AsLayoutElement(component);
      int priority = element->LayoutPriority();
      min.Offer(Read(*element, Property::Min, axis), priority);
      preferred.Offer(Read(*element, Property::Preferred, axis), priority);
      flexible.Offer(Read(*element, Property::Flexible, axis), priority);
    } else if (kind & ui_detail::kLabel) {
      auto* label = static_cast<Label*>(component);
      min.Offer(0.0f, 0);
      preferred.Offer(ReadLabel(*label, Property::Preferred, axis), 0);
    }
  }
  return {min.value, preferred.value > min.value ? preferred.value : min.value, flexible.value};
}

float LayoutUtility::GetMinSize(const LayoutRect& rect, int axis) {
  return layout_element_detail::Get(rect, layout_element_detail::Property::Min, axis, 0.0f);
}

float LayoutUtility::GetPreferredSize(const LayoutRect& rect, int axis) {
  float min = GetMinSize(rect, axis);
  float preferred =
      layout_element_detail::Get(rect, layout_element_detail::Property::Preferred, axis, 0.0f);
  return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const LayoutRect& rect, int axis) {
  return layout_element_detail::Get(rect, layout_element_detail::Property::Flexible, axis, 0.0f);
}

bool LayoutUtility::IsIgnored(const LayoutRect& rect) {
  SceneObject* owner = rect.GetSceneObject();
  if (!owner) return false;
  int count = owner->ComponentCount();
  for (int i = 0; i < count; ++i) {
    Component* component = owner->GetComponentAt(i);
    if (!(ui_detail::KindOf(component) & ui_detail::kLayoutElementComponent)) continue;
    auto* element = static_cast<LayoutElement*>(component);
    if (element->IsActiveAndEnabled() && element->IgnoreLayout()) return true;
  }
  return false;
}

void LayoutElement::SetIgnoreLayout(bool value) {
  ignore_layout_ = value;
  LayoutRebuilder::MarkDirty();
}

void LayoutElement::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  LayoutRebuilder::MarkDirty();
}

void LayoutElement::OnEnable() {
  LayoutRebuilder::MarkDirty();
}
void LayoutElement::OnDisable() {
  LayoutRebuilder::MarkDirty();
}

}  // namespace eng
