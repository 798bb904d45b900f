// Cached access to the engine's Android player class and the current Android activity,
// through the engine's Java bridge. Both are read on first use and kept: later reads return
// the first activity read, even when the activity was recreated since. Errors of the bridge
// (no such class, no Java on the device) reach the caller.
//
//   eng::AndroidJavaObject activity = Helper::Native_AndroidHelper::HostActivity();
//   activity.Get<eng::AndroidJavaObject>("mUnityPlayer");
#pragma once

#include "engine/platform/android_bridge.h"

namespace Helper {

class Native_AndroidHelper {
 public:
  static const eng::AndroidJavaClass& HostActivityClass();
  static const eng::AndroidJavaObject& HostActivity();
};

}  // namespace Helper
