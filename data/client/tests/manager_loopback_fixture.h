// The shared set-up of the client information manager's loopback tests: the lobby answers
// the server gives, a recorder of every record and container the manager fills, and the
// wrapper connected over the loopback game server on a fresh data folder.
#pragma once

#include <gtest/gtest.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/client/manager_client_info.h"
#include "data/client/user_info.h"
#include "data/items/tests/item_fixture.h"
#include "data/tables/manager_version_data.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/run_config.h"
#include "framework/core/base/debug_log.h"
#include "netclient/wrapper/tests/wrapper_fixture.h"
#include "testing/temp_data_folder.h"

namespace Corvel::Data::manager_loopback_fixture {

namespace S = Corvel::Shared;

inline const rt::DateTime kNow(2026, 3, 1, 12, 0, 0, rt::DateTimeKind::Utc);

// Writes what it hears, with the name of the record or container it watches, into one log.
template <class T>
class Recording final : public IObserverGeneric<T> {
 public:
  Recording(std::shared_ptr<std::vector<std::string>> log, std::string name,
            std::function<std::string(const T&)> describe = nullptr)
      : log_(std::move(log)), name_(std::move(name)), describe_(std::move(describe)) {}
  void OnChanged(const T& value) override {
    log_->push_back(describe_ ? name_ + " " + describe_(value) : name_);
  }

 private:
  std::shared_ptr<std::vector<std::string>> log_;
  std::string name_;
  std::function<std::string(const T&)> describe_;
};

template <class T>
std::string KeyOf(const std::shared_ptr<T>& value) {
  return std::to_string(value->DataKey());
}

S::League League(int32_t id);

S::dashboard_product Product(int32_t id);

rt::Ref<S::LobbyEvent> LobbyEvents();

rt::Ref<S::LobbyInfo> LobbyAnswer();

class ManagerOverLoopbackTest : public wrapper_testing::WrapperFixture {
 protected:
  ManagerOverLoopbackTest();
  ~ManagerOverLoopbackTest() override;

  struct Clock final : Corvel::Util::IServerClock {
    rt::DateTime GetCurrentTime() override;
    rt::DateTime GetCurrentTimePST() override;
  };

  template <class T>
  rt::Ref<T> Await(eng::task::Task<rt::Ref<T>> task) {
    EXPECT_TRUE(driver.TickUntilWithin([&] { return task.IsCompleted(); }, 20.0));
    return task.GetResult();
  }

  // Registers a recording observer on the holder; the test keeps it alive.
  template <class T>
  void Record(IObserable& holder, std::string name,
              std::function<std::string(const T&)> describe = nullptr) {
    auto observer = std::make_shared<Recording<T>>(log_, std::move(name), std::move(describe));
    holder.AddObserver(observer);
    kept_.push_back(observer);
  }

  // A recording observer on every record and container a lobby answer reaches.
  void RecordEverything(Manager_Client_Info& info);

  // Signs in as a guest of account "01LOBBY", as the sign-in flow does before the first lobby.
  static void SignIn(Manager_Client_Info& info);

  rt::Ref<S::LobbyInfo> EnterLobby();

  testing_support::TempDataFolder folder_;
  std::vector<std::string> lines_;
  std::shared_ptr<std::vector<std::string>> log_ = std::make_shared<std::vector<std::string>>();
  std::vector<std::shared_ptr<IObserver>> kept_;
};

}  // namespace Corvel::Data::manager_loopback_fixture
