// The ceremony editor through the window stack and the loopback game server: the lists it
// offers (hidden entries, the emoji row first, seasonal entries only while their unlock runs,
// the first new-item row), the warnings and the apply button for locked and saved choices, the
// save that closes on success and stays on a refusal (one call for a double tap, none for a
// popup destroyed meanwhile), and the new-item badges cleared per visited tab.
#include "account/profile/editors/popup_ui_ceremony_edit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/login/process/process_login.h"
#include "account/profile/achievement_ui.h"
#include "account/profile/editors/ceremony_edit_template.h"
#include "account/profile/icon_ui_achievement.h"
#include "account/profile/tests/profile_fixture.h"
#include "account/profile/ui_avatar.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/info_user_account.h"
#include "data/items/item_ports.h"
#include "data/items/ui_item_base.h"
#include "engine/anim/animator.h"
#include "engine/assets/object_template.h"
#include "engine/core/template_registry.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/ui_red_dot.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/popup_server_fixture.h"

namespace popup_ui_ceremony_edit_test {

using Corvel::Account::Basic_UI_Ceremony_Infinity;
using Corvel::Account::CeremonyRef;
using Corvel::Account::eCeremonyTab;
using Corvel::Account::Emoji_UI_Ceremony_Infinity;
using Corvel::Account::Popup_UI_Ceremony_Edit;
using Corvel::Account::Selectable_UI_Emoji;
using Corvel::Account::Special_UI_Ceremony_Infinity;
using namespace profile_fixture;
namespace S = Corvel::Shared;

// Item ids double as ceremony table indexes. The saved entry is owned too, so the basics cover
// three states: saved and owned, owned but not saved, and not owned.
constexpr int32_t kBasicSaved = 10400001, kBasicOwned = 10400002, kBasicLocked = 10400003;
// Only the first of these is given to the user, which shows that a hidden basic entry stays out of
// the list whether or not it is owned.
constexpr int32_t kHiddenA = 10400005, kHiddenB = 10400013;
constexpr int32_t kEmojiOwned = 10500001, kEmojiLocked = 10500002;
constexpr int32_t kSpecialSaved = 10500010, kSpecialOwned = 10500011, kSpecialLocked = 10500012;
// The running and the finished season have items whose unlock text names the season. The unknown
// one gets a table entry but no item.
constexpr int32_t kSeasonalRunning = 10500020, kSeasonalOver = 10500021,
                  kSeasonalUnknown = 10500022;
constexpr int32_t kHiddenSpecial = 10500014;

// Stands in for the badge service. It reports one new item for whatever inventory is asked about
// and logs the clears in call order with repeats kept, so tests can check both the order and the
// number of clears.
struct RecordedBadges final : Corvel::Item::IItemBadges {
  std::vector<INVENTORY> cleared;
  rt::DateTime GetItemRedDotTime(const Corvel::Data::ItemData&) override { return rt::DateTime(); }
  int32_t GetInventoryRedDotCount(INVENTORY) override { return 1; }
  void SetInventoryClear(INVENTORY inventory) override { cleared.push_back(inventory); }
};

// Gives the end time of a season by its title, or nothing for a title that is not in the map. The
// std::less<> comparator lets find take the string_view directly, without building a std::string.
struct SeasonEnds final : Corvel::Item::IItemQuests {
  std::map<std::string, rt::DateTime, std::less<>> ends;
  std::optional<rt::DateTime> SeasonalQuestEndTime(std::string_view title) override {
    auto it = ends.find(title);
    if (it == ends.end()) return std::nullopt;
    return it->second;
  }
  std::optional<Corvel::Item::ItemAchieveGoal> AchieveSubGoal(int32_t) override {
    return std::nullopt;
  }
};

// A clock that stands still, so a season set to end 30 seconds from now is still running however
// long a test ticks. The PST time is a plain eight hours behind, with no daylight saving.
struct FixedClock final : Corvel::Util::IServerClock {
  rt::DateTime now{2026, 7, 1, 12, 0, 0};
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now.AddHours(-8); }
};

// Makes a marker child that starts inactive, so a test that finds it active knows the code under
// test switched it on.
eng::SceneObject* Marked(const char* name, eng::SceneObject* parent) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->SetActive(false);
  return object;
}

// Builds a scroll list with the given controller on the same object as its views. The list is 1000
// high and the rows from Cell are 100, so the few rows used here fit in view at once; tests that
// look cells up among the drawn ones depend on that.
template <class Controller>
Controller* AddList(const char* name, eng::SceneObject* parent, std::vector<const char*> cells) {
  eng::SceneObject* list = eng::SceneObject::Create(name, parent);
  list->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 1000});
  list->AddComponent<eng::ScrollView>();
  auto* view = list->AddComponent<InfinityScrollView>();
  view->m_ScrollDirection = InfinityScrollView::ScrollDirection::Vertical;
  for (const char* cell : cells) {
    // Prefabs keep the order of the cells argument. The special list passes the emoji row first
    // and the ordinary cell second.
    view->m_Prefabs.push_back(
        std::make_shared<eng::ObjectTemplate>(std::string("Assets/UI/") + cell + ".prefab", cell));
  }
  return list->AddComponent<Controller>();
}

