// The standard UI manager's menus and dialogs over a real view stack, with the shell's own list
// and message-box templates: the settings, statistics, legal and data-rights lists on a phone
// and on a tablet, the reset prompt, the fixed dialogs, and managers and lists destroyed from
// inside the callbacks they run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/platform/android_bridge.h"
#include "engine/platform/application.h"
#include "engine/text/label.h"
#include "framework/core/util/kvx_util_android.h"
#include "framework/services/localization/kvx_localization.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/tests/localization_fixture.h"
#include "framework/services/privacy/kvx_user_data_rights_flag_handler.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_long_press_button.h"
#include "meta/shell/ui/controller_zvm_list_view.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/manager_zvm_standard_ui.h"

namespace standard_ui_menus_test {

using namespace ZVM::Shell;
using Strings = std::vector<std::string>;
using KVX::Localization::KVXLocalization;
using KVX::Localization::LocKeyFromName;
using KVX::UserDataRights::KVXUserDataRightsFlagHandler;
using KVX::UserDataRights::UserDataRightsDesignation;

// Expected texts are looked up by key name, as the active language gives them, so the tests hold
// no translated literals and follow whatever language the fixture has set up.
std::string Text(std::string_view key) {
  return KVXLocalization::GetTranslatedValue(LocKeyFromName(key));
}
// The legal and data-rights lists are checked against this instead of Text, because their titles
// and row names are expected in English whatever the active language.
std::string English(std::string_view key) {
  return KVXLocalization::GetEnglishString(LocKeyFromName(key));
}

// A game's UI manager: its rows, its reset, and a device that may be a tablet.
class GameUI : public Manager_ZVM_Standard_UI {
 public:
  // Each call builds new row models, and the row's action holds a plain pointer to this manager,
  // so a row must not be pressed once the manager is gone.
  ListViewEntries GetSettingsMenuEntries() override {
    ListViewEntries entries;
    entries.push_back(std::make_unique<Link_ZVM_List_View_Entry_Model>(
        "Statistics", "Statistics", [this] { ShowStatisticsMenu(); }));
    return entries;
  }
  // The row gets a function, not a finished text, so wins is read when the function runs. That is
  // how the label can go from "7" to "0" after a reset.
  ListViewEntries GetStatisticsMenuEntries() override {
    ListViewEntries entries;
    entries.push_back(std::make_unique<Stat_ZVM_List_View_Entry_Model>(
        "wins", "Wins", [this](const rt::Culture&) { return std::to_string(wins); }));
    return entries;
  }
  // The hook has to come last: a test uses it to destroy this very manager, and any member used
  // after it would belong to a destroyed object.
  void HandleResetStatistics() override {
    ++resets;
    wins = 0;
    if (onReset) onReset();
  }
  // Read anew at each call, so a test can turn the same manager from phone to tablet between two
  // menus.
  bool IsTabletScreen() const override { return tablet; }

