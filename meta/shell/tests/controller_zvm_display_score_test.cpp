// The display-score popup over a real UI manager and the platform's sound manager: the settled
// numbers, banners, colours, buttons and sounds for wins, defeats and ties, one press only, the
// retry path that dismisses itself, back and dimmer taps that end the match once before they
// dismiss, and popups destroyed from inside their actions.
#include "meta/shell/popups/controller_zvm_display_score.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "account/profile/ui_avatar.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/pointer_event_data.h"
#include "framework/ui/views/tests/view_test_scene.h"
#include "framework/ui/widgets/kvx_button.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/sound_limits.h"

namespace display_score_test {

using Corvel::Shared::INVENTORY;
using ZVM::Shell::Controller_ZVM_DisplayScore;
using ZVM::Shell::Elements_UI_DisplayScore_Popup;

// Opens the popup with chosen scores and checks its texts, banners, colours, buttons and the
// actions it runs. BuildTemplate makes a bare layout in code; SetUp has the UI manager copy it,
// destroys the template and shows the copy, and Open then fills it through Init. Sounds, the close
// action and the retry action all write to the one list calls, so a single comparison covers which
// of them ran, how often and in what order. Most tests clear that list after Open to drop the
// result sound.
const eng::Color kWin{0, 1, 0, 1};
const eng::Color kLose{1, 0, 0, 1};

eng::SceneObject* Child(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* child = eng::SceneObject::Create(name, parent);
  child->AddComponent<eng::LayoutRect>();
  return child;
}

KVX::KVXTMPButton* Button(eng::SceneObject* parent, const char* name) {
  eng::SceneObject* object = Child(parent, name);
  auto* button = object->AddComponent<KVX::KVXTMPButton>();
  button->SetTargetGraphic(object->AddComponent<eng::Image>());
  return button;
}

Controller_ZVM_DisplayScore* BuildTemplate() {
  eng::SceneObject* root = eng::SceneObject::Create("DisplayScore");
  // Switched off before any component is added, so the template is never active while it is being
  // put together.
  root->SetActive(false);
  root->AddComponent<eng::LayoutRect>();
  auto* controller = root->AddComponent<Controller_ZVM_DisplayScore>();
  eng::SceneObject* layout = Child(root, "Layout");
  auto* e = layout->AddComponent<Elements_UI_DisplayScore_Popup>();
  // Pairs each label field with a name for its object, so that one loop can make and assign them
  // all.
  for (auto [field, name] : std::vector<std::pair<eng::ObjPtr<eng::Label>*, const char*>>{
           {&e->textMyScore, "my"},
           {&e->textYourScore, "your"},
           {&e->textTimeBonus, "bonus"},
           {&e->textTotalScore, "total"},
           {&e->textCoachScore, "coach"},
           {&e->textMatchPointDifference, "margin"},
           {&e->textYouTitle, "you"},
           {&e->textRobotTitle, "robot"}}) {
    *field = Child(layout, name)->AddComponent<eng::Label>();
  }
  e->scoreBg = Child(layout, "bg")->AddComponent<eng::Image>();
  e->scoreBgRobot = Child(layout, "bgRobot")->AddComponent<eng::Image>();
  for (auto* sprite : {&e->spriteSettleScore, &e->spriteSettleScoreGray, &e->spriteSettleScoreRobot,
                       &e->spriteSettleScoreGrayRobot}) {
    *sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(2, 2), {0, 0, 2, 2});
  }
  e->specialEffects = Child(layout, "effects");
  e->victory = Child(layout, "victory");
  e->defeated = Child(layout, "defeated");
  e->tipsText = Child(layout, "tips");
  e->comfirmBtn = Button(layout, "confirm");
  e->retryBtn = Button(layout, "retry");
  e->winColor = kWin;
  e->loseColor = kLose;
  // Registers the layout with the controller; the element that E() returns is the copy made from
  // it.
  controller->layoutPrefabs.emplace_back(e);
  return controller;
}