// The common base of the hand-made rows: just a sized object, to which each template adds its own
// cell component and markers.
eng::SceneObject* Cell(const char* name) {
  eng::SceneObject* row = eng::SceneObject::Create(name);
  row->AddComponent<eng::LayoutRect>()->SetSizeDelta({400, 100});
  return row;
}

class CeremonyEditTest : public popup_server_fixture::PopupServerTest {
 protected:
  void SetUp() override {
    PopupServerTest::SetUp();
    Corvel::Data::Manager_Version_Data::Instance().Reload();
    Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data()->Save(
        1,
        rt::NList<S::Base_Metadata_Item>(std::vector<S::Base_Metadata_Item>{
            // Ids are listed here as items and again below as table entries, and both are needed:
            // kSeasonalUnknown is left out here on purpose, which is why the popup does not list
            // it.
            Item(kBasicSaved, INVENTORY::CEREMONY, false),
            Item(kBasicOwned, INVENTORY::CEREMONY, false),
            Item(kBasicLocked, INVENTORY::CEREMONY, false),
            Item(kHiddenA, INVENTORY::CEREMONY, false), Item(kHiddenB, INVENTORY::CEREMONY, false),
            Item(kEmojiOwned, INVENTORY::CEREMONY_SPECIAL, false),
            Item(kEmojiLocked, INVENTORY::CEREMONY_SPECIAL, false),
            Item(kSpecialSaved, INVENTORY::CEREMONY_SPECIAL, false),
            Item(kSpecialOwned, INVENTORY::CEREMONY_SPECIAL, false),
            Item(kSpecialLocked, INVENTORY::CEREMONY_SPECIAL, false),
            Item(kSeasonalRunning, INVENTORY::CEREMONY_SPECIAL, false, "SEASONAL:Summer"),
            Item(kSeasonalOver, INVENTORY::CEREMONY_SPECIAL, false, "SEASONAL:Spring"),
            Item(kHiddenSpecial, INVENTORY::CEREMONY_SPECIAL, false)}));
    // What is missing here is what makes an entry locked: the locked basic, emoji and special, and
    // both seasonal entries. Each owned item gets a distinct key made from its id, such as
    // u10400001.
    auto owned = rt::NList<S::UserItem>::Empty();
    for (int32_t id :
         {kBasicSaved, kBasicOwned, kHiddenA, kEmojiOwned, kSpecialSaved, kSpecialOwned}) {
      owned.Add(S::UserItem(rt::NStr("u" + std::to_string(id)), id, 1));
    }
    Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info()->Apply(&owned);
    auto& table = *Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data();
    for (int32_t id : {kBasicSaved, kBasicOwned, kHiddenA, kBasicLocked, kHiddenB})
      table.AddData(Ceremony(id, eCeremonyType::Ceremony));
    for (int32_t id : {kSpecialSaved, kSpecialOwned, kSpecialLocked, kHiddenSpecial}) {
      table.AddData(Ceremony(id, eCeremonyType::Special));
    }
    table.AddData(Ceremony(kEmojiOwned, eCeremonyType::Emoji));
    table.AddData(Ceremony(kEmojiLocked, eCeremonyType::Emoji));
    for (int32_t id : {kSeasonalRunning, kSeasonalOver, kSeasonalUnknown}) {
      table.AddData(Ceremony(id, eCeremonyType::SeasonalMission));
    }
    // The keys match the part after the colon in the items' SEASONAL texts. Against the fixed
    // clock, Summer has 30 seconds left and Spring ended five seconds ago.
    seasons_->ends = {{"Summer", clock_->now.AddSeconds(30)},
                      {"Spring", clock_->now.AddSeconds(-5)}};
    // The ports and the fixture share these objects, so a test can change what the popup is told
    // and read back what it did.
    Corvel::Item::ItemPorts::SetQuests(seasons_);
    Corvel::Item::ItemPorts::SetBadges(badges_);
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());