  // Starts at a value other than zero so that a reset shows: the statistics row reads "7" before
  // it and "0" after.
  int wins = 7;
  int resets = 0;
  bool tablet = false;
  // Runs inside HandleResetStatistics, after the counters have changed. It may stay empty, and
  // then the reset does nothing more.
  std::function<void()> onReset;
};

// A data-rights manager that notes which flow was started.
class Rights : public ZVM::UserDataRights::Manager_ZVM_User_Data_Rights {
 public:
  // The overrides start no real flow. They append to one list, so a test can check both which rows
  // were wired to which flow and the order of the presses.
  void BeginPortabilityRequestFlow() override { flows.push_back("portability"); }
  void BeginDeleteMyDataFlow() override { flows.push_back("delete"); }
  void BeginRevocationRequestFlow() override { flows.push_back("revocation"); }
  Strings flows;
};

class StandardUIMenusTest : public localization_test_support::LocalizationRun {
 protected:
  // Reads the scene's manager, so it is of use only while that manager lives. Tests that destroy
  // the manager take an ObjPtr from it first and do not call ui() again afterwards.
  GameUI* ui() { return scene.ui; }
  // A missing list gives "(none)", so the comparison fails with a readable text. Ids, Names and
  // Row have no such check and need a list that exists.
  static std::string Title(Controller_ZVM_List_View* list) {
    return list != nullptr ? list->currentlyDisplayedElement()->titleLabel->Text() : "(none)";
  }
  // Keeps the order and any duplicates of the entry views, so comparing the result with a list of
  // ids also catches a row that moved or was added twice.
  static Strings Ids(Controller_ZVM_List_View* list) {
    Strings ids;
    for (const auto& row : list->currentlyDisplayedElement()->entryViews())
      ids.push_back(row->dataModel()->ID);
    return ids;
  }
  static Strings Names(Controller_ZVM_List_View* list) {
    Strings names;
    for (const auto& row : list->currentlyDisplayedElement()->entryViews()) {
      // The name belongs to the setting models and not to the general row model, hence the cast.
      // Its result is used unchecked, so call Names only on lists whose rows are all setting rows.
      names.push_back(
          dynamic_cast<Base_ZVM_List_View_Entry_Model_Setting*>(row->dataModel().get())->name);
    }
    return names;
  }
  template <class T>
  static T* Row(Controller_ZVM_List_View* list, const std::string& id) {
    // The first row with the id decides. Null comes back both when no row has that id and when the
    // matching row's view is not a T.
    for (const auto& row : list->currentlyDisplayedElement()->entryViews()) {
      if (row && row->dataModel()->ID == id) return dynamic_cast<T*>(row.Get());
    }
    return nullptr;
  }
  // The message box on top of the stack, or none.
  Controller_ZVM_Message_Box* TopBox() {
    // The cast gives null for any other kind of view too. After the reset prompt closes, the
    // statistics list is still on the stack, yet TopBox() returns null, which is what the test
    // reads as "closed".
    return dynamic_cast<Controller_ZVM_Message_Box*>(ui()->GetTopDisplayedView());
  }
  static Elements_ZVM_Message_Box* Layout(Controller_ZVM_Message_Box* box) {
    return box->currentlyDisplayedElement();
  }
  // Turns the colour stored in the box's record back into the button colour enum, so that tests
  // compare named colours and not channel values.
  static ButtonColor Colour(const eng::Color& color) {
    return Controller_ZVM_Message_Box::ConvertSystemColorToButtonColor(color);
  }
  // Runs the scene on after a show or a dismissal. An animated view is still moving right after
  // the call that shows it, so checks on what is displayed generally come after this.
  void Settle() {
    scene.Settle();
    scene.driver.Tick(1);
  }

