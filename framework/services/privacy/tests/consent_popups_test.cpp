// The first-run consent popups under their handler: which instance shows, what the buttons
// change, the link words and the orientation.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/texture2d.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/screen.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/assets/kvx_resources_asset_loader.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/privacy/handler_zvm_user_data_rights_consent.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "framework/services/privacy/popups_zvm_user_data_rights.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "testing/ui_driver.h"

namespace consent_popups_test {

using KVX::UserDataRights::KVXUserDataRightsFlagHandler;
using KVX::UserDataRights::UserDataRightsDesignation;
using namespace ZVM::UserDataRights;

// Looks the expected text up by its key name, so the tests compare against the localization data
// instead of a copied sentence.
std::string English(const char* key) {
  return KVX::Localization::KVXLocalization::GetEnglishString(
      KVX::Localization::LocKeyFromName(key));
}

// A concrete app manager with fixed answers and empty hooks; the GDPR decline test puts it in the
// scene before it touches the flags or the popups.
class DeletingApp final : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override {}
  std::string GetAppTitle() override { return "Test"; }
  std::string GetAppStoreID() override { return "0"; }
  void Source_Launch(const std::string&) override {}
  void HandleLaunchFromNotification() override {}
};

// An object that cannot be found counts as not shown, so a false answer does not tell a hidden
// popup from one that was never made.
bool Active(const char* name) {
  eng::SceneObject* object = eng::SceneObject::FindInWorld(name);
  return object != nullptr && object->ActiveInHierarchy();
}

// The fixture gives a test its own data folder, a portrait screen and a host for the legal pages,
// and gathers what the approval callback sees.
class ConsentPopupsTest : public ::testing::Test {
 protected:
  ConsentPopupsTest() {
    eng::RunConfig config;
    config.data_folder = folder.Path().string();
    eng::Application::Configure(config);
    // Set before a handler exists, because the tests expect the portrait instances to be the ones
    // on show after Start.
    eng::Screen::SetOrientation(eng::ScreenOrientation::Portrait);
    KVX::UserDataRights::KVXUserDataRightsManager::legalPagesHost = "legal.example";
    eng::Application::ClearOpenedURLs();
  }
  // The host is a static and outlives the fixture, so it is cleared here to keep it from reaching
  // later tests.
  ~ConsentPopupsTest() override {
    KVX::UserDataRights::KVXUserDataRightsManager::legalPagesHost.clear();
  }

  // The designation is set before Init, since it decides which notice comes up: GDPR brings the
  // GDPR notice, None and CCPA the other one. The callback holds the fixture's address, so the
  // handler must not approve once the fixture is gone.
  Handler_ZVM_User_Data_Rights_Consent* Start(UserDataRightsDesignation designation) {
    KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation = designation;
    auto* handler =
        eng::SceneObject::Create("Popups")->AddComponent<Handler_ZVM_User_Data_Rights_Consent>();
    handler->Init("Roll", rt::Delegate<void()>([this] { approvals.push_back(Snapshot()); }));
    return handler;
  }
  // Joins the opt-out flag and the published privacy string with a space. An opted-out player
  // whose string is published gives "1 1YYN"; with no string captured the second half is "none".
  std::string Snapshot() const {
    const auto found = preferences.find("IABUSPrivacy_String");
    return std::to_string(KVXUserDataRightsFlagHandler::instance().CCPA_HasUserOptedOut()) + " " +
           (found == preferences.end() ? "none" : found->second);
  }

  // Declared ahead of the frame driver and so destroyed after it: the folder is still there while
  // the driver is torn down.
  testing_support::TempDataFolder folder;
  testing_support::FrameDriver driver;
  // Holds one snapshot per approval, so its size also counts how often the handler let the player
  // continue.
  std::vector<std::string> approvals;
  // Stands in for Android's shared preferences. The fake Java class of the opt-out test fills it;
  // elsewhere it stays empty.
  std::map<std::string, std::string> preferences;
};