    // The builder runs when a row is made, not here, so each row gets its own label and markers.
    eng::TemplateRegistry::Register("BasicCell", [] {
      eng::SceneObject* row = Cell("BasicCell");
      auto* cell = row->AddComponent<Basic_UI_Ceremony_Infinity>();
      cell->_text = AddLabel("Text", row);
      cell->_Lock = Marked("Lock", row);
      cell->_onRoot = Marked("On", row);
      cell->_selectedRoot = Marked("Selected", row);
      return row;
    });
    eng::TemplateRegistry::Register("EmojiRow", [] {
      eng::SceneObject* row = Cell("EmojiRow");
      auto* cell = row->AddComponent<Emoji_UI_Ceremony_Infinity>();
      cell->_rootEmoji = eng::SceneObject::Create("Emojis", row);
      // This is the key the emoji template is set up under below, and the row creates its emojis
      // through it.
      cell->_emojiPrefab = "g-emoji";
      return row;
    });
    eng::TemplateRegistry::Register("SpecialCell", [] {
      eng::SceneObject* row = Cell("SpecialCell");
      auto* cell = row->AddComponent<Special_UI_Ceremony_Infinity>();
      cell->_text = AddLabel("Text", row);
      cell->_Lock = Marked("Lock", row);
      cell->_onRoot = Marked("On", row);
      cell->_selectedRoot = Marked("Selected", row);
      auto* line = eng::SceneObject::Create("Achievement", row)
                       ->AddComponent<Corvel::Account::Achievement_UI>();
      line->DescText = AddLabel("Desc", line->GetSceneObject());
      cell->_uiAchievement = line;
      return row;
    });
    // A pared-down emoji with just the markers the tests read. The shipped one, with its item view
    // and dot, has its own test at the end.
    Template("g-emoji", "Selectable_UI_Emoji", [] {
      eng::SceneObject* object = eng::SceneObject::Create("Selectable_UI_Emoji");
      object->AddComponent<eng::LayoutRect>();
      auto* emoji = object->AddComponent<Selectable_UI_Emoji>();
      emoji->_Lock = Marked("Lock", object);
      emoji->_onRoot = Marked("On", object);
      emoji->_selectedRoot = Marked("Selected", object);
      return object;
    });
    // Wires by hand the fields the popup needs, in place of the shipped layout. The key is the one
    // Open passes to the popup manager.
    Template("g-edit", "Popup_UI_Ceremony_Edit", [] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Ceremony_Edit");
      root->AddComponent<eng::LayoutRect>();
      auto* popup = root->AddComponent<Popup_UI_Ceremony_Edit>();
      popup->_uiAvatar =
          eng::SceneObject::Create("Avatar", root)->AddComponent<Corvel::Account::UIAvatar>();
      popup->_ceremonyMessage = AddCeremonyMessage("Message", root, true);
      for (eCeremonyTab tab : {eCeremonyTab::Basic, eCeremonyTab::Special}) {
        eng::SceneObject* button =
            eng::SceneObject::Create(tab == eCeremonyTab::Basic ? "BasicTab" : "SpecialTab", root);
        Popup_UI_Ceremony_Edit::TabButton entry;
        entry.tab = tab;
        entry.Toggle = button->AddComponent<eng::Toggle>();
        // The warning starts inactive like the other markers, so a lit warning is the popup's
        // doing.
        entry.warning = Marked("Warning", button);
        popup->TabButtons.push_back(entry);
      }
      popup->_ceremonyInfinityScrollViewBasic =
          AddList<Corvel::Account::Basic_UI_Ceremony_Infinity_Scroll_View>("Basic", root,
                                                                           {"BasicCell"});
      // Unlike the basic list, this one needs two prefabs, since its first row holds a set of
      // emojis and the rest hold one entry each.
      popup->_ceremonyInfinityScrollViewSpecial =
          AddList<Corvel::Account::Special_UI_Ceremony_Infinity_Scroll_View>(
              "Special", root, {"EmojiRow", "SpecialCell"});
      eng::SceneObject* apply = eng::SceneObject::Create("Apply", root);
      apply->AddComponent<eng::LayoutRect>();
      popup->_ApplyBtn = apply->AddComponent<eng::Button>();
      return root;
    });
    Start();
    Connect();
    // A signed-in account: its choice is saved on the server.
    auto login = rt::New<S::Response_Login>();
    // With an account present, OK sends the choice to the server. The test for a signed-out user
    // takes the account away again by setting it to null.
    login->sessionKey = rt::NStr("session-9");
    login->accountInfo = rt::New<S::Info_Account>();
    Corvel::Data::Manager_Client_Info::Instance().Apply(login, S::LOGIN_PLATFORM_TYPE::GUEST);
  }
  // Several tests end with their popup still open; closing it here keeps it from reaching into the
  // next test.
  void TearDown() override { Corvel::UIKit::Manager_UI_Popup::CloseAll(); }

  // Opens the popup with kBasicSaved and kSpecialSaved as the saved pair. Without a tab the TAB
  // parameter is left out altogether, so the popup picks its own start tab. The tick afterwards
  // gives the popup a frame to settle before the test reads it.
  Popup_UI_Ceremony_Edit* Open(std::optional<eCeremonyTab> tab = std::nullopt) {
    UIParams params;
    params.Set(Popup_UI_Ceremony_Edit::PROFILE_DATA,
               rt::Box(Corvel::Item::ProfileData::Create(0, 0, 0, kBasicSaved, kSpecialSaved,
                                                         nullptr, "")));
    if (tab) params.Set(Popup_UI_Ceremony_Edit::TAB, rt::Box(*tab));
    auto* popup =
        UIManager::Instance()->Add<Popup_UI_Ceremony_Edit>("g-edit", eUILayer::BASE, &params);
    driver_.Tick();
    return popup;
  }
  static CeremonyRef Entry(int32_t index) {
    return Corvel::Data::Manager_Table_Data::Instance().Container_Ceremony_Data()->GetData(index);
  }
  static std::vector<int32_t> Indexes(const std::vector<CeremonyRef>& entries) {
    std::vector<int32_t> indexes;
    for (const auto& entry : entries) indexes.push_back(entry->Index);
    return indexes;
  }
  // The rows of the special list: "emojis(a,b)" for the emoji row, else the entry's index.
  static std::vector<std::string> SpecialRows(const Popup_UI_Ceremony_Edit& popup) {
    std::vector<std::string> rows;
    for (const auto& cell : popup._ceremonyInfinityScrollViewSpecial->ScrollView()->CellArray()) {
      // The type held in the row's data tells the kinds apart: a vector of entries is the emoji
      // row, a single entry is an ordinary row.
      if (const auto* emojis = cell.datas[0].TryGet<std::vector<CeremonyRef>>()) {
        std::string row = "emojis(";
        // Entries are compared with the last one to place the commas, so the two emojis give
        // emojis(10500001,10500002) with no comma at the end.
        for (const auto& entry : *emojis)
          row += std::to_string(entry->Index) + (entry == emojis->back() ? "" : ",");
        rows.push_back(row + ")");
      } else {
        rows.push_back(std::to_string(cell.datas[0].Get<CeremonyRef>()->Index));
      }
    }
    return rows;
  }
  // Reads the warning's own active flag, which does not depend on whether its parents are shown. A
  // tab with no button gives false.
  static bool Warning(const Popup_UI_Ceremony_Edit& popup, eCeremonyTab tab) {
    for (const auto& button : popup.TabButtons) {
      if (button.tab == tab) return button.warning->ActiveSelf();
    }
    return false;
  }
  // Closing may either destroy the popup or leave it closed but alive, and both count. It takes a
  // handle because a raw pointer could not be checked after destruction. Closing can take some
  // frames, so tests poll this with TickUntil.
  bool Closed(const eng::ObjPtr<Popup_UI_Ceremony_Edit>& popup) {
    return !popup || !popup->IsOpened();
  }

  // The test framework makes a new fixture for each test, so the log of cleared badges starts out
  // empty every time.
  std::shared_ptr<RecordedBadges> badges_ = std::make_shared<RecordedBadges>();
  std::shared_ptr<SeasonEnds> seasons_ = std::make_shared<SeasonEnds>();
  std::shared_ptr<FixedClock> clock_ = std::make_shared<FixedClock>();
};

