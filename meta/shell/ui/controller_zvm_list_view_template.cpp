// The shell's own list-view template, built in code.
#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/toggle.h"
#include "framework/ui/widgets/kvx_hot_swapper.h"
#include "framework/ui/widgets/kvx_long_press_button.h"
#include "framework/ui/widgets/kvx_toggle.h"
#include "framework/ui/widgets/kvx_toggle_group.h"
#include "meta/shell/ui/controller_zvm_list_view.h"

namespace ZVM::Shell {

namespace list_view_template {

// Both heights go in as the y size of rects that span their parent's width. HEADER_HEIGHT is used
// twice, for the header bar and for the gap left above the scroll area, so changing it here moves
// both together.
constexpr float ROW_HEIGHT = 150.0f;
constexpr float HEADER_HEIGHT = 220.0f;

// Adds a new LayoutRect on each call, so it must run once per object. Child already calls it,
// which is why objects needing other anchors are made with SceneObject::Create instead.
eng::LayoutRect* Rect(eng::SceneObject* object, eng::Vector2 anchorMin, eng::Vector2 anchorMax,
                      eng::Vector2 pivot, eng::Vector2 position, eng::Vector2 size) {
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetLayout(anchorMin, anchorMax, pivot, position, size);
  return rect;
}

// The rect is anchored to all four corners with zero size, so the child fills its parent unless a
// layout group there arranges it.
eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  Rect(object, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object;
}

eng::Label* LabelIn(eng::SceneObject* parent, const std::string& name) {
  auto* label = Child(parent, name)->AddComponent<eng::Label>();
  return label;
}

// A button with a caption, placed in its parent.
template <class TButton>
TButton* ButtonIn(eng::SceneObject* parent, const std::string& name, eng::Vector2 anchor,
                  eng::Vector2 position, eng::Vector2 size, eng::Label** caption) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  // The same point serves as both anchors, so the button keeps its fixed size and position is the
  // offset of its centre from that point.
  Rect(object, anchor, anchor, {0.5f, 0.5f}, position, size);
  auto* image = object->AddComponent<eng::Image>();
  auto* button = object->AddComponent<TButton>();
  button->SetTargetGraphic(image);
  // Pass null for a button without a caption. The caption ignores raycasts, so presses on the text
  // reach the button's image.
  if (caption != nullptr) {
    *caption = LabelIn(object, "Caption");
    (*caption)->SetRaycastTarget(false);
  }
  return button;
}

// A row's root: fixed height, a full-size long-press button, a horizontal content line.
eng::SceneObject* RowRoot(eng::SceneObject* holder, const std::string& name, float height,
                          bool withButton, KVX::KVXLongPressButton** button,
                          eng::SceneObject** content) {
  // With withButton true, button must not be null, because it is written without a check. A null
  // content gives a bare row with no content line.
  eng::SceneObject* row = eng::SceneObject::Create(name, holder);
  Rect(row, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height});
  auto* element = row->AddComponent<eng::LayoutElement>();
  // Minimum and preferred height are set alike because they have different readers: a collapsible
  // section sums its rows' minimum heights, while the scroll content is sized from preferred
  // heights.
  element->SetMinHeight(height);
  element->SetPreferredHeight(height);
  if (withButton) {
    auto* image = row->AddComponent<eng::Image>();
    *button = row->AddComponent<KVX::KVXLongPressButton>();
    (*button)->SetTargetGraphic(image);
  }
  if (content != nullptr) {
    *content = Child(row, "Content");
    auto* line = (*content)->AddComponent<eng::HorizontalLayoutGroup>();
    line->SetPadding({20, 20, 0, 0});
  }
  return row;
}

