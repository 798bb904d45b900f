// The catalogues of system windows and shared objects, and of the out-of-game resources:
// asset GUIDs, "" until the asset gives them.
#pragma once

#include <string>

#include "appcore/core/object_singleton_scriptable.h"
#include "engine/runtime/describe.h"
#include "engine/runtime/json_record.h"
#include "engine/runtime/type_name.h"

namespace Corvel::App {

// The type passes itself to its singleton base, so the base can work on this exact type. The
// fields hold GUID strings, not loaded objects, so code that uses one must be ready for an empty
// string.
struct Path_System_Resource : Corvel::Object_Singleton_Scriptable<Path_System_Resource> {
  // Static, so it belongs to the type and is not among the fields that Describe lists.
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  std::string AudioSourcePrefab;
  std::string Box_UI_MessageOK;
  std::string Box_UI_MessageOkNo;
  std::string Box_UI_MessageOk2;
  std::string Box_UI_MessageOkNo2;
  std::string TooltipPopup;
  std::string Window_UI_Title;
  std::string AvatarSpriteScriptableObject;
  std::string CountryFlagSpriteScriptableObject;
  std::string Indicator_UI;
  std::string List_UI_Lobby_League;
  std::string UIPopup_Continue_Game;
  std::string UIReplayController;
  std::string UIUpdatePopup;
  std::string UICommonPrize;
  // The copy-and-paste bubble of the input fields.
  std::string ClipboardTooltipPopup;

  // Hands a visitor the record name, then the fields in declaration order. The template accepts
  // any visitor with Type and Member. A field added above needs its own line here too, or visitors
  // never see it.
  template <class V>
  static void Describe(V& v) {
    using P = Path_System_Resource;
    // The record name leaves out the App namespace of the C++ type.
    v.Type(rt::RecordType("Corvel.Path_System_Resource"));
    // The compiler checks the member pointer but not the quoted name. As the fields are all
    // std::string, a name paired with another field's pointer would still compile.
    v.Member(rt::Field("AudioSourcePrefab", &P::AudioSourcePrefab));
    v.Member(rt::Field("Box_UI_MessageOK", &P::Box_UI_MessageOK));
    v.Member(rt::Field("Box_UI_MessageOkNo", &P::Box_UI_MessageOkNo));
    v.Member(rt::Field("Box_UI_MessageOk2", &P::Box_UI_MessageOk2));
    v.Member(rt::Field("Box_UI_MessageOkNo2", &P::Box_UI_MessageOkNo2));
    v.Member(rt::Field("TooltipPopup", &P::TooltipPopup));
    v.Member(rt::Field("Window_UI_Title", &P::Window_UI_Title));
    v.Member(rt::Field("AvatarSpriteScriptableObject", &P::AvatarSpriteScriptableObject));
    v.Member(rt::Field("CountryFlagSpriteScriptableObject", &P::CountryFlagSpriteScriptableObject));
    v.Member(rt::Field("Indicator_UI", &P::Indicator_UI));
    v.Member(rt::Field("List_UI_Lobby_League", &P::List_UI_Lobby_League));
    v.Member(rt::Field("UIPopup_Continue_Game", &P::UIPopup_Continue_Game));
    v.Member(rt::Field("UIReplayController", &P::UIReplayController));
    v.Member(rt::Field("UIUpdatePopup", &P::UIUpdatePopup));
    v.Member(rt::Field("UICommonPrize", &P::UICommonPrize));
    v.Member(rt::Field("ClipboardTooltipPopup", &P::ClipboardTooltipPopup));
  }
};
// The matching RT_JSON_DEFINE stands in settings_assets.cpp, not in this type's own .cpp.
RT_JSON_DECLARE(Path_System_Resource)

struct Resources_Outgame : Corvel::Object_Singleton_Scriptable<Resources_Outgame> {
  static constexpr CorvelAssetClassifyAttribute AssetClassify{.IsCommon = true};

  std::string LeagueGroupIcons;  // the sprite set of the league group icons

  // Renaming the member in C++ alone leaves the described name as it was, since the string is
  // separate.
  template <class V>
  static void Describe(V& v) {
    v.Type(rt::RecordType("Corvel.Resources_Outgame"));
    v.Member(rt::Field("LeagueGroupIcons", &Resources_Outgame::LeagueGroupIcons));
  }
};
RT_JSON_DECLARE(Resources_Outgame)

}  // namespace Corvel::App

// Its type name (it names the asset) is compiled once, in path_system_resource.cpp.
extern template std::string rt::TypeName<Corvel::App::Path_System_Resource>();
