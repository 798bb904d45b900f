// The framework's social service: not connected in this build, so social features are off
// and a sign-in request fails at once (nobody is signed in). The standard app shell asks
// socialEnabled before it schedules a sign-in.
#pragma once

#include <functional>

#include "framework/core/base/kvx_time_vals.h"
#include "framework/core/kvx_singleton_behaviour.h"

namespace KVX::Social {

class KVXSocialManager : public KVXSingletonManagerBehaviour<KVXSocialManager> {
 public:
  void DoUpdate(KVXTimeVals) override {}
  void DoFirstUpdate() override {}
  void SaveMyData(KVXIStorageWriter*) override {}
  void LoadMyData(KVXIStorageReader*) override {}

  // False in this build; a test may turn it on.
  bool socialEnabled() const { return socialEnabled_; }
  void SetSocialEnabled(bool enabled) { socialEnabled_ = enabled; }
  // There is no service to sign in with: argOnAuthenticated (when given) hears false at once,
  // so no caller waits for an answer that cannot come.
  void AuthenticateUser(const std::function<void(bool)>& argOnAuthenticated, bool silent) {
    (void)silent;
    if (const std::function<void(bool)> answer = argOnAuthenticated) answer(false);
  }

 private:
  bool socialEnabled_ = false;
};

}  // namespace KVX::Social
