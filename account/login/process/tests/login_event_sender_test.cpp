// The login's one-shot watcher of the lobby record, through real sign-ins against the
// loopback game server: each completed sign-in leaves one watcher on the lobby cell, the
// first lobby record takes every one off, and a record announced while a watcher is taking
// itself off (from inside the same announcement) neither finds it again nor touches it after
// it is gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "account/login/process/login_event_sender.h"
#include "account/login/process/tests/account_server_fixture.h"
#include "data/client/info_user_lobby.h"
#include "data/client/manager_client_info.h"

namespace login_event_sender_test {

using namespace account_server_fixture;
using Sender = A::ManageAccount::LoginEventSender;

Corvel::Data::Info_User_Lobby& Lobby() {
  return Corvel::Data::Manager_Client_Info::Instance().Info_User_Lobby();
}

// Runs its action at each lobby record it hears.
struct Hook final : Corvel::Data::IObserverGeneric<rt::Ref<S::LobbyInfo>> {
  std::function<void()> action;
  int heard = 0;
  void OnChanged(const rt::Ref<S::LobbyInfo>&) override {
    ++heard;
    if (action) action();
  }
};

class LoginEventSenderTest : public AccountServerTest {
 protected:
  void SignInOnce() {
    Answer("IAccountService/Signin", Reply(SignedIn()));
    auto task = manage_.SignIn(std::make_shared<SignInParam>());
    Run(task);
    ASSERT_TRUE(task.GetResult());
  }
};

TEST_F(LoginEventSenderTest, EachSignInRegistersOneWatcherAndTheFirstLobbyRecordRemovesThemAll) {
  const std::size_t observers = Lobby().ObserverCount();
  const std::size_t pending = Sender::PendingCount();
  SignInOnce();
  EXPECT_EQ(Lobby().ObserverCount(), observers + 1);
  EXPECT_EQ(Sender::PendingCount(), pending + 1);
  SignInOnce();
  EXPECT_EQ(Lobby().ObserverCount(), observers + 2);

  Lobby().Apply(rt::New<S::LobbyInfo>());
  EXPECT_EQ(Lobby().ObserverCount(), observers);
  EXPECT_EQ(Sender::PendingCount(), pending);

  // A refused sign-in leaves none.
  Answer("IAccountService/Signin", Code<S::Response_Login>(ErrorCode::INVALID_PASSWORD));
  auto refused = manage_.SignIn(std::make_shared<SignInParam>());
  CloseErrorBox();
  Run(refused);
  EXPECT_FALSE(refused.GetResult());
  EXPECT_EQ(Lobby().ObserverCount(), observers);
}

TEST_F(LoginEventSenderTest, ARecordAnnouncedWhileTheWatcherTakesItselfOffIsSafe) {
  // Before the watcher: its record's announcement starts a nested one, which reaches the
  // watcher first and takes it off; the outer walk then passes its empty entry.
  // After the watcher: the nested announcement starts once the watcher has taken itself off
  // and dropped its last reference, inside the same walk.
  for (const bool hookFirst : {true, false}) {
    SCOPED_TRACE(hookFirst ? "announced before the watcher" : "announced after the watcher");
    const std::size_t observers = Lobby().ObserverCount();
    const std::size_t pending = Sender::PendingCount();
    auto hook = std::make_shared<Hook>();
    hook->action = [&hook] {
      if (hook->heard == 1) Lobby().Apply(rt::New<S::LobbyInfo>());
    };
    if (hookFirst) Lobby().AddObserver(hook);
    const std::weak_ptr<Sender> sender = Sender::Create();
    if (!hookFirst) Lobby().AddObserver(hook);
    ASSERT_FALSE(sender.expired());

    Lobby().Apply(rt::New<S::LobbyInfo>());
    EXPECT_TRUE(sender.expired()) << "the watcher ended itself";
    EXPECT_EQ(hook->heard, 2);
    EXPECT_EQ(Sender::PendingCount(), pending);
    Lobby().RemoveObserver(hook);
    EXPECT_EQ(Lobby().ObserverCount(), observers);
  }
}

}  // namespace login_event_sender_test
