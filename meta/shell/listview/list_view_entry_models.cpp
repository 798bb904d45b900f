/*
 * Holds the row models' actions and constructors. A tap enters through Select, LongPress,
 * ToggleCollapsed, SetSelection or SetCheckBoxValue, which check that the action is set and then
 * call it. The two setters first read the current value through the model's getter, so the setting
 * itself stays the only source of truth.
 */
#include "meta/shell/listview/list_view_entry_models.h"

namespace ZVM::Shell {

// Each entry point calls a copy of its action: the action may destroy this model.

void Base_ZVM_List_View_Entry_Model_Setting::Select() const {
  if (!onSelected) return;
  auto action = onSelected;
  action();
}

void Base_ZVM_List_View_Entry_Model_Setting::LongPress() const {
  if (!onLongPressed) return;
  auto action = onLongPressed;
  action();
}

Header_ZVM_List_View_Entry_Model::Header_ZVM_List_View_Entry_Model(
    std::string id, std::string headerText, bool collapsed,
    std::function<void(bool)> onCollapsibleStatusChanged)
    : Base_ZVM_List_View_Entry_Model(std::move(id)),
      header(std::move(headerText)),
      isCollapsed(collapsed),
      collapsibleStatusChanged(std::move(onCollapsibleStatusChanged)) {}

void Header_ZVM_List_View_Entry_Model::ToggleCollapsed() {
  if (!isCollapsible) return;
  // The flag is stored before the call because the model may be gone afterwards; the argument is
  // passed by value, so the action still gets the new state.
  isCollapsed = !isCollapsed;
  if (!collapsibleStatusChanged) return;
  auto action = collapsibleStatusChanged;
  action(isCollapsed);
}

bool Group_ZVM_List_View_Entry_Model_Toggle::SetSelection(int32_t index) const {
  // Picking the option already in force does nothing. Without a getter the current choice counts
  // as 0, so index 0 gives false and index 2 goes on.
  if (index == Selection()) return false;
  if (setSelection) {
    auto action = setSelection;
    action(index);
  }
  // The result tells that the index differed: it is true even when no setter is set. It uses no
  // member, as the setter may have destroyed the model.
  return true;
}

Link_ZVM_List_View_Entry_Model::Link_ZVM_List_View_Entry_Model(std::string id, std::string nameText,
                                                               std::function<void()> selected)
    : Base_ZVM_List_View_Entry_Model_Setting(std::move(id)) {
  // The name and action are fields of the base class, whose constructor takes only the id, so they
  // are filled in here.
  name = std::move(nameText);
  onSelected = std::move(selected);
}

Stat_ZVM_List_View_Entry_Model::Stat_ZVM_List_View_Entry_Model(
    std::string id, std::string nameText, std::function<std::string(const rt::Culture&)> statText)
    : Base_ZVM_List_View_Entry_Model_Setting(std::move(id)), stat(std::move(statText)) {
  name = std::move(nameText);
}

Toggle_ZVM_List_View_Entry_Model::Toggle_ZVM_List_View_Entry_Model(std::string id,
                                                                   std::string nameText,
                                                                   std::string descriptionText,
                                                                   std::function<bool()> getter,
                                                                   std::function<void(bool)> setter)
    : Base_ZVM_List_View_Entry_Model_Setting(std::move(id)),
      getCheckBoxValue(std::move(getter)),
      setCheckBoxValue(std::move(setter)) {
  name = std::move(nameText);
  description = std::move(descriptionText);
}

bool Toggle_ZVM_List_View_Entry_Model::SetCheckBoxValue(bool value) const {
  // With no getter the value counts as false: passing false returns at once, passing true reaches
  // the setter.
  if (value == CheckBoxValue()) return false;
  if (setCheckBoxValue) {
    auto action = setCheckBoxValue;
    action(value);
  }
  return true;
}

}  // namespace ZVM::Shell
