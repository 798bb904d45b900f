// The fixed promotion of the maker's apps: the daily win count with its saves, the tray
// button of one app, the popup's buttons, and opening store pages, on real engine objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/platform/application.h"
#include "engine/runtime/date_time.h"
#include "engine/text/label.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/crosspromo/manager_zvm_arcade_cross_promo.h"
#include "testing/frame_driver.h"

namespace arcade_cross_promo_test {

using ZVM::Manager_ZVM_Arcade_Cross_Promo;
using ZVM::UI::Config_ZVM_Arcade_Cross_Promo;
using ZVM::UI::Data_ZVM_Arcade_Cross_Promo_Spot;
using EntryPoint = Data_ZVM_Arcade_Cross_Promo_Spot::ArcadeCrossPromoEntryPoint;

// Pins the clock to a full hour of a day in March 2026, in UTC, so SetNow(4, 21) means 4 March,
// 21:00. The pinned time holds until the next call, so a test moves time on by calling this again.
void SetNow(int day, int hour) {
  rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, day, hour, 0, 0, rt::DateTimeKind::Utc));
}

// The defaults describe an app that passes the validity check, and a test spoils one field at a
// time: a blank title, a store id of 0 or no icon. Both addresses end in the title and differ in
// their middle part, so an opened address tells which app was chosen and from which entry point.
std::shared_ptr<Data_ZVM_Arcade_Cross_Promo_Spot> App(const std::string& title,
                                                      int64_t storeId = 42, bool icon = true) {
  auto app = std::make_shared<Data_ZVM_Arcade_Cross_Promo_Spot>();
  app->appTitle = title;
  app->appleStoreID = storeId;
  // An empty definition stands for an icon here; what the tests vary is whether the pointer is set
  // or null.
  if (icon)
    app->appIconResourceDefinition =
        std::make_shared<KVX::Assets::KVXAssetBundleTextureResourceDefinition>();
  app->popupURL = "https://store.example/popup/" + title;
  app->resultsTrayURL = "https://store.example/tray/" + title;
  return app;
}

// The member initializers run before the constructor's body, so the frame driver and the config
// exist by the time the manager is made. The manager is a plain pointer to a component of its
// scene object; this struct does not delete it.
struct Scene {
  Scene() {
    // The opened addresses are static state that outlives a test, and the tests compare the whole
    // list, so it has to start empty.
    eng::Application::ClearOpenedURLs();
    manager = eng::SceneObject::Create("Arcade")->AddComponent<Manager_ZVM_Arcade_Cross_Promo>();
    // The manager shares this config object rather than getting a copy, which lets a test fill the
    // app lists after the scene is built.
    manager->_arcadeCrossPromoConfig = config;
  }
  testing_support::FrameDriver driver;
  std::shared_ptr<Config_ZVM_Arcade_Cross_Promo> config =
      std::make_shared<Config_ZVM_Arcade_Cross_Promo>();
  Manager_ZVM_Arcade_Cross_Promo* manager = nullptr;
};

// The third win comes only four hours after the second (4 March 21:00 to 5 March 01:00) yet starts
// again at 1, so the count follows the calendar date and not a span of 24 hours.
TEST(ArcadeCrossPromoTest, WinsCountPerCalendarDayAndSave) {
  Scene scene;
  SetNow(4, 9);
  scene.manager->UpdateArcadeCrossPromoParamsAfterWinning();
  SetNow(4, 21);
  scene.manager->UpdateArcadeCrossPromoParamsAfterWinning();
  KVX::KVXDictionaryStorage storage;
  scene.manager->SaveMyData(&storage);
  // The fallback of -1 keeps a missing key apart from a stored 0.
  EXPECT_EQ(storage.GetInt("arcadeCrossPromoTrayDisplayCountToday", -1), 2);
  SetNow(5, 1);
  scene.manager->UpdateArcadeCrossPromoParamsAfterWinning();
  // This saves into the same storage again, so the 1 has to replace the 2 stored before.
  scene.manager->SaveMyData(&storage);
  EXPECT_EQ(storage.GetInt("arcadeCrossPromoTrayDisplayCountToday", -1), 1);
  // Both sides are cut to their date, so the 01:00 of the win does not matter, only that it fell
  // on 5 March.
  EXPECT_EQ(storage.GetDateTime("arcadeCrossPromoTrayLastDateDisplayed", rt::DateTime()).Date(),
            rt::DateTime(2026, 3, 5, 0, 0, 0).Date());
  // Loading from a storage without the keys must overwrite what is in memory: the count of 1 goes
  // back to 0 instead of surviving the load.
  KVX::KVXDictionaryStorage empty;
  scene.manager->LoadMyData(&empty);
  EXPECT_EQ(scene.manager->arcadeCrossPromoTrayDisplayCountToday, 0);
  EXPECT_EQ(scene.manager->arcadeCrossPromoTrayLastDateDisplayed, rt::DateTime::Now())
      << "the day defaults to now";
  EXPECT_FALSE(scene.manager->ShouldShowArcadeCrossPromoTray());
}