eng::Toggle* ToggleIn(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  Rect(object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  auto* background = object->AddComponent<eng::Image>();
  auto* toggle = object->AddComponent<eng::Toggle>();
  toggle->SetTargetGraphic(background);
  // The check mark fills the background and ignores raycasts, leaving the background as the
  // graphic that takes the press.
  auto* check = Child(object, "Check")->AddComponent<eng::Image>();
  check->SetRaycastTarget(false);
  toggle->SetCheckGraphic(check);
  return toggle;
}

KVX::KVXToggle* OptionIn(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  Rect(object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {160, 100});
  auto* background = object->AddComponent<eng::Image>();
  auto* toggle = object->AddComponent<KVX::KVXToggle>();
  toggle->SetTargetGraphic(background);
  toggle->label = LabelIn(object, "Label");
  toggle->label->SetRaycastTarget(false);
  return toggle;
}

// Builds what the pressable setting rows share. content must not be null: it receives the row's
// content line, where the caller adds its own parts. Name and description are created first, so
// those parts come after them in the line.
template <class TView>
TView* SettingRow(eng::SceneObject* holder, const std::string& name, eng::SceneObject** content) {
  KVX::KVXLongPressButton* button = nullptr;
  eng::SceneObject* row = RowRoot(holder, name, ROW_HEIGHT, true, &button, content);
  auto* view = row->AddComponent<TView>();
  view->button = button;
  view->nameLabel = LabelIn(*content, "Name");
  view->nameLabel->SetRaycastTarget(false);
  view->descriptionLabel = LabelIn(*content, "Description");
  view->descriptionLabel->SetRaycastTarget(false);
  return view;
}

void AddRowTemplates(Elements_ZVM_List_View* elements) {
  eng::SceneObject* holder = eng::SceneObject::Create("RowTemplates", elements->GetSceneObject());
  // The holder is switched off rather than each row, so the templates stay hidden while their own
  // active flags remain on.
  holder->SetActive(false);
  // One variable is reused for every row: each RowRoot or SettingRow call overwrites it, so a
  // row's extra parts must be added before the next row is made.
  eng::SceneObject* content = nullptr;

  KVX::KVXLongPressButton* headerButton = nullptr;
  eng::SceneObject* headerRow =
      RowRoot(holder, "HeaderRow", ROW_HEIGHT, true, &headerButton, &content);
  auto* header = headerRow->AddComponent<Header_ZVM_List_View_Entry_View>();
  header->button = headerButton;
  header->headerLabel = LabelIn(content, "HeaderLabel");
  header->headerLabel->SetRaycastTarget(false);
  eng::SceneObject* headerArrow = eng::SceneObject::Create("Arrow", content);
  // The centre pivot lets the arrow turn about its own middle when a section animates its angles.
  Rect(headerArrow, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
  header->arrow = headerArrow->GetTransform();

  auto* link = SettingRow<Link_ZVM_List_View_Entry_View>(holder, "LinkRow", &content);
  // The content line arranges IconArea, while the icon inside simply fills that area.
  eng::SceneObject* iconArea = Child(content, "IconArea");
  eng::SceneObject* iconObject = Child(iconArea, "Icon");
  auto* iconImage = iconObject->AddComponent<eng::Image>();
  iconImage->SetRaycastTarget(false);
  link->icon = iconObject->AddComponent<KVX::KVXHotSwapImage>();
  link->icon->targetImage = iconImage;
  link->arrow = Child(content, "Arrow");

  auto* toggle = SettingRow<Toggle_ZVM_List_View_Entry_View>(holder, "ToggleRow", &content);
  toggle->checkBox = ToggleIn(content, "CheckBox");
  toggle->radioCheckBox = ToggleIn(content, "RadioCheckBox");

  auto* stat = SettingRow<Stat_ZVM_List_View_Entry_View>(holder, "StatRow", &content);
  stat->statLabel = LabelIn(content, "Stat");

  auto* group = SettingRow<Group_ZVM_List_View_Entry_View_Toggle>(holder, "GroupRow", &content);
  // The options get a horizontal group of their own, so the row's content line treats all three as
  // a single item.
  eng::SceneObject* options = Child(content, "Options");
  options->AddComponent<eng::HorizontalLayoutGroup>();
  group->toggleGroup = options->AddComponent<KVX::KVXToggleGroup>();
  group->toggleGroup->leftEndToggle = OptionIn(options, "Left");
  group->toggleGroup->middleToggle = OptionIn(options, "Middle");
  group->toggleGroup->rightEndToggle = OptionIn(options, "Right");

  // A spacer has nothing to press or show, so both out pointers are null and only the 40-unit
  // height remains.
  eng::SceneObject* spacerRow = RowRoot(holder, "SpacerRow", 40.0f, false, nullptr, nullptr);
  auto* spacer = spacerRow->AddComponent<Spacer_ZVM_List_View_Entry_View>();

  elements->viewElementPrefabs = {header, link, toggle, stat, group, spacer};
}

// Builds one complete layout. The two layouts differ only in object name and device; a change made
// here affects both.
Elements_ZVM_List_View* MakeLayout(eng::SceneObject* parent, const std::string& name,
                                   KVX::KVXLayout::LayoutDevices device) {
  eng::SceneObject* root = Child(parent, name);
  auto* elements = root->AddComponent<Elements_ZVM_List_View>();
  // Orientation and aspect ratio accept anything, leaving the device as the only criterion that
  // tells the layouts apart.
  elements->_layoutType = KVX::KVXLayout(device, KVX::KVXLayout::LayoutOrientations::Any,
                                         KVX::KVXLayout::LayoutAspectRatios::Any);
  elements->_isCovering = true;
  elements->presentationTarget = root->GetTransform();

  eng::SceneObject* headerObject = eng::SceneObject::Create("Header", root);
  elements->headerArea = Rect(headerObject, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, HEADER_HEIGHT});
  elements->titleLabel = LabelIn(headerObject, "Title");
  elements->titleLabel->SetRaycastTarget(false);
  eng::Label* caption = nullptr;
  // Anchored to the header's right edge: a centre at -150 and a width of 240 put the button from
  // 270 to 30 units inside that edge. The reset button mirrors this on the left.
  elements->doneButton = ButtonIn<KVX::KVXButton>(headerObject, "DoneButton", {1, 0.5f}, {-150, 0},
                                                  {240, 120}, &caption);
  // Must be stored before the next ButtonIn call, which overwrites caption.
  elements->doneButtonLabel = caption;
  elements->resetButton = ButtonIn<KVX::KVXButton>(headerObject, "ResetButton", {0, 0.5f}, {150, 0},
                                                   {240, 120}, &caption);
  elements->resetButtonLabel = caption;
  elements->resetButton->GetSceneObject()->SetActive(false);

  eng::SceneObject* scrollObject = eng::SceneObject::Create("ScrollArea", root);
  elements->scrollArea = Rect(scrollObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Lowers the top edge by the header's height while the other edges stay on the root's. A root
  // 2000 units high leaves 1780 for scrolling.
  elements->scrollArea->SetOffsetMax({0, -HEADER_HEIGHT});
  // The image is fully transparent but still takes raycasts, so drags that start between rows can
  // land on the scroll area.
  scrollObject->AddComponent<eng::Image>()->SetColor({0, 0, 0, 0});
  auto* scroll = scrollObject->AddComponent<eng::ScrollView>();
  scroll->SetHorizontal(false);
  scroll->SetMovementType(eng::ScrollView::MovementType::Clamped);
  eng::SceneObject* viewport = Child(scrollObject, "Viewport");
  // Clips rows to the viewport so that scrolled ones don't draw over the header.
  viewport->AddComponent<eng::RectMask>();
  eng::SceneObject* content = eng::SceneObject::Create("Content", viewport);
  // Anchored and pivoted at the top, so the content grows downwards as rows are added. Its height
  // starts at zero and comes from the size fitter below.
  auto* contentRect = Rect(content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* column = content->AddComponent<eng::VerticalLayoutGroup>();
  // Rows keep their own heights instead of sharing out spare space.
  column->SetChildForceExpandHeight(false);
  column->SetChildAlignment(eng::TextAnchor::UpperCenter);
  content->AddComponent<eng::ContentSizeFitter>()->SetVerticalFit(
      eng::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(eng::LayoutRect::Of(viewport));
  scroll->SetContent(contentRect);
  elements->_scrollRect = scroll;

  AddRowTemplates(elements);
  return elements;
}

}  // namespace list_view_template

Controller_ZVM_List_View* Controller_ZVM_List_View::CreateDefaultTemplate() {
  using namespace list_view_template;
  eng::SceneObject* root = eng::SceneObject::Create("ListView");
  // Done before any component is added, so no part of the template is ever active while it is
  // being built.
  root->SetActive(false);
  Rect(root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::CanvasGroup>();
  auto* controller = root->AddComponent<Controller_ZVM_List_View>();
  // The layouts are templates of their own, kept inactive under the controller's template.
  eng::SceneObject* layouts = eng::SceneObject::Create("Layouts", root);
  // As with the row templates, only the holder is switched off; the layouts under it keep their
  // own active flags on.
  layouts->SetActive(false);
  // Made from the last to the first: the phone layout is made first and shows when the device
  // is not known.
  controller->layoutPrefabs.emplace_back(
      MakeLayout(layouts, "Tablet", KVX::KVXLayout::LayoutDevices::Tablet));
  controller->layoutPrefabs.emplace_back(
      MakeLayout(layouts, "Phone", KVX::KVXLayout::LayoutDevices::Phone));
  return controller;
}

}  // namespace ZVM::Shell
