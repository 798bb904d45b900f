// The shared set-up of the Rozed session tests: real files in a temporary data folder, the
// window stack with its root assets, the board, result popup and replay bar as templates of
// a bundle on disk under their asset paths, the loopback game server with the network ports,
// the context's Rozed implementation, and the Rozed session installed on the scene instance.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_impl/game_impl.h"
#include "app/scenes/path_outgame_prefab.h"
#include "app/scenes/path_system_resource.h"
#include "app/scenes/scriptable_settings.h"
#include "app/scenes/settings_assets.h"
#include "app/scenes/tests/packed_assets.h"
#include "app/scenes/widgets/game_widgets.h"
#include "data/tables/lookup_tables.h"
#include "data/tables/manager_table_data.h"
#include "engine/assets/asset_registry.h"
#include "engine/assets/bundle_format.h"
#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/core/time.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/application.h"
#include "engine/platform/run_config.h"
#include "engine/platform/screen.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/resources/resources_message_pack_resolver.h"
#include "foundation/save/message_pack_save.h"
#include "foundation/tests/window_root_templates.h"
#include "foundation/ui/transparent_input_bg.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/foundation_ports.h"
#include "games/rules/rozed/rozed_game.h"
#include "games/rules/rozed/rozed_game_log.h"
#include "games/session/common/context_game.h"
#include "games/session/common/game_instances.h"
#include "games/session/common/local_game_save.h"
#include "games/session/replay/bar_ui_replay_control.h"
#include "games/session/rozed/icon_ui_item.h"
#include "games/session/rozed/progress_ui_ball.h"
#include "games/session/rozed/replay_game.h"
#include "games/session/rozed/rozed_session.h"
#include "games/session/rozed/ui_rozed_choice_ball.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/ui_rozed_gameboard_bottom.h"
#include "games/session/rozed/ui_rozed_gameboard_effects.h"
#include "games/session/rozed/ui_rozed_item_guide.h"
#include "games/session/rozed/ui_rozed_result_popup.h"
#include "games/session/tutorial/text_blink.h"
#include "net/calls/tests/calls_fixture.h"
#include "net/wire/message_pack_initializer.h"
#include "testing/servers/loopback_http_server.h"
#include "testing/temp_data_folder.h"
#include "testing/ui_driver.h"
#include "tournaments/help/popup_ui_game_guide.h"
#include "tournaments/help/popup_ui_settings.h"
#include "ui/kit/manager_sound.h"
#include "ui/kit/tests/sound_limits.h"

