// The bubble screen tests' scene, compiled once for the test executable.
#include "games/session/bubble/screen/tests/bubble_scene.h"

namespace bubble_scene {

// The order matters: folders and engine configuration, resolvers, map entries and built-in assets,
// the loader, then the scene. StartLoader writes map_ to disk once, so an entry added after it
// would not be in the file. The text of extraSettings lands just before the closing brace of the
// settings, so a non-empty value has to begin with a comma.
BubbleScene::BubbleScene(const std::string& extraSettings) {
  eng::RunConfig config;
  config.data_folder = (folder_.Path() / "data").string();
  config.content_folder = Package().string();
  fs::create_directories(config.data_folder);
  fs::create_directories(Package());
  eng::Application::Configure(config);
  // The resolvers have to be in place before StartLoader, which serializes map_.
  MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                      &ResourcesMessagePackResolver::Instance());
  MessagePackInitializer::RegisterResolvers();
  RegisterTemplates();
  Corvel::App::RegisterScriptableSettings<Corvel::Game::BubbleGameSetting>();
  const std::string packed = Corvel::App::PackedResourcePath<Corvel::Game::BubbleGameSetting>();
  map_.AddModify("g-settings", AssetDataMP{"assets/resources/" + packed, "", "", false});
  // A file stream does not create folders; without this the write would fail silently.
  fs::create_directories((Package() / packed).parent_path());
  // The guids in this text must match the registered ones. Template takes its guid whole, as in
  // g-bubble, while Texture and Sprite put g- in front, so g-line-red here is Texture("line-red")
  // below. The stream is a temporary that is flushed and closed when the statement ends, so the
  // file is complete before the loader starts.
  std::ofstream(Package() / (packed + ".json"))
      << R"({"BubblePrefab": "g-bubble", "BubbleLineRender": "g-line",
             "bubbleLineTextures": ["g-line-red", "", "", "g-line-blue", "", ""],
             "bubbleLineFinishLineSprite": ["g-finish-red", "", "", "", "", ""],
             "bubblePopParticle": ["g-pop", "", "", "", "", ""],
             "BubbleImageRoot": "assets/resources/bubble/sprites/", "bubbleMovePow": 10, "BubbleSpeed": 4000,
             "BubbleClearPopup": "g-clear", "GameResult": "g-result")"
      << extraSettings << "}";
  // The system windows the screen opens: the continue popup and the tooltip.
  Corvel::App::RegisterScriptableSettings<Corvel::App::Path_System_Resource>();
  const std::string system = Corvel::App::PackedResourcePath<Corvel::App::Path_System_Resource>();
  map_.AddModify("g-system", AssetDataMP{"assets/resources/" + system, "", "", false});
  fs::create_directories((Package() / system).parent_path());
  std::ofstream(Package() / (system + ".json"))
      << R"({"UIPopup_Continue_Game": "g-continue", "TooltipPopup": "g-tooltip"})";
  redLine = Texture("line-red");
  blueLine = Texture("line-blue");
  redFinish = Sprite("finish-red", "bubble/finish-red");
  // These names are looked up under the BubbleImageRoot of the settings. A test that shows another
  // colour, another pair or another patterned ball needs its sprite added to this list.
  for (const char* name :
       {"Bubble_Red", "Bubble_Blue", "Bubble_Yellow", "Bubble_RedBlue", "Bubble_Red_Pattern"}) {
    sprites.push_back(Sprite(std::string("bubble-") + name, std::string("bubble/sprites/") + name));
  }
  StartLoader();
  BuildScene();
}

BubbleScene::~BubbleScene() = default;

// The content folder given to the engine, under which the settings and the asset map are written.
// The data folder is its sibling, so saved data stays apart from content.
fs::path BubbleScene::Package() const {
  return folder_.Path() / "package";
}

// The object's position places the wall, and the box itself gets just a size. The tag is what sets
// the top wall apart from the side walls.
eng::BoxCollider2D* BubbleScene::Wall(const std::string& name, eng::Vector2 centre,
                                      eng::Vector2 size, const char* tag) {
  eng::SceneObject* object = eng::SceneObject::Create(name);
  object->SetTag(tag);
  object->GetTransform()->SetPosition(eng::Vector3(centre.x, centre.y, 0.0f));
  auto* box = object->AddComponent<eng::BoxCollider2D>();
  box->SetSize(size);
  return box;
}

