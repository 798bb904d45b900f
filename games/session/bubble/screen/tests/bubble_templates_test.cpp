// The client's bubble templates opened by GUID through the resources loader and the window
// stack, as the bubble scene opens its game screen: the board, the shooter and the walls work
// together, a shot lands and is logged, the shooter's tap changes the ball, and the exit
// button's OK ends in the result popup built from its own template, whose OK leaves the game.
#include "games/session/bubble/screen/bubble_templates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "account/profile/ui_avatar.h"
#include "appcore/scenes/scriptable_settings.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/resources/asset_guid_to_path.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/ui/resolution_manager.h"
#include "foundation/ui/ui_manager.h"
#include "games/rules/bubble/bubble_records.h"
#include "games/session/bubble/screen/bubble.h"
#include "games/session/bubble/screen/bubble_map.h"
#include "games/session/bubble/screen/bubble_shooter.h"
#include "games/session/bubble/screen/ui_bubble_main_game.h"
#include "games/session/bubble/screen/ui_bubble_popups.h"
#include "games/session/bubble/screen/ui_bubble_score.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_settings.h"
#include "games/session/game_impl/game_impl.h"
#include "net/protocol/game_room_records.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/frame_driver.h"
#include "testing/temp_data_folder.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/manager_ui_popup.h"
#include "ui/kit/tests/sound_limits.h"

namespace {

namespace fs = std::filesystem;
namespace Bb = Corvel::GameLogic::Bubble;
using Corvel::Game::Context_Game;
using Game::Bubble::UIBubbleMainGame;

// Writes a small content package into a temporary folder and opens the bubble windows from it, so
// each template is reached by the full chain: a settings field gives a GUID, the resource map
// gives its path, and the path finds the registered template. The tests then act through pointer
// calls and button clicks and tick frames until the window, shooter or popup reports a state. The
// loader, window manager, pool, sound log and game context are process-wide singletons, so the
// fixture prepares them before any window opens.
class BubbleTemplatesTest : public ::testing::Test {
 protected:
  // The order is binding: folders and configuration first, then resolvers and templates, then the
  // settings and the map on disk, and the loader last, since it reads what the earlier steps
  // wrote. The game context follows, ready for the first window.
  void SetUp() override {
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = Package().string();
    fs::create_directories(config.data_folder);
    fs::create_directories(Package());
    eng::Application::Configure(config);
    // Set and registered before the map is serialized with the default options below.
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    Game::Bubble::RegisterBubbleTemplates();
    // The content's GUIDs of the templates, as its resource map gives them.
    const char* guids[] = {"g-main",     "g-bubble", "g-line",  "g-score", "g-pop",
                           "g-floating", "g-smoke",  "g-trail", "g-clear", "g-result"};
    const auto paths = Game::Bubble::BubbleTemplatePaths();
    // GUIDs and paths are paired by position, so the list above must follow the order of
    // BubbleTemplatePaths. The check is fatal because a different length would run the loop past
    // the GUIDs or leave templates unmapped; googletest then skips the test body.
    ASSERT_EQ(paths.size(), std::size(guids));
    for (size_t i = 0; i < paths.size(); ++i)
      map_.AddModify(guids[i], AssetDataMP{"assets/resources/" + paths[i], "", "", false});
    Corvel::App::RegisterScriptableSettings<Corvel::Game::BubbleGameSetting>();
    const std::string packed = Corvel::App::PackedResourcePath<Corvel::Game::BubbleGameSetting>();
    // The settings go through the map like any template. The entry has the path without an
    // extension, while the file on disk is that path plus ".json".
    map_.AddModify("g-settings", AssetDataMP{"assets/resources/" + packed, "", "", false});
    // An output stream does not create folders, so the parent has to exist before the file is
    // opened.
    fs::create_directories((Package() / packed).parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the loader starts. The two lists repeat one GUID six times, letting every index lead
    // to the same template.
    std::ofstream(Package() / (packed + ".json"))
        << R"({"BubbleMainGame": "g-main", "BubblePrefab": "g-bubble", "BubbleLineRender": "g-line",
               "BubbleScorePrefab": "g-score", "bubblePopParticle": ["g-pop", "g-pop", "g-pop", "g-pop", "g-pop", "g-pop"],
               "BubbleFloatingPrefab": "g-floating", "BubbleShootSmokePrefab": "g-smoke",
               "BubbleTrailPrefab": ["g-trail", "g-trail", "g-trail", "g-trail", "g-trail", "g-trail"],
               "BubbleClearPopup": "g-clear", "GameResult": "g-result", "BubbleSpeed": 4000, "bubbleMovePow": 10})";
    // Taken after the last AddModify; an entry added later would be missing from the file.
    const auto bytes =
        eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default());
    // Binary mode keeps the packed bytes as they are; text mode could change newline bytes on some
    // platforms.
    std::ofstream out(Package() / "asset-guid-to-path-resources-mp.data", std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closed by hand because the stream lives until SetUp returns, and the loader could otherwise
    // meet a file whose end is still in the buffer.
    out.close();
    ResourcesLoader::Instance()->Initialized();

    impl_ = std::make_shared<Corvel::App::BubbleGameImpl>();
    // The game and its start response are in the context before a test adds the window, which must
    // have its game as soon as Add returns.
    Context_Game::Instance().SetGameImpl(impl_);
    auto start = std::make_shared<Corvel::Shared::GameStart>();
    start->roomId = "room-5";
    Context_Game::Instance().GameStart().SetGameStartResponse(start);
  }
  // Sits beside the "data" folder in the same temporary folder, so written data does not mix with
  // content.
  fs::path Package() const { return folder_.Path() / "package"; }
  // Searches depth first, the root included, and returns the first match in child order or null.
  // With a repeated name the earlier branch wins, so callers start from the nearest root they
  // know.
  static eng::SceneObject* Find(eng::SceneObject* root, const std::string& name) {
    if (root->Name() == name) return root;
    for (eng::SceneObject* child : root->Children()) {
      if (eng::SceneObject* found = Find(child, name)) return found;
    }
    return nullptr;
  }
  // Fires the button's click event directly, with no pointer position or hit test involved. The
  // object must exist and carry a Button, as neither is checked.
  static void Click(eng::SceneObject* object) {
    object->GetComponent<eng::Button>()->OnClick().Invoke();
  }