  // GoogleTest makes a new fixture object for each test, so every test starts with its own scene
  // and manager. Static state, such as the legal pages host and the data-rights designation, is
  // not part of it and outlives a test.
  view_test::BasicScene<GameUI> scene;
};

TEST_F(StandardUIMenusTest, AListWithoutAButtonTextSaysDoneAndIsShown) {
  int closed = 0;
  // The last argument ends up in destroyOnDismiss: true for this list, false for the second one
  // below.
  Controller_ZVM_List_View* done = ui()->CreateAndShowListView(
      "Title", {}, [&] { ++closed; }, "", true);
  ASSERT_NE(done, nullptr);
  EXPECT_TRUE(ui()->IsViewDisplayed(done));
  EXPECT_EQ(done->currentlyDisplayedElement()->doneButtonLabel->Text(), Text("ZVM_DONE"));
  EXPECT_EQ(done->currentlyDisplayedElement()->titleLabel->Text(), "Title");
  EXPECT_TRUE(done->destroyOnDismiss);
  // The close action runs within the press itself: closed is 1 on the next line with no tick in
  // between.
  done->currentlyDisplayedElement()->doneButton->Press();
  EXPECT_EQ(closed, 1);
  Controller_ZVM_List_View* named = ui()->CreateASettingsMenu("Other", {}, nullptr, "Close", false);
  EXPECT_EQ(named->currentlyDisplayedElement()->doneButtonLabel->Text(), "Close");
  EXPECT_FALSE(ui()->IsViewDisplayed(named)) << "made, not shown";
  EXPECT_FALSE(named->destroyOnDismiss);
}

TEST_F(StandardUIMenusTest, TheSettingsMenuIsInactiveNamedAndFilledWithTheGamesRows) {
  ui()->CreateSettingsMenu();
  ui()->SetUpSettingsMenu();
  // Taken once and used to the end of the test. Setting up again must refill this same list, and
  // dismissing it must not destroy it, or the later checks would read a dead object.
  Controller_ZVM_List_View* menu = ui()->settingsMenu.Get();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetSceneObject()->Name(), "SETTINGS_MENU");
  EXPECT_FALSE(menu->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(Title(menu), Text("ZVM_SETTINGS"));
  EXPECT_EQ(Ids(menu), Strings{"Statistics"});
  ui()->SetUpSettingsMenu();
  EXPECT_EQ(Ids(menu), Strings{"Statistics"}) << "set up again, not added twice";
  ui()->ShowSettingsMenu();
  Settle();
  EXPECT_TRUE(ui()->IsViewDisplayed(menu));
  menu->currentlyDisplayedElement()->doneButton->Press();
  Settle();
  EXPECT_FALSE(ui()->IsViewDisplayed(menu));
  // Called while the menu is off the screen. Nothing is checked afterwards; the call only has to
  // return.
  ui()->RefreshSettingsMenu();
}

TEST_F(StandardUIMenusTest, OnAPhoneTheStatisticsStackOverTheSettingsAndOnATabletTheyReplaceThem) {
  // Both turns use the same manager, so each one must leave the stack empty. The count of 0 at the
  // end proves it before the tablet turn creates its own settings menu.
  for (bool tablet : {false, true}) {
    SCOPED_TRACE(tablet ? "tablet" : "phone");
    ui()->tablet = tablet;
    ui()->CreateSettingsMenu();
    ui()->SetUpSettingsMenu();
    ui()->ShowSettingsMenu();
    Settle();
    // Goes the way a player does: the row's button runs the action from GetSettingsMenuEntries,
    // which calls ShowStatisticsMenu.
    Row<Link_ZVM_List_View_Entry_View>(ui()->settingsMenu.Get(), "Statistics")->button->Press();
    Settle();
    Controller_ZVM_List_View* statistics = ui()->statisticsMenu.Get();
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(Title(statistics), Text("ZVM_STATISTICS"));
    EXPECT_EQ(Row<Stat_ZVM_List_View_Entry_View>(statistics, "wins")->statLabel->Text(), "7");
    EXPECT_TRUE(ui()->IsViewDisplayed(statistics));
    // On the phone (tablet false) the settings must still count as displayed beneath the
    // statistics; on the tablet they must not.
    EXPECT_EQ(ui()->IsViewDisplayed(ui()->settingsMenu.Get()), !tablet);
    ui()->DismissStatisticsMenu();
    Settle();
    EXPECT_FALSE(ui()->IsViewDisplayed(statistics));
    EXPECT_TRUE(ui()->IsViewDisplayed(ui()->settingsMenu.Get())) << "the settings are there again";
    ui()->DismissSettingsMenu();
    Settle();
    EXPECT_EQ(ui()->DisplayedViewCount(), 0);
  }
}

TEST_F(StandardUIMenusTest,
       OnATabletSettingsLegalAndDataRightsReplaceOneAnotherAndComeBackOnDismissal) {
  ui()->tablet = true;
  ui()->CreateSettingsMenu();
  ui()->SetUpSettingsMenu();
  ui()->ShowSettingsMenu();
  Settle();
  ui()->ShowLegalSettings();
  Settle();
  // An ObjPtr to this particular list, which turns false when the list is destroyed. The manager's
  // own member would not do, since it later holds the legal list that is brought back.
  const eng::ObjPtr<Controller_ZVM_List_View> legal = ui()->legalSettings;
  EXPECT_FALSE(ui()->IsViewDisplayed(ui()->settingsMenu.Get()));
  EXPECT_TRUE(ui()->IsViewDisplayed(legal.Get()));
  ui()->ShowUserDataRightsSettings();
  Settle();
  // A plain pointer is enough here, because it is last used for the Done press. After that the
  // list is destroyed, so the check goes through the manager's member.
  Controller_ZVM_List_View* rights = ui()->userDataRightsSettings.Get();
  EXPECT_TRUE(ui()->IsViewDisplayed(rights));
  EXPECT_FALSE(legal) << "the legal list was destroyed when it left";
  EXPECT_EQ(ui()->DisplayedViewCount(), 1);
  // Done on the data rights brings the legal list back, done there the settings.
  rights->currentlyDisplayedElement()->doneButton->Press();
  Settle();
  EXPECT_FALSE(ui()->userDataRightsSettings) << "destroyed on dismissal";
  ASSERT_TRUE(ui()->legalSettings);
  EXPECT_TRUE(ui()->IsViewDisplayed(ui()->legalSettings.Get()));
  ui()->legalSettings->currentlyDisplayedElement()->doneButton->Press();
  Settle();
  EXPECT_TRUE(ui()->IsViewDisplayed(ui()->settingsMenu.Get()));
  EXPECT_EQ(ui()->DisplayedViewCount(), 1);
  // Dismissing lists that are gone does nothing.
  ui()->DismissLegalSettings();
  ui()->DismissUserDataRightsSettings();
  EXPECT_EQ(ui()->DisplayedViewCount(), 1);
}

// The three lists are shown without settling in between and must all stay on the stack: 3
// displayed, then 2 once the data rights leave, with the legal list still there and not rebuilt by
// a dismissal.
TEST_F(StandardUIMenusTest, OnAPhoneTheLegalAndDataRightsListsStack) {
  ui()->CreateSettingsMenu();
  ui()->SetUpSettingsMenu();
  ui()->ShowSettingsMenu();
  ui()->ShowLegalSettings();
  ui()->ShowUserDataRightsSettings();
  Settle();
  EXPECT_EQ(ui()->DisplayedViewCount(), 3);
  ui()->DismissUserDataRightsSettings();
  Settle();
  EXPECT_EQ(ui()->DisplayedViewCount(), 2);
  EXPECT_TRUE(ui()->IsViewDisplayed(ui()->legalSettings.Get()));
}

TEST_F(StandardUIMenusTest, TheLegalListOpensThePrivacyPolicyAndTheTermsInEnglish) {
  // The host is static and becomes part of both page addresses. It is set before the list is shown
  // and cleared at the end so that it does not reach other tests.
  KVX::UserDataRights::KVXUserDataRightsManager::legalPagesHost = "legal.example";
  ui()->ShowLegalSettings();
  Controller_ZVM_List_View* legal = ui()->legalSettings.Get();
  ASSERT_NE(legal, nullptr);
  EXPECT_EQ(Title(legal), English("ZVM_GDPR_SETTINGS_LEGAL"));
  EXPECT_EQ(Ids(legal), (Strings{"PrivacyPolicy", "TermsOfService"}));
  EXPECT_EQ(Names(legal),
            (Strings{English("ZVM_PRIVACY_POLICY"), English("ZVM_TERMS_OF_SERVICE")}));
  Row<Link_ZVM_List_View_Entry_View>(legal, "PrivacyPolicy")->button->Press();
  Row<Link_ZVM_List_View_Entry_View>(legal, "TermsOfService")->button->Press();
  // Compares everything opened so far, in order, so a press that opened no page, two pages or the
  // other row's page would fail.
  EXPECT_EQ(eng::Application::openedURLs(),
            (Strings{"https://legal.example/rollmere/Privacy_Policy.html",
                     "https://legal.example/rollmere/Terms_and_Conditions.html"}));
  KVX::UserDataRights::KVXUserDataRightsManager::legalPagesHost.clear();
}

TEST_F(StandardUIMenusTest, TheDataRightsListOffersRevocationLastOnlyUnderGDPR) {
  // The component is never handed to the UI manager, yet the rows' presses must arrive in its
  // flows. It therefore has to exist before any row is pressed.
  auto* rights = eng::SceneObject::Create("Rights")->AddComponent<Rights>();
  struct Case {
    UserDataRightsDesignation designation;
    Strings ids;
  };
  for (const Case& c :
       {Case{UserDataRightsDesignation::None, {"userDataPortability", "userDataDeleteMyData"}},
        Case{UserDataRightsDesignation::CCPA, {"userDataPortability", "userDataDeleteMyData"}},
        Case{UserDataRightsDesignation::GDPR,
             {"userDataPortability", "userDataDeleteMyData", "userDataRevocation"}}}) {
    // The designation must be set before the list is shown, because it decides which rows the list
    // gets. The dismissal at the end of each turn makes the next one start with a new list.
    KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation = c.designation;
    ui()->ShowUserDataRightsSettings();
    Controller_ZVM_List_View* list = ui()->userDataRightsSettings.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Ids(list), c.ids);
    EXPECT_EQ(Title(list), English("ZVM_GDPR_SETTINGS_DATA"));
    // The same component serves all three turns, so the flows of the turn before must go first.
    rights->flows.clear();
    for (const std::string& id : c.ids)
      Row<Link_ZVM_List_View_Entry_View>(list, id)->button->Press();
    // Two ids give portability and delete; the third id, present only under GDPR, adds revocation
    // at the end.
    Strings expected{"portability", "delete"};
    if (c.ids.size() == 3) expected.push_back("revocation");
    EXPECT_EQ(rights->flows, expected);
    ui()->DismissUserDataRightsSettings();
    Settle();
  }
  KVXUserDataRightsFlagHandler::instance().currentUserDataRightsDesignation =
      UserDataRightsDesignation::GDPR;
  ui()->ShowUserDataRightsSettings();
  // back() is the revocation row, since that row comes last under GDPR.
  EXPECT_EQ(Names(ui()->userDataRightsSettings.Get()).back(),
            English("ZVM_GDPR_SETTINGS_REVOKE_CONSENT_TITLE"));
}

