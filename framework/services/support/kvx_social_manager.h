// The framework's social service: not connected in this build, so social features are off
// and a sign-in request is never answered. The standard app shell asks socialEnabled before
// it schedules a sign-in.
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

  bool socialEnabled() const { return false; }
  // Does nothing; argOnAuthenticated is never called.
  void AuthenticateUser(const std::function<void(bool)>& argOnAuthenticated, bool silent) {
    (void)argOnAuthenticated;
    (void)silent;
  }
};

}  // namespace KVX::Social