// Fills the given number of rows from the top, red in rows 0, 2, 4 and blue in the others; three
// rows give 11 + 10 + 11 = 32 bubbles. The size passed here has to equal that of the zone in
// BuildScene, or cells and views would no longer line up.
std::shared_ptr<Data::BubbleMap> BubbleScene::Model(int rows) {
  auto model = std::make_shared<Data::BubbleMap>(eng::Vector2(2.0f * kHalfWidth, 2.0f * kTop),
                                                 kRadius, std::vector<int32_t>{1, 2, 3});
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < 11; ++x) {
      auto bubble = std::make_shared<Data::BubbleData>();
      bubble->pos = {x, y};
      bubble->even = model->RowParity(y);
      bubble->bubbleTypes = {y % 2 == 0 ? Data::eBubbleType::Red : Data::eBubbleType::Blue};
      // An offset row has one bubble fewer, so its cell 10 stays empty. The parity comes from the
      // model rather than from y, which keeps this in step with the model's own rule.
      if (bubble->even && x == 10) continue;
      model->Put(bubble->pos, bubble);
    }
  }
  return model;
}

// The position keeps its default, so a caller that wants the ball in a cell sets pos afterwards.
std::shared_ptr<Data::BubbleData> BubbleScene::Ball(std::vector<Data::eBubbleType> colors) {
  auto ball = std::make_shared<Data::BubbleData>();
  ball->bubbleTypes = std::move(colors);
  return ball;
}

// Makes a texture reachable by guid. For line-red the guid g-line-red maps to
// assets/resources/bubble/line-red, while the registry key is bubble/line-red without the prefix.
// The two must name the same path for the guid to find the texture.
std::shared_ptr<eng::Texture2D> BubbleScene::Texture(const std::string& name) {
  auto texture = std::make_shared<eng::Texture2D>(2, 2);
  eng::AssetRegistry::RegisterBuiltIn("bubble/" + name, texture);
  map_.AddModify("g-" + name, AssetDataMP{"assets/resources/bubble/" + name, "", "", false});
  return texture;
}

std::shared_ptr<eng::Sprite> BubbleScene::Sprite(const std::string& guid, const std::string& path) {
  auto sprite = eng::Sprite::Create(std::make_shared<eng::Texture2D>(4, 4), {0, 0, 4, 4});
  // Naming the sprite after its full path lets a test tell from a displayed bubble which asset it
  // loaded.
  sprite->SetName(path);
  eng::AssetRegistry::RegisterBuiltIn(path, sprite);
  map_.AddModify("g-" + guid, AssetDataMP{"assets/resources/" + path, "", "", false});
  return sprite;
}

void BubbleScene::Template(const std::string& guid, const std::string& path,
                           std::function<eng::SceneObject*()> builder) {
  eng::AssetRegistry::RegisterTemplate(path, std::move(builder));
  map_.AddModify(guid, AssetDataMP{"assets/resources/" + path, "", "", false});
}