TEST_F(StandardUIMenusTest, TheResetPromptResetsThenRefreshesAndDecliningChangesNothing) {
  ui()->ShowStatisticsMenu();
  Settle();
  Controller_ZVM_List_View* statistics = ui()->statisticsMenu.Get();
  ASSERT_NE(statistics, nullptr);
  auto* reset = statistics->currentlyDisplayedElement()->resetButton.Get();
  ASSERT_TRUE(reset->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(statistics->currentlyDisplayedElement()->resetButtonLabel->Text(), Text("ZVM_RESET"));
  // Declining comes first, while wins is still 7, so an unwanted reset would show: resets stays 0
  // and the label "7". Confirming then gives 1 and "0". In the other order the label would already
  // read "0" and prove nothing.
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "yes" : "no");
    reset->Press();
    Settle();
    Controller_ZVM_Message_Box* box = TopBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->currConfig.has_value());
    EXPECT_EQ(Layout(box)->titleText->Text(), Text("ZVM_RESET"));
    EXPECT_EQ(Layout(box)->mainText->Text(), Text("ZVM_RESET_WARNING"));
    EXPECT_EQ(box->currConfig->iconResourceName, "Warning_img_messagebox");
    EXPECT_EQ(Layout(box)->button1->label->Text(), Text("ZVM_YES"));
    EXPECT_EQ(Colour(box->currConfig->button1Color), ButtonColor::Red);
    EXPECT_EQ(Layout(box)->button2->label->Text(), Text("ZVM_NO"));
    EXPECT_EQ(Colour(box->currConfig->button2Color), ButtonColor::Blue);
    if (confirm) {
      Layout(box)->OnButton1Clicked();
    } else {
      Layout(box)->OnButton2Clicked();
    }
    Settle();
    EXPECT_EQ(ui()->resets, confirm ? 1 : 0);
    // The test never refreshes the list itself, so a label of "0" shows that confirming also
    // refreshed the rows, after the reset had set wins.
    EXPECT_EQ(Row<Stat_ZVM_List_View_Entry_View>(statistics, "wins")->statLabel->Text(),
              confirm ? "0" : "7");
    EXPECT_EQ(TopBox(), nullptr) << "the box closed";
  }
}