TEST_F(CeremonyEditTest, TheListsLeaveOutHiddenEntriesAndShowTheEmojiRowOnceFirst) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Five basics are in the table and three come out: the owned hidden one and the unowned hidden
  // one are both dropped, while the locked one stays.
  EXPECT_EQ(Indexes(popup->_ceremonyInfinityScrollViewBasic->Datas()),
            (std::vector<int32_t>{kBasicSaved, kBasicOwned, kBasicLocked}));
  // The seasonal entry whose unlock is over and the one without an item are not listed; the
  // running one is.
  EXPECT_EQ(SpecialRows(*popup), (std::vector<std::string>{"emojis(10500001,10500002)", "10500010",
                                                           "10500011", "10500012", "10500020"}));
  EXPECT_EQ(popup->CurrentTab(), eCeremonyTab::Basic);
  // Just one list is active at a time, yet the special rows were already readable above while
  // their list was inactive.
  EXPECT_TRUE(popup->_ceremonyInfinityScrollViewBasic->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(popup->_ceremonyInfinityScrollViewSpecial->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(popup->_ceremonyMessage->CeremonyIndex(), kBasicSaved);
  EXPECT_EQ(popup->_ceremonyMessage->CeremonySpecialIndex(), kSpecialSaved);
  // The current choice equals the saved pair, so there is nothing to apply.
  EXPECT_FALSE(popup->_ApplyBtn->Interactable());
}

TEST_F(CeremonyEditTest, AnOwnedSeasonalEntryIsListedWhateverItsTimer) {
  // Spring is already over on the fixed clock, and the first test shows the entry left out in that
  // state. Owning the item is the one thing changed here, so it is what brings the entry back.
  rt::NList<S::UserItem> owned{S::UserItem(rt::NStr("s"), kSeasonalOver, 1)};
  Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info()->Apply(&owned);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  const auto rows = SpecialRows(*popup);
  EXPECT_NE(std::find(rows.begin(), rows.end(), "10500021"), rows.end());
}

TEST_F(CeremonyEditTest, TheFirstNewItemRowCountsTheEmojiRow) {
  auto* badges = Corvel::RedDot::Helper_Red_Dot::Instance();
  // The emojis share row 0, so if this one counted, the first new row would be 0 and not the 3
  // expected below.
  badges->SetCount(Corvel::RedDot::Helper_Red_Dot::GetItemNewPath(kEmojiOwned), 1,
                   false);  // emojis do not count
  badges->SetCount(Corvel::RedDot::Helper_Red_Dot::GetItemNewPath(kSpecialLocked), 1, false);
  badges->SetCount(Corvel::RedDot::Helper_Red_Dot::GetItemNewPath(kBasicLocked), 1, false);
  // Both tabs have a new item at this point, and Special is the one chosen to start on.
  EXPECT_EQ(Popup_UI_Ceremony_Edit::GetStartTab(), eCeremonyTab::Special);
  auto* popup = Open(eCeremonyTab::Special);
  ASSERT_NE(popup, nullptr);
  // The rows are emojis 0, saved 1, owned 2, locked 3. Leaving the emoji row out of the count
  // would give 2 and point one row too high.
  EXPECT_EQ(popup->_ceremonyInfinityScrollViewSpecial->FirstRedDotIdx(), 3);
  // The basic list has no emoji row, so its third entry is simply index 2.
  EXPECT_EQ(popup->_ceremonyInfinityScrollViewBasic->FirstRedDotIdx(), 2);
  EXPECT_TRUE(popup->_ceremonyInfinityScrollViewSpecial->GetSceneObject()->ActiveSelf());
}

TEST_F(CeremonyEditTest, LockedChoicesWarnAndDisableApplyAndTheSavedPairJustCloses) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  // OnSelect takes a single entry and replaces the half of the pair that entry belongs to, so the
  // basic half stays at its saved value here.
  popup->OnSelect(Entry(kSpecialLocked));
  EXPECT_TRUE(Warning(*popup, eCeremonyTab::Special));
  EXPECT_FALSE(Warning(*popup, eCeremonyTab::Basic));
  EXPECT_FALSE(popup->_ApplyBtn->Interactable());
  EXPECT_EQ(popup->_ceremonyMessage->CeremonySpecialIndex(), kSpecialLocked);
  popup->OnSelect(Entry(kSpecialOwned));
  EXPECT_FALSE(Warning(*popup, eCeremonyTab::Special));
  // Apply needs a pair that differs from the saved one and has no locked half; this is the first
  // state in the test that meets both conditions.
  EXPECT_TRUE(popup->_ApplyBtn->Interactable());
  popup->OnSelect(Entry(kBasicLocked));
  EXPECT_TRUE(Warning(*popup, eCeremonyTab::Basic));
  // One locked half is enough to block apply, even though the special half is owned and changed.
  EXPECT_FALSE(popup->_ApplyBtn->Interactable());
  // Back to the saved pair: nothing to apply, and OK only closes.
  popup->OnSelect(Entry(kBasicSaved));
  // The halves are put back one at a time, and only after this second call does the pair equal the
  // saved one again.
  popup->OnSelect(Entry(kSpecialSaved));
  EXPECT_FALSE(Warning(*popup, eCeremonyTab::Basic));
  EXPECT_FALSE(popup->_ApplyBtn->Interactable());
  eng::ObjPtr<Popup_UI_Ceremony_Edit> held(popup);
  popup->OnOk();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  // Waiting for the close first matters, as a request could otherwise still be on its way when the
  // log is read.
  EXPECT_TRUE(Requests("IAccountService/ChangeCeremony").empty());
}

