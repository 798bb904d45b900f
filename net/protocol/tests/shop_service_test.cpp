/*
 * Runs the shop client first against an in-process invoker that answers when polled, then over a
 * real channel to a loopback server. A call goes through the filters to the invoker, and its
 * answer comes back through them before the caller's task ends. The in-process tests set the
 * reply, make the call and poll, which lets them look at the state between those steps. The
 * loopback tests check headers, status codes and the frame and thread on which a waiting coroutine
 * resumes.
 */
#include "net/protocol/shop_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "engine/net/grpc_channel.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/tasks/forget.h"
#include "net/wire/rpc_exception.h"
#include "testing/frame_driver.h"
#include "testing/hex_bytes.h"
#include "testing/servers/loopback_rpc_server.h"
#include "testing/thread_gate.h"

namespace {

namespace S = Corvel::Shared;
using Corvel::Wire::ClientOptions;
using testing_support::Hex;
using testing_support::LoopbackRpcServer;
using testing_support::RpcReply;
using testing_support::RpcRequest;

// Answers in-process, on the next Poll, as a channel would.
class FakeInvoker final : public eng::IUnaryInvoker {
 public:
  // One call as it reached the invoker, after the filters had changed it. The options are held by
  // value, so they outlast the call.
  struct Sent {
    std::string method;
    std::vector<uint8_t> request;
    eng::RpcCallOptions options;
  };
  // Read when Poll() runs, not when the call is made, so a test may set or change it while a call
  // is waiting. Every call answered by one Poll() gets the same reply.
  eng::RpcResult reply;
  std::vector<Sent> sent;

  void InvokeUnary(const std::string& method, std::vector<uint8_t> request,
                   const eng::RpcCallOptions& options,
                   std::function<void(eng::RpcResult)> done) override {
    sent.push_back({method, std::move(request), options});
    // Only stores the callback. Calling it here would complete the task before the client method
    // returned.
    pending_.push_back(std::move(done));
  }
  void Poll() {
    // Takes the list out before running it, because a callback may send again and add to pending_.
    // Such a call waits for the next Poll(), and the loop below is not disturbed by the growing
    // vector.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& done : pending) done(reply);
  }

 private:
  std::vector<std::function<void(eng::RpcResult)>> pending_;
};

// Builds an encoded answer whose numbers the tests rely on: a pot value of 2.5 with a multiplier
// of 2, a rakeback offer of 30 against a deposit of 20, and 120 seconds remaining.
std::vector<uint8_t> SpecialOffers() {
  S::special_product_list list;
  S::dashboard_product product;
  product.product_id = 42;
  product.deposit = rt::Decimal::Parse("4.99");
  product.pot_value = rt::Decimal::Parse("2.5");
  product.cash_bounce_back_multiply = 2;
  list.special_offer_list = rt::NList<S::dashboard_product>({product});
  list.offer_rakeback = rt::New<S::rakeback_product>();
  list.offer_rakeback->accum_max = 30;
  list.offer_rakeback->deposit = 20;
  list.nextMidnightRemainSec = 120;
  return eng::MessagePackSerializer::Serialize(list);
}

template <class T>
T Await(eng::task::Task<T> task, FakeInvoker& invoker) {
  // Polls exactly once, so it suits calls that one reply can finish. A call that is sent again
  // inside that poll is still open afterwards and fails the check below.
  invoker.Poll();
  EXPECT_TRUE(task.IsCompleted());
  return task.GetResult();
}

TEST(ShopServiceClientTest, SendsNilToTheOperationPathAndDecodesTheAnswer) {
  auto invoker = std::make_shared<FakeInvoker>();
  invoker->reply.body = SpecialOffers();
  ClientOptions options;
  options.Invoker = invoker;
  // Metadata set on the client options has to arrive with the call, which the comparison with the
  // sent options confirms.
  options.CallOptions.metadata = {{"session-key", "abc"}};
  S::ShopServiceClient client(options, eng::MessagePackSerializerOptions::Default());

  auto task = client.GetSpecialProductList();
  EXPECT_FALSE(task.IsCompleted());  // never answered inside the call
  auto list = Await(task, *invoker);
  ASSERT_EQ(invoker->sent.size(), 1u);
  EXPECT_EQ(invoker->sent[0].method, "/IShopService/GetSpecialProductList");
  // A method without arguments still sends a body, the single nil byte.
  EXPECT_EQ(Hex(invoker->sent[0].request), "C0");
  EXPECT_EQ(invoker->sent[0].options.metadata, options.CallOptions.metadata);

  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->nextMidnightRemainSec, 120);
  ASSERT_EQ(list->special_offer_list.size(), 1u);
  const auto& product = list->special_offer_list[0];
  EXPECT_EQ(product.product_id, 42);
  // 2.5 times 2, printed as "5.0" because the decimal keeps the one decimal place of 2.5.
  EXPECT_EQ(product.CashBounceBackDepositValue().ToString(), "5.0");
  ASSERT_NE(list->offer_rakeback, nullptr);
  // For an accum_max of 30 and a deposit of 20 the bonus is 10.
  EXPECT_EQ(list->offer_rakeback->BonusCash().ToString(), "10");
  // SpecialOffers() leaves this reference unset, so it must come back null and not as an empty
  // record.
  EXPECT_EQ(list->vip_offer, nullptr);

