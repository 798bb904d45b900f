// The fan-page promotion code as the fan-page attribution link carries it: the deep-link value
// under the settings' OneLink_FanPageCode_Key, which is also the link's key. Main thread only.
#pragma once

#include <string>

#include "engine/tasks/task.h"

namespace Corvel::Plugins::Deeplink {

class Reward_Fan_PageLink {
 public:
  std::string Code;

  // The value of OneLink_FanPageCode_Key ("" without settings).
  std::string Key() const;
  // The pending fan-page link; an empty code without one.
  static eng::task::Task<Reward_Fan_PageLink> GetData();
};

}  // namespace Corvel::Plugins::Deeplink
