// The attendance box on the window stack: every entry of its reward with the special bonus
// sound, a reward without entries, and its pictures by level (a level beyond them keeps the
// template's).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "foundation/ui/ui_manager.h"
#include "tournaments/rewards/attendance_box_reward.h"
#include "ui/kit/amount_ui_currency.h"
#include "ui/kit/manager_currency.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/popups/popup_ui_common_daily_reward.h"
#include "ui/kit/reward_data.h"
#include "ui/kit/tests/gift_popup_template.h"
#include "ui/kit/tests/window_stack_fixture.h"

namespace gift_popups_test {

namespace S = Corvel::Shared;
using Corvel::UI::Popup_UI_Attendance_Special_Box_Reward;
using Corvel::UI::Popup_UI_Common_Daily_Reward;

// Checks the attendance box in two ways: opened through UIManager with a UIParams dictionary, and
// built directly to call SetBoxImage alone. The fixture registers the sprites, their map entries
// and the popup template before Start, and the tests then open popups by the template's key. What
// the popup did is read back from the sound manager's request list, the active flags of its
// objects and the captured log. Ticks of the frame driver carry it to its end, after which the
// BASE layer must no longer hold it.
S::ItemTypeValue Item(S::REWARD_TYPE type, int value) {
  S::ItemTypeValue item;
  item.type = type;
  item.value = rt::Decimal(value);
  return item;
}

using gift_popup_template::BuildGift;

// Holds the sprites by name, so a test can compare an image's sprite with the very object that was
// registered.
class GiftPopupsTest : public window_stack_fixture::WindowStackTest {
 protected:
  void SetUp() override {
    WindowStackTest::SetUp();
    Corvel::Util::FoundationPorts::SetCurrencyExchange(
        std::make_shared<Corvel::UIKit::CurrencyExchangePort>());
    // Each name is registered twice: the sprite as "boxes/box0", and the key "g-box0" mapped to
    // "assets/resources/boxes/box0.png". The parts between prefix and extension have to agree, or
    // the key leads to no sprite.
    for (const char* name : {"box0", "box1", "template"}) {
      sprites_[name] =
          eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), eng::Rect(0, 0, 4, 4));
      eng::AssetRegistry::RegisterBuiltIn<eng::Sprite>(std::string("boxes/") + name,
                                                       sprites_[name]);
      map_.AddModify(
          std::string("g-") + name,
          AssetDataMP{std::string("assets/resources/boxes/") + name + ".png", "", "", false});
    }
    Template("g-box", "Popup_UI_Attendance_Special_Box_Reward", [] {
      eng::SceneObject* root = BuildGift<Popup_UI_Attendance_Special_Box_Reward>("Box");
      auto* box = root->GetComponent<Popup_UI_Attendance_Special_Box_Reward>();
      box->_BoxImg = eng::SceneObject::Create("BoxImg", root)->AddComponent<eng::Image>();
      box->_BoxTopImg = eng::SceneObject::Create("BoxTop", root)->AddComponent<eng::Image>();
      // Two pictures for each image, so 0 and 1 are the levels that have one and 2 is the first
      // beyond them.
      box->_BoxImages = {"g-box0", "g-box1"};
      box->_BoxTopImages = {"g-box0", "g-box1"};
      return root;
    });
    Start();
    Corvel::UIKit::Manager_Sound::Instance().AddSound("S_BONUSHIT_SPECIALBONUS");
  }
  // Counts the requests that equal "play " plus the code exactly; requests of another form or for
  // another sound add nothing.
  static int Plays(const std::string& code) {
    int count = 0;
    for (const auto& request : Corvel::UIKit::Manager_Sound::Instance().Requests())
      count += request == "play " + code ? 1 : 0;
    return count;
  }
  std::map<std::string, std::shared_ptr<eng::Sprite>> sprites_;
};

