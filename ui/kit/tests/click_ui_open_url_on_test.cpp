// The link opener decides its address and visibility from the template or the server's
// external links; a click opens the address in the system browser or logs why it cannot.
#include "ui/kit/widgets/click_ui_open_url_on.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/info/container_external_links.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/ui/selectable.h"
#include "net/protocol/account_records.h"
#include "services/open_url.h"
#include "testing/frame_driver.h"

namespace click_ui_open_url_on_test {

using Corvel::UI::Component::Click_UI_Open_Url_On;
using Corvel::UI::Component::Disabler_UI_Button_Auto;

// A new fixture per test fills the client's link table and hands out fresh openers. The table sits
// behind a singleton, so it must be applied before an opener resolves its key. The table tests
// write the component's public fields and then tick a frame, after which visibility and address
// are read; the setters are checked without a tick.
class ClickUIOpenUrlOnTest : public ::testing::Test {
 protected:
  ClickUIOpenUrlOnTest() {
    // The click test reads the opened list straight after a click without ticking, so the opening
    // must not be delayed.
    Corvel::Plugins::OpenUrl::SetDelay(0);
    // The list is static and outlives a test, so leftovers would break the checks for an empty
    // list.
    eng::Application::ClearOpenedURLs();
    auto links = rt::New<Corvel::Shared::Links_External>();
    // One entry per outcome: a usable address, one without a scheme, and one whose scheme is
    // refused.
    links->links.Add("help", "https://example.test/help");
    links->links.Add("relative", "help/index.html");
    links->links.Add("shell", "intent://launch");
    Corvel::Data::Manager_Client_Info::Instance().Container_External_Links()->Apply(links.get());
  }

  Click_UI_Open_Url_On* Link() {
    eng::SceneObject* object = eng::SceneObject::Create("Link");
    return object->AddComponent<Click_UI_Open_Url_On>();
  }
  static bool Shown(Click_UI_Open_Url_On* link) { return link->GetSceneObject()->ActiveSelf(); }
  // Calls the handler directly, so no pointer position or hit test is involved.
  void Click(Click_UI_Open_Url_On* link) {
    eng::PointerEventData data;
    link->OnPointerClick(data);
  }

