// The dice UI manager's menus and hosts on a drawn canvas: the text-entry box, the
// customer-support badges of the settings menu and the settings button, the toast host, the
// tutorial popup's page under other views and the last-view-popped flash.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/services/kvx_customer_service_manager.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_badge.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/screens/board/controller_roll_mere_game_info_panel.h"
#include "games/dice/screens/board/controller_roll_mere_toolbar.h"
#include "games/dice/screens/board/template_roll_mere_overlays.h"
#include "games/dice/screens/flow/template_roll_mere_popups.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "meta/shell/listview/list_view_entry_models.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/popups/controller_zvm_play_menu.h"
#include "meta/shell/popups/system_zvm_toast.h"
#include "meta/shell/popups/template_zvm_shell_popups.h"
#include "meta/shell/ui/controller_zvm_list_view.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "meta/shell/ui/controller_zvm_toolbar.h"
#include "testing/ui_driver.h"

namespace dice_ui_manager_menus_test {

using Rollmere::Manager_Roll_Mere_UI;
using ZVM::Shell::Controller_ZVM_List_View;
using ZVM::Shell::Controller_ZVM_Message_Box;

// The dice manager whose first update waits until the test has set its definitions.
class DeferredUI final : public Manager_Roll_Mere_UI {
 public:
  // While ready is false an update does nothing. Scene sets the definitions, then ready, then
  // calls this by hand, so the real first update never runs without its paths.
  void DoFirstUpdate() override {
    if (ready) Manager_Roll_Mere_UI::DoFirstUpdate();
  }
  bool ready = false;
};

// Customer service with a reply waiting; it may run an action before it answers.
class WaitingReply final : public KVX::KVXCustomerServiceManager {
 public:
  // The request is counted before anything else, so asked rises even if the action or the answer
  // goes wrong or there is no callback.
  void IsCustomerServiceResponseWaiting(const std::function<void(bool)>& callback) override {
    ++asked;
    // The handle is taken before beforeAnswer runs, because that action may destroy objects. If
    // this service is among them, the handle turns false and the members are not read again.
    const eng::ObjPtr<WaitingReply> self(this);
    if (beforeAnswer) beforeAnswer();
    if (self && callback) callback(waiting);
  }
  // This starts true so that the first request brings the badges. The badge test later sets it to
  // false to have them taken away.
  bool waiting = true;
  int asked = 0;
  std::function<void()> beforeAnswer;
};

eng::SceneObject* Child(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* child = eng::SceneObject::Create(name, parent);
  child->AddComponent<eng::LayoutRect>();
  return child;
}

// The welcome popup of the standard game, from its product template.
ZVM::Shell::Controller_ZVM_Paginated_Popup* PagedTemplate() {
  // The built object belongs to the caller. Both users destroy it once they have made their popup
  // from it.
  return Rollmere::Template_Roll_Mere_Popups::BuildWelcome()
      ->GetComponent<ZVM::Shell::Controller_ZVM_Paginated_Popup>();
}

// The constructor makes a ready scene: canvas, event system and timers first, then the templates
// and their paths, and last the manager's first update. Tests use ui, a handle that turns false
// when the manager is destroyed.
struct Scene {
  Scene() {
    scene.canvas->AddComponent<eng::Canvas>()->UpdatePlacement();
    eng::SceneObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
    eng::SceneObject::Create("Timers")->AddComponent<KVX::KVXTimerManager>();
    // The screens from their product templates.
    namespace Popups = Rollmere::Template_Roll_Mere_Popups;
    namespace Shell = ZVM::Shell::Template_ZVM_Shell_Popups;
    // Both sets of templates are registered, because the paths below name popups from each of
    // them.
    Popups::Register();
    Shell::Register();
    auto defs = std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
    defs->badgePath.SetAssetPath(Shell::AssetPath(Shell::BadgeName));
    // Only some paths are filled in, and two tests depend on the gaps: the welcome popup has a
    // template for the standard game alone, and the how-to-play popup for the plus game alone.
    defs->ftuePopupPath.SetAssetPath(Shell::AssetPath(Popups::WelcomeName));
    defs->howToPlayPlusPopupPath.SetAssetPath(Shell::AssetPath(Popups::HowToPlayPlusName));
    defs->toastSystem.SetAssetPath(Shell::AssetPath(Shell::ToastSystemName));
    defs->defaultPlayMenuPath.SetAssetPath(Shell::AssetPath(Shell::PlayMenuName));
    ui = scene.ui;
    scene.ui->_prefabDefs = defs;
    // The order of these lines matters: definitions, then the flag, then the update. With ready
    // still false the update would return without doing anything.
    scene.ui->ready = true;
    scene.ui->DoFirstUpdate();
  }

