// Settings assets of the sprites shown by name: a sprite table (names and the asset GUIDs of
// their sprites, in parallel lists), and the shared currency-icon table that the outgame
// path settings name. Both load from built-in settings or from "Settings" bundle entries.
//
//   RegisterSpriteSettings();   // once at start-up, before the first load
//   auto paths = Path_Outgame_Prefab::Instance();
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "foundation/util/foundation_ports.h"

namespace Corvel::App {

class Object_Sprite_Path_Scriptable : public Corvel::Util::ISpritePathTable {
 public:
  std::vector<std::string> Extensions{".png"};  // file kinds the content tools collect
  std::vector<std::string> Sprites;             // asset GUIDs, by the position of their name
  std::vector<std::string> GUIDKeys;            // sprite names
  std::string Folder;                           // where the content tools collect from

  // The Sprites entry at the first position of name in GUIDKeys; "" when the name is not
  // listed or Sprites is shorter.
  std::string GetGUID(std::string_view name) const override;

  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.App.Object_Sprite_Path_Scriptable"));
    v.Member(rt::Field("Extensions", &Object_Sprite_Path_Scriptable::Extensions));
    v.Member(rt::Field("Sprites", &Object_Sprite_Path_Scriptable::Sprites));
    v.Member(rt::Field("GUIDKeys", &Object_Sprite_Path_Scriptable::GUIDKeys));
    v.Member(rt::Field("Folder", &Object_Sprite_Path_Scriptable::Folder));
  }
};
RT_JSON_DECLARE(Object_Sprite_Path_Scriptable)

// Makes both settings types loadable.
void RegisterSpriteSettings();

// The foundation's sprite tables: the shared table named by the outgame path settings,
// loaded through the resources loader.
class SpriteTablesPort final : public Corvel::Util::ISpriteTables {
 public:
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCommonIconTable() override;
  // The flag table named by the system resource paths.
  std::shared_ptr<Corvel::Util::ISpritePathTable> LoadCountryFlagTable() override;
};

}  // namespace Corvel::App