namespace rozed_fixture {

namespace fs = std::filesystem;
namespace G = Corvel::Game;
namespace RZ = Corvel::Game::Rozed;
namespace RUI = Corvel::Game::Rozed::UI;
namespace R = Corvel::GameLogic::Rozed;
namespace S = Corvel::Shared;
using Bytes = std::vector<uint8_t>;

inline constexpr const char* kRoom = "room42";
inline constexpr const char* kResultPath = "Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Rozed_Result_PopUp";
inline constexpr const char* kReplayBarPath = "Assets/Bundles/Common/Prefab_Bundle/Bar_UI_Replay_Control";

inline eng::LayoutRect* Stretch(eng::SceneObject* object) {
  auto* rect = object->GetOrAddComponent<eng::LayoutRect>();
  rect->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return rect;
}

inline eng::Label* LabelUnder(eng::SceneObject* parent, const std::string& name) {
  eng::SceneObject* object = eng::SceneObject::Create(name, parent);
  object->AddComponent<eng::LayoutRect>()->SetLayout({0, 0.9f}, {0.2f, 1.0f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  return object->AddComponent<eng::Label>();
}

// A card cell: a tappable rectangle with one look per state.
inline eng::SceneObject* BuildCell() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_Board");
  root->AddComponent<eng::LayoutRect>()->SetSizeDelta({100, 100});
  root->AddComponent<eng::Image>();
  auto* cell = root->AddComponent<RZ::UI_Rozed_Board>();
  for (auto state : {RZ::UI_Rozed_Board::State::Normal, RZ::UI_Rozed_Board::State::Marking, RZ::UI_Rozed_Board::State::Joker,
                     RZ::UI_Rozed_Board::State::Rozed, RZ::UI_Rozed_Board::State::Disable}) {
    cell->Transform_States.push_back({state, eng::SceneObject::Create(std::string(rt::ToString(state)), root)});
  }
  auto* button = root->AddComponent<eng::Button>();
  const eng::ObjPtr<RZ::UI_Rozed_Board> target(cell);
  button->OnClick().AddListener([target] {
    if (RZ::UI_Rozed_Board* c = target.Get()) c->OnClick();
  });
  return root;
}

inline eng::SceneObject* BuildBoard() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_Gameboard");
  Stretch(root);
  auto* board = root->AddComponent<RUI::UI_Rozed_Gameboard>();
  board->RozedGameResultPrefab = "g-result";
  board->TimeText = LabelUnder(root, "TimeText");
  board->ScoreText = LabelUnder(root, "ScoreText");
  board->SkillScoreText = LabelUnder(root, "SkillScoreText");
  board->SkillScoreSlider = eng::SceneObject::Create("SkillScoreSlider", root)->AddComponent<eng::Slider>();
  auto* blink = board->TimeText->GetSceneObject()->AddComponent<Corvel::Data::TextBlink>();
  blink->Target = board->TimeText.Get();
  board->TextBlink = blink;
  board->Intro = eng::SceneObject::Create("Intro", root);
  auto* effects = root->AddComponent<RUI::UI_Rozed_Gameboard_Effects>();
  effects->FullHouse = eng::SceneObject::Create("FullHouse", root);
  effects->FullHouse->SetActive(false);
  effects->EnergySlider = eng::SceneObject::Create("EnergySlider", root)->AddComponent<eng::Slider>();
  effects->EnergyFull.push_back(eng::SceneObject::Create("EnergyFull", root));
  board->Effects = effects;
  auto* guide = root->AddComponent<RUI::UI_Rozed_ItemGuide>();
  for (auto type : {RUI::RozedItemGuideType::Cursor, RUI::RozedItemGuideType::Tooltip}) {
    RUI::UI_Rozed_ItemGuide::Transform_Guide entry;
    entry.eGuideType = type;
    const std::string name = std::string(rt::ToString(type));
    entry.Root = eng::SceneObject::Create("Guide" + name, root);
    for (int slot = 0; slot < 2; ++slot) {
      entry.ItemSlot.push_back(eng::SceneObject::Create(name + "Slot" + std::to_string(slot), entry.Root.Get()));
    }
    guide->Transform_Guides.push_back(entry);
  }
  board->UIBottomItemGuide = guide;
  board->SkillWild = eng::SceneObject::Create("SkillWild", root);
  board->SkillScore.push_back(eng::SceneObject::Create("SkillScore", root));
  board->SkillTime.push_back(eng::SceneObject::Create("SkillTime", root));
  eng::SceneObject* buttonObject = eng::SceneObject::Create("UI_Rozed_RozedButton", root);
  auto* button = buttonObject->AddComponent<Corvel::App::UI_Rozed_RozedButton>();
  button->TrsDefault = eng::SceneObject::Create("Default", buttonObject);
  button->TrsCanRozed = eng::SceneObject::Create("CanRozed", buttonObject);
  board->RozedButton = button;
  buttonObject->AddComponent<eng::LayoutRect>()->SetLayout({0.4f, 0.02f}, {0.6f, 0.08f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  buttonObject->AddComponent<eng::Image>();
  auto* press = buttonObject->AddComponent<eng::Button>();
  button->Button = press;
  const eng::ObjPtr<Corvel::App::UI_Rozed_RozedButton> bingo(button);
  press->OnClick().AddListener([bingo] {
    if (auto* b = bingo.Get()) b->OnClick();
  });
  board->RozedTilePrefab = "g-cell";
  board->RozedBallPrefab = "g-ball";
  board->RozedHistoryPrefab = "g-history";
  board->ChoiceBallPrefab = "g-choice";
  eng::SceneObject* gauge = eng::SceneObject::Create("Progress_UI_Ball", root);
  board->Progress_UI_Ball = gauge->AddComponent<RUI::Progress_UI_Ball>();
  board->Progress_UI_Ball->Slider = eng::SceneObject::Create("Fill", gauge)->AddComponent<eng::Image>();
  board->HistoryRoot = eng::SceneObject::Create("HistoryRoot", root);
  board->ScorePrefab = "g-score";
  board->ScoreRoot = eng::SceneObject::Create("ScoreRoot", root);
  board->RozedBallRoot = eng::SceneObject::Create("RozedBallRoot", root);
  for (int column = 0; column < 5; ++column) {
    eng::SceneObject* object = eng::SceneObject::Create("Column" + std::to_string(column), root);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0.1f + 0.16f * static_cast<float>(column), 0.3f},
                                                      {0.1f + 0.16f * static_cast<float>(column + 1), 0.7f},
                                                      {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* group = object->AddComponent<eng::VerticalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(true);
    board->RozedTileRoot.push_back(object);
  }
  board->NoticePrefab = "g-notice";
  board->ItemPrefab = "g-item";
  board->UITimePrefab = "g-time";
  board->NoticeRoot = eng::SceneObject::Create("NoticeRoot", root);
  board->TimeRoot = eng::SceneObject::Create("TimeRoot", root);
  for (int slot = 0; slot < 2; ++slot) {
    eng::SceneObject* object = eng::SceneObject::Create("ItemSlot" + std::to_string(slot), root);
    object->AddComponent<eng::LayoutRect>()->SetLayout({0.1f + 0.6f * static_cast<float>(slot), 0.1f},
                                                      {0.3f + 0.6f * static_cast<float>(slot), 0.2f}, {0.5f, 0.5f},
                                                      {0, 0}, {0, 0});
    board->ItemSlot.push_back(object);
  }
  board->TransformBottm = eng::SceneObject::Create("Bottom", root);
  board->HideWhenChoice.push_back(eng::SceneObject::Create("HideWhenChoice", root));
  board->HideWhenFreeDaub.push_back(eng::SceneObject::Create("HideWhenFreeDaub", root));
  board->RozedBallRootPickABall = eng::SceneObject::Create("PickABall", root);
  auto* bottom = root->AddComponent<RUI::UI_Rozed_Gameboard_Bottom>();
  for (auto* list : {&bottom->Gauge, &bottom->Slot1, &bottom->Slot2, &bottom->RozedButton}) {
    list->emplace();
    (*list)->push_back(eng::SceneObject::Create("BottomImage", root)->AddComponent<eng::Image>());
  }
  board->UI_Rozed_Gameboard_Bottom = bottom;
  return root;
}

inline eng::SceneObject* BuildNotice() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Notice");
  auto* notice = root->AddComponent<RUI::UI_Notice>();
  for (int type = 0; type <= 8; ++type) {
    const auto t = static_cast<RUI::UI_Notice::Type>(type);
    notice->Transform_Types.push_back({t, eng::SceneObject::Create(std::string(rt::ToString(t)), root)});
  }
  return root;
}

inline eng::SceneObject* BuildTime() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Time");
  auto* time = root->AddComponent<RUI::UI_Time>();
  time->transformInfos.push_back({RUI::UI_Time::RemainType::Remain30, eng::SceneObject::Create("Remain30", root)});
  time->transformInfos.push_back({RUI::UI_Time::RemainType::Remins10, eng::SceneObject::Create("Remain10", root)});
  return root;
}

inline eng::SceneObject* BuildItem() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Item");
  Stretch(root);
  auto* item = root->AddComponent<RUI::UI_Item>();
  for (auto type : {R::ItemType::Choice, R::ItemType::FreeDaub, R::ItemType::BonusTime, R::ItemType::BonusScore}) {
    eng::SceneObject* object = eng::SceneObject::Create("Icon_" + std::string(rt::ToString(type)), root);
    Stretch(object);
    object->AddComponent<eng::Image>();
    auto* icon = object->AddComponent<RUI::Icon_UI_Item>();
    icon->Button = object->AddComponent<eng::Button>();
    icon->UIShiny = eng::SceneObject::Create("Shiny", object);
    item->ItemIcons.push_back({type, icon});
  }
  return root;
}

