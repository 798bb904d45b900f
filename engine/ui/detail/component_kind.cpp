#include "engine/ui/detail/component_kind.h"

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_mask.h"

namespace eng::ui_detail {

namespace component_kind_detail {

struct Entry {
  const std::type_info* type;
  uint32_t kind;
  // Byte offset from the Component base to the ILayoutElement base (non-virtual bases keep
  // it fixed per type).
  std::ptrdiff_t element_offset;
};

std::vector<Entry>& Table() {
  static std::vector<Entry> table;
  static const bool registered = rt::StaticReset::Register([] { table.clear(); });
  (void)registered;
  return table;
}

const Entry& Classify(const Component* component) {
  const std::type_info* type = &typeid(*component);
  auto& table = Table();
  for (const Entry& entry : table) {
    if (entry.type == type) return entry;
  }
  auto* mutable_component = const_cast<Component*>(component);
  uint32_t kind = 0;
  if (dynamic_cast<const Graphic*>(component)) kind |= kGraphic;
  if (dynamic_cast<const Label*>(component)) kind |= kLabel;
  if (dynamic_cast<const Canvas*>(component)) kind |= kCanvas;
  if (dynamic_cast<const CanvasGroup*>(component)) kind |= kCanvasGroup;
  if (dynamic_cast<const RectMask*>(component)) kind |= kRectMask;
  if (dynamic_cast<const LayoutElement*>(component)) kind |= kLayoutElementComponent;
  if (dynamic_cast<const LayoutRect*>(component)) kind |= kLayoutRect;
  std::ptrdiff_t offset = 0;
  if (auto* element = dynamic_cast<ILayoutElement*>(mutable_component)) {
    kind |= kLayoutElementSource;
    offset = reinterpret_cast<const char*>(element) - reinterpret_cast<const char*>(component);
  }
  table.push_back({type, kind, offset});
  return table.back();
}

}  // namespace component_kind_detail

uint32_t KindOf(const Component* component) {
  return component ? component_kind_detail::Classify(component).kind : 0u;
}

ILayoutElement* AsLayoutElement(Component* component) {
  if (!component) return nullptr;
  const auto& entry = component_kind_detail::Classify(component);
  if (!(entry.kind & kLayoutElementSource)) return nullptr;
  return reinterpret_cast<ILayoutElement*>(reinterpret_cast<char*>(component) +
                                           entry.element_offset);
}

LayoutRect* AsLayoutRect(Transform* transform) {
  if (!transform) return nullptr;
  return (KindOf(transform) & kLayoutRect) ? static_cast<LayoutRect*>(transform) : nullptr;
}

}  // namespace eng::ui_detail
