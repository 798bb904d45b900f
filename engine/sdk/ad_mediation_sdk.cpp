/*
 * Keeps the scripted ad network's whole state in one record and turns the application's calls into
 * log entries and, while serving is switched on, into later answers. Start-up and interstitial
 * answers go through the main-thread queue, while a rewarded fill waits in a coroutine for its
 * fill time. Reports about ads end in Deliver, which passes them to the live subscriptions of one
 * format. Delayed rewarded work carries the serving terms it was asked under and does nothing if
 * they have changed since.
 */
#include "engine/sdk/ad_mediation_sdk.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <utility>

#include "engine/runtime/static_reset.h"
#include "engine/tasks/forget.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/main_thread_queue.h"
#include "engine/tasks/task.h"

namespace eng::sdk {
namespace ad_mediation_sdk_detail {

struct Subscription {
  int id = 0;
  AdMediationSdk::Format format = AdMediationSdk::Format::Rewarded;
  AdMediationSdk::Callbacks callbacks;
};

// The member defaults are also the state after a reset, apart from rewardedTerms, so a new field
// needs a default that suits a fresh start.
struct MediationState {
  int nextId = 1;
  std::vector<Subscription> subscriptions;
  std::vector<std::pair<int, std::function<void(bool)>>> initHandlers;
  bool initialized = false;
  bool serveInterstitials = false;
  // Seconds a served rewarded load takes to fill; negative: rewarded ads are not served.
  double rewardedFillSeconds = -1;
  // Raised whenever rewarded serving changes or the state is reset, so that a fill asked for
  // under other terms is dropped.
  int rewardedTerms = 0;
  // Units loaded and not yet shown or failed. The key is the unit alone, without its format, so
  // both readiness queries read the same entries.
  std::set<std::string> ready;
  std::vector<std::string> calls;
};

// Never destroyed: a plug-in held by a long-lived static unsubscribes from its destructor at
// exit, after every function-local static would have gone.
MediationState& Mediation() {
  static MediationState& state = *new MediationState();
  // Registers the reset once, on first use. The terms must keep rising across resets: if a fill
  // waits under terms 1 and the reset went back to 0, the next ServeTestRewardedAds would make
  // them 1 again and the old fill would be delivered. Going on to 2 and then 3 prevents that.
  static const bool registered = rt::StaticReset::Register([] {
    const int terms = state.rewardedTerms;
    state = MediationState{};
    state.rewardedTerms = terms + 1;
  });
  (void)registered;
  return state;
}

void Call(std::string call) {
  Mediation().calls.push_back(std::move(call));
}

bool StillSubscribed(int id) {
  const auto& list = Mediation().subscriptions;
  return std::any_of(list.begin(), list.end(), [id](const Subscription& s) { return s.id == id; });
}

// Tells every subscription of the format made before the delivery, skipping those removed
// meanwhile. Each callback is copied for its call: it may unsubscribe itself.
template <class Pick, class... Args>
void Deliver(AdMediationSdk::Format format, Pick pick, const Args&... args) {
  // Callbacks may add or remove subscriptions, which would invalidate iterators into the live
  // list, so the loop walks a copy. One added during the delivery first hears the next one.
  const std::vector<Subscription> snapshot = Mediation().subscriptions;
  for (const Subscription& subscription : snapshot) {
    // The live list is asked right before each call, not once at the start, so that a callback
    // which removes a later subscription takes effect within this same delivery.
    if (subscription.format != format || !StillSubscribed(subscription.id)) continue;
    const auto callback = pick(subscription.callbacks);
    // The arguments are passed on by reference to one callback after another, so the caller must
    // keep them alive until Deliver returns.
    if (callback) callback(args...);
  }
}

// Revenue stays 0 and the precision empty here; only DeliverRevenue passes on a record with
// figures, and that one comes from its caller.
MediationAdInfo InfoFor(AdMediationSdk::Format format, const std::string& unit) {
  MediationAdInfo info;
  info.AdUnitIdentifier = unit;
  info.AdFormat = format == AdMediationSdk::Format::Rewarded       ? "REWARDED"
                  : format == AdMediationSdk::Format::Interstitial ? "INTER"
                                                                   : "BANNER";
  info.NetworkName = "Scripted";
  return info;
}

// The served network's answer, on a later frame.
void Answer(std::function<void()> answer) {
  // Serving is checked when the application asks, not when the answer lands: an answer already
  // queued still arrives after serving is switched off.
  if (!Mediation().serveInterstitials) return;
  task::MainThreadQueue::Prepare();
  task::MainThreadQueue::Post(std::move(answer));
}

bool ServingRewarded() {
  // Zero counts as serving, with no delay to wait out; only a negative value means off.
  return Mediation().rewardedFillSeconds >= 0;
}

// A served rewarded load: the unit filled once the fill time has passed, unless the serving
// terms changed meanwhile.
eng::task::Task<void> FillRewarded(std::string unit, int terms, int milliseconds) {
  // The unit is a by-value parameter, so the coroutine frame owns it during the wait. A reference
  // would dangle once LoadRewardedAd has returned to its caller.
  co_await eng::task::DelayMs(milliseconds, eng::task::DelayType::UnscaledDeltaTime);
  // A fill asked under terms 1 is dropped if ServeTestRewardedAds has run since and made them 2,
  // even if rewarded ads are served again by now.
  if (Mediation().rewardedTerms != terms || !ServingRewarded()) co_return;
  AdMediationSdk::DeliverLoaded(AdMediationSdk::Format::Rewarded, unit);
}

}  // namespace ad_mediation_sdk_detail

namespace detail_m = ad_mediation_sdk_detail;

std::string MediationAdInfo::ToString() const {
  std::ostringstream out;
  out << AdUnitIdentifier << "/" << AdFormat << "/" << NetworkName << "/" << Revenue << "/"
      << RevenuePrecision;
  return out.str();
}

std::string MediationError::ToString() const {
  return std::to_string(Code) + ": " + Message;
}

int AdMediationSdk::Subscribe(Format format, Callbacks callbacks) {
  // Start-up handlers draw from the same counter, so an id names one or the other, never both.
  // Removing an id that is not in the list changes nothing.
  const int id = detail_m::Mediation().nextId++;
  detail_m::Mediation().subscriptions.push_back({id, format, std::move(callbacks)});
  return id;
}

void AdMediationSdk::Unsubscribe(int subscription) {
  std::erase_if(detail_m::Mediation().subscriptions,
                [subscription](const detail_m::Subscription& s) { return s.id == subscription; });
}

int AdMediationSdk::SubscribeSdkInitialized(std::function<void(bool)> handler) {
  const int id = detail_m::Mediation().nextId++;
  detail_m::Mediation().initHandlers.emplace_back(id, std::move(handler));
  return id;
}

void AdMediationSdk::UnsubscribeSdkInitialized(int subscription) {
  std::erase_if(detail_m::Mediation().initHandlers,
                [subscription](const auto& h) { return h.first == subscription; });
}

void AdMediationSdk::InitializeSdk() {
  detail_m::Call("InitializeSdk");
  detail_m::Answer([] { ReportSdkInitialized(true); });
}
bool AdMediationSdk::IsInitialized() {
  return detail_m::Mediation().initialized;
}
void AdMediationSdk::ShowMediationDebugger() {
  detail_m::Call("ShowMediationDebugger");
}
void AdMediationSdk::LoadRewardedAd(const std::string& unit) {
  detail_m::Call("LoadRewardedAd:" + unit);
  if (!detail_m::ServingRewarded()) return;
  // Fractions of a millisecond are cut off: 1.5 seconds gives 1500, 0.0015 gives 1. The product
  // has to fit an int, which allows a little over two million seconds.
  const int milliseconds = static_cast<int>(detail_m::Mediation().rewardedFillSeconds * 1000.0);
  eng::task::Forget(
      detail_m::FillRewarded(unit, detail_m::Mediation().rewardedTerms, milliseconds));
}
bool AdMediationSdk::IsRewardedAdReady(const std::string& unit) {
  return detail_m::Mediation().ready.count(unit) > 0;
}

void AdMediationSdk::ShowRewardedAd(const std::string& unit) {
  detail_m::Call("ShowRewardedAd:" + unit);
  // The fill is used up before serving is checked, so the unit is not ready after any show. A
  // second show without another fill finds nothing to erase and is only recorded.
  const bool filled = detail_m::Mediation().ready.erase(unit) > 0;
  if (!filled || !detail_m::ServingRewarded()) return;
  const int terms = detail_m::Mediation().rewardedTerms;
  task::MainThreadQueue::Prepare();
  // The terms are compared once, ahead of all three reports, so a show that has begun always runs
  // through. The reward comes before the hiding, so a listener knows at the close whether it was
  // earned.
  task::MainThreadQueue::Post([unit, terms] {
    if (detail_m::Mediation().rewardedTerms != terms) return;
    DeliverDisplayed(Format::Rewarded, unit);
    DeliverReward(unit);
    DeliverHidden(Format::Rewarded, unit);
  });
}

void AdMediationSdk::LoadInterstitial(const std::string& unit) {
  detail_m::Call("LoadInterstitial:" + unit);
  detail_m::Answer([unit] { DeliverLoaded(Format::Interstitial, unit); });
}
bool AdMediationSdk::IsInterstitialReady(const std::string& unit) {
  return detail_m::Mediation().ready.count(unit) > 0;
}

// Unlike a rewarded show, this does not ask whether the unit was ready: while interstitials are
// served, each show is answered with displayed and then hidden.
void AdMediationSdk::ShowInterstitial(const std::string& unit) {
  detail_m::Call("ShowInterstitial:" + unit);
  detail_m::Mediation().ready.erase(unit);
  detail_m::Answer([unit] {
    DeliverDisplayed(Format::Interstitial, unit);
    DeliverHidden(Format::Interstitial, unit);
  });
}

void AdMediationSdk::ServeTestInterstitials(bool serve) {
  detail_m::Mediation().serveInterstitials = serve;
}

void AdMediationSdk::ServeTestRewardedAds(double fillSeconds) {
  // Every negative value is stored as -1. The terms rise even if the same time is set again, so
  // setting 2 seconds twice drops the fills asked for in between.
  detail_m::Mediation().rewardedFillSeconds = fillSeconds < 0 ? -1 : fillSeconds;
  ++detail_m::Mediation().rewardedTerms;
}

void AdMediationSdk::CreateBanner(const std::string& unit, BannerPosition position) {
  // The position becomes part of the entry, as in "CreateBanner:<unit>:BottomCenter", and a search
  // with CountCalls has to include it.
  detail_m::Call("CreateBanner:" + unit +
                 (position == BannerPosition::BottomCenter ? ":BottomCenter" : ":TopCenter"));
}

void AdMediationSdk::SetBannerBackgroundColor(const std::string& unit, float r, float g, float b,
                                              float a) {
  // Components use the stream's default format, so opaque half red is recorded as "0.5,0,0,1",
  // without trailing zeros.
  std::ostringstream out;
  out << "SetBannerBackgroundColor:" << unit << ":" << r << "," << g << "," << b << "," << a;
  detail_m::Call(out.str());
}

void AdMediationSdk::ShowBanner(const std::string& unit) {
  detail_m::Call("ShowBanner:" + unit);
}
void AdMediationSdk::HideBanner(const std::string& unit) {
  detail_m::Call("HideBanner:" + unit);
}
void AdMediationSdk::DestroyBanner(const std::string& unit) {
  detail_m::Call("DestroyBanner:" + unit);
}

// Returns the live log, not a copy: it grows with later calls and is emptied by ClearCalls and by
// a reset.
const std::vector<std::string>& AdMediationSdk::Calls() {
  return detail_m::Mediation().calls;
}

int AdMediationSdk::CountCalls(const std::string& call) {
  const auto& calls = detail_m::Mediation().calls;
  // Entries must match in full: "LoadRewardedAd" does not count "LoadRewardedAd:<unit>".
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

void AdMediationSdk::ClearCalls() {
  detail_m::Mediation().calls.clear();
}

void AdMediationSdk::ReportSdkInitialized(bool success) {
  // The flag is set first, so a handler that asks IsInitialized already gets this answer. A failed
  // report also turns an earlier success back to false.
  detail_m::Mediation().initialized = success;
  // Same scheme as Deliver: walk a copy, and ask the live list before each call, since handlers
  // may unsubscribe themselves or each other.
  const auto snapshot = detail_m::Mediation().initHandlers;
  for (const auto& [id, handler] : snapshot) {
    const auto& live = detail_m::Mediation().initHandlers;
    const bool still =
        std::any_of(live.begin(), live.end(), [id = id](const auto& h) { return h.first == id; });
    if (still && handler) handler(success);
  }
}

void AdMediationSdk::DeliverLoaded(Format format, const std::string& unit) {
  // Marked ready before the callbacks run, so that a loaded callback can show the unit straight
  // away.
  detail_m::Mediation().ready.insert(unit);
  detail_m::Deliver(
      format, [](const Callbacks& c) { return c.loaded; }, unit, detail_m::InfoFor(format, unit));
}

void AdMediationSdk::DeliverLoadFailed(Format format, const std::string& unit,
                                       const std::string& message) {
  // A failed load also clears a fill the unit had from an earlier load, before any callback can
  // ask for it.
  detail_m::Mediation().ready.erase(unit);
  detail_m::Deliver(
      format, [](const Callbacks& c) { return c.loadFailed; }, unit, MediationError{-1, message});
}

void AdMediationSdk::DeliverDisplayed(Format format, const std::string& unit) {
  detail_m::Deliver(
      format, [](const Callbacks& c) { return c.displayed; }, unit,
      detail_m::InfoFor(format, unit));
}

void AdMediationSdk::DeliverDisplayFailed(Format format, const std::string& unit,
                                          const std::string& message) {
  detail_m::Mediation().ready.erase(unit);
  detail_m::Deliver(
      format, [](const Callbacks& c) { return c.displayFailed; }, unit, MediationError{-2, message},
      detail_m::InfoFor(format, unit));
}

void AdMediationSdk::DeliverHidden(Format format, const std::string& unit) {
  detail_m::Deliver(
      format, [](const Callbacks& c) { return c.hidden; }, unit, detail_m::InfoFor(format, unit));
}

void AdMediationSdk::DeliverReward(const std::string& unit) {
  detail_m::Deliver(
      Format::Rewarded, [](const Callbacks& c) { return c.rewardReceived; }, unit,
      detail_m::InfoFor(Format::Rewarded, unit));
}

void AdMediationSdk::DeliverRevenue(Format format, const MediationAdInfo& info) {
  // The format argument alone selects the listeners; the AdFormat text inside the record is not
  // consulted.
  detail_m::Deliver(
      format, [](const Callbacks& c) { return c.revenuePaid; }, info.AdUnitIdentifier, info);
}

}  // namespace eng::sdk
