// The row views of the shell's list view: each kind shows one kind of list-view entry model
// (list_view_entry_models.h) and is made from the list view's row template whose viewType the
// model names. A row holds its model shared with the other layouts' rows of the same list,
// never a copy of the setting's value: every populate reads the model's getters again.
//
// Taps reach the model's actions through a copy (the action may close or rebuild the list
// and destroy this row); nothing of the row is touched afterwards. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/ui/widgets/kvx_hot_swap_bank.h"
#include "meta/shell/listview/list_view_entry_models.h"

namespace eng {
class Label;
class LayoutRect;
class SceneObject;
class Toggle;
class Transform;
}  // namespace eng

namespace KVX {
class KVXBadge;
class KVXHotSwapImage;
class KVXLongPressButton;
class KVXToggleGroup;
}  // namespace KVX

namespace ZVM::Shell {

class Container_ZVM_List_View_Collapsible;
class Elements_ZVM_List_View;

using ListViewEntryModelPtr = std::shared_ptr<Base_ZVM_List_View_Entry_Model>;

// The root row view.
class Base_ZVM_List_View_Entry : public eng::Behaviour {
 public:
  // The model kind this row shows (the model's viewType).
  virtual std::string_view viewType() const = 0;
  const ListViewEntryModelPtr& dataModel() const { return dataModel_; }

  virtual void PopulateWithData(const ListViewEntryModelPtr& model) = 0;
  virtual void Refresh() = 0;
  virtual void AddBadgeToButton(const KVX::KVXBadge* /*badgeTemplate*/, int32_t /*count*/) {}
  virtual void RemoveBadgeFromButton() {}

 protected:
  Base_ZVM_List_View_Entry() = default;
  Base_ZVM_List_View_Entry(const Base_ZVM_List_View_Entry& other) : eng::Behaviour(other) {}

  ListViewEntryModelPtr dataModel_;
};

// A row of one model kind: the typed model beside the root one (empty for another kind).
template <class T>
class Base_ZVM_List_View_Entry_View : public Base_ZVM_List_View_Entry {
 public:
  std::string_view viewType() const override { return T::VIEW_TYPE; }
  const std::shared_ptr<T>& typedModel() const { return typedModel_; }

  void PopulateWithData(const ListViewEntryModelPtr& model) override {
    dataModel_ = model;
    typedModel_ = std::dynamic_pointer_cast<T>(model);
  }
  // Populates again from the typed model; nothing without one.
  void Refresh() override {
    if (typedModel_) PopulateWithData(typedModel_);
  }

 protected:
  Base_ZVM_List_View_Entry_View() = default;
  Base_ZVM_List_View_Entry_View(const Base_ZVM_List_View_Entry_View& other)
      : Base_ZVM_List_View_Entry(other) {}

  std::shared_ptr<T> typedModel_;
};

// The steps every setting row shares, apart from the typed view.
class List_View_Setting_Row {
 public:
  static void Populate(Base_ZVM_List_View_Entry& row,
                       const Base_ZVM_List_View_Entry_Model_Setting& model, eng::Label* nameLabel,
                       eng::Label* descriptionLabel, KVX::KVXLongPressButton* button);
  static void AddBadge(KVX::KVXLongPressButton* button, const KVX::KVXBadge* badgeTemplate,
                       int32_t count);
  static void RemoveBadge(KVX::KVXLongPressButton* button);
  // The button's click and long press call the actions while the row lives.
  static void Wire(Base_ZVM_List_View_Entry& row, KVX::KVXLongPressButton* button,
                   std::function<void()> onPressed, std::function<void()> onLongPressed);
  // The shell's setting-changed sound, once.
  static void PlaySettingChangedSound();
};

// A row with a name, an optional description and a button with a long press.
template <class T>
class Base_ZVM_List_View_Entry_View_Setting : public Base_ZVM_List_View_Entry_View<T> {
 public:
  void PopulateWithData(const ListViewEntryModelPtr& model) override {
    Base_ZVM_List_View_Entry_View<T>::PopulateWithData(model);
    if (const auto& typed = this->typedModel_) {
      List_View_Setting_Row::Populate(*this, *typed, nameLabel.Get(), descriptionLabel.Get(),
                                      button.Get());
    }
  }
  void AddBadgeToButton(const KVX::KVXBadge* badgeTemplate, int32_t count) override {
    List_View_Setting_Row::AddBadge(button.Get(), badgeTemplate, count);
  }
  void RemoveBadgeFromButton() override { List_View_Setting_Row::RemoveBadge(button.Get()); }

  // The model's press and long-press actions, when set.
  virtual void ListEntryPressed() {
    if (const std::shared_ptr<T> model = this->typedModel_) model->Select();
  }
  virtual void ListEntryLongPressed() {
    if (const std::shared_ptr<T> model = this->typedModel_) model->LongPress();
  }

  eng::ObjPtr<eng::Label> nameLabel;
  eng::ObjPtr<eng::Label> descriptionLabel;
  eng::ObjPtr<KVX::KVXLongPressButton> button;

