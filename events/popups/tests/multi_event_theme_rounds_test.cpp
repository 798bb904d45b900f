// The round prize displays of the fixed-layout themes by round state, and the per-round
// gauges of the goldmine rush and the kingdom quest.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "data/client/info_user_profile.h"
#include "data/client/manager_client_info.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/slider.h"
#include "events/popups/multi_event_theme_rounds.h"

namespace multi_event_theme_rounds_test {

namespace S = Corvel::Shared;
namespace P = Corvel::UI::Popup;
using RoundState = P::Prize_UI_Base_Multi_Event_Popup_Round::eRoundState;

// The part is created under the parent, so it belongs to the same root, and the tests release a
// whole case by destroying that root alone. The LayoutRect is added before the handle is made, so
// callers can put a label, slider or avatar on the returned object directly.
eng::ObjPtr<eng::SceneObject> Part(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* part = eng::SceneObject::Create(name, parent);
  part->AddComponent<eng::LayoutRect>();
  return eng::ObjPtr<eng::SceneObject>(part);
}

// The fuse does not simply follow the backgrounds: a locked round shows neither background but
// keeps its fuse, and a received round is the one state that turns the fuse off.
TEST(ThemeRoundsTest, AFireworksRoundLightsItsFuseUntilReceived) {
  struct Case {
    const char* name;
    RoundState state;
    bool enable, disable, completed, fuse;
  };
  const Case cases[] = {
      {"Received", RoundState::Received, false, true, true, false},
      {"Current", RoundState::Current, true, false, false, true},
      {"Lock", RoundState::Lock, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* root = eng::SceneObject::Create("Round");
    auto* round = root->AddComponent<P::Prize_UI_Multi_Event_Popup_Fireworks_Round>();
    round->EnableBg = Part(root, "Enable");
    round->DisableBg = Part(root, "Disable");
    round->CompletedImage = Part(root, "Completed");
    round->FuseImage = Part(root, "Fuse");
    round->TargetValueText =
        eng::ObjPtr<eng::Label>(Part(root, "Target")->AddComponent<eng::Label>());
    // The round gets a progress of 5 and a goal of 30, and the text must read 30 in all three
    // states, so it shows the goal and not the progress.
    round->Init(2, c.state, 5, 30, {});
    EXPECT_EQ(round->EnableBg->ActiveSelf(), c.enable);
    EXPECT_EQ(round->DisableBg->ActiveSelf(), c.disable);
    EXPECT_EQ(round->CompletedImage->ActiveSelf(), c.completed);
    EXPECT_EQ(round->FuseImage->ActiveSelf(), c.fuse);
    EXPECT_EQ(round->TargetValueText->Text(), "30");
    eng::DestroyImmediate(root);
  }
}

// Completed is added to the unlocked look rather than replacing it, so a received pearl has both
// roots on. Lock and Unlock are opposites in all three cases.
TEST(ThemeRoundsTest, APearlIsLockedAboveTheCurrentRoundAndCompletedBelowIt) {
  struct Case {
    const char* name;
    RoundState state;
    bool unlock, lock, completed;
  };
  const Case cases[] = {
      {"Received", RoundState::Received, true, false, true},
      {"Current", RoundState::Current, true, false, false},
      {"Lock", RoundState::Lock, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* root = eng::SceneObject::Create("Pearl");
    auto* round = root->AddComponent<P::Prize_UI_Multi_Event_Popup_Shiny_Pearl_Round>();
    round->LockRoot = Part(root, "Lock");
    round->UnlockRoot = Part(root, "Unlock");
    round->CompletedRoot = Part(root, "Completed");
    round->Init(1, c.state, 0, 10, {});
    EXPECT_EQ(round->UnlockRoot->ActiveSelf(), c.unlock);
    EXPECT_EQ(round->LockRoot->ActiveSelf(), c.lock);
    EXPECT_EQ(round->CompletedRoot->ActiveSelf(), c.completed);
    eng::DestroyImmediate(root);
  }
}

// A value of 15 against a goal of 10 is a share of 1.5, which must be cut to 1.0. The round below
// the current one reads 1.0 as well, so the avatar is what tells these two cases apart.
TEST(ThemeRoundsTest, EachRoundsGaugeIsFullBelowEmptyAboveAndItsShareAtTheCurrentRound) {
  S::Mission_Event master;
  master.multiRoundCurrent = 2;
  master.currentValue = 15;
  master.targetValue = 10;
  // The player's profile has to be in place before Fill runs, because the gauge is expected to
  // show avatar item 7 from it at the current round.
  Corvel::Data::Manager_Client_Info::Instance().Info_User_Profile().Apply(
      "me", Corvel::Item::ProfileData::Create(7, 1, 2, 0, 0, nullptr, ""));
  struct Case {
    const char* name;
    int32_t round;
    float value;
    bool avatar;  // shown, with the player's own avatar item
  };
  const Case cases[] = {
      {"Below", 1, 1.0f, false}, {"Current", 2, 1.0f, true}, {"Above", 3, 0.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* root = eng::SceneObject::Create("Gauge");
    P::Gauge_UI_Round_Progress gauge;
    gauge.Round = c.round;
    gauge.ProgressGaugeSlider =
        eng::ObjPtr<eng::Slider>(Part(root, "Slider")->AddComponent<eng::Slider>());
    gauge.ProgressAvatar = Part(root, "Avatar");
    gauge.UserAvatar = eng::ObjPtr<Corvel::Account::UIAvatar>(
        Part(gauge.ProgressAvatar.Get(), "User")->AddComponent<Corvel::Account::UIAvatar>());
    gauge.ProgressGaugeFx = Part(root, "Fx");
    gauge.Fill(master);
    EXPECT_FLOAT_EQ(gauge.ProgressGaugeSlider->Value(), c.value);
    EXPECT_EQ(gauge.ProgressAvatar->ActiveSelf(), c.avatar);
    // At the other rounds the id stays 0: the avatar is hidden and is not given the player's item
    // either.
    EXPECT_EQ(gauge.UserAvatar->AvatarId(), c.avatar ? 7 : 0);
    eng::DestroyImmediate(root);
  }
}

}  // namespace multi_event_theme_rounds_test
