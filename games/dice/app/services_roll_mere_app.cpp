/*
 * Builds the app's service managers, each as a component on a scene object of its own, and takes
 * them down again. Create fills the struct in a fixed order and Drop walks the same fields
 * backwards, so a manager made late goes before those made early. The fields are handles: Drop
 * asks each for its manager and skips those that give null.
 */
#include "games/dice/app/services_roll_mere_app.h"

#include <memory>

#include "engine/core/scene_object.h"
#include "framework/core/app/kvx_app_screen_manager.h"
#include "framework/core/base/kvx_thread_manager.h"
#include "framework/core/kvx_vibration_manager.h"
#include "framework/services/kvx_networking_manager.h"
#include "framework/services/kvx_server_time_manager.h"
#include "framework/services/privacy/kvx_user_data_rights_manager.h"
#include "games/dice/app/manager_roll_mere_app.h"
#include "meta/leagues/crosspromo/manager_zvm_cross_promo.h"

namespace Rollmere {

namespace services_roll_mere_app_detail {

// T must be a component type; the handle points at the component, not at the named object that
// carries it.
template <class T>
eng::ObjPtr<T> Make(const char* name) {
  return eng::ObjPtr<T>(eng::SceneObject::Create(name)->AddComponent<T>());
}

}  // namespace services_roll_mere_app_detail

Services_Roll_Mere_App Services_Roll_Mere_App::Create() {
  using services_roll_mere_app_detail::Make;
  Services_Roll_Mere_App services;
  services.input = Make<Manager_Roll_Mere_Input>("Input");
  services.notification = Make<Manager_Roll_Mere_Notification>("Notifications");
  services.thread = Make<KVX::KVXThreadManager>("Threads");
  services.userDataRights =
      Make<ZVM::UserDataRights::Manager_ZVM_User_Data_Rights>("UserDataRights");
  services.vibration = Make<KVX::KVXVibrationManager>("Vibration");
  services.screen = Make<KVX::KVXAppScreenManager>("Screen");
  services.networking = Make<KVX::KVXNetworkingManager>("Networking");
  // Set before the struct is returned, so that callers of Create find networking with a token
  // object already in place.
  services.networking->corvelgamesNetworkAppToken =
      std::make_shared<KVX::Networking::KVXNetworkAppToken>();
  services.serverTime = Make<KVX::KVXServerTimeManager>("ServerTime");
  services.crossPromo = Make<ZVM::CrossPromo::Manager_ZVM_Cross_Promo>("CrossPromo");
  return services;
}

void Services_Roll_Mere_App::Drop() {
  // The casts to one base let a single loop serve different manager types. The list is Create's
  // order reversed, and a manager added there must be added here too.
  for (eng::Component* manager :
       {static_cast<eng::Component*>(crossPromo.Get()),
        static_cast<eng::Component*>(serverTime.Get()),
        static_cast<eng::Component*>(networking.Get()), static_cast<eng::Component*>(screen.Get()),
        static_cast<eng::Component*>(vibration.Get()),
        static_cast<eng::Component*>(userDataRights.Get()),
        static_cast<eng::Component*>(thread.Get()),
        static_cast<eng::Component*>(notification.Get()),
        static_cast<eng::Component*>(input.Get())}) {
    if (manager == nullptr) continue;
    eng::SceneObject* object = manager->GetSceneObject();
    // Destroying the owning object also removes what Make created around the component; a manager
    // without an object is destroyed by itself.
    eng::DestroyImmediate(object != nullptr ? static_cast<eng::Object*>(object) : manager);
  }
}

}  // namespace Rollmere
