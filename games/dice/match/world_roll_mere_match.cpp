#include "games/dice/match/world_roll_mere_match.h"

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_builder.h"
#include "framework/core/app/kvx_framework_manager_slots.h"
#include "framework/core/kvx_timer_manager.h"
#include "framework/core/storage/kvx_storage_manager.h"
#include "framework/services/audio/kvx_music_manager.h"
#include "framework/ui/animation/kvx_tween_manager.h"
#include "framework/ui/kvx_framework_ui_registration.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "framework/ui/views/kvx_loading_indicator.h"
#include "framework/ui/views/kvx_ui_manager.h"
#include "framework/ui/widgets/kvx_button.h"
#include "games/dice/app/definitions_roll_mere_inventory.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "games/dice/app/manager_roll_mere_audio.h"
#include "games/dice/app/manager_roll_mere_avatar.h"
#include "games/dice/app/manager_roll_mere_customer_service.h"
#include "games/dice/app/manager_roll_mere_progression.h"
#include "games/dice/app/parameters_roll_mere_animations.h"
#include "games/dice/app/statistics_roll_mere.h"
#include "games/dice/bots/assets_roll_mere_bots.h"
#include "games/dice/bots/hint_roll_mere_scripted.h"
#include "games/dice/bots/manager_roll_mere_bot.h"
#include "games/dice/bots/manager_roll_mere_leagues.h"
#include "games/dice/match/logic_roll_mere_game.h"
#include "games/dice/screens/board/template_roll_mere_board.h"
#include "games/dice/screens/container_roll_mere_game.h"
#include "games/dice/screens/definitions_roll_mere_lazy_loading.h"
#include "games/dice/screens/faces/template_roll_mere_faces.h"
#include "games/dice/screens/flow/template_game_results.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/screens/templates_roll_mere_screens.h"
#include "meta/leagues/leagues/definitions_zvm_leagues_prefab.h"
#include "meta/progression/inventory/manager_zvm_inventory.h"
#include "meta/progression/levels/data_zvm_progression_level.h"
#include "meta/progression/levels/data_zvm_progression_title.h"

