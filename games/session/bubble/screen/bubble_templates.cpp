/*
 * Builds the object trees of the bubble window in code and hands their builders to the asset
 * registry by path. A builder creates a root, adds children and components, and where a component
 * runs the tree, stores handles to the parts in it. Shared size constants keep the board, its
 * walls, the bubbles and the ball button in matching measures. The path listing and the
 * registration both read Entries, so the two agree.
 */
#include "games/session/bubble/screen/bubble_templates.h"

#include <functional>

#include "account/profile/profile_templates.h"
#include "account/profile/ui_avatar.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset_registry.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "games/rules/bubble/bubble_game.h"
#include "games/session/bubble/screen/bubble.h"
#include "games/session/bubble/screen/bubble_map.h"
#include "games/session/bubble/screen/bubble_shooter.h"
#include "games/session/bubble/screen/ui_bubble_main_game.h"
#include "games/session/bubble/screen/ui_bubble_popups.h"
#include "games/session/bubble/screen/ui_bubble_score.h"
#include "ui/kit/animator_controller.h"
#include "ui/kit/custom_ui_line_renderer.h"
#include "ui/kit/widgets/timer_ui_remain.h"

namespace Game::Bubble {

namespace bubble_templates_detail {

// Joined directly with an entry's name, so the trailing slash is needed: "bubble" becomes
// "games/bubble/prefabs/bubble".
constexpr const char* Root = "games/bubble/prefabs/";
// The board: 11 bubbles of the settings' radius across, the height of the zone above the
// shooter; world units are layout units.
constexpr float Radius = 47.0f;
// 2 * 47 * 11 = 1034, so eleven bubbles of 94 fill a row from wall to wall.
constexpr float ZoneWidth = 2.0f * Radius * 11.0f;
constexpr float ZoneHeight = 1600.0f;
// With a height of 1600 the zone runs from y = -660 to y = 940, which leaves the shooter at -760 a
// full 100 below its bottom edge.
constexpr float ZoneCentreY = 140.0f;
constexpr float ShooterY = -760.0f;
constexpr float WallThickness = 100.0f;
// Serves both as the animator's state and as the shooter's animChange; the two must be the same
// name for the change to play.
constexpr const char* DeckChangeState = "Bubble_Change";
constexpr float DeckChangeSeconds = 0.25f;
constexpr const char* ScoreState = "Bubble_Score";
constexpr float ScoreSeconds = 0.8f;

// Creates an object with a layout rect under the parent. The position is local to that parent:
// SettingBtn at x = -440 inside TopBar at y = 1000 ends up at (-440, 1000) in the window. Size and
// position default to zero.
eng::SceneObject* Child(const char* name, eng::SceneObject* parent,
                        eng::Vector2 size = {0.0f, 0.0f}, eng::Vector3 at = {0.0f, 0.0f, 0.0f}) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  auto* rect = object->AddComponent<eng::LayoutRect>();
  rect->SetSizeDelta(size);
  object->GetTransform()->SetLocalPosition(at);
  return object;
}

eng::Label* Text(const char* name, eng::SceneObject* parent) {
  return Child(name, parent, {300.0f, 80.0f})->AddComponent<eng::Label>();
}

// An invisible collider without image or layout rect. The tag decides what a shot does on contact:
// the simulator reflects on "Wall" and stops on any other tag, so the strings passed in must match
// BubbleSimulator's constants.
void Wall(const char* name, const char* tag, eng::SceneObject* parent, eng::Vector2 centre,
          eng::Vector2 size) {
  eng::SceneObject* wall = eng::SceneObject::Create(name, parent);
  wall->SetTag(tag);
  wall->GetTransform()->SetLocalPosition({centre.x, centre.y, 0.0f});
  wall->AddComponent<eng::BoxCollider2D>()->SetSize(size);
}

// A button whose click calls the window, while the window lives.
eng::SceneObject* Button(const char* name, eng::SceneObject* parent, eng::Vector3 at,
                         UIBubbleMainGame* window, void (UIBubbleMainGame::*action)()) {
  eng::SceneObject* object = Child(name, parent, {120.0f, 120.0f}, at);
  object->AddComponent<eng::Image>();
  // Held as a handle, not a raw pointer, since the listener may be called after the window is
  // gone; Get then gives null and the click does nothing.
  eng::ObjPtr<UIBubbleMainGame> target(window);
  object->AddComponent<eng::Button>()->OnClick().AddListener([target, action] {
    if (UIBubbleMainGame* live = target.Get()) (live->*action)();
  });
  return object;
}

eng::SceneObject* MainGame() {
  eng::SceneObject* root = eng::SceneObject::Create("UIBubbleMainGame");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  root->AddComponent<eng::Image>();  // the area that takes the presses
  auto* window = root->AddComponent<UIBubbleMainGame>();

  eng::SceneObject* zone =
      Child("BubbleZone", root, {ZoneWidth, ZoneHeight}, {0.0f, ZoneCentreY, 0.0f});
  auto* map = zone->AddComponent<BubbleMap>();
  const float half = ZoneWidth / 2.0f;
  // The centre is moved out by half the thickness so that the inner face lies on the zone's edge:
  // -517 - 50 = -567, with the face at -517. Four zone heights (6400) carry the wall past the
  // shooter at -760, so a shot can bounce below the board's edge too.
  Wall("LeftWall", "Wall", root, {-half - WallThickness / 2.0f, ZoneCentreY},
       {WallThickness, 4.0f * ZoneHeight});
  Wall("RightWall", "Wall", root, {half + WallThickness / 2.0f, ZoneCentreY},
       {WallThickness, 4.0f * ZoneHeight});
  // The centre at 140 + 800 + 50 = 990 puts the lower face on the zone's top edge at 940. Its own
  // tag makes a shot stop here instead of bouncing back down.
  Wall("TopWall", "TopWall", root, {0.0f, ZoneCentreY + ZoneHeight / 2.0f + WallThickness / 2.0f},
       {4.0f * ZoneWidth, WallThickness});
  // The floating score numbers of popped bubbles rise over the board and its walls.
  eng::SceneObject* scores = Child("ScoreLayer", root);
  eng::LayoutRect::Of(scores)->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  map->_scoreLayer = eng::ObjPtr<eng::Transform>(scores->GetTransform());

  eng::SceneObject* launcher = Child("Shooter", root, {200.0f, 200.0f}, {0.0f, ShooterY, 0.0f});
  auto* shooter = launcher->AddComponent<BubbleShooter>();
  // The deck's move: the balls step up or swap, and the next shot waits for it.
  eng::AddStateAnimator(launcher, {DeckChangeState}, DeckChangeSeconds);
  shooter->_AnimatorController =
      eng::ObjPtr<Corvel::AnimatorController>(launcher->AddComponent<Corvel::AnimatorController>());
  shooter->animChange = DeckChangeState;
  // Makes a small anchor under the launcher. Start, Current and Smoke share the launcher's centre;
  // Next sits to the left and slightly lower.
  auto holder = [launcher](const char* name, eng::Vector3 at = {0.0f, 0.0f, 0.0f}) {
    return eng::ObjPtr<eng::LayoutRect>(
        eng::LayoutRect::Of(Child(name, launcher, {10.0f, 10.0f}, at)));
  };
  shooter->_StartRoot = holder("Start");
  shooter->_currentRoot = holder("Current");
  shooter->_NextRoot = holder("Next", {-150.0f, -40.0f, 0.0f});
  shooter->_smokeParent = holder("Smoke");
  shooter->_finishLineImage =
      eng::ObjPtr<eng::Image>(Child("FinishLine", launcher)->AddComponent<eng::Image>());
  shooter->_board = eng::ObjPtr<BubbleMap>(map);
  eng::ObjPtr<UIBubbleMainGame> target(window);
  // One bubble wide and centred on the launcher, so a tap on the current ball's place asks the
  // window for the swap.
  eng::SceneObject* change = Child("BallChange", launcher, {2.0f * Radius, 2.0f * Radius});
  change->AddComponent<eng::Image>();
  change->AddComponent<eng::Button>()->OnClick().AddListener([target] {
    if (UIBubbleMainGame* live = target.Get()) live->OnBallChange();
  });

  eng::SceneObject* top = Child("TopBar", root, {1080.0f, 160.0f}, {0.0f, 1000.0f, 0.0f});
  window->_PointText = eng::ObjPtr<eng::Label>(Text("Point", top));
  eng::SceneObject* remain = Child("RemainTime", top, {200.0f, 80.0f}, {300.0f, 0.0f, 0.0f});
  remain->AddComponent<eng::Label>();
  window->_RemainTimer = eng::ObjPtr<::Game::Common::UI::Timer_UI_Remain>(
      remain->AddComponent<::Game::Common::UI::Timer_UI_Remain>());
  window->_SettingBtn = eng::ObjPtr<eng::SceneObject>(
      Button("SettingBtn", top, {-440.0f, 0.0f, 0.0f}, window, &UIBubbleMainGame::OnClickSound));
  window->_ExitBtn = eng::ObjPtr<eng::SceneObject>(
      Button("ExitBtn", top, {440.0f, 0.0f, 0.0f}, window, &UIBubbleMainGame::OnClickExit));

  eng::SceneObject* bottom = Child("BottomRoot", root, {1080.0f, 160.0f}, {0.0f, -900.0f, 0.0f});
  window->_BottomRoot = eng::ObjPtr<eng::SceneObject>(bottom);
  // One icon for each point of MAX_HP, 70 apart: x = -300, -230, -160 and so on. They are stored
  // left to right, so an index into _HPImage is also the place in the row.
  for (int32_t i = 0; i < Corvel::GameLogic::Bubble::Data::BubbleGameData::MAX_HP; ++i) {
    eng::SceneObject* hp =
        Child("HP", bottom, {60.0f, 60.0f}, {-300.0f + 70.0f * static_cast<float>(i), 0.0f, 0.0f});
    hp->AddComponent<eng::Image>();
    window->_HPImage.push_back(eng::ObjPtr<eng::SceneObject>(hp));
  }
  eng::SceneObject* badge = Child("ReplayImage", root, {200.0f, 80.0f}, {0.0f, 880.0f, 0.0f});
  badge->AddComponent<eng::Image>();
  window->_ReplayImage = eng::ObjPtr<eng::SceneObject>(badge);

  eng::SceneObject* finger = Child("TutorialFinger", root, {120.0f, 120.0f});
  finger->AddComponent<eng::Image>();
  window->_tutorialFingerObject = eng::ObjPtr<eng::SceneObject>(finger);

  eng::SceneObject* panel = Child("WithDrawPanel", root, {1080.0f, 1920.0f});
  panel->AddComponent<eng::Image>();
  window->WithDrawBannerIcon = eng::ObjPtr<eng::Image>(
      Child("WithDrawBannerIcon", panel, {800.0f, 300.0f})->AddComponent<eng::Image>());
  eng::SceneObject* start = Child("StartButton", panel, {400.0f, 140.0f}, {0.0f, -500.0f, 0.0f});
  start->AddComponent<eng::Image>();
  start->AddComponent<eng::Button>()->OnClick().AddListener([target] {
    if (UIBubbleMainGame* live = target.Get()) live->SetWithDrawPanel();
  });
  window->WithDrawPanel = eng::ObjPtr<eng::SceneObject>(panel);

  // The tutorial port reaches the board and the launcher through these two handles.
  window->bubbleMap = eng::ObjPtr<BubbleMap>(map);
  window->bubbleShooter = eng::ObjPtr<BubbleShooter>(shooter);
  return root;
}

// The collider has the same radius as the image, 47, so the aim cast meets a bubble at its drawn
// size. Bubble sits on the same object as the collider, which lets the cast's parent search find
// it from the hit.
eng::SceneObject* BubbleView() {
  eng::SceneObject* root = eng::SceneObject::Create("Bubble");
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({2.0f * Radius, 2.0f * Radius});
  auto* collider = root->AddComponent<eng::CircleCollider2D>();
  collider->SetRadius(Radius);
  auto* image = Child("Image", root, {2.0f * Radius, 2.0f * Radius})->AddComponent<eng::Image>();
  eng::SceneObject* ring = Child("OutLine", root, {2.0f * Radius, 2.0f * Radius});
  ring->AddComponent<eng::Image>();
  ring->SetActive(false);
  auto* bubble = root->AddComponent<Bubble>();
  bubble->_bubbleImage = eng::ObjPtr<eng::Image>(image);
  bubble->_Collider2D = eng::ObjPtr<eng::CircleCollider2D>(collider);
  bubble->_OutLine = eng::ObjPtr<eng::SceneObject>(ring);
  return root;
}

// No points or texture are given here; the renderer is linked to the path component, whose SetPath
// receives the path and the finish image.
eng::SceneObject* AimGuide() {
  eng::SceneObject* root = eng::SceneObject::Create("AimGuide");
  root->AddComponent<eng::LayoutRect>();
  auto* renderer = root->AddComponent<Corvel::UIKit::Custom_UI_Line_Renderer>();
  root->AddComponent<BubbleCollisionPathLine>()->_LineRendererCustom =
      eng::ObjPtr<Corvel::UIKit::Custom_UI_Line_Renderer>(renderer);
  return root;
}

eng::SceneObject* FloatingScore() {
  eng::SceneObject* root = eng::SceneObject::Create("BubbleScore");
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({160.0f, 60.0f});
  auto* score = root->AddComponent<UIBubbleScore>();
  // The number rises and fades, then goes back to the pool.
  eng::AddStateAnimator(root, {ScoreState}, ScoreSeconds);
  score->_animatorController =
      eng::ObjPtr<Corvel::AnimatorController>(root->AddComponent<Corvel::AnimatorController>());
  // Must equal the state name registered above, or the controller would ask for a state the
  // animator lacks.
  score->Clip = ScoreState;
  score->_textMeshProUGUI = eng::ObjPtr<eng::Label>(Text("Text", root));
  return root;
}

// An empty object with a layout rect and no picture or animation; the four effect entries differ
// by name alone.
eng::SceneObject* Effect(const char* name) {
  eng::SceneObject* root = eng::SceneObject::Create(name);
  root->AddComponent<eng::LayoutRect>();
  return root;
}

eng::SceneObject* ClearPopup() {
  eng::SceneObject* root = eng::SceneObject::Create("UIBubbleClearPopup");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* popup = root->AddComponent<UIBubbleClearPopup>();
  popup->_ClearBonusPoint = eng::ObjPtr<eng::Label>(Text("ClearBonus", root));
  return root;
}

// Keeps the world and personal records under separate roots, so that a whole block can be shown or
// hidden through one handle.
eng::SceneObject* GameResult() {
  eng::SceneObject* root = eng::SceneObject::Create("UIBubbleGameResult");
  root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* popup = root->AddComponent<UIBubbleGameResult>();
  // The order fixes the indices of Scores: 0 score, 1 clear bonus, 2 time bonus, 3 total. The
  // array and the loop's limit of 4 must change together.
  const char* names[4] = {"Score", "ClearBonus", "TimeBonus", "Total"};
  for (size_t i = 0; i < 4; ++i) popup->Scores[i] = eng::ObjPtr<eng::Label>(Text(names[i], root));
  eng::SceneObject* world = Child("WorldRecord", root, {800.0f, 200.0f});
  popup->WorldRecordRoot = eng::ObjPtr<eng::SceneObject>(world);
  popup->WorldRankerProfile = eng::ObjPtr<Corvel::Account::UIAvatar>(
      Corvel::UI::Templates::ProfileAvatar(world, "WorldRankerProfile", {-300, 0}, {150, 150}));
  popup->WorldRankerIdText = eng::ObjPtr<eng::Label>(Text("WorldRankerId", world));
  popup->WorldRankerScore = eng::ObjPtr<eng::Label>(Text("WorldRankerScore", world));
  eng::SceneObject* personal = Child("PersonalRecord", root, {800.0f, 200.0f});
  popup->PersonalRecordRoot = eng::ObjPtr<eng::SceneObject>(personal);
  popup->DailyBestScoreNewImage = eng::ObjPtr<eng::SceneObject>(Child("DailyBestNew", personal));
  popup->AllTimeBestScoreNewImage =
      eng::ObjPtr<eng::SceneObject>(Child("AllTimeBestNew", personal));
  popup->DailyBestScoreText = eng::ObjPtr<eng::Label>(Text("DailyBest", personal));
  popup->AllTimeBestScoreText = eng::ObjPtr<eng::Label>(Text("AllTimeBest", personal));
  eng::ObjPtr<UIBubbleGameResult> target(popup);
  eng::SceneObject* ok = Child("OkButton", root, {300.0f, 120.0f}, {0.0f, -600.0f, 0.0f});
  ok->AddComponent<eng::Image>();
  ok->AddComponent<eng::Button>()->OnClick().AddListener([target] {
    if (UIBubbleGameResult* live = target.Get()) live->OnClickOK();
  });
  return root;
}

struct Entry {
  const char* name;
  std::function<eng::SceneObject*()> builder;
};

// The game screen stays first, as BubbleTemplatePaths promises that order. Plain builders convert
// to std::function directly, while the effects need a lambda to supply their name.
std::vector<Entry> Entries() {
  return {{"ui_bubble_main_game", MainGame},
          {"bubble", BubbleView},
          {"line_render", AimGuide},
          {"bubble_score", FloatingScore},
          {"pop", [] { return Effect("Pop"); }},
          {"floating", [] { return Effect("Floating"); }},
          {"shoot_smoke", [] { return Effect("ShootSmoke"); }},
          {"trail", [] { return Effect("Trail"); }},
          {"clear_popup", ClearPopup},
          {"game_result", GameResult}};
}

}  // namespace bubble_templates_detail

std::vector<std::string> BubbleTemplatePaths() {
  std::vector<std::string> paths;
  for (const auto& entry : bubble_templates_detail::Entries()) {
    paths.push_back(std::string(bubble_templates_detail::Root) + entry.name);
  }
  return paths;
}

// Entries returns a new list on each call, so moving the builders out empties this loop's copy and
// leaves later calls unaffected.
void RegisterBubbleTemplates() {
  for (auto& entry : bubble_templates_detail::Entries()) {
    eng::AssetRegistry::RegisterTemplate(std::string(bubble_templates_detail::Root) + entry.name,
                                         std::move(entry.builder));
  }
}

}  // namespace Game::Bubble
