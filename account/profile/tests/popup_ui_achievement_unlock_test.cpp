// The item unlock popup through the window stack: a decoration previewed alone with its unlock
// text and the count of the others, a special ceremony element beside the player's own basic
// ceremony, and the claim that follows the kind's shortcut (clearing the event queue through its
// port) only when it is allowed and the shortcut table knows it.
#include "account/profile/popup_ui_achievement_unlock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/profile/event_queue_port.h"
#include "account/profile/profile_templates.h"
#include "account/profile/tests/profile_fixture.h"
#include "account/profile/ui_avatar.h"
#include "appcore/scenes/activities.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/items/ui_item_slot.h"
#include "data/tables/lookup_tables.h"
#include "engine/core/log.h"
#include "engine/tasks/forget.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace popup_ui_achievement_unlock_test {

using Corvel::Account::Popup_UI_Achievement_Unlock;
using Corvel::Account::UIAvatar;
using namespace profile_fixture;

// Item derives display_order from the last three digits of an id, so the borders get 2, 3 and 4 in
// the order A, B, C.
constexpr int32_t kBorderA = 10300002, kBorderB = 10300003, kBorderC = 10300004;
constexpr int32_t kBasic = 10400001, kBasicNew = 10400002, kSpecialNew = 10500002;

// The event queue as the popup reaches it: the events it holds, all dropped by a cancellation.
struct HeldEvents final : Corvel::Account::IEventQueuePort {
  std::vector<std::string> queued;
  // An empty queue is the only trace of a cancellation, so a test has to put an event in first, as
  // Claim does.
  void CancelAll() override { queued.clear(); }
};

// SetUp fills the item, text, ceremony and shortcut tables and registers the shipped popup
// template. Each test then opens a popup, either directly with Open or through Gain and Show as
// the flow driver does, and advances time with driver_. Claim presses the button and reports what
// came of it.
class UnlockPopupTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Data::Manager_Version_Data::Instance().Reload();
    Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
        1,
        rt::NList<Corvel::Shared::Base_Metadata_Item>(
            std::vector<Corvel::Shared::Base_Metadata_Item>{
                // Only this border has an unlock condition of its own, and kBasic is the only
                // default item. The id 999 is left out on purpose: tests use it as the unknown
                // item.
                Item(kBorderA, INVENTORY::BORDER, false, "VIP:GOLD"),
                Item(kBorderB, INVENTORY::BORDER, false), Item(kBorderC, INVENTORY::BORDER, false),
                Item(kBasic, INVENTORY::CEREMONY, true),
                Item(kBasicNew, INVENTORY::CEREMONY, false),
                Item(kSpecialNew, INVENTORY::CEREMONY_SPECIAL, false)}));
    // A key that isn't listed comes back in brackets from Strings. The placeholder takes the
    // number of further items, so three items give "and 2 more".
    strings_->texts = {{"unlock_item_popup_unlock_cnt_text", "and {0} more"},
                       {"item_loc_vip_text", "Reach {0}"},
                       {"vip_rank_gold", "Gold"},
                       {"ceremony_10400001", "Well played"},
                       {"ceremony_10400002", "Too easy"},
                       {"ceremony_10500002", "Champion"}};
    Corvel::Util::FoundationPorts::SetLocalizedStrings(strings_);
    auto& ceremonies = *Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
    ceremonies.AddData(Ceremony(kBasic, eCeremonyType::Ceremony));
    ceremonies.AddData(Ceremony(kBasicNew, eCeremonyType::Ceremony));
    ceremonies.AddData(Ceremony(kSpecialNew, eCeremonyType::Special));
    // The popup as the client ships it.
    Template("g-unlock", "Popup_UI_Achievement_Unlock",
             &Corvel::UI::Templates::AchievementUnlockPopup);
    Settings<Corvel::App::Path_Outgame_Prefab>(
        R"({"achievement": {"Achievement_UIUnlock": "g-unlock"}})");
    Start();
    // A failed ASSERT in SetUp keeps the test body from running, so the tests can use the manager
    // without checking it again.
    ASSERT_NE(UIManager::Instance(), nullptr);
    // The border link is the only one given a shortcut. The links for ceremonies have no entry,
    // which the "no table entry" case depends on.
    auto shortcut = std::make_shared<Corvel::Data::Data_Shortcut>();
    shortcut->Key = "LINK_BORDER";
    shortcut->ActivityType = "MoveTab";
    shortcut->ActivityValue = "Profile";
    Corvel::Data::Manager_Table_Data::Instance().Container_Shortcut_Data()->AddData(shortcut);
    // Set for each test anew, so the test that empties the port doesn't affect those that run
    // after it.
    Corvel::Account::EventQueuePort::Set(events_);
  }

  // Adds the popup through the manager directly, so it opens even for an empty list, where the
  // popup's own static Open gives null.
  Popup_UI_Achievement_Unlock* Open(const std::vector<int32_t>& ids, bool skip) {
    Popup_UI_Achievement_Unlock::ItemList items;
    for (int32_t id : ids) {
      auto change = std::make_shared<Corvel::Shared::ChangeItem>();
      change->itemId = id;
      items.push_back(change);
    }
    UIParams params;
    params.Set(Popup_UI_Achievement_Unlock::ADD_ITEMS, rt::Box(std::move(items)));
    // Left out when skip is false, so the popup's behaviour without the parameter is what gets
    // tested.
    if (skip) params.Set(Popup_UI_Achievement_Unlock::SKIP_SHORTCUT, rt::Box(true));
    auto* popup = UIManager::Instance()->Add<Popup_UI_Achievement_Unlock>("g-unlock",
                                                                          eUILayer::BASE, &params);
    // The parameters are local to this function and still exist during this tick.
    driver_.Tick();
    return popup;
  }
  // Claims with one event stored; whether the event queue was cleared and which activity ran.
  std::pair<bool, std::string> Claim(Popup_UI_Achievement_Unlock* popup) {
    // Refilled on each claim, so a queue emptied by an earlier case can't count as cleared now.
    events_->queued = {"Waiting"};
    auto* activities = Corvel::App::Manager_Activity::Instance();
    // A started activity may still be pending or may already be current; looking at the pending
    // one first covers both.
    auto running = [activities] {
      return activities->PendingActivity() ? activities->PendingActivity()
                                           : activities->CurrentActivity();
    };
    // Needed because the activity of an earlier case can still be running. In the table test the
    // second case follows one that ran MoveTab, and without this comparison it would report
    // MoveTab as its own.
    const auto before = running();
    // The popup may be destroyed while the ticks run. This handle then tests false, where the raw
    // pointer would dangle.
    eng::ObjPtr<Popup_UI_Achievement_Unlock> held(popup);
    popup->_ClaimBtn->OnClick().Invoke();
    // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_TRUE(driver_.TickUntil([&] { return !held || !held->IsOpened(); }, 120));
    const auto run = running();
    return {events_->queued.empty(), run && run != before ? run->ClassName() : std::string()};
  }

  // One item gained, as an answer's change records it.
  static void Gain(int32_t id) {
    Corvel::Shared::ChangeItem change;
    change.itemId = id;
    change.changeValue = 1;
    // The gain ends up among the container's cached additions, which ShowAddedItems empties when
    // it shows them.
    Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info()->OnChangeItem(&change);
  }
  // The flow driver's showing of the gained items; ended is set once it is over.
  static eng::task::Task<void> Show(bool& ended) {
    // The coroutine holds ended by reference, so the caller's bool must live until the showing is
    // over; the tests wait for it before they return.
    co_await Popup_UI_Achievement_Unlock::ShowAddedItems();
    ended = true;
  }

  std::shared_ptr<Strings> strings_ = std::make_shared<Strings>();
  std::shared_ptr<HeldEvents> events_ = std::make_shared<HeldEvents>();
};