  auto clone = client.Clone({});
  EXPECT_EQ(clone->Core(), client.Core());  // descriptors are shared, not rebuilt
}

TEST(ShopServiceClientTest, NilAnswerIsAnAbsentRecordAndBadBodiesFail) {
  auto invoker = std::make_shared<FakeInvoker>();
  ClientOptions options;
  options.Invoker = invoker;
  S::ShopServiceClient client(options, eng::MessagePackSerializerOptions::Default());

  invoker->reply.body = {0xC0};
  EXPECT_EQ(Await(client.GetProduct_ShopList(), *invoker), nullptr);

  // 93 announces three elements but only one follows. The error must end up in the task: Poll()
  // returns normally, and GetResult() throws.
  invoker->reply.body = {0x93, 0x01};  // truncated
  auto truncated = client.GetProduct_ShopList();
  invoker->Poll();
  ASSERT_TRUE(truncated.IsFaulted());
  EXPECT_THROW(truncated.GetResult(), eng::MessagePackException);

  // Without an invoker the method does not throw by itself. It returns a task that has already
  // faulted, so no Poll() is needed before looking at it.
  S::ShopServiceClient without_channel({}, eng::MessagePackSerializerOptions::Default());
  auto refused = without_channel.GetProduct_ShopList();
  ASSERT_TRUE(refused.IsFaulted());
  EXPECT_THROW(refused.GetResult(), rt::InvalidOperationException);
}

// Counts calls and lets the inner filter's headers through to the channel.
class HeaderFilter final : public Corvel::Wire::IClientFilter {
 public:
  explicit HeaderFilter(std::string value) : value_(std::move(value)) {}
  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next next) override {
    // context is a copy owned by this call, so the header goes to the rest of the chain and not
    // into the client's options.
    context.CallOptions.metadata.emplace_back("filter", value_);
    seen.push_back(context.MethodPath);
    return next(std::move(context));
  }
  std::vector<std::string> seen;

 private:
  std::string value_;
};

// Each filter adds its header before it calls next, so the order of the headers shows the order of
// the filters: the first in the list comes first.
TEST(ShopServiceClientTest, FiltersRunOutermostFirst) {
  auto invoker = std::make_shared<FakeInvoker>();
  invoker->reply.body = {0xC0};
  auto outer = std::make_shared<HeaderFilter>("outer");
  auto inner = std::make_shared<HeaderFilter>("inner");
  ClientOptions options;
  options.Invoker = invoker;
  options.Filters = {outer, inner};
  S::ShopServiceClient client(options, eng::MessagePackSerializerOptions::Default());
  (void)Await(client.GetProduct_ShopList(), *invoker);
  ASSERT_EQ(invoker->sent.size(), 1u);
  eng::RpcMetadata expected = {{"filter", "outer"}, {"filter", "inner"}};
  EXPECT_EQ(invoker->sent[0].options.metadata, expected);
  // Filters see the path without the leading slash that the invoker receives.
  EXPECT_EQ(outer->seen, std::vector<std::string>{"IShopService/GetProduct_ShopList"});
}