  // Declared first and so destroyed last: the configured paths point into this folder for as long
  // as the other members live.
  testing_support::TempDataFolder folder_;
  testing_support::FrameDriver driver_;
  AssetGUIDToPathMP map_;
  std::shared_ptr<Corvel::App::BubbleGameImpl> impl_;
};

TEST_F(BubbleTemplatesTest, TheGameScreenOpensByItsGuidPlaysAShotAndEndsInTheResultPopup) {
  // Registered before the window opens, because the music request is looked for right after Add.
  Corvel::UIKit::Manager_Sound::Instance().AddSound(UIBubbleMainGame::MainMusic);
  sound_limits::Allow();
  const auto settings = Corvel::Game::BubbleGameSetting::Instance();
  ASSERT_NE(settings, nullptr);
  auto* base = UIManager::Instance()->Add<UIBase>(settings->BubbleMainGame, eUILayer::BASE);
  // Added as the base type and then cast, so a GUID leading to some other window fails here as
  // null.
  auto* window = dynamic_cast<UIBubbleMainGame*>(base);
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Game(), nullptr);
  const auto& sounds = Corvel::UIKit::Manager_Sound::Instance().Requests();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "play M_BUBBLE_MAIN"), sounds.end())
      << "the screen's music";
  // The window finishes its set-up over frames, not inside Add, so the board is counted after this
  // wait.
  ASSERT_TRUE(driver_.TickUntil([&] { return window->Initialized(); }, 10));
  size_t shown = 0;
  for (const auto& row : window->Game()->bubbleGameData()->bubbleMap.Grid()) {
    // Grid cells may be null where no bubble stands; the filled ones are counted to compare with
    // the number of views.
    for (const auto& cell : row) shown += cell ? 1 : 0;
  }
  EXPECT_GT(shown, 0u);
  EXPECT_EQ(window->bubbleMap->Bubbles().size(), shown) << "every bubble of the board has its view";
  EXPECT_TRUE(window->_BottomRoot->ActiveSelf());
  EXPECT_FALSE(window->_ReplayImage->ActiveSelf());
  EXPECT_EQ(window->_HPImage.size(), static_cast<size_t>(Bb::Data::BubbleGameData::MAX_HP));

  driver_.TickFor(0.6);
  const eng::Vector3 origin = window->bubbleShooter->GetTransform()->Position();
  // 100 across and 600 up is about 80.5 degrees, nearly straight up and well inside the aim cone.
  const eng::Vector3 aim = origin + eng::Vector3(100.0f, 600.0f, 0.0f);
  window->OnPointerDown(aim);
  // Down and up at the same point make a whole shot: the press aims and the release fires, which
  // IsShooting shows without a tick.
  window->OnPointerUp(aim);
  ASSERT_TRUE(window->IsShooting()) << "the walls and the board give the shot a path";
  ASSERT_TRUE(driver_.TickUntil([&] { return !window->IsShooting(); }, 60 * 10));
  // One entry is in the log ahead of the shot, so the shot is at index 1. The ball change further
  // on makes it 3.
  ASSERT_EQ(impl_->BubbleLocalGameData->GameLogList.size(), 2u);
  EXPECT_TRUE(
      std::dynamic_pointer_cast<Bb::BubbleShootLog>(impl_->BubbleLocalGameData->GameLogList[1]));

  eng::SceneObject* root = window->GetSceneObject();
  Click(Find(root, "BallChange"));
  driver_.Tick(2);
  EXPECT_EQ(impl_->BubbleLocalGameData->GameLogList.size(), 3u)
      << "the tap on the shooter changes the ball";
  Click(Find(root, "ExitBtn"));
  ASSERT_NE(window->ExitPopup(), nullptr);
  // The exit popup is there at once after the click, whereas the result popup comes some frames
  // after OK and has to be waited for.
  window->ExitPopup()->PressOk();
  ASSERT_TRUE(driver_.TickUntil([&] { return window->ResultPopup() != nullptr; }, 60 * 10));
  EXPECT_EQ(window->ResultPopup()->Scores[1]->Text(), "-");
  int exits = 0;
  // The handler is static and refers to a local counter, so it has to be cleared before the test
  // returns. No fatal check stands between setting and clearing it, as an early return there would
  // leave a dangling reference for later tests.
  UIBubbleMainGame::SetExitGameInput([&exits] { ++exits; });
  Click(Find(window->ResultPopup()->GetSceneObject(), "OkButton"));
  EXPECT_EQ(exits, 1) << "the result's OK button leaves the game";
  UIBubbleMainGame::SetExitGameInput({});
}

