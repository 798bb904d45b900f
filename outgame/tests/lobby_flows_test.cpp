// The driver's small lobby flows: the gallery photo with the read permission's boxes, and the
// invitation popup, over the window stack, the device's gallery and real image files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"
#include "data/tables/manager_table_data.h"
#include "engine/core/log.h"
#include "engine/graphics/texture2d.h"
#include "engine/sdk/gallery_sdk.h"
#include "net/protocol/lobby_records.h"
#include "outgame/tests/outgame_flow_fixture.h"

namespace lobby_flows_test {

using namespace outgame_flow_fixture;
using Corvel::Data::Manager_Client_Info;
using eng::sdk::GallerySdk;
using Permission = GallerySdk::Permission;

// Texts that show whether the game's name was filled in.
struct GameStrings final : Corvel::Util::ILocalizedStrings {
  // Unknown keys come back in angle brackets, so an expected text such as "<image_popup_button>"
  // shows which key was looked up. The one text with a placeholder becomes "Let Pentroll read
  // photos" once the title is filled in.
  std::string GetString(std::string_view key) override {
    if (key == "image_popup_permission_setting_text") return "Let {0} read photos";
    if (key == "Game_Title_Pentroll") return "Pentroll";
    return "<" + std::string(key) + ">";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override {
    return rt::Culture::Get("en-US");
  }
};

class LobbyFlowsTest : public OutgameFlowTest {
 protected:
  // The strings are replaced after the base SetUp and before Start. The constants table is shared
  // through a singleton, so it is emptied here and again in TearDown to keep one test's sizes out
  // of another.
  void SetUp() override {
    OutgameFlowTest::SetUp();
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<GameStrings>());
    PopupTemplate("g-invite", "Popup_UI_Invite");
    Start(R"({"Popup_UI_Invite": "g-invite"})");
    Constants()->Clear();
    logSink_ =
        eng::Log::AddSink([this](const eng::LogEntry& entry) { logged_.push_back(entry.message); });
    // The directory carries the test's name, so two tests of this class do not write over each
    // other's photo.
    dir_ = std::filesystem::temp_directory_path() /
           ("lobby_flows_test_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The sink's lambda holds this fixture's pointer, so it has to go before the fixture does. Any
    // log line written later would otherwise reach a dead object.
    eng::Log::RemoveSink(logSink_);
    Constants()->Clear();
    std::filesystem::remove_all(dir_);
    OutgameFlowTest::TearDown();
  }
  static std::shared_ptr<Corvel::Data::Container_Constant_Data> Constants() {
    return Corvel::Data::Manager_Table_Data::Instance().Container_Constant_Data();
  }
  static void Constant(const std::string& key, const std::string& value) {
    auto record = std::make_shared<Corvel::Data::Data_Constant>();
    record->Key = key;
    record->Value = rt::NStr(value);
    Constants()->AddData(record);
  }
  // A 6 x 4 photo on disk, for the player to pick.
  std::string Photo() {
    // The picture is wider than high and larger than the configured size, so both the cropping and
    // the scaling have work to do. It is encoded as a real PNG because the gallery flow loads it
    // from its path.
    eng::Texture2D texture(6, 4);
    texture.Fill(eng::Color32{10, 20, 30, 255});
    texture.Apply(false, false);
    const std::vector<uint8_t> bytes = texture.EncodeToPNG();
    const std::string path = (dir_ / "photo.png").string();
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before its path is returned. Binary mode keeps the PNG bytes from being altered as text.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  // The whole line must match, not a part of it, so an expected text has to be spelled in full.
  bool Logged(const std::string& text) const {
    for (const auto& line : logged_) {
      if (line == text) return true;
    }
    return false;
  }
  int logSink_ = 0;
  std::vector<std::string> logged_;
  std::filesystem::path dir_;
};

TEST_F(LobbyFlowsTest, TheGalleryAsksShowsOrLoadsByThePermission) {
  struct Case {
    const char* name;
    Permission before;
    Permission afterRequest;
    bool canOpenSettings;
    // The box shown (title, message, OK text), none when titleKey is empty.
    SeenBox box;
    int settingsOpened;
    bool loaded;
  };
  // The permission after a request matters where the first one is ShouldAsk. The two denied rows
  // set it to Granted on purpose: a flow that asked again would load the photo and fail the row.
  const std::vector<Case> cases = {
      {"denied, settings openable",
       Permission::Denied,
       Permission::Granted,
       true,
       {"image_popup_permission_title", "Let Pentroll read photos", eUILayer::SYSTEM, true,
        "<image_popup_permission_allow_button>"},
       1,
       false},
      {"denied, no settings page",
       Permission::Denied,
       Permission::Granted,
       false,
       {"image_popup_permission_title", "<image_popup_permission_text>", eUILayer::SYSTEM, true,
        "<image_popup_button>"},
       0,
       false},
      {"first request refused", Permission::ShouldAsk, Permission::Denied, true, {}, 0, false},
      {"first request left open", Permission::ShouldAsk, Permission::ShouldAsk, true, {}, 0, false},
      {"first request granted", Permission::ShouldAsk, Permission::Granted, true, {}, 0, true},
      {"granted before", Permission::Granted, Permission::Granted, true, {}, 0, true},
  };
  // The height of 2 differs from the expected 3 x 3 result, so a picture shaped by the height
  // constant would be caught.
  Constant("Outgame_Photo_Width", "3");
  Constant("Outgame_Photo_Height", "2");
  const std::string photo = Photo();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The gallery's counters are static and keep growing from case to case, so each case compares
    // the difference and not the total.
    const int settingsBefore = GallerySdk::SettingsOpened();
    const int requestsBefore = GallerySdk::PermissionRequests();
    const std::size_t pickersBefore = GallerySdk::PickerMimeTypes().size();
    boxes_.clear();
    logged_.clear();
    GallerySdk::SetPermission(c.before);
    GallerySdk::SetPermissionAfterRequest(c.afterRequest);
    GallerySdk::SetCanOpenSettings(c.canOpenSettings);
    // A pick is scripted just for the rows that should reach the picker.
    if (c.loaded) GallerySdk::ScriptPick(photo);
    std::vector<std::shared_ptr<eng::Texture2D>> loaded;
    // The callback writes to a vector local to this pass of the loop, so the flow must be settled
    // before the pass ends.
    Process_Outgame::LoadGallery(
        [&](std::shared_ptr<eng::Texture2D> texture) { loaded.push_back(texture); });
    Settle(5);
    if (c.box.titleKey.empty()) {
      EXPECT_TRUE(boxes_.empty());
    } else {
      ASSERT_EQ(boxes_.size(), 1u);
      EXPECT_EQ(boxes_[0].titleKey, c.box.titleKey);
      EXPECT_EQ(boxes_[0].message, c.box.message);
      EXPECT_EQ(boxes_[0].okText, c.box.okText);
      EXPECT_TRUE(boxes_[0].closeButton);
    }
    // The box's OK (pressed by the fixture) opens the settings page, never the picker.
    EXPECT_EQ(GallerySdk::SettingsOpened() - settingsBefore, c.settingsOpened);
    // A request is made for ShouldAsk and for no other state: a denied player gets the box, and a
    // granted one goes straight to the picker.
    EXPECT_EQ(GallerySdk::PermissionRequests() - requestsBefore,
              c.before == Permission::ShouldAsk ? 1 : 0);
    EXPECT_EQ(Logged("Gallery Read Permission Granted!"), c.loaded);
    ASSERT_EQ(loaded.size(), c.loaded ? 1u : 0u);
    if (c.loaded) {
      // The avatar picture is the centred square at the configured width.
      EXPECT_EQ(loaded[0]->Width(), 3);
      EXPECT_EQ(loaded[0]->Height(), 3);
      ASSERT_EQ(GallerySdk::PickerMimeTypes().size(), pickersBefore + 1);
      EXPECT_EQ(GallerySdk::PickerMimeTypes().back(), "image/*");
    } else {
      EXPECT_EQ(GallerySdk::PickerMimeTypes().size(), pickersBefore);
    }
  }
}

TEST_F(LobbyFlowsTest, TheGalleryLogsThePermissionItSawAndACancelledPickCallsNothing) {
  GallerySdk::SetPermission(Permission::Granted);
  GallerySdk::ScriptPick(GallerySdk::NoPicture);
  int calls = 0;
  Process_Outgame::LoadGallery([&](std::shared_ptr<eng::Texture2D>) { ++calls; });
  Settle(3);
  // A cancelled pick leaves the callback uncalled altogether; it is not called with a null
  // texture.
  EXPECT_EQ(calls, 0);
  // Both checks write down the permission they found, even where the answer is no, so "Granted"
  // appears in each line.
  EXPECT_TRUE(Logged("[Gallery] IsPermissionDenied : Granted"));
  EXPECT_TRUE(Logged("[Gallery] ShouldAskPermission : Granted"));
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(LobbyFlowsTest, TheInvitePopupOpensOnlyWithTheLobbyRecordsInvitation) {
  // No lobby record: done at once, nothing opened.
  Manager_Client_Info::Instance().Info_User_Lobby().Set(nullptr);
  auto none = Outgame().OpenInvitePopup();
  EXPECT_TRUE(none.IsCompleted());
  // A record without invitation data: the same.
  Manager_Client_Info::Instance().Info_User_Lobby().Set(rt::New<S::LobbyInfo>());
  auto empty = Outgame().OpenInvitePopup();
  EXPECT_TRUE(empty.IsCompleted());
  // The tasks were already complete, but a popup might still open a few frames later, so time
  // passes before the window list is checked.
  Settle(3);
  EXPECT_TRUE(popups_.Opened().empty());

  auto lobby = rt::New<S::LobbyInfo>();
  lobby->inviteInfo = rt::New<S::InviteInfo>();
  lobby->inviteInfo->myInviteCode = rt::NStr(std::string("FRIEND7"));
  S::ItemTypeValue gem;
  gem.type = S::REWARD_TYPE::GEM;
  gem.value = rt::Decimal(50);
  lobby->inviteInfo->rewardsInvite =
      rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{gem});
  lobby->inviteInfo->maxCodeCount = 12;
  Manager_Client_Info::Instance().Info_User_Lobby().Set(lobby);
  auto shown = Outgame().OpenInvitePopup();
  // The task lasts as long as the popup is open, so the test waits for the window and not for the
  // task. Running the task here would never get past the open popup.
  ASSERT_TRUE(RunUntil([&] { return !popups_.Opened().empty(); }));
  EXPECT_FALSE(shown.IsCompleted());
  const auto& opened = popups_.Opened().front();
  EXPECT_EQ(opened.guid, "g-invite");
  EXPECT_EQ(opened.layer, eUILayer::BASE);
  // Parameters are listed as text: the code in quotes, the count as a number, and the reward list
  // just as "<value>". Its contents are therefore read from the window by type below.
  EXPECT_EQ(opened.params, (std::vector<std::string>{"InviteCode=\"FRIEND7\"", "Reward=<value>",
                                                     "MaxInviteCount=12"}));
  const auto rewards =
      opened.window->GetParam<std::shared_ptr<const std::vector<S::ItemTypeValue>>>("Reward");
  ASSERT_NE(rewards, nullptr);
  ASSERT_EQ(rewards->size(), 1u);
  EXPECT_EQ((*rewards)[0].type, S::REWARD_TYPE::GEM);
  // Closing the window is what lets the task finish.
  opened.window->Remove();
  ASSERT_TRUE(Run(shown));
}

TEST_F(LobbyFlowsTest, TheFreeEntryTicketHandsOnItsAdvertOrZeroBeforeAnyBox) {
  constexpr const char* kAds = "ILobbyService/AdsForFreeEntryLeague";
  struct Case {
    const char* name;
    std::function<void()> answer;
    bool result;
    int64_t adsId;
    std::size_t boxesAtCallback;
    std::size_t boxes;
  };
  S::League_Res_Ads_For_Free_Entry ticket;
  // The id is larger than 32 bits can hold (4294967295 at most), so a narrowing anywhere on its
  // way to the callback would change it.
  ticket.adsId = 9000000001;
  // Each answer is a function because the script must be set up inside the loop, after the
  // previous case's calls are cleared. A lost answer gives no box, while a refusal gives one, but
  // after the callback.
  const std::vector<Case> cases = {
      {"ticket", [&] { script_->Answer(kAds, ticket); }, true, 9000000001, 0, 0},
      {"no answer", [&] { script_->None(kAds); }, false, 0, 0, 0},
      {"refused",
       [&] { script_->Code<S::League_Res_Ads_For_Free_Entry>(kAds, S::ErrorCode::INVALID_PARAM); },
       false, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script_->ClearCalls();
    boxes_.clear();
    c.answer();
    std::vector<int64_t> ids;
    // 99 matches no case, so a callback that never ran cannot pass for one that saw no open box.
    std::size_t boxesAtCallback = 99;
    auto task = Outgame().CanEnterFreeEntryLeague(12, [&](int64_t id) {
      ids.push_back(id);
      boxesAtCallback = Corvel::UIKit::Manager_UI_Popup::OpenBoxes().size();
    });
    ASSERT_TRUE(Run(task));
    EXPECT_EQ(task.GetResult(), c.result);
    EXPECT_EQ(script_->CallsOf("AdsForFreeEntryLeague"), std::vector<std::string>{"12"});
    // Exactly one id arrives in each case, and 0 stands for failure, so the caller hears back even
    // when there is no ticket.
    EXPECT_EQ(ids, std::vector<int64_t>{c.adsId});
    EXPECT_EQ(boxesAtCallback, c.boxesAtCallback) << "the callback runs before the box";
    EXPECT_EQ(boxes_.size(), c.boxes);
  }
}

TEST_F(LobbyFlowsTest, TheLeagueRefreshAsksForTheLobbyKindAndIsSilentOnFailure) {
  constexpr const char* kLite = "ILobbyService/LobbyEnter_Lite";
  script_->Code<S::Lite_Lobby_Info>(kLite, S::ErrorCode::INVALID_PARAM);
  auto refused = Outgame().GetLeagueInfo(S::LOBBY_CLASSIFICATION_TYPE::CASH);
  ASSERT_TRUE(Run(refused));
  script_->None(kLite);
  auto lost = Outgame().GetLeagueInfo(S::LOBBY_CLASSIFICATION_TYPE::CASH);
  ASSERT_TRUE(Run(lost));
  // Without this check an empty list would pass the loop below without comparing anything. The
  // number of calls is left open; each one must carry the kind as its sole argument.
  ASSERT_FALSE(script_->CallsOf("LobbyEnter_Lite").empty());
  for (const std::string& call : script_->CallsOf("LobbyEnter_Lite")) {
    EXPECT_EQ(call, std::to_string(static_cast<int>(S::LOBBY_CLASSIFICATION_TYPE::CASH)));
  }
  // Neither the refusal nor the lost answer may show a box.
  EXPECT_TRUE(boxes_.empty());
}

}  // namespace lobby_flows_test