// Index 3 is one past the end of a list of three, so that button has no app; index 1 is the second
// app, B.
TEST(ArcadeCrossPromoTest, ATrayButtonOutsideTheListStaysHiddenAndOneInsideOpensItsTrayUrl) {
  Scene scene;
  scene.config->_crossPromoTrayAppDataList = {App("A"), App("B"), App("C")};
  // Readiness is judged by the popup's list: three tray apps alone do not make the promotion
  // ready.
  EXPECT_FALSE(scene.manager->IsArcadeCrossPromoAdReady()) << "no popup apps";
  for (const int index : {3, 1}) {
    SCOPED_TRACE(index);
    eng::SceneObject* object = eng::SceneObject::Create("Button");
    auto* button = object->AddComponent<ZVM::CrossPromo::UI::Button_ZVM_Arcade_Cross_Promo>();
    // The button's parts are wired by hand, and the index is set before the setup call, which
    // reads it to pick the app.
    button->button = object->AddComponent<KVX::KVXTMPButton>();
    button->button->label = eng::SceneObject::Create("Title", object)->AddComponent<eng::Label>();
    button->arcadeDataIndex = index;
    button->SetupCrossPromoButton();
    EXPECT_EQ(object->ActiveSelf(), index == 1);
    if (index == 1) {
      EXPECT_EQ(button->button->label->Text(), "B");
      button->button->Press();
      // Comparing the whole list proves that one press opens exactly one page, and that it is the
      // tray address rather than the popup's.
      EXPECT_EQ(eng::Application::openedURLs(),
                std::vector<std::string>{"https://store.example/tray/B"});
    }
  }
}

