// The events hub as the shell meets it: availability with and without a hub, and the
// playfield button's visibility, interactability and height over real engine objects.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "meta/leagues/events/controller_zvm_events_playfield_button.h"
#include "meta/leagues/events/manager_zvm_events_hub.h"
#include "testing/frame_driver.h"

namespace events_hub_test {

using ZVM::Events::Manager_ZVM_Events_Hub;
using ZVM::Events::ZVMIEventInstance;
using ZVM::Events::UI::Controller_ZVM_Events_Playfield_Button;
using ZVM::Events::UI::Elements_ZVM_Events_Playfield_Button;

class Event : public ZVMIEventInstance {
 public:
  std::shared_ptr<eng::Sprite> GetPlayfieldButtonIcon() override { return icon; }
  std::shared_ptr<eng::Sprite> icon;
};

// Feature switch and advertised event are plain fields, so a test can change one of the button's
// conditions while the other stays as it was.
class Hub : public Manager_ZVM_Events_Hub {
 public:
  bool IsFeatureEnabled() override { return enabled; }
  ZVM::Events::ZVMIEventInstancePtr GetEventToShowOnPlayfieldButton() override {
    return advertised;
  }
  // The advertised event is the one open run.
  std::vector<ZVM::Events::ZVMIEventInstancePtr> GetActiveEvents() override {
    if (advertised) return {advertised};
    // With nothing advertised, the event already on the button still counts as running. That
    // separates "nothing new to advertise" from "the event has ended". The button is checked first
    // because some tests use a hub without one.
    if (eventsPlayfieldButton && eventsPlayfieldButton->GetDisplayedEvent())
      return {eventsPlayfieldButton->GetDisplayedEvent()};
    return {};
  }
  bool enabled = true;
  ZVM::Events::ZVMIEventInstancePtr advertised;
};

// A button with two layouts made as the UI manager makes it, each with its root, height
// reference and press.
struct ButtonScene {
  ButtonScene() {
    eng::SceneObject* templates = eng::SceneObject::Create("Templates");
    // Keeps the layout prefabs inactive, so only the instances the controller makes from them are
    // live.
    templates->SetActive(false);
    auto* button =
        eng::SceneObject::Create("Button")->AddComponent<Controller_ZVM_Events_Playfield_Button>();
    // Two layouts let the tests prove that a change reaches the layout not on display as well, and
    // not just the portrait one.
    for (const auto orientation : {KVX::KVXLayout::LayoutOrientations::Portrait,
                                   KVX::KVXLayout::LayoutOrientations::Landscape}) {
      eng::SceneObject* object = eng::SceneObject::Create("Elements", templates);
      auto* elements = object->AddComponent<Elements_ZVM_Events_Playfield_Button>();
      elements->_layoutType = KVX::KVXLayout(KVX::KVXLayout::LayoutDevices::Phone, orientation,
                                             KVX::KVXLayout::LayoutAspectRatios::Any);
      eng::SceneObject* root = eng::SceneObject::Create("Root", object);
      elements->buttonRoot = root->AddComponent<eng::LayoutRect>();
      elements->playfieldButton = root->AddComponent<KVX::KVXLongPressButton>();
      auto* reference = eng::SceneObject::Create("Height", object)->AddComponent<eng::LayoutRect>();
      reference->SetSizeDelta({100, 80});
      // The height above the toolbar has to take the scale into account: 80 * 0.5 = 40. At scale 1
      // a forgotten factor would go unnoticed.
      reference->SetLocalScale({1, 0.5f, 1});
      elements->heightReference = reference;
      button->layoutPrefabs.emplace_back(elements);
    }
    const KVX::KVXLayout portrait(KVX::KVXLayout::LayoutDevices::Phone,
                                  KVX::KVXLayout::LayoutOrientations::Portrait,
                                  KVX::KVXLayout::LayoutAspectRatios::Any);
    button->Init(portrait, KVX::KVXLayout());
    // The local variable hides the member of the same name, so this-> is needed to store it.
    this->button = button;
  }
  // Returns each layout root's own active flag, one entry per instance, so {true, true} means the
  // button is on in both orientations.
  std::vector<bool> RootsActive() const {
    std::vector<bool> active;
    for (const auto& element : button->GetInstancedLayouts()) {
      active.push_back(element->buttonRoot->GetSceneObject()->ActiveSelf());
    }
    return active;
  }
  testing_support::FrameDriver driver;
  Controller_ZVM_Events_Playfield_Button* button = nullptr;
};

TEST(EventsHubTest, TheFeatureIsAvailableOnlyWithAHubThatEnablesIt) {
  testing_support::FrameDriver driver;
  EXPECT_FALSE(Manager_ZVM_Events_Hub::IsFeatureAvailable()) << "no hub";
  // The availability check is static and gets no hub passed in, so creating the component has to
  // be enough for it to be found.
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  EXPECT_TRUE(Manager_ZVM_Events_Hub::IsFeatureAvailable());
  hub->enabled = false;
  EXPECT_FALSE(Manager_ZVM_Events_Hub::IsFeatureAvailable());
  // The hub passes the second argument through as its answer for this layout, even while the
  // feature is off.
  EXPECT_TRUE(hub->ShouldShowPlayfieldButtonOnRight(KVX::KVXLayout(), true));
  EXPECT_FALSE(hub->ShouldShowPlayfieldButtonOnRight(KVX::KVXLayout(), false));
  eng::DestroyImmediate(hub->GetSceneObject());
  EXPECT_FALSE(Manager_ZVM_Events_Hub::IsFeatureAvailable()) << "the hub is gone";
}

TEST(EventsHubTest, TheButtonShowsOnEveryLayoutOnlyWithAnEventTheHubAllows) {
  ButtonScene scene;
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<Hub>();
  // Links the existing button directly in place of CreateEventsPlayfieldButton, which would need a
  // shell and a registered template.
  hub->eventsPlayfieldButton = scene.button;

  // Visibility is a request: without an event to show, both roots stay off.
  scene.button->SetButtonVisible(true);
  EXPECT_EQ(scene.RootsActive(), (std::vector<bool>{false, false})) << "no event yet";

  auto event = std::make_shared<Event>();
  hub->advertised = event;
  hub->UpdatePlayfieldButton();
  EXPECT_EQ(scene.button->GetDisplayedEvent(), event);
  hub->advertised = nullptr;
  hub->UpdatePlayfieldButton();
  EXPECT_EQ(scene.button->GetDisplayedEvent(), event) << "none advertised keeps the event";

  scene.button->SetButtonVisible(true);
  EXPECT_EQ(scene.RootsActive(), (std::vector<bool>{true, true}));
  scene.button->SetButtonVisible(false);
  EXPECT_EQ(scene.RootsActive(), (std::vector<bool>{false, false}));
  // The button still has its event, so the switch alone is what keeps it hidden here.
  hub->enabled = false;
  scene.button->SetButtonVisible(true);
  EXPECT_EQ(scene.RootsActive(), (std::vector<bool>{false, false})) << "the feature is off";
}

TEST(EventsHubTest, TheButtonsPressAndHeightFollowItsLayouts) {
  ButtonScene scene;
  // There is no hub in this test, so interactability and height have to work without one.
  scene.button->SetButtonInteractable(false);
  for (const auto& element : scene.button->GetInstancedLayouts())
    EXPECT_FALSE(element->playfieldButton->Interactable());
  scene.button->SetButtonInteractable(true);
  for (const auto& element : scene.button->GetInstancedLayouts())
    EXPECT_TRUE(element->playfieldButton->Interactable());
  EXPECT_FLOAT_EQ(scene.button->GetHeightAboveToolbar(), 40.0f) << "80 high at half scale";
  scene.button->OnToolbarToggled(false);
  EXPECT_FALSE(scene.button->lastToolbarShowing());
}

// The hub's answer destroys the button: the button stops there (ASan).
class DestroyingHub : public Hub {
 public:
  // Returning true tells the button to go on and show itself, so only its own check that it still
  // exists can stop it from touching destroyed layouts.
  bool ShouldShowPlayfieldButton() override {
    eng::DestroyImmediate(eventsPlayfieldButton->GetSceneObject());
    return true;
  }
};

TEST(EventsHubTest, AButtonDestroyedByTheHubsAnswerStopsThere) {
  ButtonScene scene;
  auto* hub = eng::SceneObject::Create("Hub")->AddComponent<DestroyingHub>();
  // Taken before the call because scene.button dangles afterwards; this pointer turns false
  // instead.
  const eng::ObjPtr<Controller_ZVM_Events_Playfield_Button> alive(scene.button);
  hub->eventsPlayfieldButton = scene.button;
  scene.button->SetButtonVisible(true);
  EXPECT_FALSE(alive);
}

}  // namespace events_hub_test