// The shipped shooter and score number run their states: a swap of the balls plays the deck's
// move, and the next shot waits until it has ended; a score number stays up while its state
// plays and only then goes back to the pool.
TEST_F(BubbleTemplatesTest, TheShooterWaitsOutItsDeckMoveAndAScoreNumberItsShow) {
  sound_limits::Allow();
  const auto settings = Corvel::Game::BubbleGameSetting::Instance();
  ASSERT_NE(settings, nullptr);
  auto* window = dynamic_cast<UIBubbleMainGame*>(
      UIManager::Instance()->Add<UIBase>(settings->BubbleMainGame, eUILayer::BASE));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(driver_.TickUntil([&] { return window->Initialized(); }, 10));
  Game::Bubble::BubbleShooter* shooter = window->bubbleShooter.Get();
  // The deck must be at rest first; otherwise the "not ready" seen after the tap could be left
  // over from the opening rather than caused by the swap.
  ASSERT_TRUE(driver_.TickUntil([&] { return shooter->IsReady(); }, 60));
  Click(Find(window->GetSceneObject(), "BallChange"));
  // One tick lets the animator enter the state that the tap asked for.
  driver_.Tick();
  auto* animator = shooter->GetSceneObject()->GetComponent<eng::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName(shooter->animChange));
  EXPECT_FALSE(shooter->IsReady()) << "the balls are still moving";
  ASSERT_TRUE(driver_.TickUntil([&] { return shooter->IsReady(); }, 60));
  // A normalized time of 1 is one full play of the state. It is read on the very tick that turned
  // the shooter ready, so a shooter ready halfway through, say at 0.5, would fail.
  EXPECT_GE(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);

  auto* score =
      Util::ObjectPool::Manager_Game_Object_Pool::Instance()->Get<Game::Bubble::UIBubbleScore>(
          settings->BubbleScorePrefab);
  ASSERT_NE(score, nullptr);
  score->ScorePlay(window->GetTransform(), shooter->GetTransform(), 120);
  // The text is set within ScorePlay, before any frame.
  EXPECT_EQ(score->_textMeshProUGUI->Text(), "120");
  driver_.Tick(2);
  // Checks the parents too, since a number under a hidden object would not be seen. The wait below
  // looks at the object's own flag, which is cleared when it goes back to the pool.
  EXPECT_TRUE(score->GetSceneObject()->ActiveInHierarchy()) << "the number is up while it plays";
  EXPECT_TRUE(
      score->GetSceneObject()->GetComponent<eng::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(
          score->Clip));
  ASSERT_TRUE(driver_.TickUntil([&] { return !score->GetSceneObject()->ActiveSelf(); }, 600))
      << "back to the pool once shown";

  // A popped bubble's number rises where the bubble was, on the screen's score layer, drawn
  // over the board and its walls.
  Game::Bubble::BubbleMap* map = window->bubbleMap.Get();
  auto* bubble = map->GetSceneObject()->GetComponentInChildren<Game::Bubble::Bubble>();
  ASSERT_NE(bubble, nullptr);
  map->BubbleScore(bubble, 30);
  Game::Bubble::UIBubbleScore* shown = nullptr;
  // Numbers are found by their text because pooled ones may still hang in the window, and the text
  // "30" tells this one from the 120 played earlier.
  for (auto* number :
       window->GetSceneObject()->GetComponentsInChildren<Game::Bubble::UIBubbleScore>())
    if (number->_textMeshProUGUI->Text() == "30") shown = number;
  ASSERT_NE(shown, nullptr);
  eng::SceneObject* layer = shown->GetSceneObject()->Parent();
  ASSERT_NE(layer, nullptr);
  EXPECT_NE(layer, map->GetSceneObject()) << "not inside the board";
  // The layer is a direct child of the window, which makes its sibling index comparable with those
  // of the zone and walls: a later sibling is drawn on top.
  EXPECT_EQ(layer->Parent(), window->GetSceneObject());
  for (const char* under : {"BubbleZone", "LeftWall", "RightWall", "TopWall"})
    EXPECT_GT(layer->SiblingIndex(), window->GetSceneObject()->FindChild(under)->SiblingIndex())
        << under;
  // World positions are compared, as the number and the bubble have different parents and their
  // local positions do not share an origin.
  EXPECT_NEAR(shown->GetTransform()->Position().x, bubble->GetTransform()->Position().x, 0.01f);
  EXPECT_NEAR(shown->GetTransform()->Position().y, bubble->GetTransform()->Position().y, 0.01f);
}