// The popup over the view stack: its template has one layout with a close button, a header and
// the given number of app buttons.
struct PopupScene {
  PopupScene() {
    eng::Application::ClearOpenedURLs();
    manager = eng::SceneObject::Create("Arcade")->AddComponent<Manager_ZVM_Arcade_Cross_Promo>();
    manager->_arcadeCrossPromoConfig = config;
  }
  // Builds the layout template by hand, registers it as the popup's one layout and initializes the
  // popup with the view stack's layouts. The number of buttons is independent of the apps in the
  // config, so a test can make the two disagree. The caller still has to call Configure.
  ZVM::UI::Controller_ZVM_Arcade_Cross_Promo_Popup* MakePopup(int buttons) {
    eng::SceneObject* layoutObject = eng::SceneObject::Create("PopupLayout");
    layoutObject->AddComponent<eng::LayoutRect>();
    auto* element = layoutObject->AddComponent<ZVM::UI::Element_ZVM_Arcade_Cross_Promo_Popup>();
    eng::SceneObject* close = eng::SceneObject::Create("Close", layoutObject);
    close->AddComponent<eng::LayoutRect>();
    element->closeButton = close->AddComponent<KVX::KVXButton>();
    element->header = eng::SceneObject::Create("Header", layoutObject)->AddComponent<eng::Label>();
    for (int i = 0; i < buttons; ++i) {
      // A button's place in the vector is the index of its app, so the objects are added in app
      // order.
      eng::SceneObject* buttonObject =
          eng::SceneObject::Create("App" + std::to_string(i), layoutObject);
      buttonObject->AddComponent<eng::LayoutRect>();
      // The label sits on a child object, which is why the title is read back through
      // GetComponentInChildren.
      eng::SceneObject::Create("Label", buttonObject)->AddComponent<eng::Label>();
      element->arcadeCrossPromoButtons.emplace_back(
          buttonObject->AddComponent<KVX::KVXTMPButton>());
    }
    eng::SceneObject* object = eng::SceneObject::Create("Popup", views.canvas);
    object->AddComponent<eng::LayoutRect>();
    auto* popup = object->AddComponent<ZVM::UI::Controller_ZVM_Arcade_Cross_Promo_Popup>();
    popup->layoutPrefabs.emplace_back(element);
    popup->Init(views.ui->currentLayout, views.ui->supportedLayouts());
    // The template is itself a live object in the scene, so it is switched off to keep it from
    // showing next to the popup.
    layoutObject->SetActive(false);
    return popup;
  }
  // Tests reach the buttons through the element the popup displays, since MakePopup does not hand
  // out the template.
  static ZVM::UI::Element_ZVM_Arcade_Cross_Promo_Popup* Shown(
      ZVM::UI::Controller_ZVM_Arcade_Cross_Promo_Popup* popup) {
    return popup->currentlyDisplayedElement();
  }

  // Declared first, so the canvas and the view stack are built before the other members and
  // destroyed after them.
  view_test::Scene views;
  std::shared_ptr<Config_ZVM_Arcade_Cross_Promo> config =
      std::make_shared<Config_ZVM_Arcade_Cross_Promo>();
  Manager_ZVM_Arcade_Cross_Promo* manager = nullptr;
};

