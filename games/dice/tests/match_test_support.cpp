// The running dice match of the tests, compiled once for each test executable that uses it.
#include "games/dice/tests/match_test_support.h"
#include "engine/assets/asset_registry.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/layout_rect.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "meta/shell/popups/template_zvm_shell_popups.h"
#include "ui/kit/windows/slider_ui_toggle.h"

namespace match_test_support {

std::vector<T> StandardCategories() {
  return Rollmere::StandardMatchCategories();
}

void LogInput::AddLog(std::shared_ptr<Corvel::GameLogic::Yacht::Base_Game_Log> log) {
  logs.push_back(std::move(log));
}

std::shared_ptr<Corvel::GameLogic::YachtGame> NewYachtGame(bool isReplay) {
  auto init = std::make_shared<Corvel::GameLogic::Yacht::Data_Initialize>();
  init->ReplayTimeMs = 360000;
  init->Version = 1;
  return std::make_shared<Corvel::GameLogic::YachtGame>(nullptr, init, isReplay, nullptr, false,
                                                        false);
}

MatchRun::MatchRun() = default;
MatchRun::~MatchRun() = default;

// The base fixture goes first, and the frame driver must exist before StartManagers, which ticks
// it.
void MatchRun::SetUp() {
  LocalizationRun::SetUp();
  frames = std::make_unique<testing_support::FrameDriver>(0.05);
  StartManagers();
}

void UseSettingsPopupTemplate(Rollmere::Manager_Roll_Mere_UI& ui) {
  namespace Shell = ZVM::Shell::Template_ZVM_Shell_Popups;
  Shell::Register();
  // Definitions that are already there are kept; only the popup's path changes.
  if (!ui._prefabDefs)
    ui._prefabDefs = std::make_shared<Rollmere::Definitions_Roll_Mere_Lazy_Loading>();
  ui._prefabDefs->controllerUISettingsPopup.SetAssetPath(
      Shell::AssetPath(Shell::SettingsPopupName));
}

void MatchRun::TearDown() {
  // The slot gets a factory that yields null, so a timer manager asked for through it after the
  // test is not this run's.
  KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [] { return nullptr; });
  Corvel::Plugins::Manager_Advertisement::instance().SetPlugin(nullptr);
}

// Also serves a restart after DropManagers: the manager handles are replaced, while the board
// lines, log input, platform game and audio hooks belong to the fixture and carry over.
void MatchRun::StartManagers() {
  Rollmere::Settings_Roll_Mere_User::instance().areSoundsEnabled = true;
  Rollmere::World_Roll_Mere_Match::Options options;
  options.boardRecorder = [this](const std::string& line) { board.push_back(line); };
  options.audioHooks = audioHooks;
  Rollmere::World_Roll_Mere_Match world = Rollmere::World_Roll_Mere_Match::Build(options);
  // Kept so that the next start passes the same hooks back in through the options.
  audioHooks = world.audioHooks;
  timers = world.timers;
  leagues = world.leagues;
  bots = world.bots;
  ui = world.ui;
  audio = world.audio;
  driver = world.driver;
  app = world.app;
  // The log input and the game are attached before any frame runs, so the driver already has both
  // during its first updates.
  driver->SetGameLogInput(logInput);
  driver->SetYachtGame(yacht);
  // The app's first frames: its system checks, then the load and the first updates.
  frames->Tick(Rollmere::World_Roll_Mere_Match::FirstFrames);
  driver->DoFirstUpdate();
}

// Destroys the driver first and the timers last, then runs one frame without them. It does not
// call Save, so a test that needs the state stored calls that beforehand.
void MatchRun::DropManagers() {
  eng::DestroyImmediate(driver);
  eng::DestroyImmediate(ui);
  eng::DestroyImmediate(bots);
  eng::DestroyImmediate(leagues);
  eng::DestroyImmediate(app);
  eng::DestroyImmediate(audio);
  eng::DestroyImmediate(timers);
  frames->Tick(1);
}

