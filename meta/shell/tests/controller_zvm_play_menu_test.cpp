// The play menu over a real UI manager: buttons built from records and reused, the stacked
// shapes of simple buttons, look-ups by id, the back button, the dimmer and the cancel button,
// and menus destroyed from inside their own callbacks.
#include "meta/shell/popups/controller_zvm_play_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/transform.h"
#include "engine/text/label.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/services/localization/localize_text.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/tests/view_test_scene.h"

namespace play_menu_test {

using KVX::KVXLayout;
using ZVM::Shell::Button_ZVM_Play_Menu_Elements;
using ZVM::Shell::Button_ZVM_Simple_Play_Menu;
using ZVM::Shell::Config_ZVM_Play_Button;
using ZVM::Shell::Config_ZVM_Play_Buttons;
using ZVM::Shell::Controller_ZVM_Play_Menu;
using ZVM::Shell::Elements_ZVM_Play_Menu;
using Type = Button_ZVM_Simple_Play_Menu::SimpleButtonType;

// The values match the plain int32_t ids used below, so a call with an enum value and one with an
// integer can reach the same button. An id is not a position: with ids 3, 7 and 9, id 9 belongs to
// the button at index 2.
enum class GameButton : int32_t { NewGame = 3, Variant = 7, Tutorial = 9, Practice = 11 };

const KVXLayout kPhone(KVXLayout::LayoutDevices::Phone, KVXLayout::LayoutOrientations::Any,
                       KVXLayout::LayoutAspectRatios::Any);

// The tests tell sprites apart by name alone, so each call makes a fresh 4 by 4 texture and the
// name must be unique wherever two sprites are compared.
std::shared_ptr<eng::Sprite> NamedSprite(const std::string& name) {
  auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), {0, 0, 4, 4});
  sprite->SetName(name);
  return sprite;
}

// Returns the rect rather than the object; callers step back to the scene object to add their own
// components.
eng::LayoutRect* Centred(eng::SceneObject* parent, const char* name, eng::Vector2 size) {
  auto* rect = eng::SceneObject::Create(name, parent)->AddComponent<eng::LayoutRect>();
  rect->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  return rect;
}

// A simple button as a template holds it: the shaped part with an icon and a label inside it,
// and a separator line below.
Button_ZVM_Simple_Play_Menu* BuildButton(eng::SceneObject* parent) {
  // The name is part of a test: a view whose record names nothing is expected to read
  // "PlayButton(Clone)".
  eng::SceneObject* root = Centred(parent, "PlayButton", {800, 160})->GetSceneObject();
  auto* button = root->AddComponent<Button_ZVM_Simple_Play_Menu>();
  // The icon and label hang from this part, so flipping it to draw a bottom button flips them as
  // well, and they have to be turned back to stay readable.
  eng::SceneObject* part = Centred(root, "Shape", {800, 160})->GetSceneObject();
  button->buttonTransform = part->GetTransform();
  button->buttonImage = part->AddComponent<eng::Image>();
  button->SetTargetGraphic(button->buttonImage.Get());
  // Created before the label so that it is child 0 of the shape, which is where ShapeOf() looks
  // for it.
  button->_buttonIcon =
      Centred(part, "Icon", {100, 100})->GetSceneObject()->AddComponent<eng::Image>();
  eng::SceneObject* label = Centred(part, "Label", {500, 100})->GetSceneObject();
  label->AddComponent<eng::Label>();
  button->_buttonText = label->AddComponent<KVX::Localization::LocalizeText>();
  button->label = label->GetComponent<eng::Label>();
  // A sibling of the shape, not a child, so the flip of a bottom button does not reach it.
  button->buttonSeparator = Centred(root, "Separator", {800, 4})->GetSceneObject();
  // Three different names, so that ShapeOf() can report which of the sprites the menu picked.
  button->simpleHalfCurveSprite = NamedSprite("half");
  button->simpleFullCurveSprite = NamedSprite("full");
  button->simpleSquareSprite = NamedSprite("square");
  return button;
}