// Awaits the rest of the chain from a coroutine, as a retrying filter does.
class AwaitingFilter final : public Corvel::Wire::IClientFilter {
 public:
  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next next) override {
    // The work is in a static coroutine that owns its arguments. It does not use this, so a
    // suspended call does not depend on the filter object still being there.
    return Forward(std::move(context), std::move(next));
  }

 private:
  static eng::task::Task<Corvel::Wire::ResponseContext> Forward(
      Corvel::Wire::RequestContext context, Next next) {
    // Suspends here until the invoker answers, which leaves a coroutine waiting in the middle of
    // the chain.
    co_return co_await next(std::move(context));
  }
};

// Sends once more after a failed attempt, noting each failure it saw.
class ResendOnceFilter final : public Corvel::Wire::IClientFilter {
 public:
  eng::task::Task<Corvel::Wire::ResponseContext> SendAsync(Corvel::Wire::RequestContext context,
                                                           Next next) override {
    return Resend(std::move(context), std::move(next), failures);
  }
  // Shared with the running coroutine, which gets its own pointer and can add to the list without
  // reaching back into the filter.
  std::shared_ptr<std::vector<std::string>> failures = std::make_shared<std::vector<std::string>>();

 private:
  static eng::task::Task<Corvel::Wire::ResponseContext> Resend(
      Corvel::Wire::RequestContext context, Next next,
      std::shared_ptr<std::vector<std::string>> failures) {
    try {
      // Passes a copy, because the second attempt needs the context unchanged.
      co_return co_await next(context);
    } catch (const std::exception& e) {
      // Only notes the failure: C++ does not allow co_await inside a catch block, so the second
      // attempt has to come after it.
      failures->push_back(e.what());
    }
    // Outside the try block, so a second failure is not caught and ends the call.
    co_return co_await next(std::move(context));
  }
};

// An answer that does not decode fails its attempt inside the filters, where a retrying
// filter sees it; the value the caller gets is the one of the attempt that decoded.
TEST(ShopServiceClientTest, AnAnswerThatDoesNotDecodeFailsItsAttemptInsideTheFilters) {
  auto invoker = std::make_shared<FakeInvoker>();
  auto filter = std::make_shared<ResendOnceFilter>();
  ClientOptions options;
  options.Invoker = invoker;
  options.Filters = {filter};
  S::ShopServiceClient client(options, eng::MessagePackSerializerOptions::Default());

  auto call = client.GetSpecialProductList();
  // Setting the reply after the call works because the invoker reads it only in Poll().
  invoker->reply.body = {0x93, 0x01};  // truncated
  invoker->Poll();
  // Within that one Poll() the decoding failed, the filter caught the error and sent again. The
  // second call now waits in the invoker, so the caller's task is open with one failure noted and
  // two requests sent.
  EXPECT_FALSE(call.IsCompleted());
  ASSERT_EQ(filter->failures->size(), 1u);
  ASSERT_EQ(invoker->sent.size(), 2u);

  invoker->reply.body = SpecialOffers();
  auto list = Await(std::move(call), *invoker);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->special_offer_list.size(), 1u);
  EXPECT_EQ(list->special_offer_list[0].product_id, 42);
  EXPECT_EQ(list->nextMidnightRemainSec, 120);
  // Still one: the second answer decoded, so the filter saw no further failure.
  EXPECT_EQ(filter->failures->size(), 1u);
}

// The invoker owns the callbacks of its waiting calls. If such a callback held the invoker in
// turn, the two would keep each other alive and weak would not expire.
TEST(ShopServiceClientTest, AChannelLetGoWithACallInItIsFreedAndTheCallEnds) {
  std::weak_ptr<FakeInvoker> weak;
  // Declared outside the block, so the task outlives the client, the options and the invoker and
  // can be examined afterwards.
  eng::task::Task<rt::Ref<S::dashboard_shop_product_list>> call;
  {
    auto invoker = std::make_shared<FakeInvoker>();
    weak = invoker;
    ClientOptions options;
    options.Invoker = invoker;
    options.Filters = {std::make_shared<AwaitingFilter>()};
    S::ShopServiceClient client(options, eng::MessagePackSerializerOptions::Default());
    call = client.GetProduct_ShopList();
    // Confirms that the call had got past the filter and into the invoker, since otherwise nothing
    // would be pending when the block ends.
    ASSERT_EQ(invoker->sent.size(), 1u);
  }
  // Its owners are gone: the pending call must not keep the channel alive, and the call
  // ends instead of waiting for ever.
  EXPECT_TRUE(weak.expired());
  ASSERT_TRUE(call.IsCompleted());
  // The callback was destroyed without being run. That has to count as a cancellation, not as a
  // failure.
  EXPECT_TRUE(call.IsCanceled());
}