TEST_F(CeremonyEditTest, TappingCellsChoosesOwnedBasicsAndPreviewsLockedSpecials) {
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  std::map<int32_t, Basic_UI_Ceremony_Infinity*> basics;
  // Drawn cells are keyed by row, so they are sorted here by ceremony index to let the test name
  // the cell it means.
  for (const auto& [index, cell] :
       popup->_ceremonyInfinityScrollViewBasic->ScrollView()->DrawObject()) {
    auto* basic = dynamic_cast<Basic_UI_Ceremony_Infinity*>(cell.Get());
    basics[basic->CeremonyData()->Index] = basic;
  }
  // Stops the test before the lookups below, because operator[] on a missing index would insert a
  // null pointer that is then dereferenced.
  ASSERT_EQ(basics.size(), 3u);
  EXPECT_TRUE(basics[kBasicSaved]->_selectedRoot->ActiveSelf());
  EXPECT_TRUE(basics[kBasicLocked]->_Lock->ActiveSelf());
  basics[kBasicLocked]->OnClicked();  // not owned: nothing
  EXPECT_EQ(popup->_ceremonyMessage->CeremonyIndex(), kBasicSaved);
  basics[kBasicOwned]->OnClicked();
  EXPECT_EQ(popup->_ceremonyMessage->CeremonyIndex(), kBasicOwned);
  // Two markers with different meanings: _onRoot follows the current choice and moves with the
  // tap, while _selectedRoot stays on the saved entry.
  EXPECT_TRUE(basics[kBasicOwned]->_onRoot->ActiveSelf());
  EXPECT_FALSE(basics[kBasicSaved]->_onRoot->ActiveSelf());
  EXPECT_TRUE(basics[kBasicSaved]->_selectedRoot->ActiveSelf());

  popup->OnSpecial();
  // The special list was inactive until now, and it gets a frame to draw its cells before they are
  // looked up.
  driver_.Tick();
  const auto& drawn = popup->_ceremonyInfinityScrollViewSpecial->ScrollView()->DrawObject();
  auto* row = dynamic_cast<Emoji_UI_Ceremony_Infinity*>(drawn.at(0).Get());
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(row->Emojis().size(), 2u);
  // The emojis follow the order of the row's data, so index 0 is the owned one and index 1 the
  // locked one.
  Selectable_UI_Emoji* locked = row->Emojis()[1].Get();
  EXPECT_TRUE(locked->_Lock->ActiveSelf());
  locked->Clicked();  // a locked emoji reports nothing
  EXPECT_EQ(popup->_ceremonyMessage->CeremonySpecialIndex(), kSpecialSaved);
  row->Emojis()[0]->Clicked();
  EXPECT_EQ(popup->_ceremonyMessage->CeremonySpecialIndex(), kEmojiOwned);
  EXPECT_TRUE(row->Emojis()[0]->_onRoot->ActiveSelf());
  // Row 3 is the locked special, after the emoji row, the saved and the owned one. Unlike a locked
  // basic or emoji, its tap does change the preview.
  auto* lockedSpecial = dynamic_cast<Special_UI_Ceremony_Infinity*>(drawn.at(3).Get());
  ASSERT_NE(lockedSpecial, nullptr);
  lockedSpecial->OnClicked();  // previewed, not applicable
  EXPECT_EQ(popup->_ceremonyMessage->CeremonySpecialIndex(), kSpecialLocked);
  EXPECT_FALSE(popup->_ApplyBtn->Interactable());
}

