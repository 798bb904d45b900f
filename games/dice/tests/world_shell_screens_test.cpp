// The shell's screens as the dice app shows them from their shipped templates: the experience
// header's particle start, the victory banner's sparkles, the paged popups' header and canvas
// groups, the message boxes' button colours, and the league's promotion popup, which a tap
// beside it closes while the hub below takes taps again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/math/color.h"
#include "engine/text/label.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "framework/core/kvx_input_manager.h"
#include "framework/ui/views/kvx_background_dimmer.h"
#include "games/dice/model/slot_roll_mere_score.h"
#include "games/dice/screens/flow/controller_roll_mere_warning.h"
#include "games/dice/screens/manager_roll_mere_ui.h"
#include "games/dice/tests/match_test_support.h"
#include "games/dice/tests/screens_run.h"
#include "meta/leagues/leagues/controller_zvm_leagues_hub.h"
#include "meta/leagues/leagues/controller_zvm_leagues_promotion.h"
#include "meta/leagues/leagues/manager_zvm_leagues_ui.h"
#include "meta/progression/levels/animation_zvm_experience.h"
#include "meta/shell/fx/animation_zvm_victory.h"
#include "meta/shell/fx/sequence_zvm_victory_animation.h"
#include "meta/shell/popups/controller_ui_settings_popup.h"
#include "meta/shell/popups/controller_zvm_paginated_popup.h"
#include "meta/shell/ui/controller_zvm_message_box.h"
#include "testing/ui_driver.h"