// Each of the last three popup apps breaks one condition: a title of spaces, a store id of 0, a
// missing icon.
TEST(ArcadeCrossPromoTest, APopupButtonOfAnInvalidAppIsHiddenAndItsIndexDoesNothing) {
  PopupScene scene;
  scene.config->_crossPromoTrayAppDataList = {App("A")};
  scene.config->_crossPromoPopupAppDataList = {App("A"), App("  "), App("C", 0),
                                               App("D", 42, false)};
  // One valid app is enough: the promotion is ready although three of the four popup apps are
  // invalid.
  ASSERT_TRUE(scene.manager->IsArcadeCrossPromoAdReady());
  auto* popup = scene.MakePopup(4);
  // This pointer turns false once the popup is destroyed, so it can be tested where the plain
  // pointer would dangle.
  const eng::ObjPtr<ZVM::UI::Controller_ZVM_Arcade_Cross_Promo_Popup> alive(popup);
  popup->Configure(scene.config);
  scene.views.driver.Tick();
  // Four buttons meet four apps, so the popup stays although one button shows: the count includes
  // the invalid apps.
  ASSERT_TRUE(alive);
  ZVM::UI::Element_ZVM_Arcade_Cross_Promo_Popup* element = PopupScene::Shown(popup);
  std::vector<bool> shown;
  for (const auto& button : element->arcadeCrossPromoButtons)
    shown.push_back(button->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(element->arcadeCrossPromoButtons[0]
                ->GetSceneObject()
                ->GetComponentInChildren<eng::Label>()
                ->Text(),
            "A");
  element->arcadeCrossPromoButtons[0]->Press();
  // The handler is called directly because these buttons are hidden: 1 to 3 are the invalid apps,
  // 4 is one past the end and -1 lies before the start. None may add to the address opened by the
  // press above.
  for (const int index : {1, 2, 3, 4, -1}) popup->OnAppClicked(index);
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://store.example/popup/A"});
}

// With two apps, one button is too few and three are too many; the counts must be equal.
TEST(ArcadeCrossPromoTest, APopupWithMoreOrFewerButtonsThanAppsClosesItselfAtOnce) {
  PopupScene scene;
  scene.config->_crossPromoPopupAppDataList = {App("A"), App("B")};
  for (const int buttons : {1, 3}) {
    SCOPED_TRACE(buttons);
    // Each round needs a new popup, as the one before has destroyed itself.
    auto* popup = scene.MakePopup(buttons);
    const eng::ObjPtr<ZVM::UI::Controller_ZVM_Arcade_Cross_Promo_Popup> alive(popup);
    popup->Configure(scene.config);
    // The popup was never given to ShowView, so it must go away by itself within this one frame.
    scene.views.driver.Tick();
    EXPECT_FALSE(alive) << "never shown: gone at once";
  }
}

// Shown, the popup dims what lies behind it; its close button, the back button and a press on
// the dimmer each take it off the view stack, after which it destroys itself.
TEST(ArcadeCrossPromoTest, ThePopupLeavesByCloseBackOrDimmerAndDestroysItself) {
  enum class Way { Close, Back, Dimmer };
  for (Way way : {Way::Close, Way::Back, Way::Dimmer}) {
    SCOPED_TRACE(static_cast<int>(way));
    // A new scene for each way keeps the view stack of one round out of the next.
    PopupScene scene;
    scene.config->_crossPromoPopupAppDataList = {App("A")};
    auto* popup = scene.MakePopup(1);
    const eng::ObjPtr<ZVM::UI::Controller_ZVM_Arcade_Cross_Promo_Popup> alive(popup);
    popup->Configure(scene.config);
    scene.views.ui->ShowView(popup);
    scene.views.Settle();
    ASSERT_TRUE(scene.views.ui->IsViewDisplayed(popup));
    EXPECT_TRUE(scene.views.dimmerImage->Enabled()) << "dimmed on a phone too";
    switch (way) {
      case Way::Close:
        PopupScene::Shown(popup)->closeButton->Press();
        break;
      case Way::Back:
        // The result counts too: the view stack must report the press as handled.
        EXPECT_TRUE(scene.views.ui->OnAndroidBackButtonPressed());
        break;
      case Way::Dimmer: {
        eng::PointerEventData data;
        // The click goes straight to the dimmer's event trigger with default pointer data, so no
        // screen position or hit test is involved.
        scene.views.dimmerImage->GetSceneObject()
            ->GetComponent<eng::EventTrigger>()
            ->OnPointerClick(data);
        break;
      }
    }
    // Leaving the view stack comes first and the popup's destruction follows, hence the extra
    // frame before the checks.
    scene.views.Settle();
    scene.views.driver.Tick();
    EXPECT_FALSE(alive);
    EXPECT_EQ(scene.views.ui->DisplayedViewCount(), 0);
  }
}

// A tray address of one space counts as missing, just like an empty one would not open a page. The
// popup address of the same app still works, so each entry point is checked by itself.
TEST(ArcadeCrossPromoTest, AMissingTrayUrlIsLoggedWithItsEntryPointAndOpensNothing) {
  testing_support::FrameDriver driver;
  eng::Application::ClearOpenedURLs();
  auto app = App("A");
  app->resultsTrayURL = " ";
  std::vector<std::string> errors;
  // The delegate is kept in a variable because removing it below needs the same one that was
  // added. It holds a reference to the local list, so it must be removed before the test ends.
  const auto listener = rt::Delegate<void(const std::string&)>(
      [&errors](const std::string& e) { errors.push_back(e); });
  KVX::KVXLogger::onErrorLogged() += listener;
  EXPECT_FALSE(app->OpenStorePageBrowser(EntryPoint::ResultsTray));
  EXPECT_TRUE(app->OpenStorePageBrowser(EntryPoint::Popup));
  KVX::KVXLogger::onErrorLogged() -= listener;
  // Exactly one error also means that opening the popup address logged none. The assertion stops
  // the test before errors[0] is read from an empty list.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(
      errors[0].find("App Store URL not defined for Arcade Cross Promo entry point ResultsTray"),
      std::string::npos);
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://store.example/popup/A"});
}

}  // namespace arcade_cross_promo_test
