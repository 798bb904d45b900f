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
#include "engine/ui/image.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_dictionary_storage.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/crosspromo/manager_zvm_arcade_cross_promo.h"
#include "testing/frame_driver.h"

namespace arcade_cross_promo_test {

using ZVM::Manager_ZVM_Arcade_Cross_Promo;
using ZVM::UI::Config_ZVM_Arcade_Cross_Promo;
using ZVM::UI::Data_ZVM_Arcade_Cross_Promo_Spot;
using EntryPoint = Data_ZVM_Arcade_Cross_Promo_Spot::ArcadeCrossPromoEntryPoint;

void SetNow(int day, int hour) { rt::DateTime::SetFixedNow(rt::DateTime(2026, 3, day, hour, 0, 0, rt::DateTimeKind::Utc)); }

std::shared_ptr<Data_ZVM_Arcade_Cross_Promo_Spot> App(const std::string& title, int64_t storeId = 42,
                                                      bool icon = true) {
  auto app = std::make_shared<Data_ZVM_Arcade_Cross_Promo_Spot>();
  app->appTitle = title;
  app->appleStoreID = storeId;
  if (icon) app->appIconResourceDefinition = std::make_shared<KVX::Assets::KVXAssetBundleTextureResourceDefinition>();
  app->popupURL = "https://store.example/popup/" + title;
  app->resultsTrayURL = "https://store.example/tray/" + title;
  return app;
}

struct Scene {
  Scene() {
    eng::Application::ClearOpenedURLs();
    manager = eng::SceneObject::Create("Arcade")->AddComponent<Manager_ZVM_Arcade_Cross_Promo>();
    manager->_arcadeCrossPromoConfig = config;
  }
  testing_support::FrameDriver driver;
  std::shared_ptr<Config_ZVM_Arcade_Cross_Promo> config = std::make_shared<Config_ZVM_Arcade_Cross_Promo>();
  Manager_ZVM_Arcade_Cross_Promo* manager = nullptr;
};

TEST(ArcadeCrossPromoTest, WinsCountPerCalendarDayAndSave) {
  Scene scene;
  SetNow(4, 9);
  scene.manager->UpdateArcadeCrossPromoParamsAfterWinning();
  SetNow(4, 21);
  scene.manager->UpdateArcadeCrossPromoParamsAfterWinning();
  KVX::KVXDictionaryStorage storage;
  scene.manager->SaveMyData(&storage);
  EXPECT_EQ(storage.GetInt("arcadeCrossPromoTrayDisplayCountToday", -1), 2);
  SetNow(5, 1);
  scene.manager->UpdateArcadeCrossPromoParamsAfterWinning();
  scene.manager->SaveMyData(&storage);
  EXPECT_EQ(storage.GetInt("arcadeCrossPromoTrayDisplayCountToday", -1), 1);
  EXPECT_EQ(storage.GetDateTime("arcadeCrossPromoTrayLastDateDisplayed", rt::DateTime()).Date(),
            rt::DateTime(2026, 3, 5, 0, 0, 0).Date());
  KVX::KVXDictionaryStorage empty;
  scene.manager->LoadMyData(&empty);
  EXPECT_EQ(scene.manager->arcadeCrossPromoTrayDisplayCountToday, 0);
  EXPECT_EQ(scene.manager->arcadeCrossPromoTrayLastDateDisplayed, rt::DateTime::Now()) << "the day defaults to now";
  EXPECT_FALSE(scene.manager->ShouldShowArcadeCrossPromoTray());
}

TEST(ArcadeCrossPromoTest, ATrayButtonOutsideTheListStaysHiddenAndOneInsideOpensItsTrayUrl) {
  Scene scene;
  scene.config->_crossPromoTrayAppDataList = {App("A"), App("B"), App("C")};
  EXPECT_FALSE(scene.manager->IsArcadeCrossPromoAdReady()) << "no popup apps";
  for (const int index : {3, 1}) {
    SCOPED_TRACE(index);
    eng::SceneObject* object = eng::SceneObject::Create("Button");
    auto* button = object->AddComponent<ZVM::CrossPromo::UI::Button_ZVM_Arcade_Cross_Promo>();
    button->button = object->AddComponent<KVX::KVXTMPButton>();
    button->button->label = eng::SceneObject::Create("Title", object)->AddComponent<eng::Label>();
    button->arcadeDataIndex = index;
    button->SetupCrossPromoButton();
    EXPECT_EQ(object->ActiveSelf(), index == 1);
    if (index == 1) {
      EXPECT_EQ(button->button->label->Text(), "B");
      button->button->Press();
      EXPECT_EQ(eng::Application::openedURLs(), std::vector<std::string>{"https://store.example/tray/B"});
    }
  }
}

TEST(ArcadeCrossPromoTest, APopupButtonOfAnInvalidAppIsHiddenAndItsIndexDoesNothing) {
  Scene scene;
  scene.config->_crossPromoTrayAppDataList = {App("A")};
  scene.config->_crossPromoPopupAppDataList = {App("A"), App("  "), App("C", 0), App("D", 42, false)};
  ASSERT_TRUE(scene.manager->IsArcadeCrossPromoAdReady());
  eng::SceneObject* popupObject = eng::SceneObject::Create("Popup");
  auto* popup = popupObject->AddComponent<ZVM::UI::Controller_ZVM_Arcade_Cross_Promo_Popup>();
  auto* element = eng::SceneObject::Create("Layout", popupObject)->AddComponent<ZVM::UI::Element_ZVM_Arcade_Cross_Promo_Popup>();
  for (int i = 0; i < 4; ++i) {
    eng::SceneObject* buttonObject = eng::SceneObject::Create("App", element->GetSceneObject());
    eng::SceneObject::Create("Label", buttonObject)->AddComponent<eng::Label>();
    element->arcadeCrossPromoButtons.emplace_back(buttonObject->AddComponent<KVX::KVXTMPButton>());
  }
  popup->layouts = {element};
  int closed = 0;
  popup->onClose = [&closed] { ++closed; };
  popup->Configure(scene.config);
  EXPECT_EQ(closed, 0);
  std::vector<bool> shown;
  for (const auto& button : element->arcadeCrossPromoButtons) shown.push_back(button->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(shown, (std::vector<bool>{true, false, false, false}));
  element->arcadeCrossPromoButtons[0]->Press();
  for (const int index : {1, 2, 3, 4, -1}) popup->OnAppClicked(index);
  EXPECT_EQ(eng::Application::openedURLs(), std::vector<std::string>{"https://store.example/popup/A"});
  // One button fewer than apps: the popup closes itself.
  element->arcadeCrossPromoButtons.pop_back();
  popup->Configure(scene.config);
  EXPECT_EQ(closed, 1);
}

TEST(ArcadeCrossPromoTest, AMissingTrayUrlIsLoggedWithItsEntryPointAndOpensNothing) {
  testing_support::FrameDriver driver;
  eng::Application::ClearOpenedURLs();
  auto app = App("A");
  app->resultsTrayURL = " ";
  std::vector<std::string> errors;
  const auto listener = rt::Delegate<void(const std::string&)>([&errors](const std::string& e) { errors.push_back(e); });
  KVX::KVXLogger::onErrorLogged() += listener;
  EXPECT_FALSE(app->OpenStorePageBrowser(EntryPoint::ResultsTray));
  EXPECT_TRUE(app->OpenStorePageBrowser(EntryPoint::Popup));
  KVX::KVXLogger::onErrorLogged() -= listener;
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("App Store URL not defined for Arcade Cross Promo entry point ResultsTray"), std::string::npos);
  EXPECT_EQ(eng::Application::openedURLs(), std::vector<std::string>{"https://store.example/popup/A"});
}

// The popup's close may destroy it from inside its own press.
TEST(ArcadeCrossPromoTest, APopupDestroyedByItsCloseActionStopsThere) {
  Scene scene;
  scene.config->_crossPromoPopupAppDataList = {App("A")};
  eng::SceneObject* popupObject = eng::SceneObject::Create("Popup");
  auto* popup = popupObject->AddComponent<ZVM::UI::Controller_ZVM_Arcade_Cross_Promo_Popup>();
  std::vector<eng::ObjPtr<ZVM::UI::Element_ZVM_Arcade_Cross_Promo_Popup>> layouts;
  for (int i = 0; i < 2; ++i) {
    layouts.emplace_back(eng::SceneObject::Create("Layout", popupObject)->AddComponent<ZVM::UI::Element_ZVM_Arcade_Cross_Promo_Popup>());
  }
  popup->layouts = layouts;  // no buttons: the first layout closes the popup at once
  int closed = 0;
  popup->onClose = [&] {
    ++closed;
    eng::DestroyImmediate(popupObject);
  };
  popup->Configure(scene.config);
  EXPECT_EQ(closed, 1) << "the second layout is not configured by a dead popup";
}

}  // namespace arcade_cross_promo_test
