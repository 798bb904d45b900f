/*
 * Builds a row of toggles from a left end, a middle and a right end, and keeps one of them
 * selected. Populate fills activeToggles once, selects the start index and then attaches the group
 * to each toggle. Later a toggle turning on comes back through OnToggleValueChanged, which turns
 * the others off, locks the chosen one and reports its index. Toggle changes can run outside
 * listeners, so the loops that make them work on a copy of the row and recheck that the group and
 * the toggle still live.
 */
#include "framework/ui/widgets/kvx_toggle_group.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/format.h"
#include "engine/ui/layout_rect.h"
#include "framework/core/base/kvx_logger.h"

namespace KVX {

void KVXToggleGroup::Populate(const std::vector<std::string>& argOptions, int32_t argStartingIndex,
                              int32_t argMinWidthInToggles) {
  if (!activeToggles.empty()) {
    KVXLogger::LogError("Trying to populate a KVXToggleGroup that has already been populated!");
    return;
  }
  const int32_t count = static_cast<int32_t>(argOptions.size());
  if (count < 2) {
    KVXLogger::LogError("Trying to populate a KVXToggleGroup with less than two options!");
    return;
  }
  activeToggles.push_back(leftEndToggle);
  if (KVXToggle* middle = middleToggle.Get()) {
    if (count > 2) {
      // The middle toggle serves as the first middle option and as the template for the rest: five
      // options give left, middle, copies at 2 and 3, right.
      for (int32_t i = 1; i <= count - 2; ++i) {
        if (i == 1) {
          activeToggles.push_back(middleToggle);
          continue;
        }
        eng::SceneObject* parent = middle->GetSceneObject()->Parent();
        eng::SceneObject* copy = eng::Instantiate(middle->GetSceneObject(), parent, false);
        // Placed by option index, so that the copies come before the right end in the layout.
        copy->SetSiblingIndex(i);
        activeToggles.emplace_back(copy->GetComponent<KVXToggle>());
      }
    } else {
      middle->GetSceneObject()->SetActive(false);
    }
  }
  activeToggles.push_back(rightEndToggle);

  // A short row is stretched to the width of argMinWidthInToggles toggles as wide as the first: 3
  // options, a minimum of 5 and a width of 100 give about 166.7 each, 500 in all.
  if (count < argMinWidthInToggles && activeToggles.front()) {
    eng::LayoutRect* first = eng::LayoutRect::Of(activeToggles.front()->GetSceneObject());
    const float width = first != nullptr ? first->Size().x : 0.0f;
    const float each = width * static_cast<float>(argMinWidthInToggles) / static_cast<float>(count);
    for (const eng::ObjPtr<KVXToggle>& toggle : activeToggles) {
      if (!toggle) continue;
      if (eng::LayoutRect* rect = eng::LayoutRect::Of(toggle->GetSceneObject())) {
        rect->SetSizeWithCurrentAnchors(eng::LayoutRect::Axis::Horizontal, each);
      }
    }
  }

  // Done before the group attaches itself below, so the starting selection does not fire
  // onSelectionChanged.
  SetToggleActive(argStartingIndex);

  for (size_t i = 0; i < activeToggles.size(); ++i) {
    KVXToggle* toggle = activeToggles[i].Get();
    if (toggle == nullptr) continue;
    if (eng::Label* text = toggle->label.Get(); text != nullptr && i < argOptions.size())
      text->SetText(argOptions[i]);
    toggle->onToggleValueChanged = rt::Bind(this, &KVXToggleGroup::OnToggleValueChanged);
  }
}

void KVXToggleGroup::PopulateDynamicTabs(int32_t tabCount, int32_t startTabIndex) {
  std::vector<std::string> options;
  // Placeholder texts that only set the count; a tabCount below two is refused by Populate.
  for (int32_t i = 0; i < tabCount; ++i) options.push_back(rt::Format("TempName{0}", i));
  Populate(options, startTabIndex, 0);
}

void KVXToggleGroup::SetToggleActive(int32_t argIndex) {
  if (activeToggles.empty()) return;
  // Out-of-range indexes go to the nearest end: with 3 toggles, 7 selects 2 and -1 selects 0.
  const int32_t index = std::clamp(argIndex, 0, GetActiveToggleSize() - 1);
  eng::ObjPtr<KVXToggleGroup> self(this);
  // A copy: a selection listener reached through the value-changed events may tear the row down.
  const std::vector<eng::ObjPtr<KVXToggle>> toggles = activeToggles;
  for (size_t i = 0; i < toggles.size(); ++i) {
    KVXToggle* toggle = toggles[i].Get();
    if (toggle == nullptr) continue;
    const bool on = static_cast<int32_t>(i) == index;
    toggle->SetIsOn(on);
    if (!self) return;
    if (!toggles[i]) continue;
    toggle->UpdateColorTargets();
    // The selected toggle is locked, so a click cannot turn it off and leave the row without a
    // selection.
    toggle->SetInteractable(!on);
  }
}

void KVXToggleGroup::SetInteractable(bool argInteractable) {
  for (const eng::ObjPtr<KVXToggle>& toggle : activeToggles) {
    // Unlocking the row leaves the selected toggle locked.
    if (toggle) toggle->SetInteractable(argInteractable && !toggle->IsOn());
  }
}

KVXToggle* KVXToggleGroup::GetToggleAtIndex(int32_t argIndex) const {
  if (argIndex >= 0 && argIndex < GetActiveToggleSize()) return activeToggles[argIndex].Get();
  KVXLogger::LogErrorFormat("KVXToggleGroup - Unable to access toggle at index {0}", argIndex);
  return nullptr;
}

void KVXToggleGroup::OnToggleValueChanged(KVXToggle* argChangedToggle, bool argToggleValue) {
  // Turning the others off below comes back here with false and stops at this line.
  if (!argToggleValue) return;
  eng::ObjPtr<KVXToggleGroup> self(this);
  const std::vector<eng::ObjPtr<KVXToggle>> toggles = activeToggles;
  for (const eng::ObjPtr<KVXToggle>& toggle : toggles) {
    if (!toggle || toggle.Get() == argChangedToggle) continue;
    toggle->SetIsOn(false);
    if (!self) return;
    if (!toggle) continue;
    toggle->UpdateColorTargets();
    toggle->SetInteractable(true);
  }
  int32_t changedIndex = -1;
  // Searched in the current row, not the copy, as listeners may have changed it; the index stays
  // -1 if the toggle is no longer there, and the listener is still told.
  for (size_t i = 0; i < activeToggles.size(); ++i) {
    if (activeToggles[i].Get() == argChangedToggle) changedIndex = static_cast<int32_t>(i);
  }
  if (argChangedToggle != nullptr && changedIndex >= 0) argChangedToggle->SetInteractable(false);
  if (onSelectionChanged) {
    // Held by value: the listener may destroy this group.
    const OnToggleGroupSelectionChanged listener = onSelectionChanged;
    listener.Invoke(changedIndex);
  }
}

void KVXToggleGroup::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(leftEndToggle);
  remap.Remap(middleToggle);
  remap.Remap(rightEndToggle);
  // The live row is remapped too, so a copy of a populated group drives its own toggles.
  for (eng::ObjPtr<KVXToggle>& toggle : activeToggles) remap.Remap(toggle);
}

}  // namespace KVX