TEST_F(StandardUIMenusTest, TheForfeitBoxNamesTheGoalsRedealOrTheNewDealAndDealsOnButtonTwo) {
  struct Case {
    bool goals;
    const char* body;
    const char* deal;
  };
  for (const Case& c : {Case{true, "ZVM_GOAL_DEAL_IN_PROGRESS_MESSAGE", "ZVM_REDEAL"},
                        Case{false, "ZVM_DEAL_IN_PROGRESS_MESSAGE", "ZVM_NEW_DEAL"}}) {
    SCOPED_TRACE(c.deal);
    int deals = 0;
    // The callback refers to this turn's own counter, so the box has to be answered and closed
    // before the turn ends.
    ui()->ShowDealForfeitPopup([&] { ++deals; }, c.goals);
    Controller_ZVM_Message_Box* box = TopBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Layout(box)->titleText->Text(), Text("ZVM_DEAL_IN_PROGRESS_TITLE"));
    EXPECT_EQ(Layout(box)->mainText->Text(), Text(c.body));
    // The buttons are the other way round from the reset prompt: here button 1 backs out and
    // button 2 acts.
    EXPECT_EQ(Layout(box)->button1->label->Text(), Text("ZVM_CANCEL"));
    EXPECT_EQ(Colour(box->currConfig->button1Color), ButtonColor::Red);
    EXPECT_EQ(Layout(box)->button2->label->Text(), Text(c.deal));
    EXPECT_EQ(Colour(box->currConfig->button2Color), ButtonColor::Blue);
    Layout(box)->OnButton2Clicked();
    Settle();
    EXPECT_EQ(deals, 1);
  }
  // Without a callback the box just closes.
  ui()->ShowDealForfeitPopup(nullptr, false);
  Layout(TopBox())->OnButton2Clicked();
  Settle();
  EXPECT_EQ(TopBox(), nullptr);
}

