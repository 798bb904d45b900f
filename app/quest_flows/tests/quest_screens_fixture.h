// The quest screens on the window stack against the loopback game server: the shipped row,
// normal page and category button templates under their GUIDs, the quest list built as the lobby's
// quest tab holds it, the screens' port answered by the real flows (the flow driver with its
// per-call methods), a few English texts and quest records for the server to list.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/quest_flows/quest_screen_flows.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_login.h"
#include "data/client/manager_client_info.h"
#include "data/info/quest_containers.h"
#include "engine/anim/animator.h"
#include "engine/core/scene_object.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture2d.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "foundation/util/foundation_ports.h"
#include "games/minigames/tests/minigame_popup_fixture.h"
#include "net/protocol/quest_records.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "quests/quest/manager_lobby_quest_mission.h"
#include "quests/quest/quest_tab_templates.h"
#include "quests/quest/renewal_ui_quest_list.h"
#include "quests/tests/quest_row_template.h"
#include "ui/kit/component_corvel_timer.h"
#include "ui/kit/ui_button.h"
#include "ui/kit/ui_text.h"

namespace quest_screens_fixture {

namespace Q = Corvel::Quest;
namespace S = Corvel::Shared;
using Corvel::Data::Manager_Client_Info;

constexpr const char* kRowGuid = "g-quest-row";
constexpr const char* kPageGuid = "g-quest-page";
constexpr const char* kTabGuid = "g-quest-tab";
constexpr const char* kGetLobbyQuest = "ILobbyService/GetLobbyQuest";
constexpr const char* kComplete = "ILobbyService/Complete_Lobby_Quest_V2";

using quest_row_template::Child;
using quest_row_template::ChildWith;
using quest_row_template::RowTemplate;

eng::SceneObject* PageTemplate();
eng::SceneObject* TabTemplate();

S::QuestSubs Goal(int32_t quest, int32_t sub, int32_t current, int32_t target,
                  bool received = false, bool adRewards = false);

S::Mission_Quest Quest(int32_t index, S::QUEST_TYPE type, int32_t order, int32_t current,
                       int32_t target, std::vector<S::QuestSubs> subs = {});

struct SignedIn final : Corvel::Util::ISignedInAccount {
  std::string AccountUlid() override;
};

class QuestScreensTest : public outgame_flow_fixture::OutgameFlowTest {
 protected:
  QuestScreensTest();
  ~QuestScreensTest() override;
  void SetUp() override;

  // The server's quest list.
  void ListQuests(std::vector<S::Mission_Quest> quests,
                  std::vector<S::Seasonal_Quest> seasonal = {});
  // The same quests straight into the client data.
  static void HoldQuests(const std::vector<S::Mission_Quest>& quests);

  // The quest list as the lobby's quest tab holds it.
  Q::Renewal_UI_Quest_List* MakeList();

  Q::Renewal_UI_Quest_Sub_Component* MakeRow(
      std::shared_ptr<S::IMission_QuestSubInfo> goal,
      Q::Renewal_UI_Quest_Sub_Component::IListener* listener = nullptr);

  static std::string StateOf(eng::Animator* animator);
  static bool Shown(const eng::ObjPtr<eng::SceneObject>& object);
  template <class T>
  static bool ShownOf(const eng::ObjPtr<T>& component) {
    return component && component->GetSceneObject()->ActiveSelf();
  }
};

}  // namespace quest_screens_fixture
