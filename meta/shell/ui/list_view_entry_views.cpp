/*
 * Fills the shell's list rows from their models and carries taps back to those models. Each
 * populate runs the base populate first, which sets the typed model, then stops early when the
 * model is of another kind. Setting rows share static helpers for labels, button, badge and sound,
 * and a changed value goes through the model's setter, whose result decides whether the sound
 * plays. A header builds one sibling container, moves the rows that follow it inside, and from
 * then on collapses or expands that container.
 */
#include "meta/shell/ui/list_view_entry_views.h"

#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/format.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/ui/views/kvx_layout.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_hot_swapper.h"
#include "framework/ui/widgets/kvx_long_press_button.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/progression/audio/manager_zvm_audio.h"
#include "meta/shell/ui/controller_zvm_list_view.h"

namespace ZVM::Shell {

// Setting rows.

void List_View_Setting_Row::Populate(Base_ZVM_List_View_Entry& row,
                                     const Base_ZVM_List_View_Entry_Model_Setting& model,
                                     eng::Label* nameLabel, eng::Label* descriptionLabel,
                                     KVX::KVXLongPressButton* button) {
  // Runs on every populate, so the button's interactable state is reset from the model each time;
  // a view that restricts it further has to do so after this call.
  if (nameLabel != nullptr) nameLabel->SetText(model.name);
  if (descriptionLabel != nullptr) {
    descriptionLabel->SetText(model.description);
  } else if (!model.description.empty()) {
    KVX::KVXLogger::LogError(
        rt::Format("No description label has been assigned for the {0} prefab", row.Name()));
  }
  if (button != nullptr) button->SetInteractable(model.interactable());
}

void List_View_Setting_Row::Wire(Base_ZVM_List_View_Entry& row, KVX::KVXLongPressButton* button,
                                 std::function<void()> onPressed,
                                 std::function<void()> onLongPressed) {
  if (button == nullptr) return;
  // The setting view's actions capture the row by raw pointer, so both listeners carry a tracked
  // pointer and skip the call once the row is gone.
  const eng::ObjPtr<Base_ZVM_List_View_Entry> alive(&row);
  button->OnClick().AddListener([alive, onPressed = std::move(onPressed)] {
    if (alive) onPressed();
  });
  button->onLongPress.AddListener([alive, onLongPressed = std::move(onLongPressed)] {
    if (alive) onLongPressed();
  });
}

void List_View_Setting_Row::AddBadge(KVX::KVXLongPressButton* button,
                                     const KVX::KVXBadge* badgeTemplate, int32_t count) {
  if (button == nullptr || badgeTemplate == nullptr) return;
  if (KVX::KVXBadge* badge = KVX::KVXBadge::Attach(badgeTemplate, button->GetTransform())) {
    badge->SetContent(std::to_string(count));
  }
}

void List_View_Setting_Row::RemoveBadge(KVX::KVXLongPressButton* button) {
  if (button != nullptr) KVX::KVXBadge::Remove(button->GetTransform());
}

// Uses no row state, so it can still run after a model setter that destroyed the row. Without an
// audio manager or its hooks it stays silent.
void List_View_Setting_Row::PlaySettingChangedSound() {
  Manager_ZVM_Audio* audio = Manager_ZVM_Audio::zvmInstance();
  if (audio == nullptr) return;
  const Hooks_ZVM_Audio* hooks = audio->zvmAudioHooks();
  if (hooks == nullptr) return;
  KVX::Audio::KVXAudioHookExtensions::PlayNullCheck(hooks->defaultSettingChangedSound);
}

// Header rows.

void Header_ZVM_List_View_Entry_View::OnCreate() {
  if (!button) return;
  button->OnClick().AddListener(
      rt::Bind(this, &Header_ZVM_List_View_Entry_View::ToggleCollapsibleContainer));
}

void Header_ZVM_List_View_Entry_View::OnDestroy() {
  // The container is created beside the header, under the list's content, and not below the header
  // itself, so it has to be destroyed explicitly. The rows moved into it sit under the same
  // object.
  if (collapsibleContainer) eng::Destroy(collapsibleContainer->GetSceneObject());
  collapsibleContainer = nullptr;
}

void Header_ZVM_List_View_Entry_View::PopulateWithData(const ListViewEntryModelPtr& model) {
  Base_ZVM_List_View_Entry_View::PopulateWithData(model);
  const std::shared_ptr<Header_ZVM_List_View_Entry_Model> header = typedModel_;
  if (!header) return;
  if (headerLabel) headerLabel->SetText(header->header);
  if (arrow) arrow->GetSceneObject()->SetActive(header->isCollapsible);
  // Instant, so a fresh row appears in the model's state without animating. The first call also
  // builds the container, so the following rows must already be in the list; if no list is found
  // yet, nothing is built and the next call tries again.
  SetContainerState(header->isCollapsed, true);
}

void Header_ZVM_List_View_Entry_View::ToggleCollapsibleContainer() {
  // Checked before the model is flipped: SetContainerState ignores calls during a tween, so
  // flipping first would leave the model saying collapsed while the section stays open.
  if (collapsibleContainer && collapsibleContainer->isTweenInProgress) return;
  const std::shared_ptr<Header_ZVM_List_View_Entry_Model> header = typedModel_;
  if (!header || !header->isCollapsible) return;
  header->isCollapsed = !header->isCollapsed;
  const bool collapsed = header->isCollapsed;
  const eng::ObjPtr<Header_ZVM_List_View_Entry_View> self(this);
  SetContainerState(collapsed, false);
  // The listener may rebuild the list and destroy this row; the model is held here.
  if (header->collapsibleStatusChanged) {
    const auto listener = header->collapsibleStatusChanged;
    listener(collapsed);
  }
}

void Header_ZVM_List_View_Entry_View::SetCollapsibleContainerState(bool argCollapse) {
  const std::shared_ptr<Header_ZVM_List_View_Entry_Model> header = typedModel_;
  if (header && header->isCollapsible && argCollapse != header->isCollapsed)
    ToggleCollapsibleContainer();
}

// Changes only the view, not the model's isCollapsed flag. A call during a tween is dropped, not
// queued, including one that comes from a populate.
void Header_ZVM_List_View_Entry_View::SetContainerState(bool argCollapse, bool argInstant) {
  if (collapsibleContainer && collapsibleContainer->isTweenInProgress) return;
  if (!collapsibleContainer) CreateCollapsibleContainer();
  if (!collapsibleContainer) return;
  if (argCollapse) {
    collapsibleContainer->Collapse(argInstant);
  } else {
    collapsibleContainer->Expand(argInstant);
  }
}

void Header_ZVM_List_View_Entry_View::CreateCollapsibleContainer() {
  auto* list = GetComponentInParent<Elements_ZVM_List_View>(true);
  if (list == nullptr || list->scrollRect() == nullptr || list->scrollRect()->Content() == nullptr)
    return;
  // The rows after this header, up to the next header.
  std::vector<Base_ZVM_List_View_Entry*> rows;
  // Entries are read in list order and none is taken until this header has been met. For Header1,
  // A, B, Header2, C the first header takes A and B and stops at Header2, which later takes C. A
  // header with no rows still gets an empty container.
  bool after = false;
  for (const eng::ObjPtr<Base_ZVM_List_View_Entry>& entry : list->entryViews()) {
    Base_ZVM_List_View_Entry* row = entry.Get();
    if (row == nullptr) continue;
    if (row == this) {
      after = true;
      continue;
    }
    if (!after) continue;
    if (dynamic_cast<Header_ZVM_List_View_Entry_View*>(row) != nullptr) break;
    rows.push_back(row);
  }
  eng::SceneObject* content = list->scrollRect()->Content()->GetSceneObject();
  const std::string headerText = typedModel_ ? typedModel_->header : std::string();
  eng::SceneObject* holder =
      eng::SceneObject::Create(rt::Format("{0}_Collapsible_Container", headerText), content);
  holder->SetSiblingIndex(GetSceneObject()->SiblingIndex() + 1);
  holder->AddComponent<eng::LayoutRect>()->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* element = holder->AddComponent<eng::LayoutElement>();
  auto* group = holder->AddComponent<eng::CanvasGroup>();
  auto* layout = holder->AddComponent<eng::VerticalLayoutGroup>();
  layout->SetChildForceExpandHeight(false);
  layout->SetChildAlignment(eng::TextAnchor::UpperCenter);
  auto* container = holder->AddComponent<Container_ZVM_List_View_Collapsible>();
  container->layoutElement = element;
  container->canvasGroup = group;
  container->arrow = arrow;
  container->listView = list;
  collapsibleContainer = container;
  const bool tablet = list->layoutType().device == KVX::KVXLayout::LayoutDevices::Tablet;
  const int indent = static_cast<int>(tablet ? CONTAINER_INDENT_TABLET : CONTAINER_INDENT_PHONE);
  for (Base_ZVM_List_View_Entry* row : rows) {
    row->GetSceneObject()->SetParent(holder, false);
    for (eng::SceneObject* child : row->GetSceneObject()->Children()) {
      if (auto* rowLayout = child->GetComponent<eng::HorizontalLayoutGroup>()) {
        eng::RectOffset padding = rowLayout->Padding();
        // Added to the existing padding, not set over it: a left padding of 20 becomes 70 on a
        // phone and 45 on a tablet. The indent would add up if a row passed here twice;
        // SetContainerState builds a container only when there is none.
        padding.left += indent;
        rowLayout->SetPadding(padding);
      }
    }
  }
}

void Header_ZVM_List_View_Entry_View::RemapReferences(const eng::ObjectRemap& remap) {
  // The header derives from the plain typed view, not the setting view, so its label and button
  // have to be listed here as well.
  remap.Remap(headerLabel);
  remap.Remap(arrow);
  remap.Remap(button);
  remap.Remap(collapsibleContainer);
}

// Group toggle rows.

void Group_ZVM_List_View_Entry_View_Toggle::PopulateWithData(const ListViewEntryModelPtr& model) {
  Base_ZVM_List_View_Entry_View_Setting::PopulateWithData(model);
  const std::shared_ptr<Group_ZVM_List_View_Entry_Model_Toggle> group = typedModel_;
  if (!group || !toggleGroup) return;
  if (toggleGroup->IsInitialized()) {
    // Once the toggles exist, a populate only moves the active one to the model's selection; the
    // options and the minimum width are read on the first populate alone.
    toggleGroup->SetToggleActive(group->Selection());
    return;
  }
  toggleGroup->Populate(group->multiSelectionOptions, group->Selection(), minWidthInToggles);
  // Tested again in case the group went away during Populate. The handler is attached last, so
  // building the toggles does not report a selection back to the model.
  if (toggleGroup) {
    toggleGroup->onSelectionChanged =
        rt::Bind(this, &Group_ZVM_List_View_Entry_View_Toggle::OnMultiSelectionValueChanged);
  }
}

void Group_ZVM_List_View_Entry_View_Toggle::OnMultiSelectionValueChanged(int32_t argIndex) {
  const std::shared_ptr<Group_ZVM_List_View_Entry_Model_Toggle> group = typedModel_;
  if (group && group->SetSelection(argIndex)) List_View_Setting_Row::PlaySettingChangedSound();
}

void Group_ZVM_List_View_Entry_View_Toggle::RemapReferences(const eng::ObjectRemap& remap) {
  Base_ZVM_List_View_Entry_View_Setting::RemapReferences(remap);
  remap.Remap(toggleGroup);
}

// Link rows.

void Link_ZVM_List_View_Entry_View::PopulateWithData(const ListViewEntryModelPtr& model) {
  Base_ZVM_List_View_Entry_View_Setting::PopulateWithData(model);
  const std::shared_ptr<Link_ZVM_List_View_Entry_Model> link = typedModel_;
  if (!link) return;
  SetIcon(link->iconImageBank, link->iconImageIndex);
  // Without an action the row shows no arrow and takes no taps.
  const bool selectable = static_cast<bool>(link->onSelected);
  if (arrow) arrow->SetActive(selectable);
  // Only ever switches off: the base populate has already applied the model's interactable flag,
  // so a disabled model with an action stays disabled, though its arrow shows.
  if (button && !selectable) button->SetInteractable(false);
}

void Link_ZVM_List_View_Entry_View::SetIcon(const std::shared_ptr<KVX::KVXHotSwapImageBank>& bank,
                                            int32_t index) {
  if (!icon) return;
  if (bank) icon->SetBank(bank);
  eng::SceneObject* area = icon->GetSceneObject()->Parent();
  if (index < 0) {
    if (area != nullptr) area->SetActive(false);
    return;
  }
  if (area != nullptr) area->SetActive(true);
  if (icon) icon->SwapTo(index);
}

void Link_ZVM_List_View_Entry_View::RemapReferences(const eng::ObjectRemap& remap) {
  Base_ZVM_List_View_Entry_View_Setting::RemapReferences(remap);
  remap.Remap(icon);
  remap.Remap(arrow);
}

// Stat rows.

void Stat_ZVM_List_View_Entry_View::PopulateWithData(const ListViewEntryModelPtr& model) {
  Base_ZVM_List_View_Entry_View_Setting::PopulateWithData(model);
  const std::shared_ptr<Stat_ZVM_List_View_Entry_Model> stat = typedModel_;
  if (!stat || !statLabel) return;
  // The shared pointer keeps the culture alive while the text is made. When the localisation has
  // no culture, the runtime's current one formats the value instead.
  const std::shared_ptr<const rt::Culture> culture =
      KVX::Localization::KVXLocalization::currentCulture();
  statLabel->SetText(culture ? stat->StatText(*culture) : stat->StatText(rt::Culture::Current()));
}

void Stat_ZVM_List_View_Entry_View::RemapReferences(const eng::ObjectRemap& remap) {
  Base_ZVM_List_View_Entry_View_Setting::RemapReferences(remap);
  remap.Remap(statLabel);
}

// Toggle rows.

eng::Toggle* Toggle_ZVM_List_View_Entry_View::VisibleToggle() const {
  // A row without a typed model counts as a check box. The result is null when the chosen toggle
  // is not assigned, so callers test it.
  const bool radio = typedModel_ && typedModel_->displayAsRadioButton;
  return radio ? radioCheckBox.Get() : checkBox.Get();
}

void Toggle_ZVM_List_View_Entry_View::PopulateWithData(const ListViewEntryModelPtr& model) {
  Base_ZVM_List_View_Entry_View_Setting::PopulateWithData(model);
  const std::shared_ptr<Toggle_ZVM_List_View_Entry_Model> toggle = typedModel_;
  if (!toggle) return;
  const bool value = toggle->CheckBoxValue();
  const auto listener = rt::Bind(this, &Toggle_ZVM_List_View_Entry_View::OnCheckBoxValueChanged);
  eng::Toggle* visible = VisibleToggle();
  for (eng::Toggle* box : {checkBox.Get(), radioCheckBox.Get()}) {
    if (box == nullptr) continue;
    box->SetIsOnWithoutNotify(value);
    // Taken off both boxes before one gets it again, so repeated populates do not stack handlers
    // and a change between check box and radio button moves the handler to the visible one.
    box->OnValueChanged().RemoveListener(listener);
    box->GetSceneObject()->SetActive(box == visible);
  }
  if (visible != nullptr) visible->OnValueChanged().AddListener(listener);
}

void Toggle_ZVM_List_View_Entry_View::ListEntryPressed() {
  eng::Toggle* visible = VisibleToggle();
  // The hidden one first, quietly: the visible one's report may repopulate or destroy the row.
  for (eng::Toggle* box : {checkBox.Get(), radioCheckBox.Get()}) {
    if (box != nullptr && box != visible) box->SetIsOnWithoutNotify(!box->IsOn());
  }
  // With both boxes off, a press has by now turned the hidden one on silently; this turns the
  // visible one on and leads to OnCheckBoxValueChanged(true).
  if (visible != nullptr) visible->SetIsOn(!visible->IsOn());
}

void Toggle_ZVM_List_View_Entry_View::OnCheckBoxValueChanged(bool argValue) {
  const std::shared_ptr<Toggle_ZVM_List_View_Entry_Model> toggle = typedModel_;
  if (!toggle) return;
  // A radio button turned off shows the setting's value again.
  if (toggle->displayAsRadioButton && !argValue) PopulateWithData(toggle);
  // The redraw above runs before this setter, so it shows the value as it stood before the tap: a
  // selected radio button tapped again is switched back on. The false still reaches the setter,
  // whose result decides on the sound.
  if (toggle->SetCheckBoxValue(argValue)) List_View_Setting_Row::PlaySettingChangedSound();
}

void Toggle_ZVM_List_View_Entry_View::RemapReferences(const eng::ObjectRemap& remap) {
  Base_ZVM_List_View_Entry_View_Setting::RemapReferences(remap);
  remap.Remap(checkBox);
  remap.Remap(radioCheckBox);
}

}  // namespace ZVM::Shell