// Adding the component and asking it must not build a popup as a side effect; the popups come with
// Init.
TEST_F(ConsentPopupsTest, NotAskedForNoPopupIsMade) {
  auto* handler =
      eng::SceneObject::Create("Popups")->AddComponent<Handler_ZVM_User_Data_Rights_Consent>();
  ASSERT_FALSE(handler->ShouldShowUserDataRightsConsent());
  // The loading screen asks and, answered false, never calls Init.
  EXPECT_EQ(handler->GetSceneObject()->ChildCount(), 0);
}

TEST_F(ConsentPopupsTest, TheGdprNoticeShowsItsTitleAndADeclineShowsTheRevokedNoticeOverIt) {
  eng::SceneObject::Create("App")->AddComponent<DeletingApp>();
  KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation =
      UserDataRightsDesignation::GDPR;
  // Consent is granted first so that the decline has something to take back; otherwise the later
  // check for no consent would hold even if the decline did nothing. The designation is set before
  // it, because approval is stored under the flags of the current regime.
  KVXUserDataRightsFlagHandler::instance().UserConsentApproved();
  Handler_ZVM_User_Data_Rights_Consent* handler = Start(UserDataRightsDesignation::GDPR);
  EXPECT_TRUE(Active("GDPRConsentPortrait"));
  EXPECT_FALSE(Active("GDPRConsentLandscape"));
  EXPECT_FALSE(Active("GDPRRevokedPortrait"));
  EXPECT_EQ(handler->gdprConsentPopupPortrait->popupHeader->Text(),
            English("ZVM_GDPR_CONSENT_TITLE"));
  // Pressing the button, not calling the handler, also proves that the popup's button is wired to
  // the handler's decline.
  handler->gdprConsentPopupPortrait->consentRevokedButton->Press();
  EXPECT_FALSE(KVXUserDataRightsFlagHandler::instance().HasUserConsented());
  EXPECT_TRUE(KVXUserDataRightsFlagHandler::instance().didDenyConsentOnInitialPopup);
  EXPECT_TRUE(Active("GDPRRevokedPortrait"));
  EXPECT_TRUE(Active("GDPRConsentPortrait")) << "the notice stays beneath";
  // Going back takes away just the revoked notice, so the notice beneath can take the next press
  // without being shown again.
  handler->gdprRevokedPopupPortrait->goBackButton->Press();
  EXPECT_FALSE(Active("GDPRRevokedPortrait"));
  handler->gdprConsentPopupPortrait->consentApprovedButton->Press();
  // One approval over the whole sequence: neither the decline nor going back lets the player
  // continue.
  EXPECT_EQ(approvals.size(), 1u);
  EXPECT_FALSE(Active("GDPRConsentPortrait"));
}

TEST_F(ConsentPopupsTest, AcceptingFromTheOptOutStoresTheFlagAndThePrivacyStringFirst) {
  // The platform and the fake class are in place before the accept, because the privacy string
  // leaves through a static Java call.
  eng::Application::SetPlatform(eng::RuntimePlatform::Android);
  eng::AndroidBridge::Register(
      eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
          .OnStaticCall("SetDefaultSharedPreferencesString",
                        [this](const eng::JavaArgs& args) -> eng::JavaValue {
                          // The first argument is the preference's key and the second its value,
                          // so a repeated call for a key overwrites the earlier value.
                          preferences[args[0].As<std::string>()] = args[1].As<std::string>();
                          return {};
                        }));
  // Starts from opted in, so the 1 in the snapshot below can come from nothing but the accept on
  // the opt-out popup.
  KVXUserDataRightsFlagHandler::instance().CCPA_UserOptIn();
  Handler_ZVM_User_Data_Rights_Consent* handler = Start(UserDataRightsDesignation::CCPA);
  EXPECT_TRUE(Active("CCPAConsentPortrait"));
  // The notice has no button field for this step, which the player reaches through a link word, so
  // the click method is called directly.
  handler->ccpaConsentPopupPortrait->OnCCPAOptOutClicked();
  EXPECT_TRUE(Active("CCPAOptOutPortrait"));
  EXPECT_FALSE(Active("CCPAConsentPortrait"));
  handler->ccpaOptOutPopupPortrait->acceptButton->Press();
  // The snapshot is taken inside the approval callback, so this value shows the order: flag 1 and
  // string "1YYN" were both stored before the callback ran. Storing either one afterwards would
  // change its half of the text.
  EXPECT_EQ(approvals, std::vector<std::string>{"1 1YYN"});
  EXPECT_FALSE(Active("CCPAOptOutPortrait"));
}

