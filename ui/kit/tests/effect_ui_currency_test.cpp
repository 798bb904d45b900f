// The currency fly effect window opened on its own: copies and shares, spendings, the
// advertisement amount, the start sound's fallbacks and the lifted over-effect object.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "ui/kit/tests/currency_collect_fixture.h"

namespace effect_ui_currency_test {

using Corvel::Shared::REWARD_TYPE;
using Corvel::UIKit::Effect_UI_Currency;
using Corvel::UIKit::Param_Currency_Effect;

// Opens the fly window directly on the base layer and watches one request from opening to closing.
// Param builds the request, whose callbacks write the landed shares, the completion flag and a
// journal line back into the fixture. Open hands it over with or without a setting, and the frame
// driver then moves time on. Switches such as the reuse option, the template's start sound, the
// animation length and the static advertisement flag have to be set before Open. Tests that loop
// over cases clear the recorded shares and journal themselves, because one fixture serves the
// whole loop.
class EffectUICurrencyTest : public currency_collect_fixture::CurrencyCollectTest {
 protected:
  void SetUp() override {
    reuseOption_ =
        Corvel::UIKit::UIReuseOption::DestroyImmediately;  // each case builds its window anew
    CurrencyCollectTest::SetUp();
    Start();
    start_ = Point("Start", {-300, -500});
    end_ = Point("End", {200, 700});
    HearSounds({"S_GEM_START", "S_TEMPLATE_START", "S_DEFAULT_START", "S_GEM"});
  }

  // The point is a child of the base layer's canvas, so its anchored position is in canvas units.
  // The scene object owns the returned transform; the caller only borrows it.
  eng::Transform* Point(const char* name, eng::Vector2 at) {
    eng::Canvas* canvas = UIManager::Instance()->GetCanvas(eUILayer::BASE);
    auto* rect =
        eng::SceneObject::Create(name, canvas->GetSceneObject())->AddComponent<eng::LayoutRect>();
    rect->SetAnchoredPosition(at);
    return rect;
  }

  // The amount comes in as text so that a fraction such as "0.4" is an exact decimal. The
  // callbacks capture the fixture, and each landed share is appended in landing order.
  std::shared_ptr<Param_Currency_Effect> Param(REWARD_TYPE type, const char* amount) {
    auto param = std::make_shared<Param_Currency_Effect>();
    param->SetStartPoint(start_);
    param->SetEndPoint(end_);
    param->SetAddValue(rt::New<Corvel::Shared::ItemTypeValue>(type, rt::Decimal::Parse(amount)));
    param->SetOnAddValue([this](rt::Decimal share) { shares_.push_back(share); });
    // Completion goes to the journal as well as the flag, so a test can compare it with the sounds
    // heard.
    param->SetOnComplete([this] {
      completed_ = true;
      journal_.Add("complete");
    });
    return param;
  }

  // A null setting leaves the SETTING entry out altogether, which is how the case without a
  // setting is reached.
  Effect_UI_Currency* Open(const std::shared_ptr<Param_Currency_Effect>& param,
                           const Corvel::App::CurrencyEffectSetting* setting) {
    return UIManager::Instance()->AddWithParam<Effect_UI_Currency>(
        "g-fly",
        [&](UIParams& params) {
          // The cast makes the box hold the interface pointer and not the concrete parameter type,
          // as a box is typed by what is put in it.
          params.Set(
              Effect_UI_Currency::PARAMS,
              rt::Box(std::static_pointer_cast<Corvel::UIKit::IParam_Currency_Effect>(param)));
          if (setting) params.Set(Effect_UI_Currency::SETTING, rt::Box(*setting));
        },
        eUILayer::BASE);
  }

  // An empty start sound is the default, so a test that names none runs into the fallbacks.
  static Corvel::App::CurrencyEffectSetting Setting(int max, const char* startSound = "") {
    Corvel::App::CurrencyEffectSetting setting;
    setting.Type = Corvel::UIKit::CurrencyEffectType::Gem;
    setting.StartSoundCode = startSound;
    setting.SoundCode = "S_GEM";
    // Only the second number varies between tests, and it caps the copies: 10 with a cap of 3
    // flies three copies, while 0.4 with the same cap flies one.
    setting.CountInfo = {1, max, 1.0f, 1};
    return setting;
  }

