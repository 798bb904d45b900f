// Which UI roles a component plays, answered from a per-type table: the per-frame passes
// (hit testing, layout) look at every component of every UI object, and a type test by
// dynamic_cast costs more than the rest of the pass. Each dynamic type is classified once
// with dynamic_cast; after that a look-up by its type_info answers.
#pragma once

#include <cstdint>

namespace eng {
class Component;
class ILayoutElement;
class LayoutRect;
class Transform;
}  // namespace eng

namespace eng::ui_detail {

enum KindBits : uint32_t {
  kGraphic = 1u << 0,
  kLabel = 1u << 1,
  kCanvas = 1u << 2,
  kCanvasGroup = 1u << 3,
  kRectMask = 1u << 4,
  kLayoutElementSource = 1u << 5,     // implements ILayoutElement
  kLayoutElementComponent = 1u << 6,  // is a LayoutElement
  kLayoutRect = 1u << 7,
};

uint32_t KindOf(const Component* component);
// The component's ILayoutElement side (nullptr when it has none).
ILayoutElement* AsLayoutElement(Component* component);
// The transform as a layout rectangle, or nullptr.
LayoutRect* AsLayoutRect(Transform* transform);

}  // namespace eng::ui_detail
