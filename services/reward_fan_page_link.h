// The fan-page promotion code as the fan-page attribution link carries it: the deep-link value
// under the settings' OneLink_FanPageCode_Key, which is also the link's key. Main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace Corvel::Plugins::Deeplink {

class Reward_Fan_PageLink {
 public:
  std::string Code;
  // A link is anybody's text: its code is checked as it is read, before anything logs,
  // stores, visits or sends it. A code that is no promotion code is refused: Refused is set
  // and the code reads "".
  bool Refused = false;

  static constexpr std::size_t kMaxCodeLength = 32;
  // 1 to kMaxCodeLength ASCII letters, digits, "-" and "_".
  static bool IsWellFormedCode(std::string_view code);

  // The value of OneLink_FanPageCode_Key ("" without settings).
  std::string Key() const;
  // The pending fan-page link; an empty code without one (or when it is refused: then only
  // the code's length is logged, "# Reward_Fan_PageLink refused : code of <n> characters").
  static eng::task::Task<Reward_Fan_PageLink> GetData();
};

}  // namespace Corvel::Plugins::Deeplink