// Each builder creates a small object with the components and fields wired in code. The builders
// capture nothing, so they can run after this method has returned, and a new one should not
// capture locals by reference.
void BubbleScene::RegisterTemplates() {
  Template("g-bubble", "bubble/prefabs/bubble", [] {
    eng::SceneObject* root = eng::SceneObject::Create("Bubble");
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({2 * kRadius, 2 * kRadius});
    auto* collider = root->AddComponent<eng::CircleCollider2D>();
    collider->SetRadius(kRadius);
    eng::SceneObject* picture = eng::SceneObject::Create("Image", root);
    picture->AddComponent<eng::LayoutRect>();
    auto* image = picture->AddComponent<eng::Image>();
    eng::SceneObject* ring = eng::SceneObject::Create("OutLine", root);
    // The ring starts switched off, so a new bubble is not highlighted until the board lights it;
    // the highlight tests count active rings.
    ring->SetActive(false);
    auto* bubble = root->AddComponent<Bubble>();
    bubble->_bubbleImage = eng::ObjPtr<eng::Image>(image);
    bubble->_Collider2D = eng::ObjPtr<eng::CircleCollider2D>(collider);
    bubble->_OutLine = eng::ObjPtr<eng::SceneObject>(ring);
    return root;
  });
  Template("g-line", "bubble/prefabs/line", [] {
    eng::SceneObject* root = eng::SceneObject::Create("AimGuide");
    root->AddComponent<eng::LayoutRect>();
    auto* renderer = root->AddComponent<Corvel::UIKit::Custom_UI_Line_Renderer>();
    auto* line = root->AddComponent<Game::Bubble::BubbleCollisionPathLine>();
    line->_LineRendererCustom = eng::ObjPtr<Corvel::UIKit::Custom_UI_Line_Renderer>(renderer);
    return root;
  });
  // An object without components is enough here, because the tests check how long a pop's task
  // lasts and not how the particle looks.
  Template("g-pop", "bubble/prefabs/pop", [] { return eng::SceneObject::Create("Pop"); });
  Template("g-continue", "bubble/prefabs/continue", [] {
    eng::SceneObject* root = eng::SceneObject::Create("UIPopup_Continue_Game");
    root->AddComponent<eng::LayoutRect>();
    auto* popup = root->AddComponent<Corvel::Game::Popup_Continue_Game>();
    popup->goGamePause = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("GamePause", root));
    popup->goTimesUp = eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("TimesUp", root));
    popup->remainTime = eng::ObjPtr<eng::Label>(
        eng::SceneObject::Create("RemainTime", root)->AddComponent<eng::Label>());
    return root;
  });
  Template("g-tooltip", "bubble/prefabs/tooltip", [] {
    eng::SceneObject* root = eng::SceneObject::Create("TooltipPopup");
    root->AddComponent<eng::LayoutRect>()->SetSizeDelta({200.0f, 80.0f});
    auto* tip = root->AddComponent<Corvel::UI::Popup_UI_Tool_Tip>();
    tip->Desc =
        eng::ObjPtr<eng::Label>(eng::SceneObject::Create("Desc", root)->AddComponent<eng::Label>());
    return root;
  });
  Template("g-clear", "bubble/prefabs/clear", [] {
    eng::SceneObject* root = eng::SceneObject::Create("ClearPopup");
    root->AddComponent<eng::LayoutRect>();
    eng::SceneObject* bonus = eng::SceneObject::Create("Bonus", root);
    auto* popup = root->AddComponent<Game::Bubble::UIBubbleClearPopup>();
    popup->_ClearBonusPoint = eng::ObjPtr<eng::Label>(bonus->AddComponent<eng::Label>());
    return root;
  });
  Template("g-result", "bubble/prefabs/result", [] {
    eng::SceneObject* root = eng::SceneObject::Create("GameResult");
    root->AddComponent<eng::LayoutRect>();
    auto* popup = root->AddComponent<Game::Bubble::UIBubbleGameResult>();
    // The order counts because Scores is read by index: the match tests take Scores[3] as the
    // total.
    const char* names[4] = {"Score", "Clear", "TimeBonus", "Total"};
    for (int i = 0; i < 4; ++i) {
      popup->Scores[i] = eng::ObjPtr<eng::Label>(
          eng::SceneObject::Create(names[i], root)->AddComponent<eng::Label>());
    }
    // The labels of a record hang under its root, so switching the root off hides them together.
    // The personal record below is built the same way.
    eng::SceneObject* world = eng::SceneObject::Create("WorldRecord", root);
    popup->WorldRecordRoot = eng::ObjPtr<eng::SceneObject>(world);
    popup->WorldRankerIdText =
        eng::ObjPtr<eng::Label>(eng::SceneObject::Create("Id", world)->AddComponent<eng::Label>());
    popup->WorldRankerScore = eng::ObjPtr<eng::Label>(
        eng::SceneObject::Create("Best", world)->AddComponent<eng::Label>());
    eng::SceneObject* personal = eng::SceneObject::Create("PersonalRecord", root);
    popup->PersonalRecordRoot = eng::ObjPtr<eng::SceneObject>(personal);
    popup->DailyBestScoreNewImage =
        eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("DailyNew", personal));
    popup->AllTimeBestScoreNewImage =
        eng::ObjPtr<eng::SceneObject>(eng::SceneObject::Create("AllTimeNew", personal));
    popup->DailyBestScoreText = eng::ObjPtr<eng::Label>(
        eng::SceneObject::Create("Daily", personal)->AddComponent<eng::Label>());
    popup->AllTimeBestScoreText = eng::ObjPtr<eng::Label>(
        eng::SceneObject::Create("AllTime", personal)->AddComponent<eng::Label>());
    return root;
  });
}

