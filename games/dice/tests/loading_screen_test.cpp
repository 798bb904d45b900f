// The dice app's loading screen names the app in English for the consent popups, whatever
// language the device speaks, and takes the framework's shared loading-screen place.
#include "games/dice/app/screen_roll_mere_loading.h"

#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"
#include "framework/services/localization/tests/localization_fixture.h"

namespace loading_screen_test {

class DiceLoadingScreenTest : public localization_test_support::LocalizationRun {};

TEST_F(DiceLoadingScreenTest, TheAppIsNamedInEnglishInEveryLanguage) {
  for (eng::SystemLanguage language : {eng::SystemLanguage::English, eng::SystemLanguage::German}) {
    SCOPED_TRACE(static_cast<int>(language));
    SetDevice(language, language == eng::SystemLanguage::German ? "DE" : "US");
    Restart();
    eng::SceneObject* object = eng::SceneObject::Create("Loading");
    auto* screen = object->AddComponent<Rollmere::Screen_Roll_Mere_Loading>();
    EXPECT_EQ(ZVM::Controller_ZVM_Loading_Screen::instance(), screen) << "the base's set-up ran";
    EXPECT_EQ(screen->GetAppName(), "Rollmere");
    eng::DestroyImmediate(object);
  }
  // The German table is the one in use: its own word for a shared key.
  EXPECT_EQ(KVX::Localization::LocStringExtentions::Get(
                KVX::Localization::LocKeyFromName("ZVM_PLAY_NOW")),
            "Jetzt spielen");
}

}  // namespace loading_screen_test
