// A language change in the running application: the state machine started on the frame loop
// and walked to the lobby, the localisation service on the real tables, and the restart port
// filled with the state machine's restart input as start-up fills it.
#include <memory>
#include <vector>

#include "app/state/app_states.h"
#include "app/state/app_updater_state.h"
#include "appcore/services/manager_localize.h"
#include "ui/kit/tests/localize_fixture.h"

namespace {

using namespace localize_fixture;
namespace App = Corvel::App;
namespace S = Corvel::App::State;
using StatePtr = std::shared_ptr<S::Base_App_State>;

class StateMachineRestart final : public Corvel::IAppRestart {
 public:
  void Restart() override { App::AppUpdater_State::Restart(); }
};

class ChangeRecorder : public App::IAppStateChangeListener {
 public:
  void OnChange(const StatePtr&, const StatePtr& next) override { nexts.push_back(next); }
  std::vector<StatePtr> nexts;
};

class LanguageRestartTest : public LocalizeTest {
 protected:
  App::AppUpdater_State& Machine() { return *App::AppUpdater_State::Instance(); }
  template <class T>
  bool Is(const StatePtr& state) {
    return std::dynamic_pointer_cast<T>(state) != nullptr;
  }
  ChangeRecorder recorder_;
};

// The start-up states now wait on the game server, so the machine is caught wherever its
// first states leave it; a restart enters a new initialize state from any state.
TEST_F(LanguageRestartTest, ChangingToGermanReloadsStoresFifteenAndEntersANewInitializeState) {
  WriteBasic("English", "Localize_Basic.json", Table({{"hello", "Hello"}}));
  WriteBasic("German", "Localize_Basic.json", Table({{"hello", "Hallo"}}));
  WriteBasic("German", "Localize_Shop.json", Table({{"buy", "Kaufen"}}));
  Start();
  Corvel::LocalizePorts::SetAppRestart(std::make_shared<StateMachineRestart>());
  auto& localize = Corvel::Manager_Localize::Instance();
  localize.LoadBasicData();

  Machine().AddAppStateChangeListener(&recorder_);
  driver_.Tick();
  App::Initializer::InitializeOnLoad();
  ASSERT_TRUE(driver_.TickUntil([&] { return !recorder_.nexts.empty(); }, 100));
  const StatePtr firstInitialize = recorder_.nexts.front();
  ASSERT_TRUE(Is<S::AppState_Initialize>(firstInitialize));
  driver_.Tick(3);
  recorder_.nexts.clear();

  localize.ChangeLanguage(eng::SystemLanguage::German);
  EXPECT_EQ(localize.GetString("hello"), "Hallo");
  EXPECT_EQ(localize.GetString("buy"), "Kaufen");
  eng::StoredSettings file((DataFolder() / eng::StoredSettings::kFileName).string());
  EXPECT_EQ(file.GetInt("LanguageType"), 15);
  driver_.Tick();
  ASSERT_FALSE(recorder_.nexts.empty());
  const StatePtr restarted = recorder_.nexts.front();
  EXPECT_TRUE(Is<S::AppState_Initialize>(restarted));
  EXPECT_NE(restarted, firstInitialize);

  // An unsupported language then asks for no restart.
  recorder_.nexts.clear();
  localize.ChangeLanguage(eng::SystemLanguage::French);
  driver_.Tick(3);
  for (const StatePtr& next : recorder_.nexts) EXPECT_FALSE(Is<S::AppState_Initialize>(next));
  EXPECT_EQ(localize.CurrentLanguage(), eng::SystemLanguage::German);
}

}  // namespace