void BubbleScene::StartLoader() {
  const auto bytes =
      eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default());
  // Binary mode keeps the packed bytes as they are on platforms that translate line ends in text
  // files.
  std::ofstream out(Package() / "asset-guid-to-path-resources-mp.data", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Closed before the loader starts: bytes still in the stream's buffer would otherwise reach the
  // disk only when the function returns, and the loader could read a short file.
  out.close();
  ResourcesLoader::Instance()->Initialized();
}

void BubbleScene::BuildScene() {
  // The zone stays at the origin, so its edges lie at x = -517 and 517 and at y = -800 and 800.
  // The walls and the expected bubble positions count on that.
  eng::SceneObject* zone = eng::SceneObject::Create("BubbleZone");
  zone->AddComponent<eng::LayoutRect>()->SetSizeDelta({2 * kHalfWidth, 2 * kTop});
  map = zone->AddComponent<BubbleMap>();
  // Each wall is 100 thick and centred 50 outside the zone, so its inner face lies on the zone's
  // edge: 517 + 50 - 50 = 517 on the right, 800 + 50 - 50 = 800 at the top. The length of 4000
  // carries the walls past the corners, so no gap is left there.
  left = Wall("LeftWall", {-kHalfWidth - 50.0f, 0.0f}, {100.0f, 4000.0f}, "Wall");
  right = Wall("RightWall", {kHalfWidth + 50.0f, 0.0f}, {100.0f, 4000.0f}, "Wall");
  top = Wall("TopWall", {0.0f, kTop + 50.0f}, {4000.0f, 100.0f}, "TopWall");
  eng::SceneObject* launcher = eng::SceneObject::Create("Shooter");
  launcher->GetTransform()->SetPosition(eng::Vector3(0.0f, kShooterY, 0.0f));
  launcher->AddComponent<eng::LayoutRect>();
  shooter = launcher->AddComponent<BubbleShooter>();
  // Creates a small child of the shooter and returns a handle to its rect. A holder sits at the
  // shooter's own position unless it is moved afterwards.
  auto holder = [launcher](const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, launcher);
    auto* rect = object->AddComponent<eng::LayoutRect>();
    rect->SetSizeDelta({10.0f, 10.0f});
    return eng::ObjPtr<eng::LayoutRect>(rect);
  };
  shooter->_StartRoot = holder("Start");
  shooter->_currentRoot = holder("Current");
  shooter->_NextRoot = holder("Next");
  // This holder is moved aside so that a ball in it does not cover one at the shooter's centre.
  shooter->_NextRoot->GetTransform()->SetLocalPosition({-150.0f, -40.0f, 0.0f});
  shooter->_smokeParent = holder("Smoke");
  eng::SceneObject* finish = eng::SceneObject::Create("FinishLine", launcher);
  finish->AddComponent<eng::LayoutRect>();
  marker = finish->AddComponent<eng::Image>();
  shooter->_finishLineImage = eng::ObjPtr<eng::Image>(marker);
  shooter->_board = eng::ObjPtr<BubbleMap>(map);
  // Init comes last, once the holders, the finish line image and the board are all set on the
  // shooter.
  shooter->Init();
}

// Passes the engine's frame time on to the screen, so ticking the driver moves the match forward.
// Nothing happens while no window is set.
void FrameFeed::Update() {
  if (window) window->OnUpdate(eng::Time::DeltaTime());
}

}  // namespace bubble_scene
