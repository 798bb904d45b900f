// The set-up of the results screens' tests: the window stack, the server clock at a fixed
// time, a signed-in account for the stored per-account keys, localised texts that show
// their key and filled values, a scripted advertising plug-in, and helpers that build rooms
// and apply them with a lobby answer.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/services/manager_time.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "engine/runtime/format.h"
#include "net/protocol/lobby_records.h"
#include "outgame/process_outgame.h"
#include "services/manager_advertisement.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace results_fixture {

namespace S = Corvel::Shared;

// "key" for a plain text, "key 1 2" for a text filled with 1 and 2.
struct KeyStrings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override;
  std::string GetString(std::string_view key, std::span<const rt::FormatArg> values) override;
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override;
};

inline const rt::DateTime kNowUtc{2026, 3, 10, 20, 0, 0, rt::DateTimeKind::Utc};

class ResultsTest : public window_stack_fixture::WindowStackTest {
 protected:
  ResultsTest();
  ~ResultsTest() override;
  void SetUp() override;

  static S::Info_Game_Room_Result Room(const char* id, S::GameRoomStatus status, int32_t rank = 1);
  // Applies the rooms (and league 7's ad settings when asked) as the lobby answer does.
  static void ApplyLobby(const std::vector<S::Info_Game_Room_Result>& rooms, bool leagueAds = false,
                         int32_t remainInviteCodes = -1);
  static Corvel::Data::Info_User_Local& Keys();
  static const std::vector<std::string>& Flows();

  std::shared_ptr<Corvel::Plugins::ScriptedAdvertisementPlugin> ads_;
};

}  // namespace results_fixture