TEST_F(CeremonyEditTest, ApplySavesThePairOnceAndClosesOnlyOnSuccess) {
  // The server refuses the first save; the answer is swapped for a success further down, so one
  // popup goes through both outcomes.
  S::Base_Response refused;
  refused.errorCode = S::ErrorCode::UNKNOWN;
  Answer("IAccountService/ChangeCeremony", refused);
  // A stored profile has to exist beforehand, so the test can tell a refusal that leaves it alone
  // from a success that updates it.
  auto stored = std::make_shared<S::Profile_User>();
  stored->ceremoneyIndex = kBasicSaved;
  stored->ceremoneySpecial = kSpecialSaved;
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Set(stored);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Popup_UI_Ceremony_Edit> held(popup);
  popup->OnSelect(Entry(kBasicOwned));
  popup->OnSelect(Entry(kEmojiOwned));
  popup->OnOk();
  popup->OnOk();  // a second tap while the save is out
  ASSERT_TRUE(TickUntil([&] { return !held->IsSaving(); }));
  // Both halves travel in one call, basic first, and the second tap added no call of its own.
  EXPECT_EQ(Requests("IAccountService/ChangeCeremony"),
            (std::vector<std::string>{"[10400002,10500001]"}));
  // The refusal is reported to the user in exactly one message box.
  EXPECT_EQ(boxes_.size(), 1u);
  EXPECT_TRUE(held->IsOpened());
  // The stored profile is as it was.
  EXPECT_EQ(Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get()->ceremoneyIndex,
            kBasicSaved);
  // The refused choice stays selected and apply stays enabled, so the user can try again without
  // choosing anew.
  EXPECT_EQ(held->_ceremonyMessage->CeremonyIndex(), kBasicOwned);
  EXPECT_TRUE(held->_ApplyBtn->Interactable());

  S::Base_Response ok;
  Answer("IAccountService/ChangeCeremony", ok);
  held->OnOk();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  // The request log keeps the refused call, so one retry makes two in all.
  EXPECT_EQ(Requests("IAccountService/ChangeCeremony").size(), 2u);
  const auto profile = Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Get();
  ASSERT_NE(profile, nullptr);
  // On success the locally stored profile takes over the new pair, without the test loading it
  // from the server again.
  EXPECT_EQ(profile->ceremoneyIndex, kBasicOwned);
  EXPECT_EQ(profile->ceremoneySpecial, kEmojiOwned);
}

// An opener that listens for the chosen pair.
class Opener final : public eng::Cloneable<Opener>,
                     public Popup_UI_Ceremony_Edit::ISelectedListener {
 public:
  std::vector<std::string> told;
  // Logs each pair as basic/special, with 0 for a missing half, so one string comparison checks
  // both halves and the number of calls.
  void OnSelect(const CeremonyRef& basic, const CeremonyRef& special) override {
    told.push_back(std::to_string(basic ? basic->Index : 0) + "/" +
                   std::to_string(special ? special->Index : 0));
  }
};

TEST_F(CeremonyEditTest, WithoutASignedInAccountTheChoiceGoesToTheOpenerAndNothingIsSent) {
  Answer("IAccountService/ChangeCeremony", S::Base_Response());
  // Undoes the sign-in from SetUp, and the assertion below makes sure it took effect; otherwise
  // the popup would take the saving path and the test would prove nothing.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->Set(nullptr);
  ASSERT_FALSE(Corvel::Account::Process_Login::IsSignIn());
  eng::SceneObject* opener = eng::SceneObject::Create("Opener");
  auto* holder = opener->AddComponent<Opener>();
  UIParams params;
  params.Set(
      Popup_UI_Ceremony_Edit::PROFILE_DATA,
      rt::Box(Corvel::Item::ProfileData::Create(0, 0, 0, kBasicSaved, kSpecialSaved, nullptr, "")));
  // The opener is handed over as a boxed listener parameter, which Open does not offer, so this
  // test adds the popup itself.
  params.Set(Popup_UI_Ceremony_Edit::SELECTED_LISTENER,
             rt::Box(Popup_UI_Ceremony_Edit::SelectedListener::Of(holder)));
  auto* popup =
      UIManager::Instance()->Add<Popup_UI_Ceremony_Edit>("g-edit", eUILayer::BASE, &params);
  driver_.Tick();
  eng::ObjPtr<Popup_UI_Ceremony_Edit> held(popup);
  popup->OnSelect(Entry(kBasicOwned));
  popup->OnOk();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  // Only the basic half was changed, but the listener still gets a full pair, with the saved
  // special filled in.
  EXPECT_EQ(holder->told, std::vector<std::string>{"10400002/10500010"});
  EXPECT_TRUE(Requests("IAccountService/ChangeCeremony").empty());
}

