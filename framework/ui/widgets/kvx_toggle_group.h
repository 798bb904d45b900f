// A row of KVXToggles used as a segmented tab bar: a left end piece, copies of one middle
// piece and a right end piece, exactly one of them selected; the selected one is not
// interactable, so it cannot be clicked again. Empty until Populate, which runs once.
//
//   group->Populate({"Daily", "Weekly", "All time"}, 0, 0);
//   group->onSelectionChanged = rt::Bind(this, &Screen::OnTab);
//
// A selection listener may destroy the group and its toggles.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/runtime/delegate.h"
#include "framework/ui/widgets/kvx_toggle.h"

namespace KVX {

class KVXToggleGroup : public eng::Cloneable<KVXToggleGroup> {
 public:
  using OnToggleGroupSelectionChanged = rt::Delegate<void(int32_t argSelectedIndex)>;

  OnToggleGroupSelectionChanged onSelectionChanged;
  eng::ObjPtr<KVXToggle> leftEndToggle;
  eng::ObjPtr<KVXToggle> middleToggle;
  eng::ObjPtr<KVXToggle> rightEndToggle;
  std::vector<eng::ObjPtr<KVXToggle>> activeToggles;

  void Populate(const std::vector<std::string>& argOptions, int32_t argStartingIndex,
                int32_t argMinWidthInToggles);
  // Options "TempName0" … "TempName{n-1}", no minimum width.
  void PopulateDynamicTabs(int32_t tabCount, int32_t startTabIndex);
  void SetToggleActive(int32_t argIndex);
  void SetInteractable(bool argInteractable);
  // Null (logged) outside 0 … count - 1.
  KVXToggle* GetToggleAtIndex(int32_t argIndex) const;
  bool IsInitialized() const { return !activeToggles.empty(); }
  int32_t GetActiveToggleSize() const { return static_cast<int32_t>(activeToggles.size()); }
  void OnToggleValueChanged(KVXToggle* argChangedToggle, bool argToggleValue);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace KVX