  // A settings menu with a support row under the information header, low on the list.
  Controller_ZVM_List_View* MakeSettingsMenu() {
    ZVM::Shell::ListViewEntries entries;
    // The fourteen plain rows push the information header down the list, so the menu has to scroll
    // to bring it into view.
    for (int i = 0; i < 14; ++i) {
      entries.push_back(std::make_unique<ZVM::Shell::Link_ZVM_List_View_Entry_Model>(
          "Row" + std::to_string(i), "Row", [] {}));
    }
    entries.push_back(std::make_unique<ZVM::Shell::Header_ZVM_List_View_Entry_Model>(
        "Header_Information", "Info", false, nullptr));
    entries.push_back(std::make_unique<ZVM::Shell::Link_ZVM_List_View_Entry_Model>(
        "CustomerSupport", "Support", [] {}));
    // This row repeats the id of the one before it. It is there to show that only the first row
    // with that id gets a badge.
    entries.push_back(std::make_unique<ZVM::Shell::Link_ZVM_List_View_Entry_Model>(
        "CustomerSupport", "Again", [] {}));
    // The entries are moved into the menu, so the local list must not be used after this. The
    // result is stored in the manager, where TryShowSettingsMenu finds it.
    ui->settingsMenu = ui->CreateASettingsMenu("Settings", std::move(entries), nullptr, "", false);
    return ui->settingsMenu.Get();
  }

  // The badges on the rows of that id, in every layout of the menu.
  std::vector<int> BadgesOnRows(const std::string& id) {
    std::vector<int> counts;
    // The counts are listed layout by layout, each in row order. With two support rows per layout,
    // two layouts give four numbers, such as 1, 0, 1, 0.
    ui->settingsMenu->ForEachLayout([&](ZVM::Shell::Elements_ZVM_List_View* layout) {
      for (const auto& entry : layout->entryViews()) {
        if (entry && entry->dataModel()->ID == id) {
          counts.push_back(static_cast<int>(
              entry->GetSceneObject()->GetComponentsInChildren<KVX::KVXBadge>(false).size()));
        }
      }
    });
    return counts;
  }

  // Time advances in steps of 0.05, each one a scene frame followed by a driver tick. One second
  // is about twenty steps, and 0.1 is two.
  void Settle(float seconds = 1.0f) {
    for (float t = 0.0f; t < seconds; t += 0.05f) {
      scene.Frame();
      scene.driver.Tick();
    }
  }