std::string MatchRun::Loc(const char* key) {
  return KVX::Localization::LocStringExtentions::Get(KVX::Localization::LocKeyFromName(key));
}

// Reads the active requests before those still waiting to be added, and leaves out disposed ones.
// With one active and two waiting, one of them disposed, it returns two hooks, the active one
// first.
std::vector<Rollmere::HookPtr> MatchRun::Played() {
  std::vector<Rollmere::HookPtr> played;
  for (const auto* list : {&audio->activeRequests(), &audio->requestsToAdd()}) {
    for (const auto& request : *list) {
      if (!request->IsDisposed()) played.push_back(request->requestedHook);
    }
  }
  // Stopping comes after the hooks are copied; it silences what was just reported so that the next
  // call starts afresh.
  audio->StopAllAudio(false);
  return played;
}

void MatchRun::Save() {
  app->SaveApplicationState(true, false, true);
}

// Also true once the game is complete, so a caller that needs a real turn must check
// IsGameComplete itself.
bool MatchRun::WaitForPlayerTurn(int maxFrames) {
  return frames->TickUntil([this] { return driver->IsPlayerTurn() || driver->IsGameComplete(); },
                           maxFrames);
}

// A failed ASSERT leaves only this helper, not the test that called it.
void MatchRun::PlayHumanTurn() {
  ASSERT_TRUE(WaitForPlayerTurn());
  for (int roll = 0; roll < 3; ++roll) {
    driver->OnRollButtonPressed();
    ASSERT_TRUE(WaitForPlayerTurn());
  }
  ScoreBestOpenSlot();
}

int32_t MatchRun::BestOpenSlot(int32_t* bestScore) const {
  int32_t best = -1;
  // Starting below zero lets a slot that scores 0 be chosen. The strict comparison keeps the first
  // of equals: scores 12, 25, 25 pick the second slot. With no open slot both results stay -1.
  int32_t most = -1;
  for (int32_t index : driver->GetEmptySlotIndices(0)) {
    const int32_t score = Rollmere::Scoring_Roll_Mere::GetScore(
        driver->humanGameModel(), Logic_Roll_Mere_Game::GetSlotTypeFromSlotIndex(index));
    if (score > most) {
      best = index;
      most = score;
    }
  }
  if (bestScore != nullptr) *bestScore = most;
  return best;
}

void MatchRun::ScoreBestOpenSlot() {
  const int32_t best = BestOpenSlot();
  ASSERT_NE(best, -1);
  if (driver->currentSelectedSlotIndex() != best) driver->OnScorecardSlotClicked(best);
  // Checked before the button is pressed, so the turn cannot be scored in another slot.
  ASSERT_EQ(driver->currentSelectedSlotIndex(), best);
  driver->OnScoreButtonPressed();
}

AvatarPictures::AvatarPictures() {
  const auto texture = std::make_shared<eng::Texture2D>(8, 8);
  // The two sprites cut separate quarters of one 8 by 8 texture, so a test can tell them apart by
  // pointer or by area.
  me = eng::Sprite::Create(texture, eng::Rect(0, 0, 4, 4));
  bot = eng::Sprite::Create(texture, eng::Rect(4, 4, 4, 4));
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("Avatars/Me", me);
  eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>("Avatars/Bot", bot);
  avatars = eng::SceneObject::Create("Avatars")->AddComponent<Rollmere::Manager_Roll_Mere_Avatar>();
  // Id 10 leads to "Avatars/Me", which is registered above before the manager selects it.
  avatars->playerAvatars = {{10, "Avatars/Me"}};
  avatars->SetUsersCurrAvatarId(10);
}

AvatarPictures::~AvatarPictures() {
  // A test may have destroyed the manager already, hence the check. The names are unregistered
  // either way, so later tests do not find these pictures.
  if (avatars) eng::DestroyImmediate(avatars->GetSceneObject());
  eng::AssetRegistry::Unregister("Avatars/Me");
  eng::AssetRegistry::Unregister("Avatars/Bot");
}

}  // namespace match_test_support
