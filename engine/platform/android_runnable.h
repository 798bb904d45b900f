// A java.lang.Runnable implemented on this side, for calls such as an activity's
// "runOnUiThread", and a stand-in activity that answers "runOnUiThread" by running the
// runnable at once (its UI thread is the caller's here).
//
//   activity.Call("runOnUiThread", std::make_shared<eng::AndroidJavaRunnable>([] { ... }));
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform/android_bridge.h"

namespace eng {

class AndroidJavaRunnable final : public AndroidJavaProxy {
 public:
  explicit AndroidJavaRunnable(std::function<void()> run) : AndroidJavaProxy("java.lang.Runnable") {
    Implement("run", [run = std::move(run)](const JavaArgs&) {
      if (run) run();
      return JavaValue();
    });
  }
};

// An "android.app.Activity" stand-in whose "runOnUiThread" runs the runnable it is given.
inline AndroidJavaObject FakeAndroidActivity() {
  AndroidJavaObject activity = AndroidJavaObject::Fake("android.app.Activity");
  activity.OnCall("runOnUiThread", [](const JavaArgs& args) {
    if (!args.empty()) {
      if (auto runnable = args[0].As<JavaValue::Proxy>()) runnable->Invoke("run", {});
    }
    return JavaValue();
  });
  return activity;
}

}  // namespace eng
