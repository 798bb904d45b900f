// The world a dice match runs in, built once per match by the game scene and by the tests
// alike: the framework's timer, storage and tween managers and UI managers, an app manager
// whose save, load and update carry the match's statistics and driver, the league with the 13
// standard categories and 13 turns (the bot tiers of the shipped data), the bot manager with
// the first-game and hint bots, the UI manager with the board's and the results screen's
// templates and the screen they are drawn on, the audio manager and the match driver.
//
// The composed dice app (Options::composeApp, the game scene's world) runs instead on the dice
// app manager, which steps the progression (with the shipped level and title tables), avatar,
// leagues, bot, match-driver and customer-service managers in its order and saves them all;
// the inventory (with the game's item definitions: the player avatars and the shipped bundles
// and frames) stands beside them, and the UI manager and the league get the screens around
// the board (toolbar, play menu, badge, toasts, progression bar, level-up screen, the leagues
// hub with its tally badge and promotion popup). The input, notification, thread, data-rights,
// vibration and screen managers, the server's clock and the cross-promotion manager (present and
// idle) are made for it too. The features this app leaves off (season pass, daily goals and
// challenge, win streak, objectives, customisation, trophy room, events hub) get no manager.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/core/app/kvx_app_manager.h"
#include "framework/core/base/kvx_time_vals.h"
#include "games/dice/app/services_roll_mere_app.h"
#include "games/dice/model/slot_roll_mere_score.h"

namespace KVX {
class KVXTimerManager;
namespace Audio {
class KVXMusicManager;
}
}  // namespace KVX

namespace Rollmere {

class Hooks_Roll_Mere_Audio;
class Logic_Roll_Mere_Game;
class Manager_Roll_Mere_App;
class Manager_Roll_Mere_Audio;
class Manager_Roll_Mere_Avatar;
class Manager_Roll_Mere_Bot;
class Manager_Roll_Mere_Customer_Service;
class Manager_Roll_Mere_Progression;
class Manager_Roll_Mere_Leagues;
class Manager_Roll_Mere_UI;
class Parameters_Roll_Mere_Animations;

// An app manager whose saves and loads go through the storage manager into the data folder;
// what it saves, loads and updates besides the framework's own comes from its hooks.
class Manager_Roll_Mere_Match_App : public KVX::KVXAppManager {
 public:
  void OnUnitySplashScreenDismissed() override;
  std::string GetAppTitle() override;
  std::string GetAppStoreID() override;
  void Source_Launch(const std::string&) override;
  void HandleLaunchFromNotification() override;
  void DoUpdate(KVX::KVXTimeVals timeVals) override;
  void SaveMyData(KVX::KVXIStorageWriter* writer) override;
  void LoadMyData(KVX::KVXIStorageReader* reader) override;

  std::function<void(KVX::KVXTimeVals)> update;
  std::function<void(KVX::KVXIStorageWriter*)> save;
  std::function<void(KVX::KVXIStorageReader*)> load;
};

// Hooks the match's statistics and driver into the app manager's update, save and load.
void HookMatchIntoApp(Manager_Roll_Mere_Match_App& app);

// The 13 categories of the standard league, in scorecard order.
std::vector<Slot_Roll_Mere_ScoreType> StandardMatchCategories();

// The driver's authored first-game data as the content ships it (content/Settings/Dice/): the
// standard first game's roller script (also the one of its handheld form), the plus first
// game's, both first games' hint libraries and the face wheel's progression. A file that cannot
// be read leaves its field unset (that first game rolls freely or shows no scripted hints). The
// handheld tutorial's steps stay unset: the content ships only the tests' steps, and nothing
// but a save file turns that tutorial on.
void LoadFirstGames(Logic_Roll_Mere_Game& driver);
// The dice animations' parameters as shipped, with the board's face art for both game types and
// the face screens' wheel segment template (the asset's paths name editor templates).
std::shared_ptr<Parameters_Roll_Mere_Animations> LoadAnimationParameters();

struct World_Roll_Mere_Match {
  struct Options {
    // Keeps the board's lines (the UI manager's recorder), when set.
    std::function<void(const std::string&)> boardRecorder;
    // The sound catalogue; read from the content folder when none is given.
    std::shared_ptr<Hooks_Roll_Mere_Audio> audioHooks;
    // The whole dice app on its app manager, as the running client has it, with the shipped
    // first-game data and animation parameters; otherwise the match's own app manager (app)
    // carries the statistics and the driver alone, on default timings and no first-game data.
    bool composeApp = false;
  };

  // Every manager made anew; the driver gets its first update once the app has run its first
  // frames (FirstFrames).
  static World_Roll_Mere_Match Build(const Options& options);
  // The frames the app manager runs before the driver's first update.
  static constexpr int FirstFrames = 3;
  // Destroys every manager still alive (any may be gone already) and empties the timer slot.
  void Drop();

  eng::SceneObject* root = nullptr;
  // The screen the board and its popups are drawn on.
  eng::ObjPtr<eng::SceneObject> screen;
  std::shared_ptr<Hooks_Roll_Mere_Audio> audioHooks;
  eng::ObjPtr<KVX::KVXTimerManager> timers;
  eng::ObjPtr<Manager_Roll_Mere_Leagues> leagues;
  eng::ObjPtr<Manager_Roll_Mere_Audio> audio;
  // The composed app's background music; none for a match without the app.
  eng::ObjPtr<KVX::Audio::KVXMusicManager> music;
  eng::ObjPtr<Manager_Roll_Mere_Bot> bots;
  eng::ObjPtr<Manager_Roll_Mere_UI> ui;
  eng::ObjPtr<Logic_Roll_Mere_Game> driver;
  eng::ObjPtr<Manager_Roll_Mere_Match_App> app;
  // The composed app's managers (none without composeApp).
  eng::ObjPtr<Manager_Roll_Mere_App> diceApp;
  eng::ObjPtr<Manager_Roll_Mere_Progression> progression;
  eng::ObjPtr<Manager_Roll_Mere_Avatar> avatar;
  eng::ObjPtr<Manager_Roll_Mere_Customer_Service> customerService;
  eng::ObjPtr<eng::Component> inventory;
  // The framework's and the meta-game's managers the dice app manager steps and saves.
  Services_Roll_Mere_App services;
  // Holds the league's screen templates while the world lives.
  eng::ObjPtr<eng::SceneObject> leaguesScreens;
};

}  // namespace Rollmere