TEST_F(ConsentPopupsTest, ATurnedPhoneLeavesOneVisibleNotice) {
  // With no designation the handler shows the non-GDPR notice, whose objects carry CCPA names.
  Handler_ZVM_User_Data_Rights_Consent* handler = Start(UserDataRightsDesignation::None);
  struct Case {
    eng::ScreenOrientation orientation;
    bool portrait;
  };
  // The fixture starts in portrait, so every step is a real turn, and both landscape sides are
  // covered.
  for (const Case c : {Case{eng::ScreenOrientation::LandscapeLeft, false},
                       Case{eng::ScreenOrientation::Portrait, true},
                       Case{eng::ScreenOrientation::LandscapeRight, false}}) {
    // The screen turns first and the handler is told afterwards, so the handler finds the new
    // orientation already in force.
    eng::Screen::SetOrientation(c.orientation);
    if (c.portrait) {
      handler->SetPortraitOrientation();
    } else {
      handler->SetLandscapeOrientation();
    }
    // The two checks together demand exactly one visible instance; both showing or neither showing
    // fails one of them.
    EXPECT_EQ(Active("CCPAConsentPortrait"), c.portrait);
    EXPECT_EQ(Active("CCPAConsentLandscape"), !c.portrait);
  }
}

TEST_F(ConsentPopupsTest, ALinkWordOpensItsPageOnlyInsideTheViewport) {
  Handler_ZVM_User_Data_Rights_Consent* handler = Start(UserDataRightsDesignation::GDPR);
  Popup_ZVM_User_Data_Rights_GDPR_Consent* popup = handler->gdprConsentPopupPortrait.Get();
  // Rich text is switched on so that the link tag in the next text is read as markup.
  popup->gdprBody->SetRichText(true);
  popup->gdprBody->SetText("<link=PP>Privacy Policy Privacy Policy</link>");
  // A frame passes so that the text and its rectangle are laid out before they are measured.
  driver.Tick();
  testing_support::UiDriver ui(driver);
  eng::PointerEventData click;
  // Text runs from the top left of its rectangle.
  const eng::Rect box = ui.ScreenRect(*popup->gdprBody->GetSceneObject());
  // Screen y grows upwards, so YMax is the top edge. For a box at x 100 with its top at 800 the
  // click lands at (140, 780), inside the first line of the link.
  click.position = {box.x + 40, box.YMax() - 20};
  popup->OnPointerClick(click);
  EXPECT_EQ(eng::Application::openedURLs(),
            std::vector<std::string>{"https://legal.example/rollmere/Privacy_Policy.html"});
  // The viewport moved away: the same click does nothing.
  popup->scrollViewportArea->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {5000, 5000},
                                       {10, 10});
  // The moved viewport needs a frame to take effect before the same point is clicked again.
  driver.Tick();
  popup->OnPointerClick(click);
  // The list is not cleared between the clicks, so a size of one means that the second click added
  // nothing.
  EXPECT_EQ(eng::Application::openedURLs().size(), 1u);
}

