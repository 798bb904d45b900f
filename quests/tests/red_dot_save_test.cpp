/*
 * Checks how badge records are saved per account, both on Data_Red_Dot_Save alone and through the
 * helper that owns one. The fixture supplies the account id and the server time; a test sets the
 * id first and then reloads the helper, which binds the save to that account's file. Item changes,
 * sign-in answers and the pause signal then alter or write the records, and the tests look at the
 * tree, the save data or the file on disk. The helper, the badge tree and the client data are
 * shared instances, so tests reset them or detach the observers to keep one test's state out of
 * the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/item_info.h"
#include "data/info_user_account.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/message_pack_reader.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/save/save_folder.h"
#include "foundation/util/foundation_ports.h"
#include "net/protocol/account_records.h"
#include "quests/reddot/data_red_dot_save.h"
#include "quests/reddot/helper_red_dot.h"
#include "quests/reddot/manager_red_dot.h"
#include "quests_fixture.h"
#include "testing/file_contents.h"

namespace red_dot_save_test {

using Corvel::RedDot::Data_Red_Dot_Save;
using Corvel::RedDot::eRedDotType;
using Corvel::RedDot::Helper_Red_Dot;
using Corvel::RedDot::Manager_Red_Dot;
using Corvel::Shared::INVENTORY;

// Reads as no account until a test sets ulid; the fixture keeps a shared pointer, so a test can
// change the id after the port has been installed.
class SignedIn final : public Corvel::Util::ISignedInAccount {
 public:
  std::string ulid;
  std::string AccountUlid() override { return ulid; }
};

class FixedClock final : public Corvel::Util::IServerClock {
 public:
  // The 400 milliseconds matter: the item badge's stamp adds the millisecond part again, which a
  // time on a whole second would not show.
  rt::DateTime now =
      rt::DateTime(2026, 12, 31, 12, 0, 0, rt::DateTimeKind::Utc).AddMilliseconds(400);
  rt::DateTime GetCurrentTime() override { return now; }
  rt::DateTime GetCurrentTimePST() override { return now; }
};

class RedDotSaveTest : public quests_fixture::QuestsTest {
 protected:
  RedDotSaveTest() {
    Corvel::Util::FoundationPorts::SetSignedInAccount(account_);
    Corvel::Util::FoundationPorts::SetServerClock(clock_);
  }
  // Runs before the base class removes its temporary folder. Reset writes what is pending, so it
  // must come while that folder and the two ports are still in place.
  ~RedDotSaveTest() override {
    Helper_Red_Dot::Instance()->SaveData().Reset();
    Corvel::Util::FoundationPorts::SetSignedInAccount(nullptr);
    Corvel::Util::FoundationPorts::SetServerClock(nullptr);
  }
  // Builds the name from the id and the build type, the same pattern that FileName() shows for an
  // empty id.
  static std::filesystem::path FileOf(const std::string& ulid) {
    return Save_Message_Pack_Local::Instance().PathOf(
        "RedDot_" + ulid + "_" + Corvel::Data::Info_User_Local::BuildType(), false);
  }
  static std::vector<uint8_t> Bytes(const std::filesystem::path& path) {
    const std::string text = testing_support::ReadFileText(path);
    return std::vector<uint8_t>(text.begin(), text.end());
  }
  // The player's holding of each item id becomes the count.
  void Hold(std::vector<int32_t> itemIds, int32_t count = 1) {
    std::vector<Corvel::Shared::UserItem> list;
    // Each id gives one record: Hold({5}, 0) makes "u5" for item 5 with a count of 0, which is how
    // a test says that the item is no longer held.
    for (int32_t id : itemIds) list.emplace_back(rt::NStr("u" + std::to_string(id)), id, count);
    rt::NList<Corvel::Shared::UserItem> items(std::move(list));
    Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info()->Apply(&items);
  }
  Helper_Red_Dot& Helper() { return *Helper_Red_Dot::Instance(); }
  Manager_Red_Dot& Tree() { return *Manager_Red_Dot::Instance(); }

  std::shared_ptr<SignedIn> account_ = std::make_shared<SignedIn>();
  std::shared_ptr<FixedClock> clock_ = std::make_shared<FixedClock>();
};

// Reads the raw bytes field by field instead of only loading them back, because a changed field
// order or type could still round-trip through the class while no longer matching files already on
// disk.
TEST_F(RedDotSaveTest, TheFileHoldsTheAccountAndEachEntryAsArrays) {
  Data_Red_Dot_Save save;
  save.Load("01HACCOUNT");
  const rt::DateTime when = rt::DateTime(2026, 12, 30, 8, 15, 0, rt::DateTimeKind::Utc);
  save.UpdateData("RedDotRoot/Item/New/Deco/AVATAR/7", eRedDotType::COUNT, 2, when);
  save.Save();

  const std::vector<uint8_t> bytes = Bytes(FileOf("01HACCOUNT"));
  ASSERT_FALSE(bytes.empty());
  eng::MessagePackReader r(bytes);
  // The outer array has two elements: the account id and a map from path to entry.
  ASSERT_EQ(r.ReadArrayHeader(), 2u);
  EXPECT_EQ(r.ReadString(), "01HACCOUNT");
  ASSERT_EQ(r.ReadMapHeader(), 1u);
  EXPECT_EQ(r.ReadString(), "RedDotRoot/Item/New/Deco/AVATAR/7");
  // An entry has five fields in a fixed order: path, type, value, time and a flag. The path is
  // stored twice, as the map key and as the first field.
  ASSERT_EQ(r.ReadArrayHeader(), 5u);
  EXPECT_EQ(r.ReadString(), "RedDotRoot/Item/New/Deco/AVATAR/7");
  EXPECT_EQ(r.ReadInt32(), 2);  // COUNT
  EXPECT_EQ(r.ReadInt32(), 2);
  int64_t seconds = 0;
  uint32_t nanoseconds = 0;
  r.ReadTimestamp(seconds, nanoseconds);  // the timestamp extension, type -1
  // The expected time lies on a whole second, so dividing the milliseconds by 1000 loses nothing.
  EXPECT_EQ(seconds, when.ToUnixTimeMilliseconds() / 1000);
  EXPECT_FALSE(r.ReadBool());

  // A second object has nothing in memory, so what it returns must come from the file.
  Data_Red_Dot_Save again;
  again.Load("01HACCOUNT");
  ASSERT_NE(again.GetData("RedDotRoot/Item/New/Deco/AVATAR/7"), nullptr);
  EXPECT_EQ(again.GetData("RedDotRoot/Item/New/Deco/AVATAR/7")->SaveTime, when);
}

TEST_F(RedDotSaveTest, LoadingMakesAMissingFileAndAnEmptyIdBindsNothing) {
  Data_Red_Dot_Save save;
  // The id part is empty before any Load, which leaves two underscores side by side.
  EXPECT_EQ(save.FileName(), "RedDot__" + Corvel::Data::Info_User_Local::BuildType());
  save.UpdateData("RedDotRoot/X", eRedDotType::DOT, 0, rt::DateTime());
  save.Save();  // no account yet
  EXPECT_TRUE(Save_Message_Pack_Local::Instance().GetAllName().empty());

  save.Load("fresh");
  // A missing file counts as an empty save, and Load creates it at once rather than waiting for
  // the first Save.
  EXPECT_EQ(save.Count(), 0);
  EXPECT_TRUE(std::filesystem::exists(FileOf("fresh")));

  // The capture starts here so that it covers only the Load with the empty id.
  eng::LogCapture logs;
  save.Load("");
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "SaveDataContainer.Load ulid is null"));
  // The failed Load also drops the earlier binding to "fresh"; otherwise the next update would
  // land in that account's records.
  EXPECT_EQ(save.Ulid(), "");
  save.UpdateData("RedDotRoot/X", Corvel::RedDot::RedDotData{eRedDotType::DOT, 0, true},
                  rt::DateTime());
  EXPECT_EQ(save.Count(), 0);  // a record is kept only for a bound account
}

// An account id is part of the file name: one that could leave the save folder or break the
// name keeps its badges in memory and writes no file anywhere.
TEST_F(RedDotSaveTest, AnIdThatCannotNameAFileKeepsTheSaveInMemory) {
  // Covers both kinds of slash, the parent folder name and control characters, here a newline and
  // the byte 1.
  const std::string cases[] = {"../escape",         "a/b", "a\\b", "..", std::string("a\nb"),
                               std::string("a\x01")};
  for (const std::string& ulid : cases) {
    SCOPED_TRACE(ulid);
    eng::LogCapture logs;
    Data_Red_Dot_Save save;
    save.Load(ulid);
    EXPECT_TRUE(logs.Contains(eng::LogLevel::Error, "SaveDataContainer.Load"));
    save.UpdateData("RedDotRoot/Item/New/Deco/AVATAR/1", eRedDotType::COUNT, 1, rt::DateTime());
    // Differs from the empty id, for which no record is kept: here the badge works for the session
    // and is only barred from disk.
    EXPECT_EQ(save.Count(), 1);
    // Save and Reset are both called because either one can write the file.
    save.Save();
    save.Reset();
    EXPECT_TRUE(Save_Message_Pack_Local::Instance().GetAllName().empty());
    // Looks in the temporary folder and in the data folder below it, where a "../escape" that was
    // followed as a path could have ended up.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "escape"));
    EXPECT_FALSE(std::filesystem::exists(folder_.Path() / "data" / "escape"));
  }
  // The counterpart to the refused cases: an id of plain letters and digits is accepted.
  EXPECT_TRUE(Data_Red_Dot_Save::IsFileSafeUlid("01HZX3K9QW8RB0M2N4T6V8Y0AC"));
}

// ClearData removes the root and the paths below it, so the match has to end at a path separator.
// Of the three paths, AVATAR and AVATAR/3 go, while AVATAR2 stays although it begins with the same
// letters.
TEST_F(RedDotSaveTest, ClearingARootKeepsPathsThatOnlyShareItsLetters) {
  Data_Red_Dot_Save save;
  for (const char* path : {"RedDotRoot/Item/New/Deco/AVATAR", "RedDotRoot/Item/New/Deco/AVATAR/3",
                           "RedDotRoot/Item/New/Deco/AVATAR2"}) {
    save.UpdateData(path, eRedDotType::COUNT, 1, rt::DateTime());
  }
  save.ClearData("RedDotRoot/Item/New/Deco/AVATAR");
  EXPECT_EQ(save.Count(), 1);
  EXPECT_NE(save.GetData("RedDotRoot/Item/New/Deco/AVATAR2"), nullptr);
}

// A badge the player has seen (count back to 0) stays off after a restart; its entry and
// its collect time stay.
TEST_F(RedDotSaveTest, ASpentItemBadgeStaysOffAfterAReload) {
  // Three items share the AVATAR slot and one is a BORDER, so the slot totals can be told apart.
  SetCatalogue(
      {quests_fixture::Item(1, INVENTORY::AVATAR), quests_fixture::Item(2, INVENTORY::AVATAR),
       quests_fixture::Item(5, INVENTORY::AVATAR), quests_fixture::Item(9, INVENTORY::BORDER)});
  // The id must be set before Reload, which loads the file of whoever is signed in.
  account_->ulid = "acc1";
  Helper().Reload();
  // The holding is set first because the badge rule depends on whether the player still has the
  // item.
  Hold({1, 2, 5, 9});
  Helper().SetChangeItem(1, 1);
  Helper().SetChangeItem(2, 1);
  Helper().SetChangeItem(5, 1);
  Helper().SetChangeItem(9, 1);
  EXPECT_EQ(Helper().GetInventoryRedDotCount(INVENTORY::AVATAR), 3);
  const auto* stamped = Helper().SaveData().GetData("RedDotRoot/Item/New/Deco/AVATAR/1");
  ASSERT_NE(stamped, nullptr);
  // The clock reads 12:00:00.400, so the stamp is 12:00:00.800.
  EXPECT_EQ(stamped->SaveTime, clock_->now.AddMilliseconds(400));  // its millisecond part once more

  // Takes the badge from 1 to 0. As the item is still held, the entry stays with value 0 instead
  // of being removed.
  Helper().SetChangeItem(1, -1);  // seen, still held
  const auto* spent = Helper().SaveData().GetData("RedDotRoot/Item/New/Deco/AVATAR/1");
  ASSERT_NE(spent, nullptr);
  EXPECT_EQ(spent->Type, eRedDotType::COUNT);
  EXPECT_EQ(spent->Value, 0);
  // Copied by value, since the entry behind the pointer may not survive the restart below.
  const rt::DateTime spentTime = spent->SaveTime;

  // Written before Init, so that the Reload after it finds the spent entry in the file.
  Helper().SaveData().Save();
  Helper().Init();  // a restart: the next sign-in reloads the file
  Helper().Reload();
  const auto& items = *Corvel::Data::Manager_Version_Data::Instance().Container_Item_Data();
  // Items 2 and 5 are still lit: 3 less the spent one. Without the stored zero, the reload could
  // not tell that item 1 had been seen.
  EXPECT_EQ(Helper().GetInventoryRedDotCount(INVENTORY::AVATAR), 2);
  EXPECT_FALSE(
      Manager_Red_Dot::DotReading(*Tree().GetTreeNode("RedDotRoot/Item/New/Deco/AVATAR/1")));
  // The time is answered from the kept entry even though the badge is off.
  EXPECT_EQ(Helper().GetItemRedDotTime(items.GetData(1).get()), spentTime);

  // Clearing one slot must leave the other's total alone: AVATAR remains 2 while BORDER falls to
  // 0.
  Helper().SetInventoryClear(INVENTORY::BORDER);
  EXPECT_EQ(Helper().GetInventoryRedDotCount(INVENTORY::AVATAR), 2);
  EXPECT_EQ(Helper().GetInventoryRedDotCount(INVENTORY::BORDER), 0);

  Hold({5}, 0);  // given up: the badge goes and so does its entry
  // The same change of -1 as for item 1, but now with no copy held, so the entry is removed rather
  // than kept at 0. Only item 2 is left in the total.
  Helper().SetChangeItem(5, -1);
  EXPECT_EQ(Helper().SaveData().GetData("RedDotRoot/Item/New/Deco/AVATAR/5"), nullptr);
  EXPECT_EQ(Helper().GetInventoryRedDotCount(INVENTORY::AVATAR), 1);
}

TEST_F(RedDotSaveTest, TheBadgesAreWrittenWhenTheApplicationGoesToTheBackground) {
  account_->ulid = "bg";
  Helper().Reload();
  const std::filesystem::path file = FileOf("bg");
  // Reload has already created the file, so this is the content of a save without badges, kept for
  // comparison.
  const std::string empty = testing_support::ReadFileText(file);
  Helper().SaveData().UpdateData("RedDotRoot/Item/New/Deco/AVATAR/4", eRedDotType::COUNT, 1,
                                 clock_->now);
  eng::Engine::SendApplicationPause(false);  // coming back writes nothing
  EXPECT_EQ(testing_support::ReadFileText(file), empty);
  eng::Engine::SendApplicationPause(true);
  // Read through a separate object, because the helper's own save would show the badge whether or
  // not it had been written.
  Data_Red_Dot_Save read;
  read.Load("bg");
  EXPECT_NE(read.GetData("RedDotRoot/Item/New/Deco/AVATAR/4"), nullptr);
}

// The sign-in answer reloads the account's saved badges and marks the unverified e-mail and
// the unregistered account without raising the side menu's badge.
TEST_F(RedDotSaveTest, TheSignInAnswerReloadsTheSavedBadgesAndMarksTheAccount) {
  // Prepares the file of an earlier session through its own save object, so the helper has not
  // seen the badge when the sign-in arrives.
  Data_Red_Dot_Save earlier;
  earlier.Load("acc9");
  earlier.UpdateData("RedDotRoot/Item/New/Deco/AVATAR/8", eRedDotType::COUNT, 2, clock_->now);
  earlier.Reset();  // written
  // The client data is reset before Init, because Init attaches the helper's observers to it.
  Corvel::Data::Manager_Client_Info::Instance().Reset();
  Helper().Init();

  // Set before Apply: the reload that the answer triggers asks the port for the account.
  account_->ulid = "acc9";
  auto login = std::make_shared<Corvel::Shared::Response_Login>();
  login->sessionKey = rt::NStr("session");
  login->accountInfo = std::make_shared<Corvel::Shared::Info_Account>();
  login->accountInfo->accountUlid = rt::NStr("acc9");
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->Apply(login);

  // The answer carries no badges, so the 2 can only come from the saved file.
  EXPECT_EQ(Helper().GetCount("RedDotRoot/Item/New/Deco/AVATAR/8"), 2);
  EXPECT_TRUE(Tree().GetTreeNode(Corvel::RedDot::Path::VERIFY_EMAIL)->Record().IsSet());
  EXPECT_TRUE(Tree().GetTreeNode(Corvel::RedDot::Path::SAVE_ACCOUNT)->Record().IsSet());
  EXPECT_FALSE(Manager_Red_Dot::DotReading(*Tree().GetTreeNode(Corvel::RedDot::Path::SIDE)));

  // Applying the same answer again with an e-mail filled in shows that the mark is worked out anew
  // each time, not just once per session.
  login->accountInfo->VerifyEmail = rt::NStr("player@example.com");
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Account()->Apply(login);
  EXPECT_FALSE(Tree().GetTreeNode(Corvel::RedDot::Path::VERIFY_EMAIL)->Record().IsSet());
  // The helper is a shared instance; left attached, it would react to the client data of later
  // tests.
  Helper().UnregisterObservers();
}

// A guest who links a platform mid-session is a member at once, and an e-mail verified
// mid-session is verified at once: both account marks go without a new sign-in.
TEST_F(RedDotSaveTest, LinkingAPlatformAndVerifyingTheEMailClearTheAccountMarks) {
  auto& data = Corvel::Data::Manager_Client_Info::Instance();
  data.Reset();
  Helper().Init();
  account_->ulid = "guest1";
  auto login = std::make_shared<Corvel::Shared::Response_Login>();
  login->sessionKey = rt::NStr("session");
  login->accountInfo = std::make_shared<Corvel::Shared::Info_Account>();
  login->accountInfo->accountUlid = rt::NStr("guest1");
  data.Apply(login);
  // A path without a node counts as unlit, so the checks hold whether or not the tree has made it.
  const auto lit = [this](std::string_view path) {
    const auto* node = Tree().GetTreeNode(path);
    return node != nullptr && node->Record().IsSet();
  };
  // Asserts that both marks are on first, since the later checks for "off" would otherwise prove
  // nothing.
  ASSERT_TRUE(lit(Corvel::RedDot::Path::SAVE_ACCOUNT));
  ASSERT_TRUE(lit(Corvel::RedDot::Path::VERIFY_EMAIL));

  auto linked = std::make_shared<Corvel::Shared::Platform_Add>();
  linked->accountInfo = std::make_shared<Corvel::Shared::Info_Account>();
  linked->accountInfo->accountUlid = rt::NStr("guest1");
  // Linking settles only the account mark. The record still has no verified e-mail, so the other
  // mark has to stay.
  data.Apply(linked, Corvel::Shared::LOGIN_PLATFORM_TYPE::EMAIL);
  EXPECT_FALSE(lit(Corvel::RedDot::Path::SAVE_ACCOUNT));
  EXPECT_TRUE(lit(Corvel::RedDot::Path::VERIFY_EMAIL));

  auto verified = std::make_shared<Corvel::Shared::Verify_Email>();
  verified->accountInfo = std::make_shared<Corvel::Shared::Info_Account>();
  verified->accountInfo->accountUlid = rt::NStr("guest1");
  verified->accountInfo->VerifyEmail = rt::NStr("player@example.com");
  data.Apply(verified);
  EXPECT_FALSE(lit(Corvel::RedDot::Path::VERIFY_EMAIL));
  // The verify answer names no platform; the account must still count as linked from the step
  // before.
  EXPECT_FALSE(lit(Corvel::RedDot::Path::SAVE_ACCOUNT));
  Helper().UnregisterObservers();
}

// The item container's changes drive the item badges: a new copy lights the item, losing the
// last copy switches it off and forgets it.
TEST_F(RedDotSaveTest, ItemChangesOfTheClientDataDriveTheItemBadges) {
  // The catalogue gives item 11 its slot, and the slot supplies the AVATAR part of the badge's
  // path.
  SetCatalogue({quests_fixture::Item(11, INVENTORY::AVATAR)});
  Corvel::Data::Manager_Client_Info::Instance().Reset();
  account_->ulid = "items";
  Helper().Init();
  Helper().Reload();
  auto& items = *Corvel::Data::Manager_Client_Info::Instance().Container_Item_Info();
  Corvel::Shared::ChangeItem gain;
  gain.itemId = 11;
  gain.changeValue = 1;
  // The change goes in through the item container and not through SetChangeItem, so the helper
  // hears of it only as an observer.
  items.OnChangeItem(&gain);
  EXPECT_EQ(Helper().GetCount("RedDotRoot/Item/New/Deco/AVATAR/11"), 1);
  ASSERT_NE(Helper().SaveData().GetData("RedDotRoot/Item/New/Deco/AVATAR/11"), nullptr);

  Corvel::Shared::ChangeItem loss;
  loss.itemId = 11;
  // The only copy goes, 1 - 1 = 0, so the entry is removed along with the count; a badge seen
  // while the item is held would keep its entry.
  loss.changeValue = -1;
  items.OnChangeItem(&loss);
  EXPECT_EQ(Helper().GetCount("RedDotRoot/Item/New/Deco/AVATAR/11"), 0);
  EXPECT_EQ(Helper().SaveData().GetData("RedDotRoot/Item/New/Deco/AVATAR/11"), nullptr);
  Helper().UnregisterObservers();
}

}  // namespace red_dot_save_test