class DisplayScoreTest : public ::testing::Test {
 public:
  void SetUp() override {
    sound_limits::Allow();
    auto& sounds = Corvel::UIKit::Manager_Sound::Instance();
    for (const char* code : {"S_SOLI_WIN", "losePopup"}) {
      sounds.AddSound(code);
      // Replaces playback with an entry in calls. The code is captured by value because the loop
      // variable moves on, and the pointer stays good because it refers to a literal.
      sounds.SetPlaySoundAction(code,
                                [this, code] { calls.push_back(std::string("sound ") + code); });
    }
    Controller_ZVM_DisplayScore* templ = BuildTemplate();
    popup = scene.ui->InstantiateMultiLayoutUI(templ, scene.root->GetTransform());
    // Only the copy is left, so a test cannot read the template's fields by mistake.
    eng::DestroyImmediate(templ->GetSceneObject());
    // The platform's avatar view is not copied with templates: the layout gets its own.
    E()->avatar = Child(E()->GetSceneObject(), "avatar")->AddComponent<Corvel::Account::UIAvatar>();
    // Shown before Init is called: the tests fill a popup that is already on screen.
    scene.ui->ShowView(popup.Get());
    scene.Settle();
  }
  void Open(int score, int bonus, int coach, bool retry) {
    popup->Init(
        score, bonus, coach, &avatar, retry, [this] { calls.push_back("close"); },
        [this] { calls.push_back(std::string("retry, shown ") + (Displayed() ? "yes" : "no")); });
  }
  Elements_UI_DisplayScore_Popup* E() const { return popup->currentlyDisplayedElement(); }
  // Checks the pointer first, so a destroyed popup counts as not displayed and the UI manager is
  // not asked about it.
  bool Displayed() const { return popup && scene.ui->IsViewDisplayed(popup.Get()); }
  void TapDimmer() const {
    eng::PointerEventData data;
    // Clicks the trigger on the dimmer's object instead of calling the popup, so the link from
    // dimmer to popup is tested too.
    scene.dimmer->GetSceneObject()->GetComponent<eng::EventTrigger>()->OnPointerClick(data);
  }
  static std::string Text(const eng::ObjPtr<eng::Label>& label) { return label->Text(); }

  view_test::Scene scene;
  eng::ObjPtr<Controller_ZVM_DisplayScore> popup;
  ZVM::Shell::ZVM_Avatar_Info avatar{{INVENTORY::AVATAR, 7}, {INVENTORY::BORDER, 3}};
  std::vector<std::string> calls;
};

TEST_F(DisplayScoreTest, TheSettledNumbersBannersColoursButtonsAndSoundFollowTheMargin) {
  struct Case {
    int score, coach;
    bool retry;
    const char* margin;
    const char* total;
    bool won;
  };
  // The margin is score less coach, never below 0, and the total is score + bonus + margin: 120 +
  // 15 + 20 = 155, but 90 + 15 + 0 = 105. A tie counts as a win: 100 against 100 gives margin 0,
  // total 115 and the winning look.
  for (const Case& c :
       {Case{120, 100, false, "20", "155", true}, Case{90, 100, false, "0", "105", false},
        Case{90, 100, true, "0", "105", false}, Case{100, 100, true, "0", "115", true}}) {
    SCOPED_TRACE(std::to_string(c.score) + (c.retry ? " with retry" : ""));
    calls.clear();
    // Fills the same popup again for each case, so every Init must also undo what the last one
    // set, such as the victory banner left by the first case.
    Open(c.score, 15, c.coach, c.retry);
    // No frame runs after Open, so the texts have to hold their final values by the time Init
    // returns.
    EXPECT_EQ(Text(E()->textMatchPointDifference), c.margin);
    EXPECT_EQ(Text(E()->textTotalScore), c.total);
    EXPECT_EQ(Text(E()->textMyScore), std::to_string(c.score));
    EXPECT_EQ(Text(E()->textYourScore), std::to_string(c.score));
    EXPECT_EQ(Text(E()->textTimeBonus), "15");
    EXPECT_EQ(Text(E()->textCoachScore), std::to_string(c.coach));
    EXPECT_EQ(E()->victory->ActiveSelf(), c.won);
    EXPECT_EQ(E()->specialEffects->ActiveSelf(), c.won);
    EXPECT_EQ(E()->defeated->ActiveSelf(), !c.won);
    EXPECT_EQ(E()->tipsText->ActiveSelf(), !c.won && c.retry)
        << "tips only for a defeat with retry";
    EXPECT_EQ(E()->textYourScore->GetColor(), c.won ? kWin : kLose);
    // The robot's title takes the opposite colour to the player's.
    EXPECT_EQ(E()->textRobotTitle->GetColor(), c.won ? kLose : kWin);
    EXPECT_EQ(E()->scoreBg->GetSprite(),
              c.won ? E()->spriteSettleScore : E()->spriteSettleScoreGray);
    // Exactly one of the two buttons is on show, chosen by the retry flag alone and not by the
    // result.
    EXPECT_EQ(E()->retryBtn->GetSceneObject()->ActiveSelf(), c.retry);
    EXPECT_EQ(E()->comfirmBtn->GetSceneObject()->ActiveSelf(), !c.retry);
    EXPECT_TRUE(E()->retryBtn->IsInteractable());
    // The whole list is compared: one sound, and neither caller action has run just from opening.
    EXPECT_EQ(calls, (std::vector<std::string>{c.won ? "sound S_SOLI_WIN" : "sound losePopup"}));
    EXPECT_EQ(E()->avatar->ShownProfile().GetAvatar(), 7);
    EXPECT_EQ(E()->avatar->ShownProfile().GetBorder(), 3);
    // The avatar info passed in names only an avatar and a border, so the background stays 0.
    EXPECT_EQ(E()->avatar->ShownProfile().GetBackground(), 0);
  }
}