namespace Rollmere {

void Manager_Roll_Mere_Match_App::OnUnitySplashScreenDismissed() {}
std::string Manager_Roll_Mere_Match_App::GetAppTitle() {
  return "Dice";
}
std::string Manager_Roll_Mere_Match_App::GetAppStoreID() {
  return "0";
}
void Manager_Roll_Mere_Match_App::Source_Launch(const std::string&) {}
void Manager_Roll_Mere_Match_App::HandleLaunchFromNotification() {}

void Manager_Roll_Mere_Match_App::DoUpdate(KVX::KVXTimeVals timeVals) {
  KVXAppManager::DoUpdate(timeVals);
  if (update) update(timeVals);
}

void Manager_Roll_Mere_Match_App::SaveMyData(KVX::KVXIStorageWriter* writer) {
  KVXAppManager::SaveMyData(writer);
  if (save) save(writer);
}

void Manager_Roll_Mere_Match_App::LoadMyData(KVX::KVXIStorageReader* reader) {
  KVXAppManager::LoadMyData(reader);
  if (load) load(reader);
}

void HookMatchIntoApp(Manager_Roll_Mere_Match_App& app) {
  app.update = [](KVX::KVXTimeVals timeVals) {
    if (auto* driver = Logic_Roll_Mere_Game::instance().Get()) driver->DoUpdate(timeVals);
  };
  app.save = [](KVX::KVXIStorageWriter* writer) {
    Statistics_Roll_Mere::instance().SaveMyData(writer);
    if (auto* driver = Logic_Roll_Mere_Game::instance().Get()) driver->SaveMyData(writer);
  };
  app.load = [](KVX::KVXIStorageReader* reader) {
    Statistics_Roll_Mere::instance().LoadMyData(reader);
    if (auto* driver = Logic_Roll_Mere_Game::instance().Get()) driver->LoadMyData(reader);
  };
}

std::vector<Slot_Roll_Mere_ScoreType> StandardMatchCategories() {
  using T = Slot_Roll_Mere_ScoreType;
  return {T::Ones,          T::Twos,         T::Threes,      T::Fours,     T::Fives,
          T::Sixes,         T::ThreeOfAKind, T::FourOfAKind, T::FullHouse, T::SmallStraight,
          T::LargeStraight, T::Quintzo,      T::Chance};
}

void LoadFirstGames(Logic_Roll_Mere_Game& driver) {
  driver.ftueRollerScript =
      Assets_Roll_Mere_Bots::LoadRollerScript(Assets_Roll_Mere_Bots::FIRST_GAME_ROLLER_PATH);
  driver.handheldFtueRollerScript = driver.ftueRollerScript;
  driver.ftuePlusRollerScript =
      Assets_Roll_Mere_Bots::LoadRollerScript(Assets_Roll_Mere_Bots::PLUS_FIRST_GAME_ROLLER_PATH);
  driver.standardFTUEHintLibrary_ =
      Library_Roll_Mere_Scripted_Hint::Load(Library_Roll_Mere_Scripted_Hint::STANDARD_PATH);
  driver.plusFTUEHintLibrary_ =
      Library_Roll_Mere_Scripted_Hint::Load(Library_Roll_Mere_Scripted_Hint::PLUS_PATH);
  driver.wheelProgression = Assets_Roll_Mere_Bots::LoadWheelProgression();
  // The checkpoint lists a match falls back on when it holds none of its own.
  if (const auto checkpoints = Assets_Roll_Mere_Bots::LoadCheckpoints()) {
    driver.defaultCheckpointTurnNumbers = checkpoints->defaultCheckpointTurnNumbers;
    driver.defaultPlusCheckpointTurnNumbers = checkpoints->defaultPlusCheckpointTurnNumbers;
  }
}

namespace {
// The parameters with the board's face art and the face screens' wheel segment.
std::shared_ptr<Parameters_Roll_Mere_Animations> WithBoardArt(
    std::shared_ptr<Parameters_Roll_Mere_Animations> parameters) {
  parameters->standardFaceDefinitions = Template_Roll_Mere_Board::FaceDefinitions();
  parameters->plusFaceDefinitions = parameters->standardFaceDefinitions;
  parameters->wheelSegmentTemplate = Template_Roll_Mere_Faces::WheelSegmentName;
  return parameters;
}
}  // namespace

std::shared_ptr<Parameters_Roll_Mere_Animations> LoadAnimationParameters() {
  const std::shared_ptr<Parameters_Roll_Mere_Animations> shipped =
      Parameters_Roll_Mere_Animations::Load();
  // A copy: the loaded asset is shared by every reader of its path.
  return WithBoardArt(shipped ? std::make_shared<Parameters_Roll_Mere_Animations>(*shipped)
                              : std::make_shared<Parameters_Roll_Mere_Animations>());
}

namespace {

// The avatar manager with the shipped avatars; their pictures and the league bots' are the
// screens' plain ones.
void ComposeAvatars(World_Roll_Mere_Match& world) {
  world.avatar = eng::SceneObject::Create("Avatar")->AddComponent<Manager_Roll_Mere_Avatar>();
  const std::shared_ptr<Avatars_Roll_Mere> shipped = Avatars_Roll_Mere::Load();
  std::vector<std::string> pictures;
  if (shipped) {
    for (const Avatar_Roll_Mere& avatar : shipped->playerAvatars) pictures.push_back(avatar.avatar);
  }
  if (const auto league = Assets_Roll_Mere_Bots::LoadLeagueDefinitions())
    pictures.push_back(league->botAvatar);
  Templates_Roll_Mere_Screens::RegisterAvatarPictures(pictures);
  if (shipped) world.avatar->UseAvatars(*shipped);
}

// The framework's and the meta-game's managers of the dice app, before its app manager.
// The background music, over the shipped catalogue's provider: the manager is made on an
// inactive object so that its creation finds the provider, then the object is shown.
void ComposeMusic(World_Roll_Mere_Match& world) {
  eng::SceneObject* object = eng::SceneObject::Create("Music");
  object->SetActive(false);
  auto* music = object->AddComponent<KVX::Audio::KVXMusicManager>();
  music->musicProvider = Asset_Roll_Mere_Music::LoadProvider();
  object->SetActive(true);
  world.music = music;
}

void ComposeAppServices(World_Roll_Mere_Match& world) {
  world.services = Services_Roll_Mere_App::Create();
}

// The dice app's own managers beside the match's, and its app manager, which steps and saves
// them all (its slots' defaults reach them through their singletons).
void ComposeApp(World_Roll_Mere_Match& world) {
  world.progression =
      eng::SceneObject::Create("Progression")->AddComponent<Manager_Roll_Mere_Progression>();
  world.progression->levelData = ZVM::Progression::Data_ZVM_Progression_Level::Load();
  world.progression->titles = ZVM::Progression::Data_ZVM_Progression_Title::Load();
  world.progression->LoadRemoteConfigDataForXp();
  ComposeAvatars(world);
  world.customerService = eng::SceneObject::Create("CustomerService")
                              ->AddComponent<Manager_Roll_Mere_Customer_Service>();
  auto* inventory = eng::SceneObject::Create("Inventory")
                        ->AddComponent<ZVM::Progression::Inventory::Manager_ZVM_Inventory>();
  // The game's item definitions: the shipped bundles and frames, and the player avatars.
  inventory->SetInventoryItemDefinitions(
      Definitions_Roll_Mere_Inventory::Load(world.avatar->playerAvatars));
  world.inventory = inventory;
  // The league's placement points, tiers, opponents and texts as the content ships them.
  if (const auto league = Assets_Roll_Mere_Bots::LoadLeagueDefinitions())
    Assets_Roll_Mere_Bots::ApplyLeagueDefinitions(*league, *world.leagues->leaguesConfiguration);
  ComposeMusic(world);
  ComposeAppServices(world);
  world.diceApp = world.root->AddComponent<Manager_Roll_Mere_App>();
}

// The shared background dimmer the dimmable screens are dimmed over: a full-screen dark
// graphic among the screens, shown only while a screen uses it.
KVX::KVXBackgroundDimmerShared* BuildSharedDimmer(eng::SceneObject* screen) {
  eng::SceneObject* object = eng::UiBuilder::Stretched(screen, "BackgroundDimmer");
  object->SetActive(false);
  auto* image = object->AddComponent<eng::Image>();
  image->SetColor(eng::Color(0.0f, 0.0f, 0.0f, 0.0f));
  auto* dimmer = object->AddComponent<KVX::KVXBackgroundDimmerShared>();
  dimmer->target = image;
  return dimmer;
}

// The loading indicator over every screen: a full-screen touch blocker, and its visuals (a
// spinner and a cancel button) shown after the caller's delay.
KVX::KVXLoadingIndicator* BuildLoadingIndicator(eng::SceneObject* screen) {
  eng::SceneObject* object = eng::UiBuilder::Stretched(screen, "LoadingIndicator");
  object->SetActive(false);
  eng::SceneObject* blocker = eng::UiBuilder::Stretched(object, "InputBlocker");
  blocker->AddComponent<KVX::KVXNonDrawableGraphic>();
  eng::SceneObject* visuals = eng::UiBuilder::Stretched(object, "Visuals");
  eng::UiBuilder::Stretched(visuals, "Spinner")->AddComponent<eng::Image>();
  auto* indicator = object->AddComponent<KVX::KVXLoadingIndicator>();
  indicator->inputBlocker = blocker;
  indicator->visuals = visuals;
  indicator->safeAreaContainer = eng::LayoutRect::Of(visuals);
  indicator->cancelButton = eng::UiBuilder::Button(visuals, "Cancel", {0, -300}, {300, 100});
  indicator->presentationTarget = visuals->GetTransform();
  return indicator;
}

// What the dice UI manager takes from the board's screen: the board's rectangle, the table's
// pictures behind it and the gameplay layer over it.
void ComposeBoardScreen(World_Roll_Mere_Match& world) {
  namespace Board = Template_Roll_Mere_Board;
  Manager_Roll_Mere_UI* ui = world.ui.Get();
  eng::SceneObject* screen = world.screen.Get();
  eng::SceneObject* board = screen->FindChild("Board");
  ui->gameContainer().rectTransform = eng::LayoutRect::Of(board);
  ui->backgroundPortrait =
      board->FindChild(Board::BackgroundPortraitName)->GetComponent<eng::Image>();
  ui->backgroundLandscape =
      board->FindChild(Board::BackgroundLandscapeName)->GetComponent<eng::Image>();
  ui->gameplayUIRoot = eng::LayoutRect::Of(screen->FindChild(Board::GameplayUIName));
}

// What a scene gives the dice UI manager: the screen's canvas and its scaler, the camera the
// UI is seen through, the event system that takes the touches (the running one, else the
// app's own), the shared background dimmer and the loading indicator.
void ComposeUiRoot(World_Roll_Mere_Match& world) {
  Manager_Roll_Mere_UI* ui = world.ui.Get();
  eng::SceneObject* screen = world.screen.Get();
  auto* scaler = screen->GetComponent<KVX::KVXCanvasScaler>();
  if (scaler == nullptr) scaler = screen->AddComponent<KVX::KVXCanvasScaler>();
  ui->uiRootCanvas = KVX::KVXCanvasPair(screen->GetComponent<eng::Canvas>(), scaler);
  // The camera the screen's canvas is seen through, else the scene's main one: the app adds
  // none of its own, which would take the main camera's place for the whole client.
  eng::Canvas* canvas = screen->GetComponent<eng::Canvas>();
  eng::Camera* camera = canvas != nullptr ? canvas->WorldCamera() : nullptr;
  ui->uiCamera = camera != nullptr ? camera : eng::Camera::Main();
  eng::EventSystem* events = eng::EventSystem::Current();
  if (events == nullptr) events = world.root->AddComponent<eng::EventSystem>();
  ui->eventSystem = events;
  ui->sharedBackgroundDimmer = BuildSharedDimmer(screen);
  ui->loadingIndicator = BuildLoadingIndicator(screen);
}

}  // namespace

World_Roll_Mere_Match World_Roll_Mere_Match::Build(const Options& options) {
  World_Roll_Mere_Match world;
  world.root = eng::SceneObject::Create("App");
  world.timers = world.root->AddComponent<KVX::KVXTimerManager>();
  KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [] {
    return static_cast<KVX::KVXIUpdatable*>(KVX::KVXTimerManager::instance().Get());
  });
  world.root->AddComponent<KVX::KVXStorageManager>();
  // The board's turn animations are tween sequences.
  world.root->AddComponent<KVX::KVXTweenManager>();
  KVX::InstallFrameworkUiManagers();
  world.leagues = eng::SceneObject::Create("Leagues")->AddComponent<Manager_Roll_Mere_Leagues>();
  auto definition = std::make_shared<ZVM::Leagues::Definition_ZVM_Leagues_ID_ScoreTypes>();
  definition->leaguesID = 2001012;
  definition->scoreTypes = StandardMatchCategories();
  definition->maxTurns = 13;
  world.leagues->leaguesConfiguration = std::make_shared<ZVM::Leagues::Configuration_ZVM_Leagues>();
  world.leagues->leaguesConfiguration->slotTypesForLeagueID.push_back(definition);
  world.leagues->leaguesConfiguration->tierDefinitions =
      Assets_Roll_Mere_Bots::LoadLeagueBotTiers();
  world.leagues->leaguesAudioHooks = Hooks_Roll_Mere_Audio::LoadLeagueHooks();
  world.leagues->activeLeaguesPlayers = {{1, "me", true, nullptr}, {4242, "Opal", false, nullptr}};
  world.bots = eng::SceneObject::Create("Bots")->AddComponent<Manager_Roll_Mere_Bot>();
  world.bots->ftueBotParamsDefinition =
      Assets_Roll_Mere_Bots::LoadBotParameters(Assets_Roll_Mere_Bots::FIRST_GAME_BOT_PATH);
  world.bots->_hintBotParamsDefinition =
      Assets_Roll_Mere_Bots::LoadBotParameters(Assets_Roll_Mere_Bots::HINT_BOT_PATH);
  world.ui = eng::SceneObject::Create("UI")->AddComponent<Manager_Roll_Mere_UI>();
  if (options.boardRecorder) world.ui->SetRecorder(options.boardRecorder);
  // Every dice screen comes from its template: the board's parts (laid out on a screen of
  // their own), the views over and beside it, the popups, the face screens, the shell's
  // screens and the league's.
  auto templates = std::make_shared<Definitions_Roll_Mere_Lazy_Loading>();
  Templates_Roll_Mere_Screens::Register(*templates);
  world.ui->_prefabDefs = std::move(templates);
  world.leaguesScreens = eng::SceneObject::Create("LeaguesScreens");
  world.leagues->leaguesPrefabDefs =
      Templates_Roll_Mere_Screens::LeaguesScreens(world.leaguesScreens.Get());
  world.ui->resultsScreenCrossPromoTray =
      Templates_Roll_Mere_Screens::ResultsCrossPromoTray(world.leaguesScreens.Get());
  // The board's timings are the defaults (the composed app's the shipped ones); its dice show
  // the board's face art.
  world.ui->animationsParameters =
      options.composeApp ? LoadAnimationParameters()
                         : WithBoardArt(std::make_shared<Parameters_Roll_Mere_Animations>());
  world.screen = Template_Roll_Mere_Board::BuildScreen();
  ComposeBoardScreen(world);
  if (!world.ui->uiRootRect) world.ui->uiRootRect = eng::LayoutRect::Of(world.screen.Get());
  ComposeUiRoot(world);
  world.audioHooks = options.audioHooks ? options.audioHooks : Hooks_Roll_Mere_Audio::Load();
  world.audio = eng::SceneObject::Create("Audio")->AddComponent<Manager_Roll_Mere_Audio>();
  world.audio->SetAudioHooks(world.audioHooks);
  world.driver = eng::SceneObject::Create("Match")->AddComponent<Logic_Roll_Mere_Game>();
  if (options.composeApp) {
    LoadFirstGames(*world.driver);
    ComposeApp(world);
    return world;
  }
  world.app = world.root->AddComponent<Manager_Roll_Mere_Match_App>();
  HookMatchIntoApp(*world.app);
  return world;
}

