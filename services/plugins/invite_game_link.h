// The invitation into a friend's game room as an attribution link carries it: the room code
// and a path, read back from the direct deep link the application was opened with. The
// parameter names are settings of the application (OneLink_InviteGameCode_Key, which is also
// the link's type key, and OneLink_Path_Key). Main thread only.
#pragma once

#include <string>

#include "engine/tasks/task.h"
#include "net/protocol/lobby_records.h"

namespace Corvel::Plugins::Deeplink {

class InviteGameLink {
 public:
  std::string Code;
  std::string Path;

  // The link's type key: the value of OneLink_InviteGameCode_Key ("" without settings).
  std::string Key() const;

  // The pending invite-game link: its code, then its path, each "" when the link does not
  // carry it (also when the application was not opened through a link); writes
  // "# InviteGameLink Code : " followed by the code.
  static eng::task::Task<InviteGameLink> GetData();

  // Asks for the player's room invitation link: {code key: the invitation code}, the key from
  // the application settings; nothing without an invitation record.
  static void RequestGenerateInviteGameLink(const Shared::InviteInfo* inviteInfo);
  static void RequestGenerateInviteGameLink(const Shared::InviteInfo* inviteInfo,
                                            const std::string& codeKey);
  // The generated room link; "" while none was generated.
  static std::string GetInviteGameLink();
};

}  // namespace Corvel::Plugins::Deeplink