  // Members are built in the order they are declared, so scene must stand before driver, which is
  // made from scene.driver. Both exist before the constructor body runs.
  view_test::BasicScene<DeferredUI> scene;
  testing_support::UiDriver driver{scene.driver};
  eng::ObjPtr<DeferredUI> ui;
};

// The result is null when nothing is displayed and also when the top view is not a message box.
Controller_ZVM_Message_Box* ShownBox() {
  return dynamic_cast<Controller_ZVM_Message_Box*>(
      KVX::KVXUIManager::instance()->GetTopDisplayedView());
}

// The entries are held by unique pointers and cannot be copied, so each list needs a fresh set
// from this function.
ZVM::Shell::ListViewEntries OneRow() {
  ZVM::Shell::ListViewEntries entries;
  entries.push_back(
      std::make_unique<ZVM::Shell::Link_ZVM_List_View_Entry_Model>("Row", "Row", [] {}));
  return entries;
}

TEST(DiceUIManagerMenusTest, TheListViewsShowTheirTitleAndTheirDoneButtonsCloseOrCallBack) {
  Scene s;
  // A list whose done button dismisses it, destroyed on its dismissal.
  Controller_ZVM_List_View* list = s.ui->ShowListView("Records", OneRow(), true);
  ASSERT_NE(list, nullptr);
  // The list is destroyed after its dismissal, so the test keeps a handle that can report this.
  // The raw pointer must not be used from then on.
  const eng::ObjPtr<Controller_ZVM_List_View> shownList(list);
  s.Settle();
  EXPECT_EQ(KVX::KVXUIManager::instance()->GetTopDisplayedView(), list);
  ZVM::Shell::Elements_ZVM_List_View* layout = list->currentlyDisplayedElement();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->titleLabel->Text(), "Records");
  EXPECT_EQ(layout->entryViews().size(), 1u);
  layout->doneButton->Press();
  s.Settle();
  EXPECT_FALSE(shownList) << "dismissed and destroyed";
  // The settings-menu list hands its done button to the caller's close.
  int closes = 0;
  Controller_ZVM_List_View* menu =
      s.ui->CreateAndShowSettingsMenu("Options", OneRow(), [&closes] { ++closes; });
  ASSERT_NE(menu, nullptr);
  s.Settle();
  EXPECT_EQ(KVX::KVXUIManager::instance()->GetTopDisplayedView(), menu);
  EXPECT_EQ(menu->currentlyDisplayedElement()->titleLabel->Text(), "Options");
  menu->currentlyDisplayedElement()->doneButton->Press();
  // There is no Settle between the press and this check, so the callback must run within the
  // press.
  EXPECT_EQ(closes, 1);
}

TEST(DiceUIManagerMenusTest, SendToBackPutsAViewBehindItsSiblings) {
  Scene s;
  eng::SceneObject* parent = Child(s.scene.canvas, "Parent");
  Child(parent, "First");
  Child(parent, "Second");
  eng::SceneObject* last = Child(parent, "Last");
  Manager_Roll_Mere_UI::SendToBack(last->GetTransform());
  // The children were made in the order First, Second, Last. After the move they stand as Last,
  // First, Second, so index 0 is Last and index 1 is First.
  EXPECT_EQ(last->GetTransform()->SiblingIndex(), 0);
  EXPECT_EQ(parent->GetTransform()->GetChild(1)->GetSceneObject()->Name(), "First");
  // A null transform must be accepted without effect. There is nothing to compare, so returning
  // from the call is the whole check.
  Manager_Roll_Mere_UI::SendToBack(nullptr);
}

TEST(DiceUIManagerMenusTest, ThePlayMenuGoesAtOnceWhenDismissedImmediately) {
  Scene s;
  ZVM::Shell::Controller_ZVM_Play_Menu* menu = s.ui->playMenu();
  ASSERT_NE(menu, nullptr);
  s.ui->ShowPlayMenu();
  // The menu is given time to finish appearing, so the dismissal is tried on a menu fully on show.
  s.Settle();
  ASSERT_TRUE(s.ui->IsViewDisplayed(menu));
  s.ui->DismissPlayMenuImmediately();
  EXPECT_FALSE(s.ui->IsViewDisplayed(menu)) << "no tween, no frame";
}