inline eng::SceneObject* BuildResult() {
  eng::SceneObject* root = eng::SceneObject::Create("UI_Rozed_Result_PopUp");
  Stretch(root);
  auto* popup = root->AddComponent<RUI::UI_Rozed_Result_PopUp>();
  auto row = [root](const std::string& name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, root);
    auto* result = object->AddComponent<Corvel::App::Text_UI_Game_Result>();
    result->Count = LabelUnder(object, "Count");
    result->Desc = LabelUnder(object, "Desc");
    result->Score = LabelUnder(object, "Score");
    return result;
  };
  for (int i = 0; i < 7; ++i) popup->Scores.push_back(row("Row" + std::to_string(i)));
  popup->TotalScore = row("Total");
  popup->WorldRecordRoot = eng::SceneObject::Create("WorldRecord", root);
  popup->WorldRecordNewTag = eng::SceneObject::Create("WorldNew", popup->WorldRecordRoot.Get());
  popup->WorldRankerIdText = LabelUnder(popup->WorldRecordRoot.Get(), "WorldRankerId");
  popup->WorldRankerScore = LabelUnder(popup->WorldRecordRoot.Get(), "WorldRankerScore");
  popup->PersonalRecordRoot = eng::SceneObject::Create("PersonalRecord", root);
  popup->DailyBestScoreNewImage = eng::SceneObject::Create("DailyNew", popup->PersonalRecordRoot.Get());
  popup->AllTimeBestScoreNewImage = eng::SceneObject::Create("AllTimeNew", popup->PersonalRecordRoot.Get());
  popup->DailyBestScoreText = LabelUnder(popup->PersonalRecordRoot.Get(), "DailyBest");
  popup->AllTimeBestScoreText = LabelUnder(popup->PersonalRecordRoot.Get(), "AllTimeBest");
  return root;
}