// The shipped result popup shows the world record holder's own avatar: its profile, without a
// photo or a tap left from before.
TEST_F(BubbleTemplatesTest, TheShippedResultPopupShowsTheWorldRecordHoldersAvatar) {
  // The popup opens straight from its GUID; no game screen or finished game is needed to fill in a
  // record.
  auto* popup =
      UIManager::Instance()->Add<Game::Bubble::UIBubbleGameResult>("g-result", eUILayer::BASE);
  ASSERT_NE(popup, nullptr);
  Corvel::Account::UIAvatar* avatar = popup->WorldRankerProfile.Get();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->GetSceneObject()->Parent(), popup->WorldRecordRoot.Get());
  // The avatar is given a photo and a tap listener beforehand. On a fresh avatar both would be
  // empty anyway, and the checks below would pass even if SetWorldRecord cleared nothing.
  avatar->SetCustomPhoto("earlier.png");
  int taps = 0;
  avatar->listener = [&taps](Corvel::Account::UIAvatar*) { ++taps; };
  Corvel::Game::Info_World_Record record;
  record.WorldRankerId = "Champion";
  record.WorldRankerScore = 123456;
  record.WorldRankerProfile = std::make_shared<Corvel::Shared::Profile_User>();
  popup->SetWorldRecord(record);
  EXPECT_TRUE(popup->WorldRecordRoot->ActiveSelf());
  // Compares the pointers: the avatar shows the record's own profile object, not an equal one.
  EXPECT_EQ(avatar->Profile(), record.WorldRankerProfile);
  EXPECT_TRUE(avatar->CustomPhoto().empty());
  // The tap comes after SetWorldRecord, so a count of 0 shows that the earlier listener is no
  // longer attached.
  avatar->OnClick();
  EXPECT_EQ(taps, 0);
  EXPECT_EQ(popup->WorldRankerIdText->Text(), "Champion");
  // The score is grouped in thousands: 123456 is shown as "123,456".
  EXPECT_EQ(popup->WorldRankerScore->Text(), "123,456");
}