TEST_F(DisplayScoreTest, ASecondTapDoesNothingAndRetryRunsTheCallersActionThenDismisses) {
  Open(120, 15, 100, false);
  calls.clear();
  E()->comfirmBtn->OnClick().Invoke();
  E()->comfirmBtn->OnClick().Invoke();
  // Retry is hidden in this set-up but is invoked directly: one press on either button must block
  // both.
  E()->retryBtn->OnClick().Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"close"}));
  EXPECT_FALSE(E()->comfirmBtn->IsInteractable());
  EXPECT_TRUE(Displayed()) << "the confirm path leaves dismissing to the caller";

  // A new Init makes the popup usable again after the confirm press above.
  Open(90, 15, 100, true);
  calls.clear();
  E()->retryBtn->OnClick().Invoke();
  E()->retryBtn->OnClick().Invoke();
  scene.Settle();
  EXPECT_EQ(calls, (std::vector<std::string>{"retry, shown yes"}));
  EXPECT_FALSE(Displayed());
}

// A back press or a dimmer tap must still end the match: the close action runs once, then the
// popup goes; after a button press they only dismiss.
TEST_F(DisplayScoreTest, BackAndTheDimmerRunTheClosePathOnceBeforeTheyDismiss) {
  struct Case {
    const char* name;
    bool byDimmer;
    bool pressedFirst;
  };
  for (const Case& c :
       {Case{"back", false, false}, Case{"dimmer", true, false},
        Case{"back after a press", false, true}, Case{"dimmer after a press", true, true}}) {
    SCOPED_TRACE(c.name);
    // A dismissed popup is still there and can be shown again, so all cases after the first bring
    // back the same object.
    if (!Displayed()) {
      scene.ui->ShowView(popup.Get());
      scene.Settle();
    }
    Open(90, 15, 100, true);
    calls.clear();
    // The back press or dimmer tap follows at once, before Settle, so it arrives when retry has
    // already run. The close action must not be added to it.
    if (c.pressedFirst) E()->Retry();
    if (c.byDimmer) {
      TapDimmer();
    } else {
      // True means the popup took the back press itself.
      EXPECT_TRUE(popup->HandleBackButtonPressed());
    }
    scene.Settle();
    const std::vector<std::string> expected = c.pressedFirst
                                                  ? std::vector<std::string>{"retry, shown yes"}
                                                  : std::vector<std::string>{"close"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(Displayed());
  }
}

TEST_F(DisplayScoreTest, TheActionsMayDestroyThePopup) {
  struct Case {
    const char* name;
    std::function<void(DisplayScoreTest&)> press;
  };
  for (const Case& c :
       {Case{"confirm", [](DisplayScoreTest& t) { t.E()->EndGame(); }},
        Case{"retry", [](DisplayScoreTest& t) { t.E()->Retry(); }},
        Case{"back", [](DisplayScoreTest& t) { t.popup->HandleBackButtonPressed(); }},
        Case{"dimmer", [](DisplayScoreTest& t) { t.TapDimmer(); }}}) {
    SCOPED_TRACE(c.name);
    // The previous case destroyed the popup, so a new one is built. It gets no avatar view, and
    // Init below is given no avatar info to match.
    if (!popup) {
      Controller_ZVM_DisplayScore* templ = BuildTemplate();
      popup = scene.ui->InstantiateMultiLayoutUI(templ, scene.root->GetTransform());
      eng::DestroyImmediate(templ->GetSceneObject());
      scene.ui->ShowView(popup.Get());
      scene.Settle();
    }
    auto destroy = [this] { eng::DestroyImmediate(popup->GetSceneObject()); };
    // The same action serves as close and as retry, so whichever one the case triggers destroys
    // the popup in the middle of its own call.
    popup->Init(90, 0, 100, nullptr, true, destroy, destroy);
    c.press(*this);
    EXPECT_FALSE(popup);
    // Runs frames with the popup gone, so anything it had put off until later would surface here.
    scene.Frames(5);
  }
}

}  // namespace display_score_test