TEST_F(UnlockPopupTest, ThreeBordersShowTheFirstWithItsConditionAndTheCountOfTheOthers) {
  auto* popup = Open({kBorderA, kBorderB, kBorderC}, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->_decoObject->ActiveSelf());
  EXPECT_FALSE(popup->_ceremonyObject->ActiveSelf());
  EXPECT_EQ(popup->_avatar->ShownProfile().GetBorder(), kBorderA);
  // Only the border is set on the previewed profile, not the player's own picture.
  EXPECT_EQ(popup->_avatar->ShownProfile().GetAvatar(), 0);
  EXPECT_EQ(popup->_decotext->Text(),
            Corvel::Item::ItemHelper::GetUnlockConditionDescription(kBorderA));
  // Without this, two empty texts would satisfy the comparison above.
  EXPECT_FALSE(popup->_decotext->Text().empty());
  EXPECT_TRUE(popup->_decoother->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(popup->_decoother->Text(), "and 2 more");
  EXPECT_EQ(popup->ShortcutLink(), "LINK_BORDER");
}

TEST_F(UnlockPopupTest, OneItemHidesTheMoreItemsText) {
  auto* popup = Open({kBorderB}, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->_decoother->GetSceneObject()->ActiveSelf());
}

// A basic ceremony replaces the player's own text, and a special one is shown together with it.
// That is why the second half expects the text of kBasic, "Well played", beside "Champion".
TEST_F(UnlockPopupTest, CeremoniesShowBesideThePlayersAvatar) {
  auto profile = std::make_shared<Corvel::Shared::Profile_User>();
  profile->photoIndex = 0;
  profile->ceremoneyIndex = kBasic;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Set(profile);

  auto* basic = Open({kBasicNew}, false);
  ASSERT_NE(basic, nullptr);
  EXPECT_TRUE(basic->_ceremonyObject->ActiveSelf());
  EXPECT_FALSE(basic->_decoObject->ActiveSelf());
  EXPECT_EQ(basic->_ceremonyMessage->_ceremonyText->Text(), "Too easy");
  EXPECT_EQ(basic->_ceremonyMessage->CeremonySpecialIndex(), 0);
  // Compares pointers: the popup shows the very profile object set above, not a copy.
  EXPECT_EQ(basic->_ceremonyAvata->Profile(), profile);
  EXPECT_EQ(basic->ShortcutLink(), "LINK_CEREMONY");
  basic->OnBackButton();
  driver_.TickFor(1.0);

  auto* special = Open({kSpecialNew}, false);
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->_ceremonyMessage->_ceremonyText->Text(), "Well played");
  EXPECT_EQ(special->_ceremonyMessage->CeremonyIndex(), kBasic);
  EXPECT_EQ(special->_ceremonyMessage->CeremonySpecialIndex(), kSpecialNew);
  EXPECT_EQ(special->_ceremonyMessage->_ceremonySpecialText->Text(), "Champion");
  EXPECT_EQ(special->ShortcutLink(), "LINK_CEREMONY_SPECIAL");
}