// The two kinds read is_free differently: a normal product with the flag set is free only once its
// deposit is 0, while a rakeback product is free by the flag even with a deposit of 4.99.
TEST(ShopProductTest, ViewsOfNormalAndRakebackProducts) {
  S::dashboard_product normal;
  normal.is_free = 1;
  normal.deposit = rt::Decimal::Parse("4.99");
  EXPECT_FALSE(normal.IsFree());
  normal.deposit = 0;
  EXPECT_TRUE(normal.IsFree());
  S::rakeback_product rakeback;
  rakeback.is_free = 1;
  rakeback.deposit = rt::Decimal::Parse("4.99");
  EXPECT_TRUE(rakeback.IsFree());
  // The computed key is written but never read back.
  S::dashboard_product with_pot;
  with_pot.pot_value = 3;
  with_pot.cash_bounce_back_multiply = 2;
  auto bytes = eng::MessagePackSerializer::Serialize(with_pot);
  eng::MessagePackReader reader(bytes);
  ASSERT_EQ(reader.ReadArrayHeader(), 29u);
  // Skips keys 0 to 27 to reach the last one, key 28, which holds the computed 3 times 2 as the
  // text "6".
  for (int i = 0; i < 28; ++i) reader.Skip();
  EXPECT_EQ(reader.ReadString(), "6");
  // A short MessagePack text ends with its last character, so changing the final byte turns "6"
  // into "9" and leaves the message well formed.
  bytes.back() = '9';  // a different computed value on the wire changes nothing
  auto back = eng::MessagePackSerializer::Deserialize<S::dashboard_product>(bytes);
  EXPECT_EQ(back.CashBounceBackDepositValue().ToString(), "6");
}

// ---- over a real channel ------------------------------------------------------------------

class ShopServiceOverLoopbackTest : public ::testing::Test {
 protected:
  // Has to come before channel, which reads the server's target while it is being built.
  LoopbackRpcServer server;
  std::shared_ptr<eng::GrpcChannel> channel =
      std::make_shared<eng::GrpcChannel>(eng::GrpcChannelOptions{server.Target(), true, {}});

  // Makes a new client on the shared channel, with its own call metadata.
  S::ShopServiceClient Client(eng::RpcMetadata metadata = {}) {
    ClientOptions options;
    options.Invoker = channel;
    options.CallOptions.metadata = std::move(metadata);
    return S::ShopServiceClient(options, eng::MessagePackSerializerOptions::Default());
  }

  // Polls by hand until the task ends or five seconds of real time pass.
  template <class T>
  bool PollUntilDone(const eng::task::Task<T>& task) {
    // A steady clock, so a change of the system time cannot shorten or stretch the limit.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!task.IsCompleted()) {
      if (std::chrono::steady_clock::now() > give_up) return false;
      channel->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

TEST_F(ShopServiceOverLoopbackTest, AUnaryCallTravelsBothWays) {
  auto answer = SpecialOffers();
  // The handler keeps its own copy of the bytes, and each request gets a fresh reply made from it.
  server.Handle("/IShopService/GetSpecialProductList", [answer](const RpcRequest&) {
    RpcReply reply;
    reply.body = answer;
    return reply;
  });
  auto client = Client({{"client-version", "1.0.0"}, {"session-key", "s1"}});
  auto task = client.GetSpecialProductList();
  ASSERT_TRUE(PollUntilDone(task));
  auto list = task.GetResult();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->special_offer_list[0].product_id, 42);

  auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "/IShopService/GetSpecialProductList");
  EXPECT_EQ(Hex(requests[0].body), "C0");
  EXPECT_EQ(requests[0].Header("client-version"), "1.0.0");
  EXPECT_EQ(requests[0].Header("session-key"), "s1");
}