  testing_support::FrameDriver driver_;
};

TEST_F(ClickUIOpenUrlOnTest, KeyModeChoosesTheAddressAndVisibility) {
  struct Case {
    const char* name;
    std::string key;
    std::string subUrl;
    bool hideByKey;
    bool hideByUrl;
    bool shown;
    std::string address;
  };
  // An absent key and an unusable link are separate conditions. "relative" with hideByKey set
  // stays shown because the key exists, while "nobody" is hidden although its SubUrl is usable.
  const std::vector<Case> cases = {
      {"known key", "help", "https://example.test/sub", true, true, true,
       "https://example.test/help"},
      {"unknown key hidden by key", "nobody", "https://example.test/sub", true, false, false,
       "https://example.test/sub"},
      {"unknown key shown, falls back", "nobody", "https://example.test/sub", false, false, true,
       "https://example.test/sub"},
      {"relative link falls back", "relative", "https://example.test/sub", true, true, true,
       "https://example.test/sub"},
      {"relative link, bad fallback, hidden", "relative", "sub", false, true, false, "sub"},
      {"relative link, bad fallback, kept", "relative", "sub", false, false, true, "sub"},
      {"a scheme the opener refuses falls back", "shell", "https://example.test/sub", false, true,
       true, "https://example.test/sub"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click_UI_Open_Url_On* link = Link();
    link->UseExternalLinkKey = true;
    link->ExternalLinkKey = c.key;
    link->SubUrl = c.subUrl;
    link->IsHideObjectByInvalidKey = c.hideByKey;
    link->IsHideObjectByInvalidUrl = c.hideByUrl;
    driver_.Tick();
    EXPECT_EQ(Shown(link), c.shown);
    // Checked for hidden rows too: hiding does not blank the address, so "sub" is still reported.
    EXPECT_EQ(link->UrlInternal(), c.address);
  }
}

// UseExternalLinkKey keeps its default here, so Url is the source. Having a scheme is not enough:
// the javascript row is hidden like the empty one.
TEST_F(ClickUIOpenUrlOnTest, AddressModeHidesOnlyAnUnusableAddressWithTheFlag) {
  struct Case {
    const char* name;
    std::string url;
    bool hideByUrl;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"absolute, flag set", "https://example.test/page", true, true},
      {"absolute, flag clear", "https://example.test/page", false, true},
      {"empty, flag set", "", true, false},
      {"empty, flag clear", "", false, true},
      {"a scheme the opener refuses, flag set", "javascript://alert", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Click_UI_Open_Url_On* link = Link();
    link->Url = c.url;
    link->IsHideObjectByInvalidUrl = c.hideByUrl;
    driver_.Tick();
    EXPECT_EQ(Shown(link), c.shown);
  }
}

TEST_F(ClickUIOpenUrlOnTest, ASeparateHiddenObjectIsTheOneShownOrHidden) {
  eng::SceneObject* badge = eng::SceneObject::Create("Badge");
  Click_UI_Open_Url_On* link = Link();
  link->HideObjectInvalid = badge->GetTransform();
  link->IsHideObjectByInvalidUrl = true;
  driver_.Tick();
  EXPECT_FALSE(badge->ActiveSelf());
  EXPECT_TRUE(Shown(link));
  // No tick follows, so SetUrl must update the badge within the call.
  link->SetUrl("https://example.test/page");
  EXPECT_TRUE(badge->ActiveSelf());
}

TEST_F(ClickUIOpenUrlOnTest, AClickOpensAUsableAddressAndLogsAnUnusableOne) {
  Click_UI_Open_Url_On* keyed = Link();
  // SetKey also switches the opener to key mode, since UseExternalLinkKey is not set in this test.
  keyed->SetKey("nobody");
  Click(keyed);
  EXPECT_TRUE(eng::Application::openedURLs().empty());

  eng::LogCapture log;
  keyed->SubUrl = "";
  // Without an argument the current key stays and the address is resolved again, which picks up
  // the changed SubUrl; the log line still names "nobody".
  keyed->SetKey();
  Click(keyed);
  EXPECT_TRUE(
      log.Contains(eng::LogLevel::Error, "[UIOpenURLOnClick] Cannot Open URL : Key=nobody, Url="));
  Click_UI_Open_Url_On* plain = Link();
  plain->SetUrl("ftp://example.test/file");
  Click(plain);
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error,
                           "[UIOpenURLOnClick] Cannot Open URL : ftp://example.test"));
  EXPECT_FALSE(log.Contains(eng::LogLevel::Error, "/file"))
      << "a link is logged by its scheme and host only";
  EXPECT_TRUE(eng::Application::openedURLs().empty());

  // The same component recovers from its failed clicks, and the list holds exactly this one
  // address.
  keyed->SetKey("help");
  Click(keyed);
  EXPECT_EQ(eng::Application::openedURLs(), std::vector<std::string>{"https://example.test/help"});
}

TEST_F(ClickUIOpenUrlOnTest, TheAutoDisablerLeavesItsButtonOffAfterEveryEnable) {
  eng::SceneObject* object = eng::SceneObject::Create("Submit");
  auto* button = object->AddComponent<eng::Button>();
  object->AddComponent<Disabler_UI_Button_Auto>();
  driver_.Tick();
  EXPECT_FALSE(button->Interactable());
  for (int i = 0; i < 2; ++i) {
    // Switched on again first, otherwise the value left from the previous pass would satisfy the
    // check.
    button->SetInteractable(true);
    object->SetActive(false);
    object->SetActive(true);
    driver_.Tick();
    EXPECT_FALSE(button->Interactable()) << "enable " << i;
  }
}

}  // namespace click_ui_open_url_on_test
