// The data models behind the rows of the shell's list view. The caller builds a list of models
// and hands it to the list view, which shows each one with the row view its viewType names. A
// model holds the row's texts and the actions that read and write the underlying setting, so a
// row never keeps a copy of the value.
//
// The actions may destroy the list that owns the model (a link that closes its menu, a toggle
// whose setter rebuilds the menu): the Select/LongPress/SetCheckBoxValue/SetSelection/
// SetCollapsed entry points call a copy of the action, so nothing of the model is touched once
// the action has started.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Culture;
}

namespace KVX {
class KVXHotSwapImageBank;
}

namespace ZVM::Shell {

class Base_ZVM_List_View_Entry_Model {
 public:
  virtual ~Base_ZVM_List_View_Entry_Model() = default;
  // The name of the row view that shows this model.
  virtual std::string_view viewType() const = 0;

  std::string ID;

 protected:
  Base_ZVM_List_View_Entry_Model() = default;
  explicit Base_ZVM_List_View_Entry_Model(std::string id) : ID(std::move(id)) {}
};

// A row with a name, an optional description, and press and long-press actions.
class Base_ZVM_List_View_Entry_Model_Setting : public Base_ZVM_List_View_Entry_Model {
 public:
  // Whether the row's button takes taps.
  virtual bool interactable() const { return false; }

  // The row was tapped or long-pressed; nothing without the action.
  void Select() const;
  void LongPress() const;

  std::string name;
  std::string description;
  std::function<void()> onSelected;
  std::function<void()> onLongPressed;

 protected:
  using Base_ZVM_List_View_Entry_Model::Base_ZVM_List_View_Entry_Model;
};

// A collapsible section title.
class Header_ZVM_List_View_Entry_Model : public Base_ZVM_List_View_Entry_Model {
 public:
  static constexpr std::string_view VIEW_TYPE = "Header_ZVM_List_View_Entry_View";
  Header_ZVM_List_View_Entry_Model() = default;
  Header_ZVM_List_View_Entry_Model(std::string id, std::string headerText, bool collapsed,
                                   std::function<void(bool)> onCollapsibleStatusChanged);
  std::string_view viewType() const override { return VIEW_TYPE; }

  // A tap on the header: a collapsible header inverts isCollapsed and reports the new state.
  // A header that is not collapsible ignores it.
  void ToggleCollapsed();

  std::string header;
  bool isCollapsed = false;
  bool isCollapsible = true;
  std::function<void(bool)> collapsibleStatusChanged;
};

// A one-of-n choice.
class Group_ZVM_List_View_Entry_Model_Toggle : public Base_ZVM_List_View_Entry_Model_Setting {
 public:
  static constexpr std::string_view VIEW_TYPE = "Group_ZVM_List_View_Entry_View_Toggle";
  Group_ZVM_List_View_Entry_Model_Toggle() = default;
  std::string_view viewType() const override { return VIEW_TYPE; }

  // The current choice; 0 without a getter.
  int32_t Selection() const { return getSelection ? getSelection() : 0; }
  // The user picked an option: the setter runs only when it differs from the current choice.
  // True when it ran (the row then plays the setting-changed sound).
  bool SetSelection(int32_t index) const;

  std::vector<std::string> multiSelectionOptions;
  std::function<int32_t()> getSelection;
  std::function<void(int32_t)> setSelection;
};

// A tappable row with an icon and an arrow; without onSelected it shows no arrow and takes no
// taps.
class Link_ZVM_List_View_Entry_Model : public Base_ZVM_List_View_Entry_Model_Setting {
 public:
  static constexpr std::string_view VIEW_TYPE = "Link_ZVM_List_View_Entry_View";
  Link_ZVM_List_View_Entry_Model() = default;
  Link_ZVM_List_View_Entry_Model(std::string id, std::string nameText,
                                 std::function<void()> selected);
  std::string_view viewType() const override { return VIEW_TYPE; }
  bool interactable() const override { return true; }
  bool ShowsArrow() const { return static_cast<bool>(onSelected); }

  // The icon's images (none: the row's own bank stays) and the index shown; a negative index
  // hides the icon area.
  std::shared_ptr<KVX::KVXHotSwapImageBank> iconImageBank;
  int32_t iconImageIndex = -1;
};

class Spacer_KVX_List_View_Entry_Model : public Base_ZVM_List_View_Entry_Model {
 public:
  static constexpr std::string_view VIEW_TYPE = "Spacer_ZVM_List_View_Entry_View";
  std::string_view viewType() const override { return VIEW_TYPE; }
};

// A read-only value, computed for the culture the list view passes in when it shows the row.
class Stat_ZVM_List_View_Entry_Model : public Base_ZVM_List_View_Entry_Model_Setting {
 public:
  static constexpr std::string_view VIEW_TYPE = "Stat_ZVM_List_View_Entry_View";
  Stat_ZVM_List_View_Entry_Model() = default;
  Stat_ZVM_List_View_Entry_Model(std::string id, std::string nameText,
                                 std::function<std::string(const rt::Culture&)> statText);
  std::string_view viewType() const override { return VIEW_TYPE; }

  // The value shown; empty without a function.
  std::string StatText(const rt::Culture& culture) const {
    return stat ? stat(culture) : std::string();
  }

  std::function<std::string(const rt::Culture&)> stat;
};

// A check box or radio button. A tap on the row inverts the shown value; the row's press and
// long-press actions are not used.
class Toggle_ZVM_List_View_Entry_Model : public Base_ZVM_List_View_Entry_Model_Setting {
 public:
  static constexpr std::string_view VIEW_TYPE = "Toggle_ZVM_List_View_Entry_View";
  Toggle_ZVM_List_View_Entry_Model() = default;
  Toggle_ZVM_List_View_Entry_Model(std::string id, std::string nameText,
                                   std::string descriptionText, std::function<bool()> getter,
                                   std::function<void(bool)> setter);
  std::string_view viewType() const override { return VIEW_TYPE; }
  bool interactable() const override { return true; }

  // The setting's value; false without a getter.
  bool CheckBoxValue() const { return getCheckBoxValue ? getCheckBoxValue() : false; }
  // The toggle now shows `value`: the setter runs only when it differs from the setting. True
  // when it ran (the row then plays the setting-changed sound).
  bool SetCheckBoxValue(bool value) const;
  // A tap anywhere on the row: the shown value inverted.
  bool Tap() const { return SetCheckBoxValue(!CheckBoxValue()); }

  std::function<bool()> getCheckBoxValue;
  std::function<void(bool)> setCheckBoxValue;
  bool displayAsRadioButton = false;
};

using ListViewEntries = std::vector<std::unique_ptr<Base_ZVM_List_View_Entry_Model>>;

}  // namespace ZVM::Shell