TEST_F(StandardUIMenusTest, OpenShowsTheDeveloperOptionsThenCallsBackAndMaybeLaterOnlyCallsBack) {
  Strings calls;
  // The fake Java call writes to the same list as the callback, so comparing that list also proves
  // the order of the two. It refers to a local variable and must be unregistered before the test
  // ends.
  eng::AndroidBridge::Register(
      eng::FakeJavaClass(std::string(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS))
          .OnStaticCall("OpenDeveloperOptionsScreen", [&](const eng::JavaArgs&) {
            calls.push_back("developer options");
            return eng::JavaValue();
          }));
  // Button 2 adds "developer options" and then "callback", button 1 adds only "callback", which
  // makes the three entries compared after the loop.
  for (int button : {2, 1}) {
    ui()->ShowDisableDontKeepActivitiesPrompt([&] { calls.push_back("callback"); });
    Controller_ZVM_Message_Box* box = TopBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Layout(box)->button1->label->Text(), Text("ZVM_MAYBE_LATER"));
    EXPECT_EQ(Layout(box)->button2->label->Text(), Text("ZVM_OPEN"));
    EXPECT_EQ(box->currConfig->iconResourceName, "Warning_img_messagebox");
    if (button == 2) {
      Layout(box)->OnButton2Clicked();
    } else {
      Layout(box)->OnButton1Clicked();
    }
    Settle();
  }
  EXPECT_EQ(calls, (Strings{"developer options", "callback", "callback"}));
  // Without the plug-in the callback still runs.
  eng::AndroidBridge::Unregister(KVX::KVXUtil::KVX_ANDROID_NATIVE_UTILS_CLASS);
  calls.clear();
  ui()->ShowDisableDontKeepActivitiesPrompt([&] { calls.push_back("callback"); });
  // Capturing starts after the box is shown, so the single error counted comes from the press: the
  // failed call to the class that is no longer registered.
  eng::LogCapture log;
  Layout(TopBox())->OnButton2Clicked();
  EXPECT_EQ(calls, Strings{"callback"});
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1u);
}