TEST_F(GiftPopupsTest, TheBoxTakesThePictureOfItsLevelAndKeepsTheTemplatesBeyondThem) {
  struct Case {
    int32_t level;
    const char* sprite;
  };
  // With two pictures, levels 0 and 1 are valid indices, 2 is the first past the end, 3 lies
  // further out and -1 lies below the start.
  const Case cases[] = {
      {0, "box0"}, {1, "box1"}, {2, "template"}, {3, "template"}, {-1, "template"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    // A new box for each case, built without the window stack, so a picture set by one level can't
    // be mistaken for the result of the next.
    eng::SceneObject* root = BuildGift<Popup_UI_Attendance_Special_Box_Reward>("Box");
    auto* box = root->GetComponent<Popup_UI_Attendance_Special_Box_Reward>();
    box->_BoxImg = eng::SceneObject::Create("BoxImg", root)->AddComponent<eng::Image>();
    box->_BoxTopImg = eng::SceneObject::Create("BoxTop", root)->AddComponent<eng::Image>();
    box->_BoxImages = {"g-box0", "g-box1"};
    box->_BoxTopImages = {"g-box0", "g-box1"};
    // Both images start on a known third sprite. For level 2 the test can then tell a picture left
    // alone from one that was cleared or replaced.
    box->_BoxImg->SetSprite(sprites_["template"]);
    box->_BoxTopImg->SetSprite(sprites_["template"]);
    box->SetBoxImage(c.level);
    EXPECT_EQ(box->_BoxImg->GetSprite(), sprites_[c.sprite]);
    EXPECT_EQ(box->_BoxTopImg->GetSprite(), sprites_[c.sprite]);
    eng::DestroyImmediate(root);
  }
}

TEST_F(GiftPopupsTest, TheBoxShowsEveryEntryOfItsRewardAndClosesAfterItsSequence) {
  UIParams params;
  params.Set("Reward", Corvel::UIKit::RewardData::Create(
                           rt::NList<S::ItemTypeValue>(std::vector<S::ItemTypeValue>{
                               Item(S::REWARD_TYPE::GEM, 5), Item(S::REWARD_TYPE::CASH, 1)}),
                           nullptr, nullptr, nullptr));
  // Level 7 is beyond both pictures, so opening by parameters must also cope with a level that has
  // none.
  params.Set("BoxLevel", 7);
  eng::ObjPtr<Popup_UI_Attendance_Special_Box_Reward> box(
      UIManager::Instance()->Add<Popup_UI_Attendance_Special_Box_Reward>("g-box", eUILayer::BASE,
                                                                         &params));
  // One play for the whole reward, although it has two entries.
  EXPECT_EQ(Plays("S_BONUSHIT_SPECIALBONUS"), 1);
  EXPECT_EQ(box->CurrencyAmounts[0]->GetSceneObject()->ActiveSelf(), true);
  EXPECT_EQ(box->CurrencyAmounts[1]->GetSceneObject()->ActiveSelf(), true);
  EXPECT_TRUE(box->Settings[0].ActiveObjects[0]->ActiveSelf());
  EXPECT_TRUE(box->Settings[1].ActiveObjects[0]->ActiveSelf());
  // A single tick finishes the sequence and takes the popup off its layer, so everything read
  // through box has to be read before it.
  driver_.Tick();
  EXPECT_EQ(
      UIManager::Instance()->GetUIBase<Popup_UI_Attendance_Special_Box_Reward>(eUILayer::BASE),
      nullptr);

  // Starts after the first popup has gone and before the second opens, so the error found below
  // can come only from the opening without a reward.
  eng::LogCapture logs;
  UIParams empty;
  // The level is a valid one and "Reward" is left out, which makes the missing reward the only
  // thing wrong with these parameters.
  empty.Set("BoxLevel", 1);
  UIManager::Instance()->Add<Popup_UI_Attendance_Special_Box_Reward>("g-box", eUILayer::BASE,
                                                                     &empty);
  EXPECT_TRUE(logs.Contains(eng::LogLevel::Error,
                            "[Popup_UI_Common_Daily_Reward] Inavlid Param. Check Param dictionary "
                            "or Inspector Settings"));
  // A popup that reported bad parameters must still leave the layer by itself, here within three
  // ticks.
  driver_.Tick(3);
  EXPECT_EQ(
      UIManager::Instance()->GetUIBase<Popup_UI_Attendance_Special_Box_Reward>(eUILayer::BASE),
      nullptr);
}

}  // namespace gift_popups_test