inline eng::SceneObject* BuildReplayBar() {
  eng::SceneObject* root = eng::SceneObject::Create("Bar_UI_Replay_Control");
  Stretch(root);
  auto* bar = root->AddComponent<G::Bar_UI_Replay_Control>();
  bar->TimeText = LabelUnder(root, "TimeText");
  bar->RatioText = LabelUnder(root, "RatioText");
  return root;
}

// "<key>" for every key, and the texts with arguments the board fills.
struct Strings final : Corvel::Util::ILocalizedStrings {
  std::string GetString(std::string_view key) override {
    if (key == "ingame_skill_03_use_text") return "x2 {0}s";
    return "<" + std::string(key) + ">";
  }
  std::shared_ptr<const rt::Culture> CurrentCultureInfo() override { return rt::Culture::Get("en-US"); }
};

class RozedTest : public calls_testing::CallsFixture {
 protected:
  void SetUp() override {
    Corvel::Util::FoundationPorts::SetLocalizedStrings(std::make_shared<Strings>());
    eng::RunConfig config;
    config.data_folder = (folder_.Path() / "data").string();
    config.content_folder = (folder_.Path() / "package").string();
    fs::create_directories(config.data_folder + "/LOCAL_DATA");
    fs::create_directories(config.content_folder);
    eng::Application::Configure(config);
    eng::Application::SetVersion("1.0.0");
    MessagePackInitializer::SetResolver(MessagePackInitializer::ResolverSlot::Resources,
                                        &ResourcesMessagePackResolver::Instance());
    MessagePackInitializer::RegisterResolvers();
    AssetBundleManager::SetBaseURL(http_.BaseUrl());
    eng::Screen::SetSize(1080, 1920);
    eng::Time::SetTimeScale(1.0f);
    Corvel::App::RegisterSettingsAssets();
    window_root_templates::AddWindowRootTemplates(
        [this](const char* guid, const char* name, auto builder) { Template(guid, name, std::move(builder)); });
    Template("g-blocker", "TransparentInputBG", [] {
      eng::SceneObject* blocker = eng::SceneObject::Create("TransparentInputBG");
      Stretch(blocker);
      blocker->AddComponent<eng::Image>();
      blocker->AddComponent<TransparentInputBG>();
      return blocker;
    });
    Settings<Corvel::App::Path_System_Resource>(R"({"UIReplayController":"g-replaybar"})");
    Settings<Corvel::App::Path_Outgame_Prefab>(R"({"Popup_UI_Settings":"g-settings","Popup_UI_Game_Guide":"g-guide"})");
    Template("g-settings", "Popup_UI_Settings", [] {
      eng::SceneObject* popup = eng::SceneObject::Create("Popup_UI_Settings");
      Stretch(popup);
      auto* settings = popup->AddComponent<Corvel::UI::Popup_UI_Settings>();
      settings->goGameEnd = eng::SceneObject::Create("GameEnd", popup);
      settings->goHOWTOPLAY = eng::SceneObject::Create("HowToPlay", popup);
      return popup;
    });
    Template("g-choice", "UI_Rozed_ChoiceBall", [] {
      eng::SceneObject* popup = eng::SceneObject::Create("UI_Rozed_ChoiceBall");
      Stretch(popup);
      auto* choice = popup->AddComponent<RZ::UI_Rozed_ChoiceBall>();
      choice->RozedBallPrefab = "g-ball";
      for (int i = 0; i < 4; ++i) choice->BallRoots.push_back(eng::SceneObject::Create("Root" + std::to_string(i), popup));
      return popup;
    });
    Template("g-guide", "Popup_UI_Game_Guide", [] {
      eng::SceneObject* popup = eng::SceneObject::Create("Popup_UI_Game_Guide");
      Stretch(popup);
      popup->AddComponent<Corvel::UI::Popup_UI_Game_Guide>();
      return popup;
    });
    BeforeBundle();
    WriteBundle();
    G::Context_Game::Instance().SetGameImpl(std::make_shared<Corvel::App::RozedGameImpl>());
    G::Context_Game::SetEnterGameHook([this] { ++entered; });
    G::Context_Game::SetLobbyTabHook([](bool) {});
    G::RozedInstance::SetExitGameInput([this] {
      ++exits;
      if (onExit) onExit();
    });
    G::RozedInstance::SetReloadGameInput([this] { ++reloads; });
    RZ::InstallRozedSession();
    for (const char* code : {"M_ROZED_MAIN", "M_ROZED_MAINALT", "S_ROZED_TIME30", "S_ROZED_TIMELIMIT", "S_ROZED_WIN",
                             "S_ROZED_SCORE", "S_ROZED_RESUME", "S_ROZED_BINGOACTIVATE", "V_ROZED_COUNT_3",
                             "V_ROZED_COUNT_2", "V_ROZED_COUNT_1", "V_ROZED_GO"}) {
      Corvel::UIKit::Manager_Sound::Instance().AddSound(code);
    }
    sound_limits::Allow();
  }

