// The invitation into a friend's game room as an attribution link carries it: the room code
// and a path, read back from the direct deep link the application was opened with. The
// parameter names are settings of the application (OneLink_InviteGameCode_Key, which is also
// the link's type key, and OneLink_Path_Key). Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"
#include "net/protocol/lobby_records.h"

namespace Corvel::Plugins::Deeplink {

class InviteGameLink {
 public:
  std::string Code;
  std::string Path;
  // A link is anybody's text: each field is checked as the link is read, before anything
  // logs, stores, visits or sends it. A link with a field that is no well-formed value (a
  // code that is no room code, a path of other characters or longer than kMaxPathLength) is
  // refused whole: Refused is set and every field reads "".
  bool Refused = false;

  static constexpr std::size_t kMaxPathLength = 128;
  // Up to kMaxPathLength ASCII letters, digits and "/-._~" (empty too: no path), with no
  // "." or ".." segment; no escapes ("%0A" and the like).
  static bool IsWellFormedPath(std::string_view path);

  // The link's type key: the value of OneLink_InviteGameCode_Key ("" without settings).
  std::string Key() const;

  // The pending invite-game link: its code, then its path, each "" when the link does not
  // carry it (also when the application was not opened through a link, and when the link is
  // refused); writes "# InviteGameLink Code : " followed by "present" or "none", or for a
  // refused link only its fields' lengths.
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