TEST_F(ConsentPopupsTest, TheNonGdprNoticesLinkWordsAndItsOptOut) {
  Handler_ZVM_User_Data_Rights_Consent* handler = Start(UserDataRightsDesignation::None);
  Popup_ZVM_User_Data_Rights_CCPA_Consent* popup = handler->ccpaConsentPopupPortrait.Get();
  // The terms button is inactive on this notice, where the link word in the text does its work.
  EXPECT_FALSE(popup->termsOfServiceButton->GetSceneObject()->ActiveSelf());
  popup->ccpaScrollViewText->SetRichText(true);
  testing_support::UiDriver ui(driver);
  // One row is a link word, the pages a click on it should open, and whether the opt-out popup is
  // up afterwards.
  struct Case {
    const char* link;
    std::vector<std::string> opened;
    bool optOutShown;
  };
  // The CCPA row has to stay last: it brings up the opt-out popup and nothing goes back, so a
  // later row expecting that popup hidden would fail. The "other" row shows that an unknown word
  // is ignored.
  const Case cases[] = {
      {"TOS", {"https://legal.example/rollmere/Terms_and_Conditions.html"}, false},
      {"PP", {"https://legal.example/rollmere/Privacy_Policy.html"}, false},
      {"other", {}, false},
      {"CCPA", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // Opened pages pile up across rows; without clearing, the PP row would still see the terms
    // page.
    eng::Application::ClearOpenedURLs();
    popup->ccpaScrollViewText->SetText(std::string("<link=") + c.link +
                                       ">Read the page here</link>");
    driver.Tick();
    const eng::Rect box = ui.ScreenRect(*popup->ccpaScrollViewText->GetSceneObject());
    eng::PointerEventData click;
    click.position = {box.x + 40, box.YMax() - 20};
    popup->OnPointerClick(click);
    EXPECT_EQ(eng::Application::openedURLs(), c.opened);
    EXPECT_EQ(Active("CCPAOptOutPortrait"), c.optOutShown);
  }
}

// The GDPR, CCPA and opt-out popups, shown again after the player scrolled their legal text
// down, start at its top.
TEST_F(ConsentPopupsTest, ShownAgainTheLegalTextStartsAtTheTop) {
  // Built without a handler or a parent, so the popups are tested on their own and no Init has run
  // on them.
  auto* gdpr = Popup_ZVM_User_Data_Rights_GDPR_Consent::CreateDefault(nullptr, "Gdpr");
  auto* ccpa = Popup_ZVM_User_Data_Rights_CCPA_Consent::CreateDefault(nullptr, "Ccpa");
  auto* optOut = Popup_ZVM_User_Data_Rights_Opt_Out::CreateDefault(nullptr, "OptOut");
  struct Case {
    const char* name;
    Popup_ZVM_User_Data_Rights_Base* popup;
    eng::SceneObject* legal;
  };
  // The base pointer is enough here: ShowPopup is virtual, so the call reaches the override that
  // scrolls the popup's legal text.
  for (const Case& c : {Case{"GDPR", gdpr, gdpr->gdprScrollRectLegalInfo.Get()},
                        Case{"CCPA", ccpa, ccpa->ccpaScrollRectLegalInfo.Get()},
                        Case{"opt-out", optOut, optOut->scrollRectLegalInfo.Get()}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.legal, nullptr);
    // No Init has run, so the test itself makes the scroll area active.
    c.legal->SetActive(true);
    auto* scroll = c.legal->GetComponent<eng::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // A legal text taller than its area, scrolled to its end.
    c.legal->FindChild("Content")->GetComponent<eng::LayoutRect>()->SetSizeDelta({900, 3000});
    c.popup->ShowPopup();
    driver.Tick();
    // The normalized position is 1 at the top and 0 at the end of the text.
    scroll->SetVerticalNormalizedPosition(0.0f);
    driver.Tick();
    // Makes sure the scrolling really happened. Had the view stayed at the top, the last check
    // would pass even if ShowPopup reset nothing.
    ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.5f);
    c.popup->HidePopup();
    c.popup->ShowPopup();
    // No frame runs between showing and checking, so the reset must be complete when ShowPopup
    // returns.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1.0f, 0.001f);
    eng::DestroyImmediate(c.popup->GetSceneObject());
  }
}

