// The framework and meta-game managers of the dice app beside the game's own: the touch input
// (the dice app's input manager, which the framework's chain steps and the hints and tooltips
// listen to), the local notifications (the dice app's notification manager), the bridge from other
// threads to the main thread, the player's data rights, vibration, the screen watcher, the REST
// networking of the maker's services, the server's clock (which the app token and the start-up
// and end-of-game prompts read, so that no device clock decides them), and the promotion of the
// maker's other apps (fed from its shipped settings at the app's first update; the app saves and
// loads its data). The app's composition makes them, each on an object of its own, before the dice
// app manager, which reaches them through their singletons (the input and screen managers through
// the framework's chain) and steps, saves and loads them in its order. Main thread only.
#pragma once

#include "engine/core/object.h"

namespace KVX {
class KVXAppScreenManager;
class KVXServerTimeManager;
class KVXThreadManager;
class KVXVibrationManager;
}  // namespace KVX
namespace KVX::Networking {
class KVXNetworkingManager;
}
namespace ZVM::CrossPromo {
class Manager_ZVM_Cross_Promo;
}
namespace ZVM::UserDataRights {
class Manager_ZVM_User_Data_Rights;
}

namespace Rollmere {

class Manager_Roll_Mere_Input;
class Manager_Roll_Mere_Notification;

struct Services_Roll_Mere_App {
  static Services_Roll_Mere_App Create();
  // Destroys each one still alive.
  void Drop();

  eng::ObjPtr<Manager_Roll_Mere_Input> input;
  eng::ObjPtr<Manager_Roll_Mere_Notification> notification;
  eng::ObjPtr<KVX::KVXThreadManager> thread;
  eng::ObjPtr<ZVM::UserDataRights::Manager_ZVM_User_Data_Rights> userDataRights;
  eng::ObjPtr<KVX::KVXVibrationManager> vibration;
  eng::ObjPtr<KVX::KVXAppScreenManager> screen;
  // Its application token names no identity service: no token is fetched, and requests go out
  // without one.
  eng::ObjPtr<KVX::Networking::KVXNetworkingManager> networking;
  // Takes the application's known server time when it starts (else asks the time service).
  eng::ObjPtr<KVX::KVXServerTimeManager> serverTime;
  eng::ObjPtr<ZVM::CrossPromo::Manager_ZVM_Cross_Promo> crossPromo;
};

}  // namespace Rollmere
