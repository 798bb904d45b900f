// The store's in-app review stand-in: a review request answers with review information, with
// none, or with an error code; launching the review with that information succeeds or fails
// with an error code. Tests script the next answers (by default a request gives information
// and a launch succeeds); every request and launch is counted. The answers come on a later
// frame, as the store's do. rt::StaticReset forgets everything. Main thread only.
#pragma once

#include <memory>

#include "engine/tasks/task.h"

namespace eng::sdk {

class StoreReviewSdk {
 public:
  enum class RequestAnswer { Info = 0, NoInfo = 1, Error = 2 };
  // What a granted request hands back for the launch.
  struct ReviewInfo {
    int serial = 0;
  };
  struct RequestResult {
    int error = 0;  // 0: none
    std::shared_ptr<const ReviewInfo> info;
  };

  // The next request's answer (error: the code it reports).
  static void ScriptRequest(RequestAnswer answer, int error = 0);
  // The next launch's answer: 0 succeeds, any other code fails with it.
  static void ScriptLaunch(int error);

  static task::Task<RequestResult> RequestReviewFlow();
  // 0 on success, else the error code; information that this stand-in did not hand out fails
  // with code -1.
  static task::Task<int> LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info);

  static int Requests();
  static int Launches();
  static int Shown();
};

}  // namespace eng::sdk