// The menu's template: one phone layout with a header, a button column, a cancel button and
// the button template kept inactive.
Controller_ZVM_Play_Menu* BuildTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("PlayMenu");
  // The template stays inactive while it is put together; only the copy made in Scene is shown.
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* menu = root->AddComponent<Controller_ZVM_Play_Menu>();
  eng::SceneObject* layouts = eng::SceneObject::Create("Layouts", root);
  layouts->SetActive(false);
  eng::SceneObject* phone = Centred(layouts, "Phone", {900, 1400})->GetSceneObject();
  auto* elements = phone->AddComponent<Elements_ZVM_Play_Menu>();
  elements->_layoutType = kPhone;
  elements->playMenuHeader = Centred(phone, "Header", {800, 100})
                                 ->GetSceneObject()
                                 ->AddComponent<KVX::Localization::LocalizeText>();
  elements->playMenuHeader->GetSceneObject()->AddComponent<eng::Label>();
  // The made buttons are listed in the layout's allButtons, which is empty in the template, so the
  // tests can count them from zero.
  elements->playMenuButtonParent = Centred(phone, "Buttons", {800, 1000});
  eng::SceneObject* cancel = Centred(phone, "Cancel", {300, 120})->GetSceneObject();
  auto* cancelImage = cancel->AddComponent<eng::Image>();
  elements->cancelButton = cancel->AddComponent<KVX::KVXTMPButton>();
  elements->cancelButton->SetTargetGraphic(cancelImage);
  eng::SceneObject* prefabs = eng::SceneObject::Create("Prefabs", phone);
  prefabs->SetActive(false);
  // The prefab sits inside the layout that refers to it, below an inactive parent, and is not
  // itself one of the buttons counted in allButtons.
  elements->_playMenuButtonPrefab = BuildButton(prefabs);
  menu->layoutPrefabs.emplace_back(elements);
  return menu;
}

// Builds one record for each id, in the given order, all with the same label. Id 3 gets the icon
// "icon3" and a callback that appends "click 3". The callbacks keep the raw clicks pointer, so
// that vector must live as long as a button can still be clicked.
Config_ZVM_Play_Buttons Records(const std::vector<int32_t>& ids, std::vector<std::string>* clicks,
                                const char* label = "ZVM_PLAY_NOW") {
  Config_ZVM_Play_Buttons records;
  for (int32_t id : ids) {
    records.push_back(std::make_shared<Config_ZVM_Play_Button>(
        id, KVX::Localization::LocKeyFromName(label), NamedSprite("icon" + std::to_string(id)),
        [clicks, id] { clicks->push_back("click " + std::to_string(id)); }));
  }
  return records;
}

// Holds one menu copied from a fresh template, with its cancel callback writing to calls. That
// callback captures this, so a Scene has to stay where it was built.
struct Scene {
  Scene() {
    Controller_ZVM_Play_Menu* templ = BuildTemplate();
    menu = scene.ui->InstantiateMultiLayoutUI(templ, scene.root->GetTransform());
    // The template goes as soon as the copy exists, so whatever the tests read afterwards has to
    // belong to the copy and not to the template.
    eng::DestroyImmediate(templ->GetSceneObject());
    menu->SetCancelButtonCallback([this] { calls.push_back("cancel"); });
  }
  // Looked up on each call and not cached. It goes through menu, so it must not be used once the
  // menu has been destroyed.
  Elements_ZVM_Play_Menu* Layout() const { return menu->currentlyDisplayedElement(); }
  // The list holds the base type, so the cast gives null for any other kind of button; at() throws
  // for an index past the end.
  Button_ZVM_Simple_Play_Menu* Simple(std::size_t index) const {
    return dynamic_cast<Button_ZVM_Simple_Play_Menu*>(Layout()->allButtons.at(index).Get());
  }
  // Whether the button shows: its own object active.
  bool Shown(std::size_t index) const {
    return Layout()->allButtons.at(index)->GetSceneObject()->ActiveSelf();
  }
  // Invokes the click event directly, without a pointer event, so it tests the listeners and not
  // hit testing.
  void Click(std::size_t index) const { Layout()->allButtons.at(index)->OnClick().Invoke(); }
  // The dimmer belongs to the surrounding view scene, not to the menu, so the tap goes through the
  // dimmer's own event trigger.
  void TapDimmer() const {
    eng::PointerEventData data;
    scene.dimmer->GetSceneObject()->GetComponent<eng::EventTrigger>()->OnPointerClick(data);
  }

  view_test::Scene scene;
  // A tracking handle rather than a raw pointer: one test destroys the menu and then asks the
  // handle whether it is still alive.
  eng::ObjPtr<Controller_ZVM_Play_Menu> menu;
  std::vector<std::string> calls;
};

// What a button shows of its shape.
struct Shape {
  std::string sprite;
  bool separator;
  bool mirrored;
  bool contentsUpright;
  // Lets a whole vector of shapes be compared in one expectation.
  bool operator==(const Shape&) const = default;
};

