// The Rozed session tests' bundle on disk: the templates in one bundle file, its manifest in the
// save store and the packed asset map, compiled once for the test executable.
#include <cctype>
#include <fstream>
#include <string>
#include <string_view>

#include "app/scenes/widgets/game_widgets.h"
#include "engine/assets/bundle_format.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/net/message_pack_serializer.h"
#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "foundation/core/md5_util.h"
#include "foundation/resources/asset_bundle_manager.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/save/message_pack_save.h"
#include "games/session/rozed/tests/rozed_fixture.h"
#include "games/session/rozed/ui_rozed_board.h"
#include "games/session/rozed/ui_rozed_gameboard.h"
#include "games/session/rozed/unit_ui_ball.h"
#include "games/session/rozed/unit_ui_history.h"

namespace rozed_fixture {

void RozedTest::WriteBundle() {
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

}  // namespace rozed_fixture
