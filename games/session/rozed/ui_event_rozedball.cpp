/*
 * Fills the ball cells' texts and opens the event's main popup and, from its rank button, the
 * rankings popup. Both popups are added to the base layer through the UI manager, and nothing
 * opens when a needed singleton is absent.
 */
#include "games/session/rozed/ui_event_rozedball.h"

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/runtime/json_record.h"
#include "engine/text/label.h"
#include "foundation/resources/resources_loader.h"
#include "foundation/ui/ui_manager.h"
#include "games/session/rozed/ui_event_bingoball_ranking.h"

namespace Scripts::Event::RozedBall {

RT_JSON_DEFINE(EventRozedBallSetting)

void UI_Event_RozedBall_Cell::Init(Group group, int32_t number) {
  // The enum's own name is the text, so Group::G shows "G".
  if (TextGroup) TextGroup->SetText(std::string(rt::ToString(group)));
  if (TextNumber) TextNumber->SetText(std::to_string(number));
}

UI_Event_Bingoball_Main* UI_Event_Bingoball_Main::Open(const OpenData& data) {
  const auto paths = Corvel::App::Path_Outgame_Prefab::Instance();
  UIManager* manager = UIManager::Instance();
  if (!paths || !manager) return nullptr;
  UIParams params;
  params.Set(kOpenData, data);
  return manager->Add<UI_Event_Bingoball_Main>(paths->EventRozedBall.Main, eUILayer::BASE, &params);
}

void UI_Event_Bingoball_Main::OnEnter() {
  // Restarted on each entry, so reopening does not add up; with five entries, one of them null,
  // the count is 4.
  _listsWalked = 0;
  for (const auto& list : Container) {
    if (list) ++_listsWalked;
  }
}

void UI_Event_Bingoball_Main::OnClickRank() {
  UIManager* manager = UIManager::Instance();
  ResourcesLoader* loader = ResourcesLoader::Instance();
  if (!manager || !loader) return;
  // The path is turned into its GUID before the manager gets it.
  manager->Add<UI_Event_Bingoball_Ranking>(loader->GetPathToGUID(kRankingPath), eUILayer::BASE);
}

}  // namespace Scripts::Event::RozedBall
