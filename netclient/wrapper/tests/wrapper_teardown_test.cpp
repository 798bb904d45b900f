// A completion that tears down the wrapper or its connection from inside: the call in
// progress ends with an empty result and nothing runs on what was destroyed.
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"

namespace {

using namespace wrapper_testing;
using testing_support::RpcReply;

enum class Hook { Relogin, Restart, MessageBox };
enum class Action { DestroyWrapper, Reconnect };

// One row of the table: the server fails the call with status, the chosen hook performs the action
// while that failure is being handled, and attempts is the number of requests the server must have
// counted by the end.
struct TeardownCase {
  const char* name;
  int status;
  Hook hook;
  Action action;
  size_t attempts;
};

// Serves both the table-driven test and the plain TEST_F at the end, which has no parameter and so
// must not call GetParam.
class WrapperTeardownTest : public WrapperFixture,
                            public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(WrapperTeardownTest, TheCallEndsEmptyWhenItsOwnerGoesFromInside) {
  const TeardownCase& c = GetParam();
  auto* wrapper = Connected();
  // ResetAndRelogin returns at once on an empty session key, so the Relogin rows need one for
  // their hook to fire.
  data->sessionKey = "key-42";
  Fail(kSpecialOffers, c.status);
  eng::ObjPtr<N::Wrapper_Magic_Onion_Service> held(wrapper);
  int fired = 0;
  std::function<void()> tearDown = [&] {
    // Only the first firing acts, but later ones still count, so a second relogin, restart or box
    // fails the check on fired below.
    if (fired++) return;
    if (c.action == Action::DestroyWrapper) {
      eng::DestroyImmediate(held->GetSceneObject());
    } else {
      // Replaces the connector while the call in progress still holds a client of the old one.
      held->Connect();
    }
  };
  switch (c.hook) {
    case Hook::Relogin:
      app->onRelogin = tearDown;
      break;
    case Hook::Restart:
      app->onRestart = tearDown;
      break;
    case Hook::MessageBox:
      ui->onBox = [&](const N::MessageBox&) { tearDown(); };
      break;
  }
  // The lambda owns a reference to the shop client, so the client stays alive when the wrapper
  // goes.
  auto task = N::Wrapper_Magic_Onion_Service::Request<S::special_product_list>(
      [shop = wrapper->GetShopService()] { return shop->GetSpecialProductList(); }, nullptr,
      N::Block_IndicatorType::Dim, "GetSpecialProductList");
  ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
  EXPECT_EQ(task.GetResult(), nullptr);
  EXPECT_EQ(fired, 1);
  // Three for the rows with status 13, one for the others: the teardown must not lead to a further
  // send.
  EXPECT_EQ(server.RequestCount(), c.attempts);
  EXPECT_EQ(ui->Open(), 0);
  EXPECT_EQ(held.IsAlive(), c.action != Action::DestroyWrapper);
  driver.Tick(3);  // the old channel's orderly shutdown runs on without the wrapper
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WrapperTeardownTest,
    ::testing::Values(
        TeardownCase{"ReloginDestroysWrapper", 16, Hook::Relogin, Action::DestroyWrapper, 1},
        TeardownCase{"ReloginReconnects", 16, Hook::Relogin, Action::Reconnect, 1},
        TeardownCase{"KickReloginDestroysWrapper", 20, Hook::Relogin, Action::DestroyWrapper, 1},
        TeardownCase{"RestartDestroysWrapper", 13, Hook::Restart, Action::DestroyWrapper, 3},
        TeardownCase{"RestartReconnects", 13, Hook::Restart, Action::Reconnect, 3},
        TeardownCase{"PopupDestroysWrapper", 21, Hook::MessageBox, Action::DestroyWrapper, 1},
        TeardownCase{"PopupReconnects", 21, Hook::MessageBox, Action::Reconnect, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WrapperTeardownTest, ACallInFlightWhenTheWrapperIsDestroyedEndsEmpty) {
  auto* wrapper = Connected();
  RpcReply hung;
  hung.never_answer = true;
  Answer(kSpecialOffers, hung);
  auto task = N::Wrapper_Magic_Onion_Service::Request<S::special_product_list>(
      [shop = wrapper->GetShopService()] { return shop->GetSpecialProductList(); }, nullptr,
      N::Block_IndicatorType::Default, "GetSpecialProductList");
  // Waits until the request has reached the server, so that the destruction meets a call in flight
  // and not one still unsent.
  ASSERT_TRUE(driver.TickUntilWithin([&] { return server.RequestCount() == 1; }));
  eng::DestroyImmediate(wrapper->GetSceneObject());
  ASSERT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
  EXPECT_EQ(task.GetResult(), nullptr);
  EXPECT_EQ(server.RequestCount(), 1u);  // the closed connection sends nothing more
  // The teardown must not be taken for a failure that restarts the app.
  EXPECT_EQ(app->restarts, 0);
}

}  // namespace
