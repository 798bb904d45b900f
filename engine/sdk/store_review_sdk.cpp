/*
 * Keeps the scripted answers and the counters in one static state that all the calls share. A
 * request or launch is counted and its script read at the call, then the answer follows one frame
 * later. A launch succeeds only with information whose serial a request put into the handed-out
 * set.
 */
#include "engine/sdk/store_review_sdk.h"

#include <set>

#include "engine/runtime/static_reset.h"
#include "engine/tasks/frame_waits.h"

namespace eng::sdk {

namespace store_review {

struct State {
  StoreReviewSdk::RequestAnswer nextRequest = StoreReviewSdk::RequestAnswer::Info;
  int requestError = 0;
  int launchError = 0;
  int requests = 0;
  int launches = 0;
  int shown = 0;
  int serials = 0;
  std::set<int> handedOut;
};

// The reset is registered once, on first use, and assigns over the same object, so references held
// across a frame wait stay valid.
State& Current() {
  static State state;
  static const bool registered = rt::StaticReset::Register([] { state = State{}; });
  (void)registered;
  return state;
}

}  // namespace store_review

void StoreReviewSdk::ScriptRequest(RequestAnswer answer, int error) {
  store_review::Current().nextRequest = answer;
  store_review::Current().requestError = error;
}

void StoreReviewSdk::ScriptLaunch(int error) {
  store_review::Current().launchError = error;
}

task::Task<StoreReviewSdk::RequestResult> StoreReviewSdk::RequestReviewFlow() {
  auto& state = store_review::Current();
  ++state.requests;
  const RequestAnswer answer = state.nextRequest;
  const int error = state.requestError;
  co_await task::NextFrame();
  RequestResult result;
  if (answer == RequestAnswer::Error) {
    // An error scripted without a code reports 1, since 0 would read as no error.
    result.error = error == 0 ? 1 : error;
  } else if (answer == RequestAnswer::Info) {
    auto& now = store_review::Current();
    auto info = std::make_shared<ReviewInfo>();
    // Serials start at 1, so a default ReviewInfo, with serial 0, is never known.
    info->serial = ++now.serials;
    now.handedOut.insert(info->serial);
    result.info = std::move(info);
  }
  co_return result;
}

task::Task<int> StoreReviewSdk::LaunchReviewFlow(std::shared_ptr<const ReviewInfo> info) {
  auto& state = store_review::Current();
  ++state.launches;
  const int error = state.launchError;
  const bool known = info && state.handedOut.count(info->serial) > 0;
  co_await task::NextFrame();
  if (!known) co_return -1;
  if (error == 0) ++store_review::Current().shown;
  co_return error;
}

int StoreReviewSdk::Requests() {
  return store_review::Current().requests;
}
int StoreReviewSdk::Launches() {
  return store_review::Current().launches;
}
int StoreReviewSdk::Shown() {
  return store_review::Current().shown;
}

}  // namespace eng::sdk