TEST_F(UnlockPopupTest, TheClaimFollowsAKnownShortcutUnlessItIsSkipped) {
  struct Case {
    const char* name;
    std::vector<int32_t> items;
    bool skip;
    bool cleared;
    std::string activity;
  };
  // The first two rows differ only in skip, so they isolate its effect. The others each lack a
  // usable shortcut for another reason, and in every row the queue is cleared exactly when an
  // activity runs.
  const std::vector<Case> cases = {
      {"known shortcut", {kBorderA}, false, true, "MoveTab"},
      {"seasonal rewards", {kBorderA}, true, false, ""},
      {"no table entry", {kBasicNew}, false, false, ""},
      {"unknown item", {999}, false, false, ""},
      {"no items", {}, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* popup = Open(c.items, c.skip);
    ASSERT_NE(popup, nullptr);
    const auto [cleared, activity] = Claim(popup);
    EXPECT_EQ(cleared, c.cleared);
    EXPECT_EQ(activity, c.activity);
    driver_.TickFor(0.5);
  }
}

TEST_F(UnlockPopupTest, WithoutTheEventQueueTheShortcutIsStillFollowedAndTheGapLogged) {
  // Undoes what SetUp installed, before the popup is opened.
  Corvel::Account::EventQueuePort::Set(nullptr);
  eng::LogCapture log;
  auto* popup = Open({kBorderA}, false);
  ASSERT_NE(popup, nullptr);
  const auto [cleared, activity] = Claim(popup);
  // The event stored by Claim is still there, since the popup has no port through which to drop
  // it.
  EXPECT_FALSE(cleared) << "nothing could cancel the held events";
  EXPECT_EQ(activity, "MoveTab");
  EXPECT_TRUE(log.Contains(eng::LogLevel::Error, "No event queue")) << "the gap is visible";
}

TEST_F(UnlockPopupTest, AnUnknownFirstItemOpensWithoutContent) {
  // The first item alone decides the content: the known border in second place doesn't step in.
  auto* popup = Open({999, kBorderA}, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->ShortcutLink(), "");
  EXPECT_EQ(popup->_decotext->Text(), "");
}

// The flow driver's showing of the items gained since the last one.
TEST_F(UnlockPopupTest, TheGainedItemsAreShownOnceOnTheBaseLayerAndTheShowingEndsWithThePopup) {
  auto& items = *Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info();
  // Two gains before one showing end up in a single popup with two items, not in two popups.
  for (int32_t id : {kBorderB, kBorderC}) Gain(id);
  bool ended = false;
  // Starts the showing without waiting for it, so the test can look at the popup while the
  // coroutine is suspended.
  eng::task::Forget(Show(ended));
  driver_.Tick();
  auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Achievement_Unlock>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->Items().size(), 2u);
  EXPECT_EQ(popup->Items()[0]->itemId, kBorderB);
  EXPECT_FALSE(popup->SkipShortcut());
  EXPECT_TRUE(items.GetCachedAddItems().empty()) << "each gain is shown once";
  EXPECT_FALSE(ended);
  popup->OnClickClose();
  EXPECT_TRUE(driver_.TickUntil([&] { return ended; }, 120));
  // Nothing new: nothing shown, the showing ends at once.
  ended = false;
  // The first showing has ended, so the flag is free to be used again.
  eng::task::Forget(Show(ended));
  driver_.Tick();
  EXPECT_TRUE(ended);
  EXPECT_EQ(UIManager::Instance()->GetUIBase<Popup_UI_Achievement_Unlock>(eUILayer::BASE), nullptr);
  EXPECT_EQ(Popup_UI_Achievement_Unlock::Open({}, true, eUILayer::SYSTEM), nullptr);
}

TEST_F(UnlockPopupTest, AShowingWhosePopupIsDestroyedEndsCleanly) {
  Gain(kBorderA);
  bool ended = false;
  eng::task::Forget(Show(ended));
  driver_.Tick();
  auto* popup = UIManager::Instance()->GetUIBase<Popup_UI_Achievement_Unlock>(eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  // The object goes without any closing step, so the wait has to end on the popup's disappearance.
  // The raw pointer must not be used after this.
  eng::DestroyImmediate(popup->GetSceneObject());
  EXPECT_TRUE(driver_.TickUntil([&] { return ended; }, 120));
}

}  // namespace popup_ui_achievement_unlock_test