TEST_F(CeremonyEditTest, APopupDestroyedWhileItsSaveIsOutEndsCleanly) {
  S::Base_Response ok;
  Answer("IAccountService/ChangeCeremony", ok);
  auto* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->OnSelect(Entry(kBasicOwned));
  popup->OnOk();
  // The popup goes away with its save just started. From here on the raw pointer must not be used,
  // which is why the checks below look at the server's log instead.
  eng::DestroyImmediate(popup->GetSceneObject());
  ASSERT_TRUE(TickUntil([&] { return !Requests("IAccountService/ChangeCeremony").empty(); }));
  // Half a second more of ticks gives the answer time to come back, so code that resumed on the
  // destroyed popup would run inside this test. Getting to the end is the result being checked.
  driver_.TickFor(0.5);
  SUCCEED();
}

TEST_F(CeremonyEditTest, ClosingClearsTheBadgesOfTheTabsShown) {
  auto* popup = Open(eCeremonyTab::Special);
  ASSERT_NE(popup, nullptr);
  eng::ObjPtr<Popup_UI_Ceremony_Edit> held(popup);
  popup->Remove();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  // The Basic tab was never shown, so its badges are left alone.
  EXPECT_EQ(badges_->cleared, std::vector<INVENTORY>{INVENTORY::CEREMONY_SPECIAL});

  badges_->cleared.clear();
  popup = Open(eCeremonyTab::Special);
  // The handle has to be pointed at the new popup; the old one already counts as closed, and the
  // wait below would end at once.
  held = eng::ObjPtr<Popup_UI_Ceremony_Edit>(popup);
  popup->OnBasic();  // leaving Special clears its badges
  EXPECT_EQ(badges_->cleared, std::vector<INVENTORY>{INVENTORY::CEREMONY_SPECIAL});
  popup->OnSpecial();  // leaving Basic clears them too
  EXPECT_EQ(badges_->cleared,
            (std::vector<INVENTORY>{INVENTORY::CEREMONY_SPECIAL, INVENTORY::CEREMONY}));
  popup->Remove();
  ASSERT_TRUE(TickUntil([&] { return Closed(held); }));
  // Two clears came from switching tabs and two more from closing. Just the count is checked, so
  // the order at the exit is left open.
  EXPECT_EQ(badges_->cleared.size(), 4u);  // both shown tabs once more at the exit
}

// The shipped special cell's achievement line: a goal under way shows its bar at the reached
// share with the count, a reached one hides the bar.
TEST_F(CeremonyEditTest, TheShippedSpecialCellShowsTheGoalsProgressUntilItIsReached) {
  // The shipped cells have to be registered by hand, as SetUp registers only the simplified ones.
  Corvel::Account::Templates::RegisterCeremonyEditCells();
  eng::SceneObject* cell = eng::Instantiate(Corvel::Account::Templates::CeremonySpecialRowName);
  ASSERT_NE(cell, nullptr);
  auto* line = cell->GetComponentInChildren<Corvel::Account::Achievement_UI>(true);
  ASSERT_NE(line, nullptr);
  ASSERT_NE(line->ProgressBar, nullptr) << "the shipped line has no progress bar";
  ASSERT_NE(line->ProgressText, nullptr) << "the shipped line has no progress count";
  S::QuestSubs sub;
  sub.goalType = S::QUEST_GOAL_TYPE::_NONE;
  sub.currentValue = 1;
  sub.targetValue = 4;
  // With 1 of 4 reached, the bar stands at 1 / 4 = 0.25 and the label reads 1/4.
  line->SetAchieve(sub);
  EXPECT_TRUE(line->ProgressBar->GetSceneObject()->ActiveInHierarchy());
  EXPECT_FLOAT_EQ(line->ProgressBar->Value(), 0.25f);
  EXPECT_EQ(line->ProgressText->Text(), "1/4");
  EXPECT_TRUE(line->ProgressText->GetSceneObject()->ActiveInHierarchy());
  sub.currentValue = 4;
  // The same line is filled a second time, which also shows that a bar already visible is hidden
  // again once the value meets its target.
  line->SetAchieve(sub);
  EXPECT_FALSE(line->ProgressBar->GetSceneObject()->ActiveSelf());
  // This asks whether the count is really visible, not for its own flag, so it also holds when the
  // count is hidden through its parent.
  EXPECT_FALSE(line->ProgressText->GetSceneObject()->ActiveInHierarchy())
      << "the count goes with its bar";
  // The cell was made directly and not through the popup manager, so TearDown would not remove it.
  eng::DestroyImmediate(cell);
}