  eng::Transform* start_ = nullptr;
  eng::Transform* end_ = nullptr;
  std::vector<rt::Decimal> shares_;
  bool completed_ = false;
};

TEST_F(EffectUICurrencyTest, AZeroAmountClosesAtOnceWithoutSoundAndCompletesOnExit) {
  // The setting names a start sound, so the silence checked below comes from the zero amount and
  // not from a missing code.
  auto setting = Setting(3, "S_GEM_START");
  Effect_UI_Currency* window = Open(Param(REWARD_TYPE::GEM, "0"), &setting);
  ASSERT_NE(window, nullptr);
  driver_.Tick();  // the window closes as soon as it is on the stack
  EXPECT_TRUE(completed_);
  EXPECT_EQ(FlyingWindow(), nullptr);
  // The whole journal is compared, so a sound before or after the completion line would fail the
  // test too.
  EXPECT_TRUE(journal_.lines == std::vector<std::string>{"complete"}) << "no sound";
}

TEST_F(EffectUICurrencyTest, SharesSplitTheAmountOverTheCopies) {
  struct Case {
    const char* name;
    const char* amount;
    bool withSetting;
    int copies;
  };
  // Traced: 10 with a cap of 3 gives three shares of 10/3, 10 without a setting gives one share of
  // 10, and 0.4 gives one share of 0.4.
  for (const Case& c :
       {Case{"10 over 3 copies", "10", true, 3}, Case{"no setting: one copy", "10", false, 1},
        Case{"a count of 0 gives one copy", "0.4", true, 1}}) {
    SCOPED_TRACE(c.name);
    // Without the clearing, the second case would find the three shares of the first next to its
    // own.
    shares_.clear();
    completed_ = false;
    auto setting = Setting(3);
    Effect_UI_Currency* window =
        Open(Param(REWARD_TYPE::GEM, c.amount), c.withSetting ? &setting : nullptr);
    ASSERT_NE(window, nullptr);
    // The count is read before time moves on, because the window closes during the ticks below and
    // its pointer must not be used after that.
    EXPECT_EQ(window->CopyCount(), c.copies);
    driver_.TickFor(3.0);
    ASSERT_EQ(shares_.size(), static_cast<size_t>(c.copies));
    // The expected share is worked out with the same decimal division, so a third of 10 compares
    // equal despite its rounding.
    for (const rt::Decimal& share : shares_)
      EXPECT_EQ(share, rt::Decimal::Parse(c.amount) / rt::Decimal(c.copies));
    EXPECT_TRUE(completed_);
    EXPECT_EQ(FlyingWindow(), nullptr) << "closed after the last landing";
  }
}

// The minus sign swaps the direction: the copies leave from the end point, and -6 over two copies
// lands as two shares of -3.
TEST_F(EffectUICurrencyTest, ASpendingFliesFromTheCounterBackToTheStartWithNegativeShares) {
  auto setting = Setting(2);
  Effect_UI_Currency* window = Open(Param(REWARD_TYPE::GEM, "-6"), &setting);
  eng::Transform* emitter = window->_effect->GetSceneObject()->GetTransform();
  // World positions are compared, since the emitter sits inside the window and the end point
  // directly under the canvas.
  EXPECT_NEAR(emitter->Position().x, end_->Position().x, 1e-3f)
      << "the copies start at the counter";
  EXPECT_NEAR(emitter->Position().y, end_->Position().y, 1e-3f);
  driver_.TickFor(3.0);
  EXPECT_EQ(shares_, (std::vector<rt::Decimal>{-3, -3}));
}

// The amount handed over already includes the multiple: 200 with a multiple of 2 shows 200 first,
// then the base of 100, and two copies carry 50 each. The flag and the multiple are static, so
// they are set before the window opens.
TEST_F(EffectUICurrencyTest, TheAdvertisementAmountShowsFirstAndTheCopiesCarryTheBase) {
  Effect_UI_Currency::AdsReward = true;
  Effect_UI_Currency::AdsRewardMultiple = 2;
  auto setting = Setting(2);
  Effect_UI_Currency* window = Open(Param(REWARD_TYPE::GEM, "200"), &setting);
  EXPECT_FALSE(Effect_UI_Currency::AdsReward) << "taken by the window";
  EXPECT_EQ(window->_adsText->AmountText()->Text(), "200");
  EXPECT_EQ(window->_uiCurrencyAmount->AmountText()->Text(), "100");
  driver_.TickFor(0.5);
  EXPECT_FALSE(journal_.Has("sound S_GEM_START"))
      << "nothing sets off while the advertisement animation plays";
  // The animation's end event starts the copies; the window then closes by itself.
  driver_.TickFor(4.0);
  EXPECT_EQ(shares_, (std::vector<rt::Decimal>{50, 50}));
  EXPECT_TRUE(completed_) << "the window flew and closed";
}

// A reused window plays its advertisement animation from the start at each advertisement
// collect, so the second one flies too; a plain collect in between plays no animation.
TEST_F(EffectUICurrencyTest, AReusedWindowFliesEachAdvertisementCollectAfterItsAnimation) {
  // Replaces the option chosen in SetUp, before the first window of this test is opened.
  reuseOption_ = Corvel::UIKit::UIReuseOption::AlwaysReuse;
  auto setting = Setting(1);
  for (const bool ads : {true, false, true}) {
    SCOPED_TRACE(ads ? "advertisement" : "plain");
    shares_.clear();
    journal_.lines.clear();
    completed_ = false;
    // Set again in each round, because the window takes the flag when it opens.
    Effect_UI_Currency::AdsReward = ads;
    Open(Param(REWARD_TYPE::GEM, "40"), &setting);
    driver_.TickFor(0.5);
    // The start sound plays as the copies set off.
    EXPECT_EQ(journal_.Has("sound S_DEFAULT_START"), !ads)
        << "only the advertisement collect waits for its animation";
    driver_.TickFor(4.0);
    // One copy carries the whole base: 40 / 2 = 20 after an advertisement, the full 40 without
    // one.
    EXPECT_EQ(shares_, (std::vector<rt::Decimal>{ads ? 20 : 40}));
    EXPECT_TRUE(completed_);
    driver_.Tick(2);
  }
}

// A window built without the advertisement animation would wait for an event that never comes
// and hold every later collect: it flies the base amount at once.
TEST_F(EffectUICurrencyTest, AWindowWithoutTheAdvertisementAnimationFliesTheBaseAmountAtOnce) {
  adsAnimationSeconds_ = 0.0f;
  Effect_UI_Currency::AdsReward = true;
  auto setting = Setting(2);
  Effect_UI_Currency* window = Open(Param(REWARD_TYPE::GEM, "200"), &setting);
  EXPECT_EQ(window->_uiCurrencyAmount->AmountText()->Text(), "100");
  driver_.TickFor(4.0);
  EXPECT_EQ(shares_, (std::vector<rt::Decimal>{50, 50}));
  EXPECT_TRUE(completed_);
}

// The first non-empty code wins, in the order setting, template, default. The landing sound does
// not depend on that choice.
TEST_F(EffectUICurrencyTest, TheStartSoundFallsBackFromTheSettingToTheTemplateToTheDefault) {
  struct Case {
    const char* setting;
    const char* onTemplate;
    const char* heard;
  };
  for (const Case& c : {Case{"S_GEM_START", "S_TEMPLATE_START", "sound S_GEM_START"},
                        Case{"", "S_TEMPLATE_START", "sound S_TEMPLATE_START"},
                        Case{"", "", "sound S_DEFAULT_START"}}) {
    SCOPED_TRACE(c.heard);
    journal_.lines.clear();
    templateStartSound_ = c.onTemplate;
    auto setting = Setting(1, c.setting);
    Effect_UI_Currency* window = Open(Param(REWARD_TYPE::GEM, "1"), &setting);
    ASSERT_NE(window, nullptr);
    // No frame has run yet, so this holds only if the start sound already plays while the window
    // is being opened.
    ASSERT_FALSE(journal_.lines.empty());
    driver_.TickFor(2.0);
    driver_.Tick(2);  // the closed window is destroyed at the frame's end
    EXPECT_TRUE(journal_.Has(c.heard));
    EXPECT_TRUE(journal_.Has("sound S_GEM")) << "the landing sound";
  }
}

TEST_F(EffectUICurrencyTest, TheOverEffectObjectIsBackUnderItsParentWhenTheOpenerHearsTheEnd) {
  eng::Transform* holder = Point("Holder", {0, 0});
  auto* over =
      eng::SceneObject::Create("Over", holder->GetSceneObject())->AddComponent<eng::LayoutRect>();
  auto param = Param(REWARD_TYPE::GEM, "2");
  param->SetOverEffectTransform(over);
  // Starts as null, so the last check also fails if the completion callback never runs.
  eng::Transform* parentAtEnd = nullptr;
  // Takes the place of the callback set by Param, so the flag and the journal line are not written
  // here. The parent is read inside the call, because a look after the ticks could not tell
  // whether the object was put back before or after it.
  param->SetOnComplete([&] { parentAtEnd = over->Parent(); });
  auto setting = Setting(2);
  Effect_UI_Currency* window = Open(param, &setting);
  EXPECT_EQ(over->Parent(), window->_overEffectParent.Get()) << "lifted while the copies fly";
  driver_.TickFor(3.0);
  EXPECT_EQ(parentAtEnd, holder);
}

}  // namespace effect_ui_currency_test
