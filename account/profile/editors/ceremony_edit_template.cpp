/*
 * Builds the ceremony editor's popup and the templates of its list rows in code. CeremonyEditPopup
 * makes the fixed parts and wires them to Popup_UI_Ceremony_Edit, but it only names the rows;
 * RegisterCeremonyEditCells registers how to build them, so it must have run before a list adds
 * its first cell. The factories fill in the public fields that the cells later draw into, and
 * leave the marks hidden until then. The listeners added here hold an ObjPtr rather than a bare
 * pointer, so a late tap on a destroyed popup or cell does nothing.
 */
#include "account/profile/editors/ceremony_edit_template.h"

#include <memory>
#include <string>

#include "account/profile/achievement_ui.h"
#include "account/profile/editors/base_ui_ceremony_infinity_scroll_view.h"
#include "account/profile/editors/popup_ui_ceremony_edit.h"
#include "account/profile/icon_ui_achievement.h"
#include "account/profile/message_ui_ceremony.h"
#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "account/profile/ui_emoji.h"
#include "data/items/ui_item_base.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "quests/reddot/ui_red_dot.h"
#include "ui/kit/template_buttons.h"

namespace Corvel::Account::Templates {

namespace ceremony_edit_template {

using eng::UiBuilder;
using UI::Templates::BoundButton;
using UI::Templates::CaptionedButton;
using UI::Templates::FixedText;

// Where the emoji widget is registered, which the content's resource map names by its GUID.
const std::string kEmojiRegisteredPath = std::string("ui/prefabs/") + CeremonyEmojiPath;

// A mark the cell shows or hides (chosen, saved, locked), hidden until the cell says.
eng::SceneObject* CeremonyMark(eng::SceneObject* parent, const char* name, eng::Vector2 at,
                               eng::Vector2 size) {
  eng::SceneObject* mark = UiBuilder::Node(parent, name, at, size);
  mark->SetActive(false);
  return mark;
}

// A cell's new-item dot at `at`: the dot, and its count badge (hidden) for a count view.
RedDot::UIRedDot* NewItemDot(eng::SceneObject* parent, eng::Vector2 at, eng::Vector2 dotSize,
                             eng::Vector2 countSize) {
  eng::SceneObject* dot = UiBuilder::Node(parent, "RedDot", at, dotSize);
  auto* badge = dot->AddComponent<RedDot::UIRedDot>();
  badge->_redDot = UiBuilder::Node(dot, "Dot", {0, 0}, dotSize);
  badge->_redDot->AddComponent<eng::Image>();
  eng::SceneObject* countBadge = UiBuilder::Node(dot, "CountBadge", {0, 0}, countSize);
  countBadge->AddComponent<eng::Image>();
  countBadge->SetActive(false);
  badge->_countBadge = countBadge;
  badge->_count = UiBuilder::Text(countBadge, "Count", {0, 0}, countSize);
  return badge;
}

eng::SceneObject* CeremonyRow(const char* name, eng::Vector2 size) {
  eng::SceneObject* row = eng::SceneObject::Create(name);
  // The row has no parent yet, so it carries its size itself: {900, 100} makes a basic row 900
  // wide and 100 high.
  row->AddComponent<eng::LayoutRect>()->SetSizeDelta(size);
  return row;
}

// The order of rows becomes the order of the view's templates: AddChild takes m_Prefabs[0] for a
// basic cell or the emoji row and m_Prefabs[1] for a special cell.
template <class Controller>
Controller* CeremonyList(eng::SceneObject* root, const char* name,
                         std::initializer_list<const char*> rows) {
  eng::SceneObject* list = UiBuilder::Node(root, name, {0, -150}, {900, 700});
  list->AddComponent<eng::ScrollView>();
  auto* view = list->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  for (const char* row : rows) {
    // The name has to be one that RegisterCeremonyEditCells registers; the row name serves both as
    // the last part of the path and as the template's name.
    view->m_Prefabs.push_back(
        std::make_shared<eng::ObjectTemplate>(std::string("ui/prefabs/") + row, row));
  }
  return list->AddComponent<Controller>();
}

// A tab: its toggle, one of the group's two, switches the popup's list when turned on; its
// warning shows while the tab's choice is locked.
Popup_UI_Ceremony_Edit::TabButton CeremonyTab(eng::SceneObject* root, Popup_UI_Ceremony_Edit* popup,
                                              eng::ToggleGroup* group, eCeremonyTab tab,
                                              const char* name, float x, const char* caption) {
  eng::SceneObject* object = UiBuilder::Node(root, name, {x, 250}, {400, 100});
  auto* toggle = object->AddComponent<eng::Toggle>();
  // Joining the group comes before the listener is added, so a change it causes does not reach the
  // popup while it is still being built.
  toggle->SetGroup(group);
  FixedText(object, "Text", {0, 0}, {400, 100}, caption);
  toggle->OnValueChanged().AddListener(
      [held = eng::ObjPtr<Popup_UI_Ceremony_Edit>(popup), tab](bool isOn) {
        // A switch turns one toggle off and the other on; acting only on the second gives one
        // OnTabValueChanged call per switch.
        if (Popup_UI_Ceremony_Edit* live = held.Get(); live && isOn) live->OnTabValueChanged(tab);
      });
  Popup_UI_Ceremony_Edit::TabButton button;
  button.tab = tab;
  button.Toggle = toggle;
  button.warning = CeremonyMark(object, "Warning", {170, 30}, {40, 40});
  FixedText(button.warning.Get(), "Text", {0, 0}, {40, 40}, "!");
  return button;
}

}  // namespace ceremony_edit_template

using namespace ceremony_edit_template;

eng::SceneObject* CeremonyEditPopup() {
  eng::SceneObject* root = UiBuilder::Panel(nullptr, CeremonyEditPopupName);
  auto* popup = root->AddComponent<Popup_UI_Ceremony_Edit>();
  FixedText(root, "Text_Title", {0, 800}, {700, 100}, "Edit ceremony");
  // The player's avatar and, beside it, the ceremony as the players beaten will see it.
  popup->_uiAvatar = UI::Templates::ProfileAvatar(root, "Avatar_Ceremony", {-350, 550}, {200, 200});
  popup->_ceremonyMessage =
      UI::Templates::CeremonyLine(root, "Message_UI_Ceremony", {100, 550}, "");
  eng::SceneObject* tabs = UiBuilder::Node(root, "Tabs_Ceremony", {0, 0}, {0, 0});
  auto* group = tabs->AddComponent<eng::ToggleGroup>();
  // The x values of the tabs are 420 apart and a tab is 400 wide, which leaves 20 between the two.
  popup->TabButtons.push_back(
      CeremonyTab(root, popup, group, eCeremonyTab::Basic, CeremonyBasicTabName, -210, "Basic"));
  popup->TabButtons.push_back(CeremonyTab(root, popup, group, eCeremonyTab::Special,
                                          CeremonySpecialTabName, 210, "Special"));
  // Both lists take the same place, so the popup has to show one at a time.
  popup->_ceremonyInfinityScrollViewBasic = CeremonyList<Basic_UI_Ceremony_Infinity_Scroll_View>(
      root, "List_Ceremony_Basic", {CeremonyBasicRowName});
  popup->_ceremonyInfinityScrollViewSpecial =
      CeremonyList<Special_UI_Ceremony_Infinity_Scroll_View>(
          root, "List_Ceremony_Special", {CeremonyEmojiRowName, CeremonySpecialRowName});
  popup->_ApplyBtn = CaptionedButton(root, CeremonyApplyButtonName, {0, -650}, {400, 120}, "Apply",
                                     popup, [](Popup_UI_Ceremony_Edit& live) { live.OnOk(); });
  CaptionedButton(root, CeremonyGuideButtonName, {-400, 800}, {100, 100}, "?", popup,
                  [](Popup_UI_Ceremony_Edit& live) { live.OnGuide(); });
  // This button calls Remove directly, without going through OnOk, so closing is not applying.
  BoundButton(root, CeremonyCloseButtonName, {420, 800}, {100, 100}, popup,
              [](Popup_UI_Ceremony_Edit& live) { live.Remove(); });
  return root;
}

void RegisterCeremonyEditCells() {
  // A basic message: its text, the marks of the chosen and the saved entry, the lock of one the
  // player does not own.
  eng::TemplateRegistry::Register(CeremonyBasicRowName, [] {
    // The factory captures nothing, as it runs each time a row is made, which may be long after
    // this function has returned.
    eng::SceneObject* row = CeremonyRow(CeremonyBasicRowName, {900, 100});
    auto* cell = row->AddComponent<Basic_UI_Ceremony_Infinity>();
    // _onRoot is the mark of the chosen entry and _selectedRoot that of the saved one; swapping
    // them would make UpdateSelect redraw the wrong mark.
    cell->_onRoot = CeremonyMark(row, "Chosen", {-400, 0}, {60, 60});
    cell->_selectedRoot = CeremonyMark(row, "Saved", {400, 0}, {60, 60});
    FixedText(cell->_selectedRoot.Get(), "Text", {0, 0}, {200, 60}, "In use");
    cell->_text = UiBuilder::Text(row, "Text", {0, 0}, {700, 80});
    cell->_Lock = CeremonyMark(row, "Lock", {350, 0}, {60, 60});
    FixedText(cell->_Lock.Get(), "Text", {0, 0}, {200, 60}, "Locked");
    row->AddComponent<eng::Button>()->OnClick().AddListener(
        [held = eng::ObjPtr<Basic_UI_Ceremony_Infinity>(cell)] {
          if (Basic_UI_Ceremony_Infinity* live = held.Get()) live->OnClicked();
        });
    return row;
  });
  // The emojis, side by side in one row.
  eng::TemplateRegistry::Register(CeremonyEmojiRowName, [] {
    eng::SceneObject* row = CeremonyRow(CeremonyEmojiRowName, {900, 140});
    auto* cell = row->AddComponent<Emoji_UI_Ceremony_Infinity>();
    // TakeEmoji parents the pooled widgets here; the row itself is built empty.
    cell->_rootEmoji = UiBuilder::Node(row, "Emojis", {0, 0}, {900, 140});
    // The pool finds the widget by this GUID, so the GUID must be mapped to the template at
    // kEmojiRegisteredPath.
    cell->_emojiPrefab = CeremonyEmojiGuid;
    return row;
  });
  // A special element: its text (and the text shown only while it is chosen), the marks and the
  // lock, and the achievement line of its goal.
  eng::TemplateRegistry::Register(CeremonySpecialRowName, [] {
    eng::SceneObject* row = CeremonyRow(CeremonySpecialRowName, {900, 140});
    auto* cell = row->AddComponent<Special_UI_Ceremony_Infinity>();
    cell->_onRoot = CeremonyMark(row, "Chosen", {-400, 0}, {60, 60});
    cell->_selectedRoot = CeremonyMark(row, "Saved", {400, 0}, {60, 60});
    FixedText(cell->_selectedRoot.Get(), "Text", {0, 0}, {200, 60}, "In use");
    cell->_text = UiBuilder::Text(row, "Text", {0, 30}, {700, 60});
    cell->_Lock = CeremonyMark(row, "Lock", {350, 0}, {60, 60});
    FixedText(cell->_Lock.Get(), "Text", {0, 0}, {200, 60}, "Locked");
    auto* line =
        UiBuilder::Node(row, "Achievement", {0, -35}, {700, 60})->AddComponent<Achievement_UI>();
    line->DescText = UiBuilder::Text(line->GetSceneObject(), "Text_Goal", {0, 0}, {700, 60});
    // The goal's progress: a bar with its count, both shown only while the goal is not reached.
    eng::SceneObject* bar =
        UiBuilder::Node(line->GetSceneObject(), "ProgressBar", {0, -40}, {500, 24});
    // The bar and its fill ignore pointer input, so a tap on them still reaches the row's button.
    bar->AddComponent<eng::Image>()->SetRaycastTarget(false);
    line->ProgressBar = bar->AddComponent<eng::Slider>();
    eng::SceneObject* fill = UiBuilder::Node(bar, "Fill", {0, 0}, {500, 24});
    fill->AddComponent<eng::Image>()->SetRaycastTarget(false);
    // The slider sizes this rectangle by its value: at 0.75 the fill covers three quarters of the
    // bar's 500, which is 375.
    line->ProgressBar->SetFillRect(fill->GetComponent<eng::LayoutRect>());
    line->ProgressBar->SetValueWithoutNotify(0.0f);
    // A child of the bar, because ShowProgressBar switches only the bar's object and the count has
    // to vanish with it.
    line->ProgressText = UiBuilder::Text(bar, "Text_Progress", {0, 0}, {500, 24});
    cell->_uiAchievement = line;
    // The element's badge, its new-item dot, and the shake of its lock when a tap finds it
    // locked.
    auto* badge =
        UiBuilder::Node(row, "Badge", {-330, 0}, {80, 80})->AddComponent<Icon_UI_Achievement>();
    auto* item = UiBuilder::Node(badge->GetSceneObject(), "BadgeItem", {0, 0}, {80, 80})
                     ->AddComponent<Item::UI::UIItemBase>();
    item->ItemObjectRoot = UiBuilder::Node(item->GetSceneObject(), "Root", {0, 0}, {80, 80});
    badge->_itemBase = item;
    cell->_uiAchievementIcon = badge;
    cell->_reddot = NewItemDot(row, {-290, 40}, {30, 30}, {30, 30});
    auto shake = std::make_shared<eng::AnimationClip>(cell->animLock);
    // The lock's width scale falls in a straight line from 1.2 to 1 within 0.2 seconds, so it is
    // 1.1 after 0.1 seconds and ends at its normal size.
    shake->SetCurve("", eng::AnimatedProperty::LocalScaleX,
                    eng::AnimationCurve::Linear(0, 1.2f, 0.2f, 1));
    auto lock = std::make_shared<eng::AnimatorController>("Ceremony_Lock");
    // This clip has no curves, so the lock keeps still while it is in this state.
    lock->AddState("Idle", std::make_shared<eng::AnimationClip>("Idle"), true);
    // Named by animLock because OnClicked plays the state by that name; another name would leave
    // the tap without its animation.
    lock->AddState(cell->animLock, shake);
    // Sits on the lock itself, which Draw shows for an entry the player does not own; OnClicked
    // plays it in just that case.
    cell->_lockAnimator = cell->_Lock->AddComponent<eng::Animator>();
    cell->_lockAnimator->SetRuntimeAnimatorController(lock);
    row->AddComponent<eng::Button>()->OnClick().AddListener(
        [held = eng::ObjPtr<Special_UI_Ceremony_Infinity>(cell)] {
          if (Special_UI_Ceremony_Infinity* live = held.Get()) live->OnClicked();
        });
    return row;
  });
  // One emoji of the row: the emoji, its marks and lock; a tap chooses it.
  eng::AssetRegistry::RegisterTemplate(kEmojiRegisteredPath, [] {
    // Registered as an asset and not with the rows, as no list makes it: the emoji row takes it
    // from the pool.
    eng::SceneObject* object = CeremonyRow(CeremonyEmojiName, {120, 120});
    auto* emoji = object->AddComponent<Selectable_UI_Emoji>();
    emoji->_emoji = UI::Templates::EmojiView(object, "Emoji", {0, 0}, {100, 100});
    // The two marks lie 100 apart, so both can be seen when the chosen emoji is also the saved
    // one.
    emoji->_onRoot = CeremonyMark(object, "Chosen", {0, -50}, {100, 20});
    emoji->_selectedRoot = CeremonyMark(object, "Saved", {0, 50}, {100, 20});
    emoji->_Lock = CeremonyMark(object, "Lock", {0, 0}, {60, 60});
    FixedText(emoji->_Lock.Get(), "Text", {0, 0}, {100, 60}, "Locked");
    // The emoji's new-item dot.
    emoji->_reddot = NewItemDot(object, {45, 45}, {24, 24}, {32, 24});
    object->AddComponent<eng::Button>()->OnClick().AddListener(
        [held = eng::ObjPtr<Selectable_UI_Emoji>(emoji)] {
          // Clicked passes the id to the row's listener only for an owned emoji, and the row turns
          // the id into its entry.
          if (Selectable_UI_Emoji* live = held.Get()) live->Clicked();
        });
    return object;
  });
}

}  // namespace Corvel::Account::Templates