// Reads the shape back from the scene. The contents are upright when the y scales of the part and
// of the icon multiply to a positive number: -1 and -1 give 1, while a flipped part with an icon
// left at 1 gives -1. The image must already have a sprite.
Shape ShapeOf(const Button_ZVM_Simple_Play_Menu* button) {
  const eng::Transform* part = button->buttonTransform.Get();
  const eng::Transform* icon = part->GetChild(0);
  const float iconWorld = part->LocalScale().y * icon->LocalScale().y;
  return {button->buttonImage->GetSprite()->Name(), button->buttonSeparator->ActiveSelf(),
          part->LocalScale().y<0.0f, iconWorld> 0.0f};
}

// Lets a failed expectation print a shape readably, such as {half, separator, upright}.
std::ostream& operator<<(std::ostream& out, const Shape& shape) {
  return out << "{" << shape.sprite << (shape.separator ? ", separator" : "")
             << (shape.mirrored ? ", mirrored" : "")
             << (shape.contentsUpright ? ", upright" : ", upside down") << "}";
}

TEST(ControllerZVMPlayMenuTest, StackedButtonsTakeTheTopMiddleBottomOrSingleShape) {
  struct Case {
    const char* name;
    std::vector<int32_t> ids;
    std::vector<Shape> shapes;
  };
  // The fields are sprite, separator, mirrored and upright. A bottom button uses the same half
  // sprite as the top one, turned over, with its contents turned back; the last button in a stack
  // has no separator.
  const Shape top{"half", true, false, true};
  const Shape middle{"square", true, false, true};
  const Shape bottom{"half", false, true, true};
  const Shape single{"full", false, false, true};
  const Case cases[] = {
      {"three", {3, 7, 9}, {top, middle, bottom}},
      {"one", {3}, {single}},
      {"two", {3, 7}, {top, bottom}},
      {"four", {3, 7, 9, 11}, {top, middle, middle, bottom}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case, so no case starts with buttons left over from the one before and
    // reuse cannot hide a wrong shape.
    Scene s;
    s.menu->ConfigureWithButtons(Records(c.ids, &s.calls));
    // Stops the test here on a wrong count, because the loop below indexes the list by the number
    // of ids.
    ASSERT_EQ(s.Layout()->allButtons.size(), c.ids.size());
    std::vector<Shape> shapes;
    for (std::size_t i = 0; i < c.ids.size(); ++i) shapes.push_back(ShapeOf(s.Simple(i)));
    EXPECT_EQ(shapes, c.shapes);
  }
}

TEST(ControllerZVMPlayMenuTest, FewerRecordsHideTheRestAndReshapeTheNewLastButton) {
  Scene s;
  s.menu->ConfigureWithButtons(Records({3, 7, 9, 11}, &s.calls));
  // A copy of the handles, not a reference, since the live list is compared with it after the
  // second call.
  const std::vector<eng::ObjPtr<Button_ZVM_Play_Menu_Elements>> made = s.Layout()->allButtons;
  // Going from four records to two also changes the order: view 0 moves from id 3 to id 9, and
  // view 1 from id 7 to id 3.
  s.menu->ConfigureWithButtons(Records({9, 3}, &s.calls));
  // The same views are reused, none destroyed and none added.
  EXPECT_EQ(s.Layout()->allButtons, made);
  EXPECT_EQ((std::vector<bool>{s.Shown(0), s.Shown(1), s.Shown(2), s.Shown(3)}),
            (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(ShapeOf(s.Simple(0)), (Shape{"half", true, false, true}));
  // View 1 was a square middle button and is now the last, so its sprite, its separator and its
  // flip all have to change.
  EXPECT_EQ(ShapeOf(s.Simple(1)), (Shape{"half", false, true, true}));
  EXPECT_EQ(s.Simple(0)->buttonId(), 9);
  EXPECT_EQ(s.Simple(1)->buttonIcon()->GetSprite()->Name(), "icon3");
  // The reused button keeps one listener: the record's.
  s.Click(1);
  // This view was first set up for id 7, so a listener left behind would add "click 7" here.
  EXPECT_EQ(s.calls, std::vector<std::string>{"click 3"});

  // Back to three: the third view shows again as the bottom, the second is a middle again.
  s.menu->ConfigureWithButtons(Records({3, 7, 9}, &s.calls));
  EXPECT_TRUE(s.Shown(2));
  EXPECT_FALSE(s.Shown(3));
  // Turning a bottom back into a middle has to undo the flip on the part and on its contents, not
  // just swap the sprite.
  EXPECT_EQ(ShapeOf(s.Simple(1)), (Shape{"square", true, false, true}));
  EXPECT_EQ(ShapeOf(s.Simple(2)), (Shape{"half", false, true, true}));
}

// A button's view takes its record's object name while it shows the record, and its own name
// again for a record that names none.
TEST(ControllerZVMPlayMenuTest, AButtonIsNamedByItsRecordOrKeepsItsOwnName) {
  Scene s;
  Config_ZVM_Play_Buttons records = Records({3, 7}, &s.calls);
  records[0]->objectName = "NewGame";
  records[1]->objectName = "Variant";
  s.menu->ConfigureWithButtons(records);
  // Reads the live names on each call, so the same lambda serves before and after the second set
  // of records.
  const auto names = [&] {
    std::vector<std::string> shown;
    for (const auto& button : s.Layout()->allButtons)
      shown.push_back(button->GetSceneObject()->Name());
    return shown;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"NewGame", "Variant"}));
  Config_ZVM_Play_Buttons again = Records({9, 11}, &s.calls);
  again[1]->objectName = "Practice";
  s.menu->ConfigureWithButtons(again);
  // View 0 was called "NewGame" a moment ago, so its own name has to be remembered when the first
  // record renames it.
  EXPECT_EQ(names(), (std::vector<std::string>{"PlayButton(Clone)", "Practice"}));
}

TEST(ControllerZVMPlayMenuTest, AMissingRecordIsSkipped) {
  Scene s;
  Config_ZVM_Play_Buttons records = Records({3, 7}, &s.calls);
  // The null goes between the two records, giving 3, null, 7: the menu must make two buttons with
  // no gap between them.
  records.insert(records.begin() + 1, nullptr);
  s.menu->ConfigureWithButtons(records);
  ASSERT_EQ(s.Layout()->allButtons.size(), 2u);
  EXPECT_EQ(s.Simple(0)->buttonId(), 3);
  EXPECT_EQ(s.Simple(1)->buttonId(), 7);
  // The last shape goes to the last real record, so the null must not count towards the stack's
  // length.
  EXPECT_EQ(ShapeOf(s.Simple(1)), (Shape{"half", false, true, true}));
}

TEST(ControllerZVMPlayMenuTest, ButtonsAreChangedByIdAndAnUnknownIdIsLoggedAndSkipped) {
  Scene s;
  s.menu->ConfigureWithButtons(Records({3, 7, 9}, &s.calls));
  // Started after the buttons are made, so it holds only what the calls below log.
  eng::LogCapture log;
  // The unknown id 11 comes first in the list, which shows that it is skipped and the rest of the
  // list, id 7, is still handled.
  s.menu->SetButtonVisibility(false,
                              std::vector<GameButton>{GameButton::Practice, GameButton::Variant});
  s.menu->SetButtonInteractability(false, std::vector<int32_t>{9, 42});
  s.menu->SetButtonSprite(NamedSprite("badge"), GameButton::NewGame);
  s.menu->SetButtonCallback([&s] { s.calls.push_back("replaced"); }, GameButton::NewGame);
  // An empty list changes nothing; if it meant every button, the hidden middle one would show
  // again.
  s.menu->SetButtonVisibility(true, std::vector<int32_t>{});
  EXPECT_EQ((std::vector<bool>{s.Shown(0), s.Shown(1), s.Shown(2)}),
            (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(s.Simple(0)->IsInteractable());
  EXPECT_FALSE(s.Simple(2)->IsInteractable());
  EXPECT_EQ(s.Simple(0)->buttonIcon()->GetSprite()->Name(), "badge");
  s.Click(0);
  // The new callback takes the place of the record's own, so "click 3" is absent.
  EXPECT_EQ(s.calls, std::vector<std::string>{"replaced"});
  std::vector<std::string> errors;
  for (const auto& entry : log.Entries()) {
    if (entry.level == eng::LogLevel::Error) errors.push_back(entry.message);
  }
  // The order follows the calls: 11 from the visibility call, then 42 from the interactability
  // call.
  EXPECT_EQ(errors,
            (std::vector<std::string>{"Trying to access a button that does not exist. ID is:11",
                                      "Trying to access a button that does not exist. ID is:42"}));
}

TEST(ControllerZVMPlayMenuTest, TheBackButtonIsSwallowedAndTheDimmerAndCancelOnlyCallBack) {
  Scene s;
  s.menu->ConfigureWithButtons(Records({3}, &s.calls));
  s.scene.ui->ShowView(s.menu.Get());
  s.scene.Settle();
  ASSERT_TRUE(s.scene.ui->IsViewDisplayed(s.menu.Get()));

  // True means the menu took the press. The lines around it show that it neither runs the cancel
  // callback nor closes the menu.
  EXPECT_TRUE(s.scene.ui->OnAndroidBackButtonPressed());
  EXPECT_TRUE(s.calls.empty());
  s.TapDimmer();
  s.Layout()->cancelButton->OnClick().Invoke();
  s.scene.Settle();
  // One entry from the dimmer and one from the cancel button, which share a single callback.
  // Closing is left to that callback, so the menu is still displayed afterwards.
  EXPECT_EQ(s.calls, (std::vector<std::string>{"cancel", "cancel"}));
  EXPECT_TRUE(s.scene.ui->IsViewDisplayed(s.menu.Get()));
  EXPECT_TRUE(s.menu->GetSceneObject()->ActiveSelf());
}

TEST(ControllerZVMPlayMenuTest, ShowingRaisesTheWillShowEvent) {
  Scene s;
  int raised = 0;
  // Subscribed before the menu is shown, and expected to fire exactly once for one showing.
  s.menu->onViewWillShow += [&raised] { ++raised; };
  s.scene.ui->ShowView(s.menu.Get());
  s.scene.Settle();
  EXPECT_EQ(raised, 1);
}

TEST(ControllerZVMPlayMenuTest, ACallbackMayDestroyTheMenu) {
  struct Case {
    const char* name;
    std::function<void(Scene&)> act;
  };
  const Case cases[] = {
      {"dimmer", [](Scene& s) { s.TapDimmer(); }},
      {"cancel button", [](Scene& s) { s.Layout()->cancelButton->OnClick().Invoke(); }},
      {"play button", [](Scene& s) { s.Click(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    // Captures only the scene, which outlives the menu, and notes the call before destroying
    // anything.
    const auto destroy = [&s] {
      s.calls.push_back("destroyed");
      eng::DestroyImmediate(s.menu->GetSceneObject());
    };
    Config_ZVM_Play_Buttons records = Records({3}, &s.calls);
    // Replaces the recording callback, so the play button destroys the menu too and the list ends
    // with the single entry "destroyed".
    records[0]->clickAction = destroy;
    s.menu->ConfigureWithButtons(records);
    s.menu->SetCancelButtonCallback(destroy);
    s.scene.ui->ShowView(s.menu.Get());
    s.scene.Settle();
    c.act(s);
    // Runs further frames with the menu already gone, so the manager has to cope with a shown view
    // that vanished.
    s.scene.Settle();
    EXPECT_FALSE(s.menu.IsAlive());
    EXPECT_EQ(s.calls, std::vector<std::string>{"destroyed"});
    // Nothing live is left on the stack.
    EXPECT_EQ(s.scene.ui->GetTopDisplayedView(), nullptr);
  }
}

// The English tables of the content folder loaded.
class PlayMenuLabelsTest : public localization_test_support::LocalizationRun {};

TEST_F(PlayMenuLabelsTest, EachButtonShowsItsRecordsLabelAndTheHeaderItsKey) {
  Scene s;
  Config_ZVM_Play_Buttons records = Records({3}, &s.calls, "ZVM_PLAY_NOW");
  // Built from the enum with neither sprite nor callback, so this also covers a record with both
  // left null.
  records.push_back(std::make_shared<Config_ZVM_Play_Button>(
      GameButton::Variant, KVX::Localization::LocKeyFromName("ZVM_NO_THANKS"), nullptr, nullptr));
  s.menu->ConfigureWithButtons(records);
  s.Layout()->SetHeaderText(KVX::Localization::LocKeyFromName("ZVM_MORE_GAMES"));
  EXPECT_EQ(s.Simple(0)->label->Text(), "Play Now");
  EXPECT_EQ(s.Simple(1)->label->Text(), "No Thanks");
  EXPECT_EQ(s.Simple(1)->buttonId(), static_cast<int32_t>(GameButton::Variant));
  EXPECT_EQ(s.Layout()->playMenuHeader->GetSceneObject()->GetComponent<eng::Label>()->Text(),
            "More Games");
  // A record without a callback leaves its button without one.
  s.Click(1);
  // Invoking the click of a button without a callback does nothing; button 0, which has one, is
  // never clicked here.
  EXPECT_TRUE(s.calls.empty());
}

}  // namespace play_menu_test
