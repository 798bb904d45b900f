// The shared set-up of the Solitaire game-end tests: a match of the client's game type started
// in the game context over the loopback game server, with the window stack, the Solitaire views
// and the Solitaire scene ready; the game end's arguments as the server reads them, and the
// checks the tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/net/message_pack_serializer.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "games/rules/solitaire/solitaire_game_data.h"
#include "net/protocol/game_room_records.h"
#include "netclient/calls/tests/calls_fixture.h"
#include "testing/packed_assets.h"
#include "testing/temp_data_folder.h"

namespace Corvel::App {
class SolitaireGameImpl;
}  // namespace Corvel::App

namespace Corvel::Game {
class Context_Game;
class SolitaireDeck;
class SolitaireInstance;
class SolitaireRender;
}  // namespace Corvel::Game

namespace testing_support {
class UiDriver;
}  // namespace testing_support

namespace solitaire_game_end_fixture {

namespace fs = std::filesystem;
namespace G = Corvel::Game;
namespace So = Corvel::GameLogic::Solitaire;
namespace S = Corvel::Shared;

inline constexpr const char* kRoom = "room-7";
// The game start's values the deal draws from (the first stock turn shows a card that a
// tableau takes).
inline const std::vector<int32_t> kGameValues{6,    27, 5531, 78,   4061, 330,
                                              1297, 64, 7,    2718, 8801, 452};

// The "GameEnd" arguments as the server receives them.
struct GameEndArgs {
  rt::NStr roomId;
  int32_t score = 0;
  rt::Ref<S::GameData> gameData;
  int32_t continueCount = -1;
  std::optional<rt::Dictionary<int32_t, int32_t>> atts;
  std::optional<rt::Dictionary<S::QUEST_GAME_ATTAIN, int32_t>> missionAtts;

  template <class V>
  static void Describe(V& v) {
    using R = GameEndArgs;
    v.Type(rt::RecordType("GameEndArgs"));
    v.Member(rt::Field("roomId", &R::roomId).Key(0));
    v.Member(rt::Field("score", &R::score).Key(1));
    v.Member(rt::Field("gameData", &R::gameData).Key(2));
    v.Member(rt::Field("continueCount", &R::continueCount).Key(3));
    v.Member(rt::Field("atts", &R::atts).Key(4));
    v.Member(rt::Field("missionAtts", &R::missionAtts).Key(5));
  }
};

template <class R>
inline std::vector<uint8_t> Body(S::ErrorCode code, std::function<void(R&)> fill = nullptr) {
  R record;
  record.errorCode = code;
  if (fill) fill(record);
  return eng::MessagePackSerializer::Serialize(record);
}

// A match of the client's game type started in the game context (a game start of the test's
// own: room, expiry, a league without a league table entry, the deal's values and two
// missions), with the window stack, the Solitaire views and the Solitaire scene ready.
class SolitaireGameEndTest : public calls_testing::CallsFixture {
 protected:
  SolitaireGameEndTest();
  ~SolitaireGameEndTest() override;
  void SetUp() override;
  // The run's folders, the views' and the game scene's templates and settings assets, and the
  // packed asset map with the loader started.
  void AddSceneAssets();
  void TearDown() override;
  static G::Context_Game& Context();
  fs::path DataFolder() const;
  fs::path PackageFolder() const;
  bool Exists(const char* name) const;
  std::vector<testing_support::RpcRequest> Received(const std::string& path) const;
  void Settle();

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>" with its GUID.
  void Template(const std::string& guid, const std::string& name,
                std::function<eng::SceneObject*()> builder);
  // Lists a settings asset in the packed map with its JSON override.
  template <class T>
  void Settings(const std::string& json) {
    packed_assets::AddSettingsOverride<T>(map_, PackageFolder(), json);
  }
  static void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes);

  // Loads the game scene the way the state machine's shells do; true once its shell has
  // started a Solitaire game whose board screen is open (the game of a scene loaded before
  // has gone with it).
  bool LoadGameScene();
  // The server accepts the room's game end.
  void AnswerGameEnd();
  // The game scene loaded for the match; the dealt board kept for the room before any move.
  void LoadMatchScene(std::vector<uint8_t>& dealt);
  // Frames until the board has dealt its cards, then four more.
  static void AwaitDeal(G::SolitaireRender& board, const std::function<void()>& frame);
  // The one "GameEnd" the server received: the room, the score, no continue, the moves and
  // undos, the asked missions and the game data of the client's game type and version.
  void ExpectOneGameEnd(int32_t score, int32_t moves, int32_t undos, const std::string& undoNote,
                        GameEndArgs& args, So::GameData& data);
  // The sent game data starts from the dealt board, and both Solitaire files are gone.
  void ExpectDealtBoardSentAndFilesDeleted(const So::GameData& data,
                                           const std::vector<uint8_t>& dealt);
  // The result popup's OK leaves the game, and the lobby raises one end event.
  void ExpectOkLeavesWithOneEndEvent(testing_support::UiDriver& ui);
  // The received game replayed through the game scene, starting from the dealt board.
  void LoadReplayScene(const S::GameData& sent, const std::vector<uint8_t>& dealt,
                       G::SolitaireInstance*& replay);

  testing_support::TempDataFolder folder_;
  AssetGUIDToPathMP map_;
  std::shared_ptr<Corvel::App::SolitaireGameImpl> impl_;
  eng::ObjPtr<G::SolitaireInstance> instance_;
  int entered_ = 0;
  int exits_ = 0;
};

// The boards a game went through, one entry per change of its shown board.
class BoardTrail {
 public:
  void Record(const G::SolitaireInstance* instance);
  const std::vector<std::vector<uint8_t>>& Boards() const;

 private:
  std::vector<std::vector<uint8_t>> boards_;
};

// The names of a pile view's cards, bottom first.
std::vector<std::string> Names(const G::SolitaireDeck& deck);

// The kinds of the game's logs, in order.
std::vector<std::string> LogKinds(const So::GameData& data);

}  // namespace solitaire_game_end_fixture