namespace world_shell_screens_test {

using match_test_support::GameType;
using ZVM::Shell::Controller_ZVM_Paginated_Popup;

using match_test_support::ShownUnder;

// The texts of the labels shown at or under the root, in order.
void ShownTexts(eng::SceneObject* root, std::vector<std::string>& out) {
  // An inactive object ends the walk for its whole subtree, and a null root adds nothing.
  if (root == nullptr || !root->ActiveInHierarchy()) return;
  // A disabled label loses just its own text; its children are still visited. A parent's text
  // comes before those of its children, which follow depth first.
  if (const auto* label = root->GetComponent<eng::Label>(); label && label->Enabled())
    out.push_back(label->Text());
  for (eng::SceneObject* child : root->Children()) ShownTexts(child, out);
}

// Starts the recursive overload with an empty list, so a null or inactive root gives an empty
// result and not a failure.
std::vector<std::string> ShownTexts(eng::SceneObject* root) {
  std::vector<std::string> texts;
  ShownTexts(root, texts);
  return texts;
}

// Compares whole strings: "Paused" isn't found in a label that reads "Paused game".
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The colour a button's background shows: its picture's, or none without a picture.
std::optional<eng::Color> BackgroundColour(eng::SceneObject* button) {
  // A null button is let through to the empty result, so a caller can pass on a failed search and
  // check once.
  const auto* image = button != nullptr ? button->GetComponent<eng::Image>() : nullptr;
  if (image == nullptr || !image->GetSprite() || !image->GetSprite()->Texture())
    return std::nullopt;
  // One corner pixel stands for the whole background, which is enough for telling button colours
  // apart.
  return image->GetSprite()->Texture()->GetPixel(0, 0);
}

class WorldShellScreensTest : public match_test_support::ScreensRun {
 public:
  // Whatever is open goes.
  void DismissAll() {
    // Asks for the top view again after each dismissal, since closing one uncovers the next. The
    // half second lets the closing run. If the same view is still on top after it, the loop gives
    // up, as it would otherwise spin for good.
    while (KVX::KVXIPresentableUIView* view = ui->GetTopDisplayedView()) {
      ui->DismissView(view, nullptr, nullptr, false, true, true);
      frames->TickFor(0.5);
      if (ui->GetTopDisplayedView() == view) break;
    }
  }
};

TEST_F(WorldShellScreensTest, TheXpParticlesLeaveFromTheExperienceHeadersText) {
  ZVM::Progression::Animations::Animation_ZVM_Experience* experience = ui->experienceAnimationUI();
  // The && checks the header before reading its label, and the fatal assert guards the
  // dereferences below.
  ASSERT_TRUE(experience != nullptr && experience->headerLabel);
  eng::SceneObject* text = experience->headerLabel->GetSceneObject();
  // Used just in the failure message, to show how large the text was when the start point missed
  // it.
  const eng::Rect where = taps->ScreenRect(*text);
  const eng::Vector3 start = experience->particleSpawnPos()->Position();
  const eng::Vector3 centre = text->GetTransform()->Position();
  // Compares the two transforms' positions, each axis within one unit, so rounding in the layout
  // doesn't matter.
  EXPECT_NEAR(start.x, centre.x, 1.0f) << "the text spans " << where.width << " x " << where.height;
  EXPECT_NEAR(start.y, centre.y, 1.0f);
}

TEST_F(WorldShellScreensTest, TheVictoryBannersSparklesShowWithTheFullCelebrationOnly) {
  ZVM::Shell::Animation_ZVM_Victory* victory = ui->youWinAnimUI();
  ASSERT_NE(victory, nullptr);
  struct Case {
    const char* name;
    bool reduced;
  };
  for (const Case& c : {Case{"full", false}, Case{"reduced", true}}) {
    SCOPED_TRACE(c.name);
    // The full case goes through the manager's own factory, so it checks what the app builds. The
    // reduced case constructs the sequence directly, with its own arguments after the texts.
    std::shared_ptr<ZVM::Shell::Sequence_ZVM_Victory_Animation> sequence =
        c.reduced ? std::make_shared<ZVM::Shell::Sequence_ZVM_Victory_Animation>(
                        victory, "You win!", "", false, true, ZVM::Shell::ZVM_Int_Tuple{80, 40},
                        ZVM::Shell::ZVM_Int_Tuple{50, 30})
                  : ui->CreateVictorySequence("You win!", "", false);
    ASSERT_NE(sequence, nullptr);
    sequence->StartSequence([] {});
    eng::SceneObject* view = victory->GetSceneObject();
    // Without this check the reduced case could pass for the wrong reason: a banner that isn't
    // shown has no visible stars either.
    ASSERT_TRUE(view->ActiveInHierarchy());
    int shown = 0;
    // Counted right after the start, with no frame ticked between, so the stars must be there from
    // the first moment.
    for (const char* star : {"Star0", "Star1", "Star2", "Star3"}) {
      if (ShownUnder(view, star) != nullptr) ++shown;
    }
    EXPECT_EQ(shown, c.reduced ? 0 : 4);
    // Both cases use the same victory object, so the first sequence has to be cancelled before the
    // second one starts.
    sequence->CancelSequence(false, true);
  }
}

TEST_F(WorldShellScreensTest, EachPagedPopupTakesItsHeaderAndAnswersItsCanvasGroups) {
  Deal();
  struct Case {
    const char* name;
    // The opener receives the test as an argument, so the lambdas below capture nothing and still
    // reach the fixture's managers.
    std::function<void(WorldShellScreensTest&)> open;
  };
  const std::vector<Case> cases = {
      {"in-game settings",
       [](WorldShellScreensTest& t) { t.ui->ShowSettingsPopupController([] {}); }},
      {"how to play",
       [](WorldShellScreensTest& t) { t.ui->ShowHowToPlayPopup(GameType::Plus, 0, false, [] {}); }},
      {"the league's help",
       [](WorldShellScreensTest& t) { t.leagues->uiManager->ShowLeaguesInfoPopup(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(*this);
    // Gives the popup a second to open before it is looked up as the top view.
    frames->TickFor(1.0);
    auto* popup = Top<Controller_ZVM_Paginated_Popup>();
    ASSERT_NE(popup, nullptr);
    popup->SetHeader("Paused");
    // The header is searched for among the texts actually shown, so a header set on a hidden or
    // disabled label fails.
    EXPECT_TRUE(Has(ShownTexts(popup->GetSceneObject()), "Paused"));
    // The popup's group is over the whole popup, each layout's over that layout.
    eng::CanvasGroup* whole = popup->GetCanvasGroupRoot();
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetSceneObject(), popup->GetSceneObject());
    auto* layout = popup->currentlyDisplayedElement();
    ASSERT_NE(layout, nullptr);
    ASSERT_NE(layout->GetRootGroup(), nullptr);
    EXPECT_EQ(layout->GetRootGroup()->GetSceneObject(), layout->GetSceneObject());
    // Clears the stack so that the next case's lookup of the top popup can't find this one.
    DismissAll();
  }
}

TEST_F(WorldShellScreensTest, AMessageBoxsButtonsShowTheirColours) {
  Deal();
  const eng::Color blue{0.0f, 0.0f, 1.0f, 1.0f};
  const eng::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  struct Case {
    const char* name;
    // Returns the box's root object, or null when none came up; the loop asserts on that before
    // searching for the button.
    std::function<eng::SceneObject*(WorldShellScreensTest&)> open;
    const char* button;
    eng::Color colour;
  };
  const std::vector<Case> cases = {
      {"the full house warning's close",
       [](WorldShellScreensTest& t) -> eng::SceneObject* {
         t.ui->ShowWarningPopup(Rollmere::Slot_Roll_Mere_ScoreType::FullHouse);
         // The warning is picked up as the top view after the call, while the forfeit dialog is
         // returned by the call that shows it.
         auto* box = t.Top<Rollmere::Controller_Roll_Mere_Warning>();
         return box != nullptr ? box->GetSceneObject() : nullptr;
       },
       "Close", blue},
      {"the forfeit question's cancel",
       [](WorldShellScreensTest& t) -> eng::SceneObject* {
         auto* box = t.ui->ShowForfeitConfirmationDialog([](bool) {});
         return box != nullptr ? box->GetSceneObject() : nullptr;
       },
       "Button1", grey},
      {"the forfeit question's confirm",
       [](WorldShellScreensTest& t) -> eng::SceneObject* {
         auto* box = t.ui->ShowForfeitConfirmationDialog([](bool) {});
         return box != nullptr ? box->GetSceneObject() : nullptr;
       },
       "Button2", blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* box = c.open(*this);
    ASSERT_NE(box, nullptr);
    frames->TickFor(1.0);
    const std::optional<eng::Color> shown = BackgroundColour(ShownUnder(box, c.button));
    // Has to be fatal, because the next lines dereference the optional.
    ASSERT_TRUE(shown.has_value()) << "the button shows no picture";
    // The tolerance covers colours stored in 8 bits: 0.5 kept as 128 of 255 reads back as about
    // 0.502. Alpha isn't compared.
    EXPECT_NEAR(shown->r, c.colour.r, 0.01f);
    EXPECT_NEAR(shown->g, c.colour.g, 0.01f);
    EXPECT_NEAR(shown->b, c.colour.b, 0.01f);
    DismissAll();
  }
}

// A tap beside the promotion popup lands on its own dimmer and closes it; the hub it covered
// then takes a tap on its close. The popup may also go at once inside that tap.
TEST_F(WorldShellScreensTest, ATapBesideThePromotionClosesItAndTheHubBelowTakesTapsAgain) {
  Deal();
  // The second pass wraps the dimmer's click handler so that the popup is destroyed before the tap
  // returns; the first leaves the closing to the popup itself.
  for (const bool destroyedInsideTheTap : {false, true}) {
    SCOPED_TRACE(destroyedInsideTheTap ? "destroyed inside the tap" : "dismissed");
    leagues->uiManager->ShowLeaguesHubUI(false);
    frames->TickFor(1.0);
    ZVM::Leagues::Controller_ZVM_Leagues_Hub* hub = leagues->uiManager->leaguesHubController.Get();
    ASSERT_TRUE(hub != nullptr && ui->IsViewDisplayed(hub));
    // Its first opening shows the league's help over it.
    if (auto* help = Top<Controller_ZVM_Paginated_Popup>()) {
      ASSERT_TRUE(TapOn(help->GetSceneObject(), "Close"));
    }
    ASSERT_EQ(Top<ZVM::Leagues::Controller_ZVM_Leagues_Hub>(), hub);

    leagues->uiManager->ShowLeaguesPromotedPopup();
    auto* popup = Top<ZVM::Leagues::Controller_ZVM_Leagues_Promotion>();
    ASSERT_NE(popup, nullptr);
    // Tracks the object's lifetime. After the tap the raw popup pointer may dangle, so the wait
    // below uses this one.
    const eng::ObjPtr<ZVM::Leagues::Controller_ZVM_Leagues_Promotion> shown(popup);
    frames->TickFor(1.0);
    if (destroyedInsideTheTap) {
      KVX::KVXBackgroundDimmer* dimmer = popup->dimmer();
      ASSERT_NE(dimmer, nullptr);
      // Keeps the handler already installed, so the wrapper can still run the real closing first.
      const auto closes = dimmer->onClicked;
      dimmer->onClicked = [closes, shown](KVX::KVXBackgroundDimmer* clicked) {
        // The captures are copied to locals because closing or destroying the popup can take the
        // dimmer with it, and so this very function object. After that, reading a capture would be
        // reading freed memory.
        const eng::ObjPtr<ZVM::Leagues::Controller_ZVM_Leagues_Promotion> popup = shown;
        const auto close = closes;
        if (close) close(clicked);
        // The handler may already have destroyed the popup, so the tracked pointer is tested
        // before the object is destroyed at once.
        if (popup) eng::DestroyImmediate(popup->GetSceneObject());
      };
    }
    // Beside the popup's texts, badge and button: at the screen's left edge, half way up.
    const eng::Rect screen = taps->ScreenRect(*popup->GetSceneObject());
    // For a rectangle of 1000 by 2000 at the origin this taps at 30, 1000.
    taps->TapAt({screen.x + screen.width * 0.03f, screen.y + screen.height * 0.5f});
    ASSERT_TRUE(frames->TickUntilWithin([&] {
      // The order matters: the destroyed case is answered first, so the manager isn't asked about
      // a popup that no longer exists.
      return !shown || !ui->IsViewDisplayed(shown.Get());
    })) << "the popup stays after a tap beside it";
    frames->TickFor(1.0);
    ASSERT_EQ(Top<ZVM::Leagues::Controller_ZVM_Leagues_Hub>(), hub);
    // Being on top isn't enough: a dimmer left behind could still swallow input, so the hub has to
    // react to a real tap.
    ASSERT_TRUE(TapOn(hub->GetSceneObject(), "Close"));
    EXPECT_FALSE(ui->IsViewDisplayed(hub)) << "the hub took no tap once the popup went";
    DismissAll();
  }
}

}  // namespace world_shell_screens_test