TEST_F(CeremonyEditTest, TheShippedSpecialCellDrawsItsBadgeAndNewDotAndShakesItsLockOnATap) {
  Corvel::Account::Templates::RegisterCeremonyEditCells();
  struct Case {
    int32_t index;
    bool locked;
  };
  // One locked and one owned entry go through the same checks, so the lock marker and its
  // animation are tested both ways.
  for (const Case& c : {Case{kSpecialLocked, true}, Case{kSpecialOwned, false}}) {
    SCOPED_TRACE(c.index);
    eng::SceneObject* object = eng::Instantiate(Corvel::Account::Templates::CeremonySpecialRowName);
    ASSERT_NE(object, nullptr);
    auto* cell = object->GetComponent<Special_UI_Ceremony_Infinity>();
    ASSERT_NE(cell->_uiAchievementIcon.Get(), nullptr);
    ASSERT_NE(cell->_reddot.Get(), nullptr);
    ASSERT_NE(cell->_lockAnimator.Get(), nullptr);
    std::vector<int32_t> reported;
    // The data must come in this order: the entry, the callback for a tap, then two getters. The
    // getters are empty here, so the cell also has to cope without them.
    cell->SetData({rt::Box(Entry(c.index)),
                   rt::Box(Corvel::Account::CeremonySelect([&reported](const CeremonyRef& entry) {
                     reported.push_back(entry->Index);
                   })),
                   rt::Box(Corvel::Account::CeremonyGetter()),
                   rt::Box(Corvel::Account::CeremonyGetter())});
    EXPECT_EQ(cell->_uiAchievementIcon->AchieveIdx(), c.index);
    // The badge tree keeps its paths in capitals.
    std::string path = Corvel::RedDot::Helper_Red_Dot::GetItemNewPath(c.index);
    // The path is raised to capitals to match the tree. The character goes through unsigned char
    // because std::toupper is undefined for negative values.
    std::transform(path.begin(), path.end(), path.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    EXPECT_EQ(cell->_reddot->CurrentPath(), path);
    EXPECT_EQ(cell->_Lock->ActiveSelf(), c.locked);
    cell->OnClicked();
    // A tap puts the animator in its Lock state for the locked entry alone, while the callback
    // below is told in both cases.
    EXPECT_EQ(cell->_lockAnimator->GetCurrentAnimatorStateInfo(0).name == "Lock", c.locked);
    EXPECT_EQ(reported, std::vector<int32_t>{c.index}) << "reported in every case";
    // The callback holds a reference to the local list, so the cell is destroyed before that list
    // goes out of scope.
    eng::DestroyImmediate(object);
  }
}

// The shipped emoji draws its item and carries the item's new-item dot, shown while the item is
// new.
TEST_F(CeremonyEditTest, TheShippedEmojiDrawsItsItemWithItsNewItemDot) {
  Corvel::Account::Templates::RegisterCeremonyEditCells();
  const std::string path = Corvel::RedDot::Helper_Red_Dot::GetItemNewPath(kEmojiOwned);
  // Marks the owned emoji as new before the object exists, so the dot has to pick up a count that
  // is already there.
  Corvel::RedDot::Helper_Red_Dot::Instance()->SetCount(path, 1, false);
  eng::SceneObject* object =
      eng::Instantiate(std::string("ui/prefabs/") + Corvel::Account::Templates::CeremonyEmojiPath);
  ASSERT_NE(object, nullptr);
  auto* emoji = object->GetComponent<Selectable_UI_Emoji>();
  ASSERT_NE(emoji, nullptr);
  emoji->SetEmoji(kEmojiOwned, true);
  driver_.Tick();
  auto* drawn = object->GetComponentInChildren<Corvel::Item::UI::UIItemBase>(true);
  ASSERT_NE(drawn, nullptr) << "no item view draws the emoji";
  EXPECT_EQ(drawn->ItemId(), kEmojiOwned);
  auto* dot = object->GetComponentInChildren<Corvel::RedDot::UIRedDot>(true);
  ASSERT_NE(dot, nullptr) << "the emoji has no new-item dot";
  ASSERT_NE(dot->_redDot.Get(), nullptr);
  EXPECT_TRUE(dot->_redDot->ActiveInHierarchy()) << "the new emoji's dot shows";
  // The same object is given a second emoji whose new-item count was never set. The dot therefore
  // has to follow the new item's path and not keep the state of the first one.
  emoji->SetEmoji(kEmojiLocked, false);
  driver_.Tick();
  EXPECT_FALSE(dot->_redDot->ActiveInHierarchy()) << "an emoji that is not new shows no dot";
  eng::DestroyImmediate(object);
}

}  // namespace popup_ui_ceremony_edit_test
