// The screen's text picture over the window stack's layers and the loaded scenes.
#include "foundation/ui/screen_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "foundation/tests/window_stack_fixture.h"

namespace screen_picture_test {

using namespace foundation_window_stack;

// Adds a child that fills its parent and carries a label; the picture prints such text in quotes
// on a line of its own.
void Show(eng::SceneObject* parent, const std::string& name, const std::string& text) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  Stretch(object);
  object->AddComponent<eng::Label>()->SetText(text);
}

// The caption sits in a child label, yet the picture joins it to the button's name on one line, as
// in [Button_Ok] "OK", and does not list it again.
void Button(eng::SceneObject* parent, const std::string& name, const std::string& caption) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  Stretch(object);
  object->AddComponent<eng::Image>();
  object->AddComponent<eng::Button>();
  Show(object, "Caption", caption);
}

class ScreenPictureTest : public WindowStackTest {
 protected:
  // The window's own text in its body, so the picture tells the windows apart.
  TestWindow* OpenShowing(const std::string& label, eUILayer layer) {
    TestWindow* window = Open(label, {}, layer);
    Show(window->GetSceneObject()->Find("Body"), "Text", label);
    return window;
  }
};

TEST_F(ScreenPictureTest, ListsLayersFromTheTopThenTheScenes) {
  OpenShowing("lobby", eUILayer::BASE);
  TestWindow* covered = OpenShowing("daily", eUILayer::BASE);
  OpenShowing("calendar", eUILayer::BASE);
  TestWindow* box = OpenShowing("Network error", eUILayer::SYSTEM);
  Button(box->GetSceneObject(), "Button_Ok", "OK");
  // Hides the middle one of three BASE windows: its line stays, marked "(hidden)", while its text
  // "daily" is left out.
  covered->GetSceneObject()->SetActive(false);
  eng::SceneObject* hud = eng::SceneObject::Create("Hud");
  Stretch(hud);
  Button(hud, "Tab_Shop", "Shop");
  // Has neither text nor a button, so it is expected to leave no line under the scene.
  eng::SceneObject::Create("Empty");

  // The test windows share one object name, so the name of box serves for every window line.
  const std::string window = "  window " + box->GetSceneObject()->Name();
  // Windows within a layer run from newest to oldest: calendar, the hidden daily, then lobby.
  EXPECT_EQ(Corvel::UI::ScreenPicture(), "layer SYSTEM\n" + window +
                                             "\n"
                                             "    \"Network error\"\n"
                                             "    [Button_Ok] \"OK\"\n"
                                             "layer BASE\n" +
                                             window +
                                             "\n"
                                             "    \"calendar\"\n" +
                                             window + " (hidden)\n" + window +
                                             "\n"
                                             "    \"lobby\"\n"
                                             "scene " +
                                             eng::SceneManager::GetActiveScene().Name() +
                                             "\n"
                                             "  Hud\n"
                                             "    [Tab_Shop] \"Shop\"\n");

  // This was the only SYSTEM window, so the layer's heading has to go with it.
  Manager().Remove(box);
  const std::string after = Corvel::UI::ScreenPicture();
  EXPECT_EQ(after.find("layer SYSTEM"), std::string::npos) << after;
  // A backward search from position 0 can match only at the start, so the picture must now begin
  // with BASE.
  EXPECT_EQ(after.rfind("layer BASE\n", 0), 0u) << after;
}

TEST_F(ScreenPictureTest, NamesLayersByTheirRole) {
  EXPECT_EQ(Corvel::UI::LayerName(eUILayer::BASE), "BASE");
  EXPECT_EQ(Corvel::UI::LayerName(eUILayer::DEPTH_2), "DEPTH_2");
  EXPECT_EQ(Corvel::UI::LayerName(eUILayer::SYSTEM), "SYSTEM");
  // The value 5 has no name here, so the number itself is expected as text.
  EXPECT_EQ(Corvel::UI::LayerName(static_cast<eUILayer>(5)), "5");
}

}  // namespace screen_picture_test