// The shipped board after a screen-size change: the zone laid out again, its top-left corner is
// taken again at the end of the frame and every bubble is put back at its cell, one pushed off
// its place (as in a wobble or a push) too. A board gone before the end of the frame is left
// alone.
TEST_F(BubbleTemplatesTest, AScreenSizeChangePlacesEveryBubbleOfTheShippedBoardAgainAtItsCell) {
  using RenderManager::Runtime::Render::Common::ResolutionManager;
  sound_limits::Allow();
  const auto settings = Corvel::Game::BubbleGameSetting::Instance();
  ASSERT_NE(settings, nullptr);
  auto* window = dynamic_cast<UIBubbleMainGame*>(
      UIManager::Instance()->Add<UIBase>(settings->BubbleMainGame, eUILayer::BASE));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(driver_.TickUntil([&] { return window->Initialized(); }, 10));
  Game::Bubble::BubbleMap* map = window->bubbleMap.Get();
  ASSERT_NE(map, nullptr);
  ASSERT_FALSE(map->Bubbles().empty());
  const eng::Vector3 before = map->StartPos();

  // A wider and taller zone, as a new screen lays it out.
  eng::LayoutRect* zone = map->BubbleZone();
  // The extra size spreads evenly about the zone's centre, so the top-left corner moves by half of
  // it: 120 / 2 = 60 to the left and 80 / 2 = 40 up, the offsets expected of StartPos below.
  zone->SetSizeDelta(zone->SizeDelta() + eng::Vector2(120.0f, 80.0f));
  Game::Bubble::Bubble* pushed = map->Bubbles().front().Get();
  // Pushed by hand so that one bubble is off its cell. If the board merely shifted every bubble by
  // the corner's movement, this one would stay 33 and 21 units out.
  pushed->GetTransform()->SetLocalPosition(pushed->GetTransform()->LocalPosition() +
                                           eng::Vector3(33.0f, -21.0f, 0.0f));
  // The zone is resized before the callback and one frame is run after it, because the new corner
  // is read at the end of the frame, not inside Invoke.
  ResolutionManager::ScreenSizeChangedCallback().Invoke();
  driver_.Tick();
  EXPECT_FLOAT_EQ(map->StartPos().x, before.x - 60.0f);
  EXPECT_FLOAT_EQ(map->StartPos().y, before.y + 40.0f);
  for (const auto& shown : map->Bubbles()) {
    ASSERT_TRUE(shown);
    const auto& data = shown->BubbleData();
    const eng::Vector3 at = shown->GetTransform()->LocalPosition();
    // Each bubble is measured against the cell its own data names, so the check holds whatever
    // board was dealt.
    const eng::Vector3 cell = map->GetLocalPosition(data->even, data->pos);
    EXPECT_NEAR(at.x, cell.x, 1e-3f) << shown->GetSceneObject()->Name();
    EXPECT_NEAR(at.y, cell.y, 1e-3f) << shown->GetSceneObject()->Name();
  }

  // A change heard, then the board destroyed before the frame ends: nothing is touched.
  ResolutionManager::ScreenSizeChangedCallback().Invoke();
  // The raw pointer cannot tell that its object is gone; this handle turns false once the board is
  // destroyed, which proves that the pending work really has no board left.
  const eng::ObjPtr<Game::Bubble::BubbleMap> held(map);
  eng::DestroyImmediate(map->GetSceneObject());
  ASSERT_FALSE(held);
  // Two ticks carry the run past the end of the frame in which the change was heard.
  EXPECT_NO_THROW(driver_.Tick(2));
}

}  // namespace