TEST_F(ShopServiceOverLoopbackTest, ServiceStatusCodesReachTheCallerUnchanged) {
  struct Case {
    S::ServiceStatusCode code;
    const char* message;
  } cases[] = {{S::ServiceStatusCode::Kicked, "kicked"},
               {S::ServiceStatusCode::BadRequest, "bad request"},
               {S::ServiceStatusCode::WrongClientVersion, "update the client"},
               {S::ServiceStatusCode::Unavailable, "down"}};
  auto client = Client();
  // One client serves all four cases, so a refused call must also leave it usable for the next
  // one.
  for (const auto& c : cases) {
    SCOPED_TRACE(rt::ToString(c.code));
    server.Handle("/IShopService/GetProduct_ShopList", [c](const RpcRequest&) {
      return RpcReply{static_cast<int>(c.code), c.message, {}, 0, false};
    });
    auto task = client.GetProduct_ShopList();
    ASSERT_TRUE(PollUntilDone(task));
    ASSERT_TRUE(task.IsFaulted());
    try {
      (void)task.GetResult();
      // Reached only when GetResult() returns normally. An exception of another type is not caught
      // here and fails the test by itself.
      ADD_FAILURE() << "no failure";
    } catch (const Corvel::Wire::RpcException& failure) {
      EXPECT_EQ(failure.StatusCode(), static_cast<int>(c.code));
      EXPECT_EQ(failure.Detail(), c.message);
    }
  }
}

// Filled in by the coroutine when it resumes. The frame starts at -1, so a coroutine that did not
// get that far cannot be taken for one that resumed in frame 0.
struct Resumed {
  int frame = -1;
  std::thread::id thread;
  rt::Ref<S::special_product_list> list;
};

// Both pointers are only borrowed: the client and the Resumed object have to live until the task
// has ended.
eng::task::Task<void> AwaitOffers(S::ShopServiceClient* client, Resumed* resumed) {
  auto list = co_await client->GetSpecialProductList();
  // Runs after the answer has arrived, so the frame and thread noted are those of the resumption
  // and not those of the call.
  resumed->frame = eng::Time::FrameCount();
  resumed->thread = std::this_thread::get_id();
  resumed->list = std::move(list);
}

TEST_F(ShopServiceOverLoopbackTest, ALateAnswerNeverBlocksTheFrameLoop) {
  auto answer = SpecialOffers();
  // The server sits on the answer until the test lets it go (or, should the frame loop block on
  // it, for a minute, after which the frames below would find the answer there).
  testing_support::Gate held;
  // Set by the handler and read by the frame loop's condition while the handler is still waiting,
  // hence atomic.
  std::atomic<bool> asked{false};
  server.Handle("/IShopService/GetSpecialProductList", [answer, &held, &asked](const RpcRequest&) {
    asked = true;
    (void)held.WaitFor(60.0);
    RpcReply reply;
    reply.body = answer;
    return reply;
  });
  // Opens the gate when the test is left early through a failed ASSERT, so the handler is not left
  // waiting for its full minute.
  testing_support::OpenOnExit release(held);
  testing_support::FrameDriver driver;
  // From here on the frame loop polls the channel, and the test does not call Poll() itself.
  channel->AttachToFrameLoop();
  auto client = Client();
  Resumed resumed;
  // Taken before the call, as the base for the frame arithmetic at the end.
  const int sent_in_frame = eng::Time::FrameCount();
  auto task = AwaitOffers(&client, &resumed);

  // Frames run one after another while the server sits on the answer: each Tick returns at once.
  ASSERT_TRUE(driver.TickUntilWithin([&] { return asked.load(); }));
  // The handler is known to have the request by now, so these twenty frames run while the answer
  // is truly held back.
  driver.Tick(20);
  EXPECT_FALSE(task.IsCompleted()) << "the answer is still held";
  // Has to be read before the gate opens, because it marks the last frame in which no answer could
  // have come.
  const int frames_while_waiting = driver.FramesRun();
  held.Open();
  ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }));
  // Throws if the coroutine ended with an exception, so a failed call does not go on to the checks
  // below.
  task.GetResult();
  // Resumed inside a frame's polling step after those frames, on this (the main) thread.
  EXPECT_EQ(resumed.thread, std::this_thread::get_id());
  // Suppose the call was made in frame 100, 23 frames ran before the gate opened and 25 ran in
  // all. The coroutine must then have resumed after frame 123.
  EXPECT_GT(resumed.frame, sent_in_frame + frames_while_waiting);
  // In the same example it must be frame 125 exactly: ticking stops once the task is complete, so
  // the last frame run is the one that resumed it.
  EXPECT_EQ(resumed.frame, sent_in_frame + driver.FramesRun());
  ASSERT_NE(resumed.list, nullptr);
  EXPECT_EQ(resumed.list->nextMidnightRemainSec, 120);
}

}  // namespace
