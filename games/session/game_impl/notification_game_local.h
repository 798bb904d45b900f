// The local notifications scheduled after a game: a game-result and a prize reminder, and a
// sign-up reminder for guests (a member's pending one is cancelled). Records come from the
// local-notification table, picked at random for the group and the build's game code. The
// come-back reminder of a paused game is one of the continue-game group.
#pragma once

namespace Corvel::App {

class Notification_Game_Local {
 public:
  // Nothing before the notification manager is initialised.
  static void NotificationGameResult();
  // A paused game's come-back reminder: a random continue-game entry for the build's game
  // code replaces a pending one, sent after its interval when it is enabled and has one.
  // Nothing before the notification manager is initialised or without the tables.
  static void NotificationContinueGame();
};

}  // namespace Corvel::App