TEST(DiceUIManagerMenusTest, TheTextBoxTakesTenCharactersAndOkHandsOverTheText) {
  Scene s;
  std::vector<std::string> submitted;
  Controller_ZVM_Message_Box* box = s.ui->ShowStringInputMessageBox(
      "Name", "Your name", "Bob",
      [&submitted](const std::string& text) { submitted.push_back(text); });
  ASSERT_NE(box, nullptr);
  s.Settle();
  ASSERT_EQ(ShownBox(), box);
  // The loop goes through every layout the box has made, not just the displayed one, so that the
  // field is ready whichever of them comes on show.
  for (const auto& layout : box->GetInstancedLayouts()) {
    ASSERT_TRUE(layout->inputField);
    EXPECT_TRUE(layout->inputField->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(layout->inputField->characterLimit(), 10);
    EXPECT_EQ(layout->inputField->text(), "Bob");
  }
  EXPECT_EQ(box->GetInputFieldText(), "Bob");
  // The starting text is cleared first, so that it cannot take up part of the ten characters when
  // the new name is typed.
  box->SetInputFieldText("", false);
  ASSERT_TRUE(s.driver.TypeText("InputField", "Bartholomew the Great"));
  // Bartholomew has eleven letters, so a limit of ten cuts off its last letter and everything
  // after it.
  EXPECT_EQ(box->GetInputFieldText(), "Bartholome");
  ASSERT_TRUE(s.driver.Tap("Button2"));
  s.Settle();
  // Comparing the whole list also proves that the text was handed over exactly once.
  EXPECT_EQ(submitted, (std::vector<std::string>{"Bartholome"}));
  EXPECT_FALSE(s.ui->IsViewDisplayed());
}

TEST(DiceUIManagerMenusTest, CancelClosesTheTextBoxWithoutSubmitting) {
  Scene s;
  int submitted = 0;
  s.ui->ShowStringInputMessageBox("Name", "Your name", "Bob",
                                  [&submitted](const std::string&) { ++submitted; });
  s.Settle();
  // Button1 is the cancel button and Button2 the OK button, as the test above uses it.
  ASSERT_TRUE(s.driver.Tap("Button1"));
  s.Settle();
  EXPECT_EQ(submitted, 0);
  EXPECT_FALSE(s.ui->IsViewDisplayed());
  // No submit action at all: OK only closes.
  s.ui->ShowStringInputMessageBox("Name", "Your name", "Bob", nullptr);
  s.Settle();
  ASSERT_TRUE(s.driver.Tap("Button2"));
  s.Settle();
  EXPECT_FALSE(s.ui->IsViewDisplayed());
}

TEST(DiceUIManagerMenusTest,
     AWaitingReplyBadgesTheFirstSupportRowAndScrollsToTheInformationHeader) {
  Scene s;
  // The service must exist before the menu is shown, because showing the menu is what asks it for
  // waiting replies.
  auto* service = eng::SceneObject::Create("Support")->AddComponent<WaitingReply>();
  Controller_ZVM_List_View* menu = s.MakeSettingsMenu();
  ASSERT_NE(menu, nullptr);
  // An info panel of one layout with its settings button.
  auto* templates = eng::SceneObject::Create("Templates");
  templates->SetActive(false);
  auto* panelLayout =
      Child(templates, "Elements")->AddComponent<Rollmere::Elements_Roll_Mere_Game_Info_Panel>();
  // The layout takes the type currently in use, so that Init finds a layout to display. Without a
  // displayed element the panel would have no settings button to check.
  panelLayout->_layoutType = KVX::KVXUIManager::currentLayout;
  panelLayout->settingsButton =
      Child(panelLayout->GetSceneObject(), "Settings")->AddComponent<eng::Button>();
  auto* panel = eng::SceneObject::Create("Panel")
                    ->AddComponent<Rollmere::Controller_Roll_Mere_Game_Info_Panel>();
  panel->layoutPrefabs.emplace_back(panelLayout);
  panel->Init(KVX::KVXUIManager::currentLayout, s.ui->supportedLayouts());
  // The manager needs to know the panel and the toolbar before the menu is shown, since both of
  // their settings buttons are to be badged by that one request.
  s.ui->gameInfoPanelController = panel;
  ASSERT_NE(panel->currentlyDisplayedElement(), nullptr);
  eng::SceneObject* settingsButton =
      panel->currentlyDisplayedElement()->settingsButton->GetSceneObject();
  // The dice toolbar the manager shows, with its own settings button.
  eng::SceneObject* builtBar = Rollmere::Template_Roll_Mere_Overlays::BuildToolbar();
  // The toolbar on show is a copy of the built one. Both are objects of this test, which destroys
  // them at the end.
  eng::SceneObject* shownBar = eng::Instantiate(builtBar);
  auto* toolbar = shownBar->GetComponent<Rollmere::Controller_Roll_Mere_Toolbar>();
  ASSERT_NE(toolbar, nullptr);
  toolbar->Init(KVX::KVXUIManager::currentLayout, s.ui->supportedLayouts());
  s.ui->SetToolbar(toolbar);
  auto* barLayout =
      dynamic_cast<Rollmere::Elements_Roll_Mere_Toolbar*>(toolbar->currentlyDisplayedElement());
  ASSERT_NE(barLayout, nullptr);
  eng::SceneObject* barSettings = barLayout->settingsButton->GetSceneObject();
  s.ui->TryShowSettingsMenu();
  s.Settle();
  EXPECT_EQ(service->asked, 1);
  EXPECT_TRUE(s.ui->IsViewDisplayed(menu));
  // The list must not be empty, otherwise the loops over the counts would pass without checking a
  // single row.
  ASSERT_FALSE(s.BadgesOnRows("CustomerSupport").empty());
  // The first support row of each layout carries one badge, the second none.
  const std::vector<int> counts = s.BadgesOnRows("CustomerSupport");
  // Each step covers the two support rows of one layout. For counts of 1, 0, 1, 0 the loop looks
  // at the pairs starting at 0 and 2.
  for (size_t i = 0; i + 1 < counts.size(); i += 2) {
    EXPECT_EQ(counts[i], 1) << i;
    EXPECT_EQ(counts[i + 1], 0) << i;
  }
  EXPECT_EQ(settingsButton->GetComponentsInChildren<KVX::KVXBadge>(false).size(), 1u);
  EXPECT_EQ(barSettings->GetComponentsInChildren<KVX::KVXBadge>(false).size(), 1u)
      << "the toolbar's settings button carries the badge too";
  // The shown layout brought the information header into view: its content moved up.
  ZVM::Shell::Elements_ZVM_List_View* shown = menu->currentlyDisplayedElement();
  ASSERT_NE(shown, nullptr);
  ASSERT_NE(shown->scrollRect(), nullptr);
  // A list still at its top would have an offset near zero, so more than one unit means that it
  // really scrolled.
  EXPECT_GT(shown->scrollRect()->Content()->AnchoredPosition().y, 1.0f);

  // The reply read: the next answer takes the badges away.
  service->waiting = false;
  // The manager is told to ask again directly, without opening the menu anew. The same call that
  // adds badges must also remove them.
  s.ui->UpdateCustomerServiceBadging(false);
  s.Settle(0.1f);
  for (int count : s.BadgesOnRows("CustomerSupport")) EXPECT_EQ(count, 0);
  EXPECT_TRUE(settingsButton->GetComponentsInChildren<KVX::KVXBadge>(false).empty());
  EXPECT_TRUE(barSettings->GetComponentsInChildren<KVX::KVXBadge>(false).empty());
  // The manager gives up the toolbar before the object is destroyed, so it does not keep a pointer
  // to it.
  s.ui->SetToolbar(nullptr);
  eng::DestroyImmediate(shownBar);
  eng::DestroyImmediate(builtBar);
}

TEST(DiceUIManagerMenusTest, TheDiceManagerHostsTheToastsAndLeavesThemWhenItGoes) {
  Scene s;
  ZVM::Shell::System_ZVM_Toast* toasts = s.ui->toastSystem();
  ASSERT_NE(toasts, nullptr);
  // The provider is the manager seen through its toast interface, so the cast to that base is
  // needed for comparing the pointers.
  EXPECT_EQ(toasts->toastGameProvider, static_cast<ZVM::Shell::ZVMIGameToastBehavior*>(s.ui.Get()));
  const eng::ObjPtr<ZVM::Shell::System_ZVM_Toast> kept(toasts);
  toasts->GetSceneObject()->SetParent(nullptr);  // the toasts outlive the manager
  eng::DestroyImmediate(s.ui->GetSceneObject());
  ASSERT_TRUE(kept);
  // The manager must clear this pointer as it goes. The toasts live on here and would otherwise
  // hold a provider that no longer exists.
  EXPECT_EQ(kept->toastGameProvider, nullptr);
  EXPECT_FALSE(kept->EnqueueToast(nullptr));
}

TEST(DiceUIManagerMenusTest, TheTutorialPageHidesUnderAnotherViewAndComesBackWhenItIsOnTopAgain) {
  Scene s;
  ZVM::Shell::Controller_ZVM_Paginated_Popup* templ = PagedTemplate();
  auto* popup = s.ui->InstantiateMultiLayoutUI(templ, s.scene.root->GetTransform());
  // The popup is a separate copy, so the template can go as soon as the copy is made.
  eng::DestroyImmediate(templ->GetSceneObject());
  ASSERT_NE(popup, nullptr);
  // The manager hides and restores the page of the view stored here, so a popup that was merely
  // shown would not be covered by this test.
  s.ui->tutorialView = popup;
  s.ui->ShowView(popup);
  s.Settle();
  ZVM::Shell::Elements_ZVM_Paginated_Popup* layout = popup->currentlyDisplayedElement();
  ASSERT_NE(layout, nullptr);
  ASSERT_NE(layout->GetDisplayedPage(), nullptr);
  eng::SceneObject* page = layout->GetDisplayedPage()->GetSceneObject();
  EXPECT_TRUE(page->ActiveSelf());
  Controller_ZVM_Message_Box* box = s.ui->ShowStringInputMessageBox("Name", "Text", "", nullptr);
  // The page must be hidden by the time the call returns, since no frame has run since the box was
  // asked for.
  EXPECT_FALSE(page->ActiveSelf());
  s.Settle();
  box->Dismiss();
  s.Settle();
  EXPECT_EQ(s.ui->GetTopDisplayedView(), popup);
  // Here frames have run since the dismissal, so the page may come back at any point until the
  // popup is on top again.
  EXPECT_TRUE(page->ActiveSelf());
}

TEST(DiceUIManagerMenusTest, TheWelcomePopupOpensAtItsPageAndItsCloseRunsTheCallbackThenGoes) {
  Scene s;
  int closed = 0;
  s.ui->ShowWelcomePopup(Rollmere::GameType::Standard, 1, false, [&closed] { ++closed; });
  s.Settle();
  ZVM::Shell::Controller_ZVM_Paginated_Popup* popup = s.ui->tutorialView.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(s.ui->GetTopDisplayedView(), popup);
  EXPECT_EQ(popup->GetCurrentPageIndex(), 1);
  popup->OnCloseButtonPressed();
  // The callback is counted before any frame runs, so it must be called during the press and
  // cannot wait for the dismissal to finish.
  EXPECT_EQ(closed, 1);
  s.Settle();
  EXPECT_FALSE(s.ui->IsViewDisplayed(popup));
  // A plus game has no template here: nothing opens, the close is still kept for the match.
  s.ui->ShowWelcomePopup(Rollmere::GameType::Plus, 0, false, [&closed] { ++closed; });
  EXPECT_FALSE(s.ui->IsViewDisplayed());
  // No popup is open at this point, yet closing still runs the callback kept from the plus call,
  // which brings the count to 2.
  s.ui->CloseWelcomePopup();
  EXPECT_EQ(closed, 2);
}

TEST(DiceUIManagerMenusTest, TheHowToPlayPopupGoesBeforeItsDoneCallbackRuns) {
  Scene s;
  std::vector<bool> displayedWhenDone;
  // The callback records whether the popup is still the top view at that moment, which is the only
  // way to see the order of dismissal and callback from outside.
  s.ui->ShowHowToPlayPopup(Rollmere::GameType::Plus, 1, false, [&s, &displayedWhenDone] {
    // A view being dismissed is no longer the top displayed one.
    displayedWhenDone.push_back(s.ui->GetTopDisplayedView() ==
                                static_cast<KVX::KVXIPresentableUIView*>(s.ui->tutorialView.Get()));
  });
  s.Settle();
  ZVM::Shell::Controller_ZVM_Paginated_Popup* popup = s.ui->tutorialView.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(s.ui->GetTopDisplayedView(), popup);
  EXPECT_EQ(popup->GetCurrentPageIndex(), 1);
  popup->OnCloseButtonPressed();
  // The single false entry says two things: the callback ran once, and by then the popup was no
  // longer on top.
  EXPECT_EQ(displayedWhenDone, (std::vector<bool>{false})) << "dismissed first, then done";
  s.Settle();
  EXPECT_FALSE(s.ui->IsViewDisplayed(popup));
  // The standard game's template is not set: nothing opens.
  s.ui->ShowHowToPlayPopup(Rollmere::GameType::Standard, 0, false, nullptr);
  EXPECT_FALSE(s.ui->IsViewDisplayed());
}

// The manager destroyed from inside each callback it hands out or waits for.
TEST(DiceUIManagerMenusTest, AManagerDestroyedInsideItsCallbacksStopsThere) {
  struct Case {
    const char* name;
    // Each case gets the scene and an action that destroys the manager, and has to bring about the
    // moment when that action runs. An ASSERT inside one ends that function only.
    std::function<void(Scene&, std::function<void()>)> run;
  };
  const std::vector<Case> cases{
      {"the text box's submit",
       [](Scene& s, std::function<void()> kill) {
         // The submit action receives the text while kill takes no argument, so a small lambda
         // stands between them and holds its own copy of kill.
         s.ui->ShowStringInputMessageBox("Name", "Text", "Bob",
                                         [kill](const std::string&) { kill(); });
         s.Settle();
         ASSERT_TRUE(s.driver.Tap("Button2"));
       }},
      {"customer service answering the settings menu",
       [](Scene& s, std::function<void()> kill) {
         auto* service = eng::SceneObject::Create("Support")->AddComponent<WaitingReply>();
         // The manager is destroyed before the answer is given. The service itself survives and
         // still calls back, so the manager's callback must cope with its owner being gone.
         service->beforeAnswer = kill;
         s.MakeSettingsMenu();
         s.ui->TryShowSettingsMenu();
       }},
      {"the welcome popup's close",
       [](Scene& s, std::function<void()> kill) {
         s.ui->ShowWelcomePopup(Rollmere::GameType::Standard, 0, false, kill);
         s.Settle();
         ASSERT_TRUE(s.ui->tutorialView);
         s.ui->tutorialView->OnCloseButtonPressed();
       }},
      {"the how-to-play popup's done",
       [](Scene& s, std::function<void()> kill) {
         // The plus game is used because it is the one whose how-to-play template is set.
         s.ui->ShowHowToPlayPopup(Rollmere::GameType::Plus, 0, false, kill);
         s.Settle();
         ASSERT_TRUE(s.ui->tutorialView);
         s.ui->tutorialView->OnCloseButtonPressed();
       }},
      {"a covering view's dismissal over the tutorial popup",
       [](Scene& s, std::function<void()> kill) {
         ZVM::Shell::Controller_ZVM_Paginated_Popup* templ = PagedTemplate();
         auto* popup = s.ui->InstantiateMultiLayoutUI(templ, s.scene.root->GetTransform());
         eng::DestroyImmediate(templ->GetSceneObject());
         // The popup is stored as the tutorial view, so that the dismissal of the box above it
         // concerns the manager's handling of the hidden page.
         s.ui->tutorialView = popup;
         s.ui->ShowView(popup);
         s.Settle();
         Controller_ZVM_Message_Box* box =
             s.ui->ShowStringInputMessageBox("Name", "Text", "", nullptr);
         s.Settle();
         // The action is attached before Dismiss, so the manager goes while the covering box is
         // leaving and the tutorial page would be due to return.
         box->SetOnDismissedAction(kill);
         box->Dismiss();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case destroys its manager, so each one starts with a new scene.
    Scene s;
    bool killed = false;
    auto kill = [&s, &killed] {
      // The action may be reached again after the manager has gone. Later calls return here, so
      // nothing is destroyed twice.
      if (!s.ui) return;
      killed = true;
      eng::DestroyImmediate(s.ui->GetSceneObject());
    };
    c.run(s, kill);
    // Frames go on after the destruction, so that anything still pending has the chance to run
    // without its manager.
    s.Settle();
    // This proves that the callback was really reached. Without it, a case that never got that far
    // would look the same as one that ended well.
    EXPECT_TRUE(killed);
    EXPECT_FALSE(s.ui);
  }
}

}  // namespace dice_ui_manager_menus_test
