// What the out-game flows ask of the tournament screens, which sit above them: the room
// leaderboard popup the result flows open and collect from, and the results list of the
// lobby's results tab. Filled at start-up; without a filled port nothing opens or reloads, each
// call logs an error and answers none or false.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/ref.h"
#include "net/protocol/game_room_records.h"

namespace eng {
class SceneObject;
}

namespace Corvel::UIKit {
class UICorvelPopup;
}

namespace Corvel::Outgame {

// How a room leaderboard is set up when it opens.
struct LeaderboardOpening {
  rt::Ref<Shared::Detail_Game_Room_Result> Detail;
  bool HideCloseButton = false;
  // Kept by the popup for the flows that collect its prize; the popup never calls them.
  std::function<void(bool)> OnCollectComplete;
  std::function<void()> OnClose;
  bool OpenedByGameEnd = false;
  // What the popup's collect button calls, with the popup.
  std::function<void(UIKit::UICorvelPopup*)> Collect;
};

// What a room leaderboard holds when its prize or refund is collected.
struct LeaderboardCollectState {
  rt::Ref<Shared::Detail_Game_Room_Result> Detail;
  bool SkipCollect = false;
  bool CanPlayAgain = false;
  bool CheckLocation = false;
  // What the popup counts once the server granted its prize (the league collect count and the
  // win missions); never called for a refused or lost collect.
  std::function<void()> OnCollectGranted;
};

class ITournamentFlowPort {
 public:
  virtual ~ITournamentFlowPort() = default;
  // The room leaderboard open on the base layer, or none.
  virtual UIKit::UICorvelPopup* FindLeaderboard() = 0;
  // Opens the room leaderboard of the asset GUID on the base layer, set up as told; none when
  // it cannot be opened.
  virtual UIKit::UICorvelPopup* OpenLeaderboard(const std::string& guid,
                                                LeaderboardOpening opening) = 0;
  // What the popup holds for a collect; none when it is not a room leaderboard.
  virtual std::optional<LeaderboardCollectState> CollectState(UIKit::UICorvelPopup* popup) = 0;
  // Reloads the room the leaderboard shows; false when it is not a room leaderboard.
  virtual bool RefreshLeaderboard(UIKit::UICorvelPopup* popup) = 0;
  // Reloads the results list under the tab's object (page 1); false when it holds none.
  virtual bool RefreshResultList(eng::SceneObject* tab) = 0;
};

class TournamentFlowPort {
 public:
  TournamentFlowPort() = delete;
  static void Set(std::shared_ptr<ITournamentFlowPort> port);
  // Null until filled.
  static ITournamentFlowPort* Get();

  // The port's answers; without a port each logs an error and answers none or false.
  static UIKit::UICorvelPopup* FindLeaderboard();
  static UIKit::UICorvelPopup* OpenLeaderboard(const std::string& guid, LeaderboardOpening opening);
  static std::optional<LeaderboardCollectState> CollectState(UIKit::UICorvelPopup* popup);
  static bool RefreshLeaderboard(UIKit::UICorvelPopup* popup);
  static bool RefreshResultList(eng::SceneObject* tab);
};

}  // namespace Corvel::Outgame
