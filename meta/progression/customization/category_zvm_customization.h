// One category of cosmetic options (a picker tab): its title key, its options, the picker
// grid per screen layout and the host's three callbacks (the option in force, apply an
// option, make a picker item). Built by the host; fixed after construction.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector2.h"
#include "framework/services/localization/loc_key.h"
#include "framework/ui/views/kvx_layout.h"
#include "meta/progression/customization/option_zvm_customization.h"

namespace ZVM::Customization::UI {
class Item_ZVM_Customize;
}

namespace ZVM::Customization {

// The picker grid of one screen layout.
struct Params_ZVM_Customize_Picker_Layout {
  std::string name;
  KVX::KVXLayout layout;
  eng::Vector2 gridCellSize;
  eng::Vector2 gridCellSpacing;
  // Below 1: as many columns as fit.
  int columnCount = 0;
};

using OptionPtr = std::shared_ptr<Option_ZVM_Customization>;

class Category_ZVM_Customization {
 public:
  using GetActiveOption = std::function<OptionPtr()>;
  using ApplyOption = std::function<void(const OptionPtr&)>;
  using CreateUiItem = std::function<UI::Item_ZVM_Customize*()>;

  // layoutParams must hold at least one entry.
  Category_ZVM_Customization(KVX::Localization::LocKey nameKey, std::vector<OptionPtr> options,
                             std::vector<Params_ZVM_Customize_Picker_Layout> layoutParams,
                             CreateUiItem createUiItem, ApplyOption applyOption,
                             GetActiveOption getActiveOption)
      : nameKey(nameKey),
        options(std::move(options)),
        layoutParams(std::move(layoutParams)),
        delGetActiveOption(std::move(getActiveOption)),
        delApplyOption(std::move(applyOption)),
        delCreateUiItem(std::move(createUiItem)) {}

  OptionPtr activeOption() const { return delGetActiveOption ? delGetActiveOption() : nullptr; }
  void Apply(const OptionPtr& option) const {
    if (const ApplyOption call = delApplyOption) call(option);
  }
  UI::Item_ZVM_Customize* CreateOptionUiItem() const {
    return delCreateUiItem ? delCreateUiItem() : nullptr;
  }
  // The first entry whose layout matches, else the first entry.
  const Params_ZVM_Customize_Picker_Layout& GetLayoutParams(const KVX::KVXLayout& layout) const {
    for (const Params_ZVM_Customize_Picker_Layout& entry : layoutParams) {
      if (KVX::KVXLayout::IsMatch(&entry.layout, &layout)) return entry;
    }
    return layoutParams.front();
  }

  const KVX::Localization::LocKey nameKey;
  const std::vector<OptionPtr> options;
  const std::vector<Params_ZVM_Customize_Picker_Layout> layoutParams;
  const GetActiveOption delGetActiveOption;
  const ApplyOption delApplyOption;
  const CreateUiItem delCreateUiItem;
};

}  // namespace ZVM::Customization