TEST_F(ConsentPopupsTest, TheRevokedNoticeSpeaksOfItsRegime) {
  struct Case {
    UserDataRightsDesignation designation;
    const char* header;
    const char* body;
  };
  // The GDPR row expects the same title key as the consent notice, while the CCPA row has a title
  // of its own.
  for (const Case& c : {Case{UserDataRightsDesignation::GDPR, "ZVM_GDPR_CONSENT_TITLE",
                             "ZVM_GDPR_CONSENT_REVOKED_BODY"},
                        Case{UserDataRightsDesignation::CCPA, "ZVM_CCPA_CONSENT_REVOKED_TITLE",
                             "ZVM_CCPA_CONSENT_REVOKED_BODY"}}) {
    KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation = c.designation;
    auto* popup = Popup_ZVM_User_Data_Rights_Consent_Revoked::CreateDefault(nullptr, "Revoked");
    int back = 0;
    // The second argument picks the texts, true for GDPR; it is kept in step with the designation
    // set above.
    popup->Init([&back] { ++back; }, c.designation == UserDataRightsDesignation::GDPR);
    EXPECT_EQ(popup->headerText->Text(), English(c.header));
    EXPECT_EQ(popup->bodyText->Text(), English(c.body));
    popup->ShowPopup();
    popup->goBackButton->Press();
    EXPECT_EQ(back, 1);
    // Removed at once, so the next row's popup of the same name is alone in the scene.
    eng::DestroyImmediate(popup->GetSceneObject());
  }
}

// The non-GDPR popups show the background loaded from the handler's resource name, and
// approving consent lets the loaded image go.
TEST_F(ConsentPopupsTest, TheNonGdprPopupsShowTheLoadedBackgroundUntilConsentIsApproved) {
  auto texture = std::make_shared<eng::Texture2D>(8, 8);
  eng::AssetRegistry::RegisterBuiltIn<eng::Texture2D>("Privacy/ccpa_background", texture);
  // Gives the reference count of the background, or -1 when the counter has no entry for it. That
  // keeps an image that was loaded and released, 0, apart from one that was never loaded.
  const auto heldCount = [] {
    int32_t held = -1;
    KVX::AssetManagement::KVXResourcesAssetLoader::resourcesRefCounter().ExecuteForEachReference(
        [&held](const auto& reference) {
          if (reference && reference->refKey == "Privacy/ccpa_background")
            held = reference->refCount;
        });
    return held;
  };
  KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation =
      UserDataRightsDesignation::CCPA;
  // Start is not used here, because the texture's name has to be set between adding the component
  // and Init, which loads the image.
  auto* handler =
      eng::SceneObject::Create("Popups")->AddComponent<Handler_ZVM_User_Data_Rights_Consent>();
  handler->ccpaBackgroundTextureName = "Privacy/ccpa_background";
  handler->Init("Roll", rt::Delegate<void()>([this] { approvals.push_back(Snapshot()); }));
  EXPECT_EQ(handler->CCPA_GetBackgroundTexture(), texture);
  EXPECT_EQ(handler->ccpaConsentPopupPortrait->ccpaBackground->GetTexture(), texture);
  // The landscape opt-out popup is not on show, yet it must have the image already, ready for a
  // turn or a change of popup.
  EXPECT_EQ(handler->ccpaOptOutPopupLandscape->ccpaBackground->GetTexture(), texture);
  // Several popups show the image, but the handler holds one counted reference for them all.
  EXPECT_EQ(heldCount(), 1);

  handler->CCPA_ConsentAndOptIn();
  EXPECT_EQ(approvals.size(), 1u);
  // Approval drops the handler's own pointer as well as the counted reference checked next.
  EXPECT_EQ(handler->CCPA_GetBackgroundTexture(), nullptr);
  EXPECT_EQ(heldCount(), 0) << "the loaded image is let go";
}

}  // namespace consent_popups_test