TEST_F(StandardUIMenusTest, TheFixedDialogsShowTheirTextsAndButtons) {
  int confirmed = 0;
  ui()->ShowInternetConnectionRequired([&] { ++confirmed; });
  Controller_ZVM_Message_Box* box = TopBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Layout(box)->mainText->Text(), Text("ZVM_NO_INTERNET_TEXT"));
  EXPECT_EQ(box->currConfig->iconResourceName, "Wifi_img_messagebox");
  EXPECT_EQ(Layout(box)->button1->label->Text(), Text("ZVM_OK"));
  EXPECT_FALSE(Layout(box)->button2->GetSceneObject()->ActiveSelf());
  Layout(box)->OnButton1Clicked();
  Settle();
  EXPECT_EQ(confirmed, 1);
  // Both functions have the same signature and show the same kind of box, one Close button with
  // the second hidden, so one loop covers them. Each adds one to confirmed, from 1 to 3.
  for (auto show : {&Manager_ZVM_Standard_UI::ShowAdNotAvailableMessage,
                    &Manager_ZVM_Standard_UI::ShowNoSkippingAdMessage}) {
    (ui()->*show)([&] { ++confirmed; });
    box = TopBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Layout(box)->button1->label->Text(), Text("ZVM_CLOSE"));
    EXPECT_FALSE(Layout(box)->button2->GetSceneObject()->ActiveSelf());
    Layout(box)->OnButton1Clicked();
    Settle();
  }
  EXPECT_EQ(confirmed, 3);
  // This one takes no callback and returns its box, so the test need not look for it on the stack.
  box = ui()->ShowWeeklyEventDealObjectiveFailedPopup();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(Layout(box)->titleText->Text(), Text("ZVM_DEAL_OBJECTIVE_FAIL_POPUP_HEADER"));
  EXPECT_EQ(box->currConfig->iconResourceName, "Cry_img_messagebox");
  EXPECT_TRUE(Layout(box)->button1->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(Layout(box)->button2->GetSceneObject()->ActiveSelf());
  // No box is made for this request, so the popup from before is still the one to close on the
  // next line.
  EXPECT_EQ(ui()->CreateOutOfMovesMessage([] {}, [] {}), nullptr);
  Layout(box)->OnButton1Clicked();
  Settle();
  // A record that skips the show animation shows its box at once.
  for (bool skip : {false, true}) {
    KVX::KVXMessageBoxConfig config;
    config.headerText = "Skip";
    config.skipShowAnimation = skip;
    auto* shown =
        dynamic_cast<Controller_ZVM_Message_Box*>(ui()->ShowMessageBoxAndReturnIt(config));
    ASSERT_NE(shown, nullptr);
    // Must be checked before settling: after Settle neither box would be moving. Settling at the
    // end of the turn keeps the first box's animation from being counted in the second turn.
    EXPECT_EQ(ui()->IsViewAnimating(), !skip) << (skip ? "skipped" : "animated");
    Layout(shown)->OnButton1Clicked();
    Settle();
  }
}

// Managers and lists destroyed from inside the callbacks they run.
TEST_F(StandardUIMenusTest, AManagerDestroyedFromInsideAResetOrAListActionStopsThere) {
  // Turns false when the manager is destroyed. The hook captures a copy of it, so it can tell
  // whether the manager is still there before destroying it.
  const eng::ObjPtr<GameUI> alive(ui());
  ui()->ShowStatisticsMenu();
  Settle();
  ui()->onReset = [alive] {
    if (alive) eng::DestroyImmediate(alive->GetSceneObject());
  };
  ui()->statisticsMenu->currentlyDisplayedElement()->resetButton->Press();
  Settle();
  ASSERT_NE(TopBox(), nullptr);
  // The click runs the prompt's confirm action, then HandleResetStatistics, then the hook that
  // destroys the manager. When control comes back up that chain, the refresh that normally follows
  // a reset must not touch the manager.
  Layout(TopBox())->OnButton1Clicked();
  EXPECT_FALSE(alive);
  // Runs the scene on without its manager, so that anything still waiting to use it would do so
  // within the test.
  Settle();
}

TEST_F(StandardUIMenusTest, AListWhoseDoneActionDestroysTheManagerStopsThere) {
  const eng::ObjPtr<GameUI> alive(ui());
  int calls = 0;
  // The list belongs to a shown view of the manager that its own Done action destroys. The press
  // must return from that action without using the manager again, and must run it just once.
  Controller_ZVM_List_View* list = ui()->CreateAndShowListView(
      "T", {},
      [&calls, alive] {
        ++calls;
        if (alive) eng::DestroyImmediate(alive->GetSceneObject());
      },
      "", true);
  list->currentlyDisplayedElement()->doneButton->Press();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(alive);
  scene.driver.Tick(1);
}

}  // namespace standard_ui_menus_test