  // Settings assets and templates a test adds before the asset maps are written.
  virtual void BeforeBundle() {}

  // A built-in template under "Assets/Resources/UI/Prefabs/<name>".
  void Template(const std::string& guid, const std::string& name, std::function<eng::SceneObject*()> builder) {
    packed_assets::AddPrefabTemplate(map_, guid, name, std::move(builder));
  }

  template <class T>
  void Settings(const std::string& json) {
    packed_assets::AddSettingsOverride<T>(map_, PackageFolder(), json);
  }

  // The constant table, loaded from its file in the content folder.
  void Constants(const std::string& json) {
    const fs::path file = PackageFolder() / "Assets/TableData/Data_Bundle/Data_Constant.json";
    fs::create_directories(file.parent_path());
    std::ofstream(file) << json;
    auto& tables = Corvel::Data::Manager_Table_Data::Instance();
    tables.Init();
    tables.Load();
  }

  fs::path DataFolder() const { return folder_.Path() / "data"; }
  fs::path PackageFolder() const { return folder_.Path() / "package"; }

  // The board, the result popup and the replay bar in one bundle, cached on disk.
  void WriteBundle() {
    eng::TemplateRegistry::Register("RozedBoardBuilder", [] { return BuildBoard(); });
    eng::TemplateRegistry::Register("RozedResultBuilder", [] { return BuildResult(); });
    eng::TemplateRegistry::Register("ReplayBarBuilder", [] { return BuildReplayBar(); });
    eng::TemplateRegistry::Register("NoticeBuilder", [] { return BuildNotice(); });
    eng::TemplateRegistry::Register("CellBuilder", [] { return BuildCell(); });
    eng::TemplateRegistry::Register("HistoryBuilder", [] {
      eng::SceneObject* entry = eng::SceneObject::Create("Unit_UI_History");
      auto* history = entry->AddComponent<RZ::Unit_UI_History>();
      history->Texts.push_back(LabelUnder(entry, "Num"));
      return entry;
    });
    eng::TemplateRegistry::Register("ScoreBuilder", [] {
      eng::SceneObject* popup = eng::SceneObject::Create("UI_Rozed_Score");
      auto* score = popup->AddComponent<Corvel::App::UI_Rozed_Score>();
      score->texts.push_back(LabelUnder(popup, "Plus"));
      score->texts.push_back(LabelUnder(popup, "Minus"));
      return popup;
    });
    eng::TemplateRegistry::Register("BallBuilder", [] {
      eng::SceneObject* ball = eng::SceneObject::Create("Unit_UI_Ball");
      ball->AddComponent<RZ::Unit_UI_Ball>()->NumText = LabelUnder(ball, "Num");
      return ball;
    });
    eng::TemplateRegistry::Register("ItemBuilder", [] { return BuildItem(); });
    eng::TemplateRegistry::Register("TimeBuilder", [] { return BuildTime(); });
    AssetGUIDToPathMP bundleMap;
    bundleMap.AddModify("g-board", AssetDataMP{RUI::UI_Rozed_Gameboard::PrefabPath, "", "rozed.bundle", false});
    bundleMap.AddModify("g-result", AssetDataMP{kResultPath, "", "rozed.bundle", false});
    bundleMap.AddModify("g-replaybar", AssetDataMP{kReplayBarPath, "", "rozed.bundle", false});
    bundleMap.AddModify("g-ball", AssetDataMP{"Assets/Bundles/Rozed/Ingame_Bundle/Prefab/Unit_UI_Ball", "", "rozed.bundle", false});
    bundleMap.AddModify("g-history", AssetDataMP{"Assets/Bundles/Rozed/Ingame_Bundle/Prefab/Unit_UI_History", "", "rozed.bundle", false});
    bundleMap.AddModify("g-score", AssetDataMP{"Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Rozed_Score", "", "rozed.bundle", false});
    bundleMap.AddModify("g-cell", AssetDataMP{RZ::UI_Rozed_Board::PrefabPath, "", "rozed.bundle", false});
    bundleMap.AddModify("g-notice", AssetDataMP{"Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Notice", "", "rozed.bundle", false});
    bundleMap.AddModify("g-item", AssetDataMP{"Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Item", "", "rozed.bundle", false});
    bundleMap.AddModify("g-time", AssetDataMP{"Assets/Bundles/Rozed/Ingame_Bundle/Prefab/UI_Time", "", "rozed.bundle", false});
    AssetBundleMPManifest manifest;
    for (const auto& [guid, data] : bundleMap.GUIDToPaths) manifest.BundleGUIDToPath.AddModify(guid, data);
    auto bytesOf = [](std::string_view text) { return Bytes(text.begin(), text.end()); };
    Bytes bytes = eng::BundleFormat::Write("rozed.bundle", {},
                                           {{"g-board", "Template", bytesOf("RozedBoardBuilder")},
                                            {"g-result", "Template", bytesOf("RozedResultBuilder")},
                                            {"g-replaybar", "Template", bytesOf("ReplayBarBuilder")},
                                            {"g-notice", "Template", bytesOf("NoticeBuilder")},
                                            {"g-cell", "Template", bytesOf("CellBuilder")},
                                            {"g-history", "Template", bytesOf("HistoryBuilder")},
                                            {"g-score", "Template", bytesOf("ScoreBuilder")},
                                            {"g-ball", "Template", bytesOf("BallBuilder")},
                                            {"g-item", "Template", bytesOf("ItemBuilder")},
                                            {"g-time", "Template", bytesOf("TimeBuilder")}});
    const fs::path bundleFile = DataFolder() / "bundles" / "rozed.bundle";
    fs::create_directories(bundleFile.parent_path());
    std::ofstream(bundleFile, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                      static_cast<std::streamsize>(bytes.size()));
    AssetBundleDataMP record;
    record.FileName = "rozed.bundle";
    std::string md5 = Util::Runtime::MD5Util::GetMD5HashFromFile(bundleFile.string());
    for (char& c : md5) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    record.MD5 = md5;
    record.FileSize = static_cast<int64_t>(bytes.size());
    manifest.Datas.Add("rozed.bundle", record);
    auto& store = Save_Message_Pack_LocalManager::Instance();
    store.Save("assetbundledata-mp.data", manifest, true, false);
    store.Save("AssetCacheData_MP.bytes", manifest, true, false);
    const Bytes packed = eng::MessagePackSerializer::Serialize(map_, eng::MessagePackSerializerOptions::Default());
    std::ofstream(PackageFolder() / "asset-guid-to-path-resources-mp.data", std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()), static_cast<std::streamsize>(packed.size()));
    eng::StoredSettings::Shared().SetString("BUILD_VERSION", "1.0.0");
    AssetBundleManager::Instance()->Initialized();
    ResourcesLoader::Instance()->Initialized();
  }

  // A file of the save store.
  fs::path SaveFile(const char* name) const {
    return DataFolder() / "Message_LocalData" / Save_Message_Pack_Local::Instance().FileName(name, false);
  }
  bool Exists(const char* name) const { return fs::exists(SaveFile(name)); }

  // The requests the server received on one path.
  std::vector<testing_support::RpcRequest> Received(const std::string& path) const {
    std::vector<testing_support::RpcRequest> found;
    for (auto& request : server.Requests()) {
      if (request.method == "/" + path) found.push_back(request);
    }
    return found;
  }

  static G::Context_Game& Context() { return G::Context_Game::Instance(); }

  // A game-start record: the room, an expiry ten minutes on, a fixed seed list and missions.
  static std::shared_ptr<S::GameStart> StartRecord(std::vector<int32_t> seeds, std::vector<S::QUEST_GAME_ATTAIN> missions) {
    auto start = std::make_shared<S::GameStart>();
    start->roomId = kRoom;
    start->expireDate = rt::DateTime::UtcNow().AddMinutes(10);
    start->gameOption = std::make_shared<S::GameOption>();
    start->gameOption->gameValues = rt::NList<int32_t>(std::move(seeds));
    start->gameQuestCheck = rt::NList<S::QUEST_GAME_ATTAIN>(std::move(missions));
    return start;
  }

  // 1000 fixed seeds.
 public:
  static std::vector<int32_t> Seeds() {
    std::vector<int32_t> seeds;
    uint32_t x = 2463534242u;
    for (int i = 0; i < 1000; ++i) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      seeds.push_back(static_cast<int32_t>(x % 2147483646u));
    }
    return seeds;
  }

 protected:

  // The scene's instance as RozedScene makes it (no gate).
  G::RozedInstance* StartScene() { return G::RozedInstance::Create(nullptr); }

  static RUI::UI_Rozed_Gameboard* Board() { return UIManager::Instance()->GetUIBase<RUI::UI_Rozed_Gameboard>(eUILayer::BASE); }
  static std::string Shown(const eng::ObjPtr<eng::Label>& label) { return label ? label->Text() : "<none>"; }

  testing_support::TempDataFolder folder_;
  testing_support::LoopbackHttpServer http_;
  AssetGUIDToPathMP map_;
  int entered = 0;
  int exits = 0;
  int reloads = 0;
  std::function<void()> onExit;
};

}  // namespace rozed_fixture
