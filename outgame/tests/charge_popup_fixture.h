// The charge popup over the real window stack, object pool and suppliers' registry, with
// scripted reward suppliers for the keys of kKeys (their rows a built-in template "g-row"),
// the popup's template "g-charge" with one cash group (cashMax_ rows of cashKeys_, both
// settable before the first opening) and one gem group, the league popups as recorded
// popups, six leagues and a wallet of 1.5 cash; helpers open the popup for a league and read
// its rows, backgrounds and reports.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "appcore/scenes/activities.h"
#include "appcore/services/supplier_money_attribute.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "net/protocol/lobby_records.h"
#include "netclient/weblog/wrapper_web_request.h"
#include "outgame/moneyshortage/component_ui_charge_sub.h"
#include "outgame/moneyshortage/popup_ui_common_charge.h"
#include "outgame/moneyshortage/supplier_money.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "ui/kit/ui_button.h"

namespace charge_popup_fixture {

using namespace outgame_flow_fixture;
using namespace Corvel::Outgame::MoneyShortage;
using Corvel::Data::Manager_Client_Info;
using Action = Corvel::Data::MoneyShortageShortcutAction;
using Lobby = S::LOBBY_CLASSIFICATION_TYPE;

// What a scripted reward row does, per key.
struct Script {
  bool active = true;
  // Answered by the press (none: the action never calls back).
  std::optional<Action> answer;
  // Runs inside the press, before the answer.
  std::function<void()> onPress;
  // Without an answer the press keeps its completion here.
  ButtonActionComplete pending;
  int made = 0;
  int preloads = 0;
};
inline std::map<std::string, Script>* scripts = nullptr;

// A reward supplier whose condition and answer the test sets; its row is a built-in template.
class ScriptedReward final : public Supplier_Reward {
 public:
  std::string PrefabPath() const override;
  bool IsLocked() const override;

 protected:
  void PreloadKind() override;
  bool IsActiveConditionOfKind() override;
  void DoKindButtonAction(ButtonActionComplete onComplete) override;

 private:
  Script& Mine() const;
};

inline constexpr const char* kKeys[] = {"Mission", "TimeGift", "MiniGame", "WatchAds", "Invite"};

class ChargePopupTest : public OutgameFlowTest {
 protected:
  ChargePopupTest();
  ~ChargePopupTest() override;
  void SetUp() override;
  void TearDown() override;

  // The templates a derived fixture adds before the loaders start.
  virtual void MoreTemplates() {}

  struct LeagueRow {
    int32_t id;
    const char* feeCash;
    int32_t feeGem;
    S::LEAGUE_CATEGORY category;
  };
  static void Leagues(const std::vector<LeagueRow>& rows);
  static LeagueRef League(int32_t id);
  static void Wallet(const char* cash, int64_t gem);

  Popup_UI_Common_Charge* Open(int32_t leagueId, const std::string& entryPoint = "LeagueTab");
  static Popup_UI_Common_Charge* Shown();
  // The keys of the rows on show, in their order under the group's root.
  static std::vector<std::string> ShownKeys(const Popup_UI_Common_Charge& popup);
  static std::string Background(Component_UI_Charge_Sub& row);
  static Component_UI_Charge_Sub* RowOf(const Popup_UI_Common_Charge& popup,
                                        const std::string& key);
  // The reports queued since the set-up: key, value, value2, value3, value4 joined by "|".
  std::vector<std::string> Logs(const std::string& prefix = "moneyshortage_popup") const;

  std::map<std::string, Script> scripts_;
  int cashMax_ = 2;
  std::vector<std::string> cashKeys_{kKeys, kKeys + 5};
  Corvel::Client::Network::Wrapper_Web_Request* web_ = nullptr;
  std::size_t logsBefore_ = 0;
};

}  // namespace charge_popup_fixture