void World_Roll_Mere_Match::Drop() {
  // What the match changed (experience, league points, statistics) is kept as the app goes;
  // an app that never loaded its data saves nothing over it.
  if (Manager_Roll_Mere_App* dice = diceApp.Get()) dice->SaveApplicationState(true, false, false);
  for (eng::Component* manager :
       {static_cast<eng::Component*>(driver.Get()), static_cast<eng::Component*>(ui.Get()),
        static_cast<eng::Component*>(diceApp.Get()),
        static_cast<eng::Component*>(customerService.Get()),
        static_cast<eng::Component*>(avatar.Get()), static_cast<eng::Component*>(progression.Get()),
        inventory.Get(), static_cast<eng::Component*>(bots.Get()),
        static_cast<eng::Component*>(leagues.Get()), static_cast<eng::Component*>(app.Get()),
        static_cast<eng::Component*>(audio.Get()), static_cast<eng::Component*>(music.Get()),
        static_cast<eng::Component*>(timers.Get())}) {
    if (manager) eng::DestroyImmediate(manager);
  }
  services.Drop();
  if (eng::SceneObject* shown = screen.Get()) eng::DestroyImmediate(shown);
  if (eng::SceneObject* held = leaguesScreens.Get()) eng::DestroyImmediate(held);
  KVX::KVXFrameworkManagerSlots::Fill(KVX::KVXManagerSlot::Timer, [] { return nullptr; });
}

}  // namespace Rollmere
