#include "engine/ui/layout_rebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/runtime/static_reset.h"
#include "engine/text/label.h"
#include "engine/ui/detail/ui_registry.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_system.h"

namespace eng {

namespace layout_rebuilder_detail {

struct State {
  ui_detail::LiveList<LayoutGroup> groups;
  ui_detail::LiveList<ContentSizeFitter> fitters;
  bool dirty = true;
  bool running = false;
  uint64_t seen_rect_changes = ~0ull;
  uint64_t seen_label_changes = ~0ull;
  uint64_t seen_groups = ~0ull;
  uint64_t seen_fitters = ~0ull;
  int rebuilds = 0;
  // The controllers in pass order, rebuilt when the lists change.
  struct Entry {
    int depth;
    int order;  // fitters before groups on one object
    LayoutGroup* group;
    ContentSizeFitter* fitter;
  };
  std::vector<Entry> entries;
};

State& Get() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State(); });
  (void)registered;
  return state;
}

int Depth(const Component* component) {
  int depth = 0;
  for (SceneObject* o = component->GetSceneObject(); o; o = o->Parent()) ++depth;
  return depth;
}

void SortEntries(State& state) {
  // Depth can change with re-parenting, so the order is refreshed every pass; the sort is
  // cheap next to the layout itself.
  state.entries.clear();
  for (LayoutGroup* group : state.groups.Items())
    state.entries.push_back({Depth(group), 1, group, nullptr});
  for (ContentSizeFitter* fitter : state.fitters.Items())
    state.entries.push_back({Depth(fitter), 0, nullptr, fitter});
  std::stable_sort(state.entries.begin(), state.entries.end(),
                   [](const State::Entry& a, const State::Entry& b) {
                     return a.depth != b.depth ? a.depth < b.depth : a.order < b.order;
                   });
}

void RunAxis(State& state, int axis) {
  // Totals children first.
  for (auto it = state.entries.rbegin(); it != state.entries.rend(); ++it) {
    if (!it->group) continue;
    LayoutGroup* group = it->group;
    CatchAndLog([&] {
      if (axis == 0) {
        group->CalculateLayoutInputHorizontal();
      } else {
        group->CalculateLayoutInputVertical();
      }
    });
  }
  // Placement parents first.
  for (const State::Entry& entry : state.entries) {
    CatchAndLog([&] {
      if (entry.fitter) {
        if (axis == 0) {
          entry.fitter->SetLayoutHorizontal();
        } else {
          entry.fitter->SetLayoutVertical();
        }
      } else if (axis == 0) {
        entry.group->SetLayoutHorizontal();
      } else {
        entry.group->SetLayoutVertical();
      }
    });
  }
}

void Run(State& state) {
  if (state.running) return;
  state.running = true;
  ++state.rebuilds;
  SortEntries(state);
  RunAxis(state, 0);
  RunAxis(state, 1);
  state.running = false;
  state.dirty = false;
  state.seen_rect_changes = LayoutRect::ChangeCount();
  state.seen_label_changes = Label::ChangeCount();
  state.seen_groups = state.groups.Version();
  state.seen_fitters = state.fitters.Version();
}

}  // namespace layout_rebuilder_detail

void LayoutRebuilder::MarkDirty() {
  auto& state = layout_rebuilder_detail::Get();
  if (!state.running) state.dirty = true;
}

bool LayoutRebuilder::IsDirty() {
  auto& state = layout_rebuilder_detail::Get();
  return state.dirty || state.seen_rect_changes != LayoutRect::ChangeCount() ||
         state.seen_label_changes != Label::ChangeCount() ||
         state.seen_groups != state.groups.Version() ||
         state.seen_fitters != state.fitters.Version();
}

void LayoutRebuilder::RebuildIfDirty() {
  auto& state = layout_rebuilder_detail::Get();
  if (state.groups.Items().empty() && state.fitters.Items().empty()) return;
  if (IsDirty()) layout_rebuilder_detail::Run(state);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(LayoutRect* /*rect*/) {
  layout_rebuilder_detail::Run(layout_rebuilder_detail::Get());
}

int LayoutRebuilder::RebuildCount() {
  return layout_rebuilder_detail::Get().rebuilds;
}

void LayoutRebuilder::Register(LayoutGroup* group) {
  UiSystem::EnsureHooked();
  layout_rebuilder_detail::Get().groups.Add(group);
}
void LayoutRebuilder::Unregister(LayoutGroup* group) {
  layout_rebuilder_detail::Get().groups.Remove(group);
}
void LayoutRebuilder::Register(ContentSizeFitter* fitter) {
  UiSystem::EnsureHooked();
  layout_rebuilder_detail::Get().fitters.Add(fitter);
}
void LayoutRebuilder::Unregister(ContentSizeFitter* fitter) {
  layout_rebuilder_detail::Get().fitters.Remove(fitter);
}

}  // namespace eng