 protected:
  Base_ZVM_List_View_Entry_View_Setting() = default;
  Base_ZVM_List_View_Entry_View_Setting(const Base_ZVM_List_View_Entry_View_Setting& other)
      : Base_ZVM_List_View_Entry_View<T>(other),
        nameLabel(other.nameLabel),
        descriptionLabel(other.descriptionLabel),
        button(other.button) {}

  // The button's click and long press reach ListEntryPressed and ListEntryLongPressed.
  void OnCreate() override {
    List_View_Setting_Row::Wire(
        *this, button.Get(), [this] { ListEntryPressed(); }, [this] { ListEntryLongPressed(); });
  }
  void RemapReferences(const eng::ObjectRemap& remap) override {
    remap.Remap(nameLabel);
    remap.Remap(descriptionLabel);
    remap.Remap(button);
  }
};

// A collapsible section title; the rows after it up to the next header move into its section
// the first time its state is set.
class Header_ZVM_List_View_Entry_View
    : public eng::Cloneable<Header_ZVM_List_View_Entry_View,
                            Base_ZVM_List_View_Entry_View<Header_ZVM_List_View_Entry_Model>> {
 public:
  static constexpr float CONTAINER_INDENT_PHONE = 50.0f;
  static constexpr float CONTAINER_INDENT_TABLET = 25.0f;

  void PopulateWithData(const ListViewEntryModelPtr& model) override;
  // A tap: ignored while the section animates and for a header that is not collapsible.
  void ToggleCollapsibleContainer();
  // Toggles when collapsible and the flag differs from the model's state.
  void SetCollapsibleContainerState(bool argCollapse);
  void SetContainerState(bool argCollapse, bool argInstant);

  eng::ObjPtr<eng::Label> headerLabel;
  eng::ObjPtr<eng::Transform> arrow;
  eng::ObjPtr<KVX::KVXLongPressButton> button;
  eng::ObjPtr<Container_ZVM_List_View_Collapsible> collapsibleContainer;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void CreateCollapsibleContainer();
};

// A one-of-n choice.
class Group_ZVM_List_View_Entry_View_Toggle
    : public eng::Cloneable<
          Group_ZVM_List_View_Entry_View_Toggle,
          Base_ZVM_List_View_Entry_View_Setting<Group_ZVM_List_View_Entry_Model_Toggle>> {
 public:
  void PopulateWithData(const ListViewEntryModelPtr& model) override;
  // A new choice reaches the model's setter with one setting-changed sound; the current one
  // nothing.
  void OnMultiSelectionValueChanged(int32_t argIndex);

  eng::ObjPtr<KVX::KVXToggleGroup> toggleGroup;
  int32_t minWidthInToggles = 3;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// A tappable row with an icon and an arrow.
class Link_ZVM_List_View_Entry_View
    : public eng::Cloneable<Link_ZVM_List_View_Entry_View,
                            Base_ZVM_List_View_Entry_View_Setting<Link_ZVM_List_View_Entry_Model>> {
 public:
  void PopulateWithData(const ListViewEntryModelPtr& model) override;
  // A negative index hides the icon's parent; any other shows it and swaps to the index.
  void SetIcon(const std::shared_ptr<KVX::KVXHotSwapImageBank>& bank, int32_t index);

  eng::ObjPtr<KVX::KVXHotSwapImage> icon;
  eng::ObjPtr<eng::SceneObject> arrow;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Spacer_ZVM_List_View_Entry_View
    : public eng::Cloneable<Spacer_ZVM_List_View_Entry_View,
                            Base_ZVM_List_View_Entry_View<Spacer_KVX_List_View_Entry_Model>> {};

// A read-only value for the localisation's current culture.
class Stat_ZVM_List_View_Entry_View
    : public eng::Cloneable<Stat_ZVM_List_View_Entry_View,
                            Base_ZVM_List_View_Entry_View_Setting<Stat_ZVM_List_View_Entry_Model>> {
 public:
  void PopulateWithData(const ListViewEntryModelPtr& model) override;

  eng::ObjPtr<eng::Label> statLabel;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

// A check box or a radio button; a tap anywhere on the row inverts it.
class Toggle_ZVM_List_View_Entry_View
    : public eng::Cloneable<
          Toggle_ZVM_List_View_Entry_View,
          Base_ZVM_List_View_Entry_View_Setting<Toggle_ZVM_List_View_Entry_Model>> {
 public:
  void PopulateWithData(const ListViewEntryModelPtr& model) override;
  // Inverts both toggles, so the visible one reports the change; the model's press actions
  // are not used.
  void ListEntryPressed() override;
  void ListEntryLongPressed() override {}
  void OnCheckBoxValueChanged(bool argValue);

  eng::ObjPtr<eng::Toggle> checkBox;
  eng::ObjPtr<eng::Toggle> radioCheckBox;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::Toggle* VisibleToggle() const;
};

}  // namespace ZVM::Shell
