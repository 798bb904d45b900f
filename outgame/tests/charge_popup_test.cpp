// The charge popup over the real window stack, object pool and suppliers' registry: which
// currency's groups it shows, how many rows a group takes and its empty description, the rows'
// backgrounds, the button results, an outside refresh, the shop button, the league information
// popups, the analytics reports, and the popup destroyed while a row's action is out.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/activities.h"
#include "app/services/supplier_money_attribute.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_containers.h"
#include "data/info/league_info.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "net/protocol/lobby_records.h"
#include "net/weblog/wrapper_web_request.h"
#include "outgame/moneyshortage/component_ui_charge_sub.h"
#include "outgame/moneyshortage/popup_ui_common_charge.h"
#include "outgame/moneyshortage/supplier_money.h"
#include "outgame/tests/outgame_flow_fixture.h"
#include "ui/kit/ui_button.h"

namespace charge_popup_test {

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
std::map<std::string, Script>* scripts = nullptr;

// A reward supplier whose condition and answer the test sets; its row is a built-in template.
class ScriptedReward final : public Supplier_Reward {
 public:
  std::string PrefabPath() const override { return "Assets/Resources/UI/Prefabs/ChargeRow"; }
  bool IsLocked() const override { return false; }

 protected:
  void PreloadKind() override { ++Mine().preloads; }
  bool IsActiveConditionOfKind() override { return Mine().active; }
  void DoKindButtonAction(ButtonActionComplete onComplete) override {
    Script& script = Mine();
    if (script.onPress) script.onPress();
    if (!script.answer) {
      script.pending = std::move(onComplete);
      return;
    }
    if (onComplete) onComplete(*script.answer);
  }

 private:
  Script& Mine() const { return (*scripts)[Key]; }
};

const char* const kKeys[] = {"Mission", "TimeGift", "MiniGame", "WatchAds", "Invite"};

class ChargePopupTest : public OutgameFlowTest {
 protected:
  void SetUp() override {
    OutgameFlowTest::SetUp();
    scripts = &scripts_;
    for (const char* key : kKeys) {
      Corvel::Supplier_MoneyFieldAttribute::AttachFactory(key, [key] {
        ++(*scripts)[key].made;
        return std::make_shared<ScriptedReward>();
      });
    }
    Template("g-row", "ChargeRow", [] {
      eng::SceneObject* row = eng::SceneObject::Create("ChargeRow");
      row->AddComponent<eng::LayoutRect>();
      auto* part = row->AddComponent<Component_UI_Charge_Sub>();
      part->Button = eng::SceneObject::Create("Button", row)->AddComponent<Corvel::UI::UIButton>();
      for (auto [field, name] : {std::pair{&part->TopBgRoot, "Top"}, std::pair{&part->MiddleBgRoot, "Middle"},
                                  std::pair{&part->BottomBgRoot, "Bottom"}, std::pair{&part->SingleBgRoot, "Single"}}) {
        *field = eng::SceneObject::Create(name, row);
      }
      return row;
    });
    Template("g-charge", "Popup_UI_Common_Charge", [this] {
      eng::SceneObject* root = eng::SceneObject::Create("Popup_UI_Common_Charge");
      root->AddComponent<eng::LayoutRect>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
      auto* popup = root->AddComponent<Popup_UI_Common_Charge>();
      auto group = [root](const char* name, int maxCount, std::vector<std::string> keys) {
        Popup_UI_Common_Charge::SupplierDef def;
        def.MaxCount = maxCount;
        def.Keys = std::move(keys);
        def.Root = eng::SceneObject::Create(std::string(name) + "Root", root);
        def.Root->AddComponent<eng::LayoutRect>();
        def.EmptyDescRoot = eng::SceneObject::Create(std::string(name) + "Empty", root);
        return def;
      };
      popup->CashSupplierDefs.push_back(group("Cash", cashMax_, cashKeys_));
      popup->GemSupplierDefs.push_back(group("Gem", 3, {"Invite"}));
      return popup->GetSceneObject();
    });
    // The league popups as plain popups: the recorder tells them apart by their GUIDs.
    for (auto [guid, name] : {std::pair{"g-rules", "Popup_UI_League_Rules"}, std::pair{"g-reward", "Popup_UI_League_Reward"},
                              std::pair{"g-freeroll", "UILeagueFreeRollPopup"}, std::pair{"g-spin", "UILeagueSpinAndGoPopup"}}) {
      const std::string id = guid;
      Template(guid, name, [id, name] {
        eng::SceneObject* object = testing_support::PopupRecorder::Template(id, name)();
        object->AddComponent<eng::LayoutRect>();
        object->AddComponent<Corvel::UIKit::UICorvelPopup>();
        return object;
      });
    }
    Start(R"({"Popup_UI_Common_Charge": "g-charge", "Popup_UI_League_Rules": "g-rules",
              "Popup_UI_League_Reward": "g-reward", "UILeagueFreeRollPopup": "g-freeroll",
              "UILeagueSpinAndGoPopup": "g-spin"})");
    auto level = rt::New<S::InfoLevel>();
    level->level = 5;
    Manager_Client_Info::Instance().Info_User_Level().Set(level);
    Wallet("1.5", 0);
    Leagues({{1, "5", 0, S::LEAGUE_CATEGORY::NONE}, {2, "0", 30, S::LEAGUE_CATEGORY::NONE},
             {3, "1", 30, S::LEAGUE_CATEGORY::PRACTICE}, {4, "0", 0, S::LEAGUE_CATEGORY::FREE_ROLL},
             {5, "0", 0, S::LEAGUE_CATEGORY::SPIN_N_GO}, {6, "0", 0, S::LEAGUE_CATEGORY::FRIENDS}});
    web_ = Corvel::Client::Network::Wrapper_Web_Request::Instance();
    ASSERT_NE(web_, nullptr);
    logsBefore_ = web_->WaitingEventLogs().size();
  }
  void TearDown() override {
    Supplier_Money::RegisterSuppliers();
    OutgameFlowTest::TearDown();
    scripts = nullptr;
  }

  struct LeagueRow {
    int32_t id;
    const char* feeCash;
    int32_t feeGem;
    S::LEAGUE_CATEGORY category;
  };
  static void Leagues(const std::vector<LeagueRow>& rows) {
    std::vector<rt::Ref<S::League>> records;
    for (const LeagueRow& row : rows) {
      auto league = rt::New<S::League>();
      league->Id = row.id;
      league->EntryFeeCash = rt::Decimal::Parse(row.feeCash);
      league->EntryFeeGem = row.feeGem;
      league->Category = row.category;
      league->PrizeGem = 10;
      records.push_back(league);
    }
    Manager_Client_Info::Instance().LeagueContainer()->Apply(&records, Lobby::CASH);
  }
  static LeagueRef League(int32_t id) { return Manager_Client_Info::Instance().LeagueContainer()->GetLeagueInfo(id); }
  static void Wallet(const char* cash, int64_t gem) {
    auto wallet = rt::New<S::Currency_Info>();
    wallet->cash = rt::Decimal::Parse(cash);
    wallet->gem = gem;
    Manager_Client_Info::Instance().Info_User_Currency().Set(wallet);
  }

  Popup_UI_Common_Charge* Open(int32_t leagueId, const std::string& entryPoint = "LeagueTab") {
    UIParams params;
    params.Set("LeagueInfo", rt::Box(League(leagueId)));
    params.Set("EntryPoint", rt::Box(entryPoint));
    auto* popup = UIManager::Instance()->Add<Popup_UI_Common_Charge>("g-charge", eUILayer::BASE, &params);
    Frame();
    return popup;
  }
  static Popup_UI_Common_Charge* Shown() { return UIManager::Instance()->GetUIBase<Popup_UI_Common_Charge>(eUILayer::BASE); }
  // The keys of the rows on show, in their order under the group's root.
  static std::vector<std::string> ShownKeys(const Popup_UI_Common_Charge& popup) {
    std::vector<std::string> keys;
    const auto& group = popup.CurrentSupplierDefs()->front();
    eng::Transform* root = group.Root->GetTransform();
    for (int i = 0; i < root->ChildCount(); ++i) {
      auto* row = root->GetChild(i)->GetSceneObject()->GetComponent<Component_UI_Charge_Sub>();
      if (row && row->GetSceneObject()->ActiveSelf() && row->Supplier()) keys.push_back(row->Supplier()->DataKey());
    }
    return keys;
  }
  static std::string Background(Component_UI_Charge_Sub& row) {
    std::string shown;
    for (auto [root, name] : {std::pair{row.TopBgRoot, "Top"}, std::pair{row.MiddleBgRoot, "Middle"},
                              std::pair{row.BottomBgRoot, "Bottom"}, std::pair{row.SingleBgRoot, "Single"}}) {
      if (root->ActiveSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
    }
    return shown;
  }
  static Component_UI_Charge_Sub* RowOf(const Popup_UI_Common_Charge& popup, const std::string& key) {
    for (const auto& row : popup.Rows()) {
      if (row.supplier->DataKey() == key) return dynamic_cast<Component_UI_Charge_Sub*>(row.component.Get());
    }
    return nullptr;
  }
  // The reports queued since the set-up: key, value, value2, value3, value4 joined by "|".
  std::vector<std::string> Logs(const std::string& prefix = "moneyshortage_popup") const {
    std::vector<std::string> logs;
    const auto& waiting = web_->WaitingEventLogs();
    for (std::size_t i = logsBefore_; i < waiting.size(); ++i) {
      const auto& log = waiting[i];
      if (log.event_key.rfind(prefix, 0) != 0) continue;
      auto text = [](const rt::NStr& value) { return value.IsNull() ? std::string("-") : value.Value(); };
      logs.push_back(log.event_key + "|" + text(log.event_value) + "|" + text(log.event_value2) + "|" +
                     text(log.event_value3) + "|" + text(log.event_value4));
    }
    return logs;
  }

  std::map<std::string, Script> scripts_;
  int cashMax_ = 2;
  std::vector<std::string> cashKeys_{kKeys, kKeys + 5};
  Corvel::Client::Network::Wrapper_Web_Request* web_ = nullptr;
  std::size_t logsBefore_ = 0;
};

TEST_F(ChargePopupTest, TheShortCurrencyChoosesTheGroupsAndTheOpeningIsReported) {
  struct Case {
    const char* name;
    int32_t league;
    const char* cash;
    int64_t gem;
    bool cashGroups;
    const char* value2;
  };
  const Case cases[] = {
      // Cash fee 5 against 1.5 cash: cash groups even though gems are short as well.
      {"cash short, gems short too", 1, "1.5", 0, true, "cash,5,1.5"},
      // A gem fee the player cannot pay and a cash fee the player can: gem groups.
      {"gems short, cash payable", 3, "1.5", 10, false, "gem,30,10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Wallet(c.cash, c.gem);
    Popup_UI_Common_Charge* popup = Open(c.league);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->CurrentSupplierDefs(), nullptr);
    EXPECT_EQ(popup->ShowsCashGroups(), c.cashGroups);
    popup->Remove();
    Frame();
  }
  // Reports: the entry point, the league, the fee against the balance and the rows' keys.
  const std::vector<std::string> logs = Logs();
  ASSERT_EQ(logs.size(), 4u);
  EXPECT_EQ(logs[0], "moneyshortage_popup_open|LeagueTab|1|cash,5,1.5|Mission,TimeGift");
  EXPECT_EQ(logs[1], "moneyshortage_popup_close||-|-|-");
  EXPECT_EQ(logs[2], "moneyshortage_popup_open|LeagueTab|3|gem,30,10|Invite");
}

TEST_F(ChargePopupTest, AGroupTakesItsApplicableSuppliersInKeyOrderUpToItsLimit) {
  // Five keys, the first and third applicable: two rows, in key order, no empty description.
  for (const char* key : kKeys) scripts_[key].active = false;
  scripts_["Mission"].active = true;
  scripts_["MiniGame"].active = true;
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "MiniGame"}));
  const auto& group = popup->CurrentSupplierDefs()->front();
  EXPECT_FALSE(group.EmptyDescRoot->ActiveSelf());
  // With more applicable than the limit, the suppliers after the last row are not asked.
  for (const char* key : kKeys) scripts_[key].active = true;
  const int invitePreloads = scripts_["Invite"].preloads;
  popup->RefreshAll();
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "TimeGift"}));
  EXPECT_EQ(scripts_["Invite"].preloads, invitePreloads);
  // One applicable: one row and the empty description.
  for (const char* key : kKeys) scripts_[key].active = false;
  scripts_["WatchAds"].active = true;
  popup->RefreshAll();
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"WatchAds"}));
  EXPECT_TRUE(group.EmptyDescRoot->ActiveSelf());
  EXPECT_EQ(Background(*RowOf(*popup, "WatchAds")), "Single");
}

TEST_F(ChargePopupTest, RowsTakeTheirBackgroundByPlaceAmongAllChildrenOfTheRoot) {
  cashMax_ = 5;
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  std::vector<std::string> backgrounds;
  for (const char* key : kKeys) backgrounds.push_back(Background(*RowOf(*popup, key)));
  EXPECT_EQ(backgrounds, (std::vector<std::string>{"Top", "Middle", "Middle", "Middle", "Bottom"}));
  // A press on a row's button runs its supplier once and logs one action.
  scripts_["Invite"].answer = Action::None;
  const std::size_t before = Logs("moneyshortage_do_action").size();
  RowOf(*popup, "Invite")->Button->OnClick().Invoke();
  EXPECT_EQ(Logs("moneyshortage_do_action").size(), before + 1);
  EXPECT_EQ(Shown(), popup) << "None leaves the popup as it is";
}

TEST_F(ChargePopupTest, ARefreshResultRebuildsTheRowInPlaceAndCompleteCloses) {
  cashMax_ = 3;
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "TimeGift", "MiniGame"}));
  // The time gift is spent by its press: the rebuilt row keeps its place, its button disabled.
  scripts_["TimeGift"].onPress = [&] { scripts_["TimeGift"].active = false; };
  scripts_["TimeGift"].answer = Action::Refresh;
  Component_UI_Charge_Sub* before = RowOf(*popup, "TimeGift");
  ASSERT_TRUE(before->Button->IsInteractable());
  before->Button->OnClick().Invoke();
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "TimeGift", "MiniGame"}));
  Component_UI_Charge_Sub* after = RowOf(*popup, "TimeGift");
  ASSERT_NE(after, nullptr);
  EXPECT_FALSE(after->Button->IsInteractable());
  // RefreshAll drops the spent row.
  scripts_["Mission"].answer = Action::RefreshAll;
  RowOf(*popup, "Mission")->Button->OnClick().Invoke();
  EXPECT_EQ(ShownKeys(*popup), (std::vector<std::string>{"Mission", "MiniGame", "WatchAds"}));
  // Complete closes the popup and gives every row back to the pool.
  scripts_["MiniGame"].answer = Action::Complete;
  Component_UI_Charge_Sub* row = RowOf(*popup, "MiniGame");
  row->Button->OnClick().Invoke();
  Frame();
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_FALSE(row->GetSceneObject()->ActiveSelf()) << "back in the pool";
  EXPECT_EQ(Logs().back(), "moneyshortage_popup_close||-|-|-");
}

TEST_F(ChargePopupTest, AnOutsideRefreshReusesTheSuppliersForTheNewLeagueAndIsReported) {
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  const int made = scripts_["Mission"].made;
  const int preloads = scripts_["Mission"].preloads;
  // League 2 asks gems the player lacks; the cash groups stay when nothing is short.
  Wallet("1.5", 100);
  popup->Refresh(League(2), "PlayAgain");
  EXPECT_TRUE(popup->ShowsCashGroups()) << "nothing short: the groups on show stay";
  EXPECT_EQ(popup->League()->Id(), 2);
  EXPECT_EQ(scripts_["Mission"].made, made) << "no new suppliers";
  EXPECT_EQ(scripts_["Mission"].preloads, preloads + 1);
  EXPECT_EQ(Logs().back(), "moneyshortage_popup_refresh|PlayAgain|2|cash,0,1.5|Mission,TimeGift");
}

TEST_F(ChargePopupTest, TheShopButtonMovesToTheShopTabAndCloses) {
  std::vector<std::string> moved;
  auto& factory = Corvel::App::Factory_Activity::Instance();
  factory.Register(Corvel::App::ActivityType::MoveTab, [&moved](std::string_view value) {
    moved.emplace_back(value);
    return Corvel::App::MoveTab::Create(value);
  });
  Corvel::App::Manager_Activity::Instance();
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  popup->OnClicked_Shop();
  Frame();
  factory.Register(Corvel::App::ActivityType::MoveTab, &Corvel::App::MoveTab::Create);
  EXPECT_EQ(moved, std::vector<std::string>{"Shop"});
  EXPECT_EQ(Shown(), nullptr);
  const auto logs = Logs("moneyshortage_");
  ASSERT_GE(logs.size(), 2u);
  EXPECT_EQ(logs[logs.size() - 2], "moneyshortage_shop_button_click||-|-|-");
  EXPECT_EQ(logs.back(), "moneyshortage_popup_close||-|-|-");
}

TEST_F(ChargePopupTest, LeagueInformationOpensTheRulesOrTheCategorysRewardPopup) {
  struct Case {
    int32_t league;
    const char* guid;
    bool rules;
  };
  const Case cases[] = {{3, "g-rules", true}, {6, "g-rules", true}, {4, "g-freeroll", false},
                        {5, "g-spin", false}, {1, "g-reward", false}};
  Popup_UI_Common_Charge* popup = Open(1);
  ASSERT_NE(popup, nullptr);
  Manager_Client_Info::Instance().Info_User_Local().SetIsFriendsBattleUse(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guid);
    const std::size_t before = popups_.Opened().size();
    popup->OnClicked_OpenLeaguePopup(League(c.league));
    Frame();
    Frame();
    ASSERT_EQ(popups_.Opened().size(), before + 1);
    const auto& opened = popups_.Opened().back();
    EXPECT_EQ(opened.guid, c.guid);
    EXPECT_EQ(opened.layer, eUILayer::BASE);
    const std::string params = [&] {
      std::string all;
      for (const auto& p : opened.params) all += p + ";";
      return all;
    }();
    if (c.rules) {
      EXPECT_NE(params.find("RuleType="), std::string::npos);
      EXPECT_NE(params.find("Command="), std::string::npos);
      EXPECT_EQ(params.find("OnClickListener"), std::string::npos);
      EXPECT_TRUE(Manager_Client_Info::Instance().Info_User_Local().IsFriendsBattleUse());
    } else {
      EXPECT_NE(params.find("OnClickListener="), std::string::npos);
      EXPECT_NE(params.find("Data="), std::string::npos);
    }
    opened.window->Remove();
    Frame();
  }
  popup->OnClicked_OpenLeaguePopup(nullptr);
  // A play button for a league without a row does nothing.
  popup->OnClicked_EnterGame(League(2));
  EXPECT_EQ(Shown(), popup);
}

TEST_F(ChargePopupTest, APopupGoneBeforeOrInsideARowsActionIsLeftAlone) {
  struct Case {
    const char* name;
    bool destroy;       // destroyed rather than closed
    bool inside;        // from inside the press
    Action late;        // what the action answers afterwards
  };
  const Case cases[] = {{"destroyed inside the press", true, true, Action::Refresh},
                        {"destroyed while the action is out", true, false, Action::RefreshAll},
                        {"closed while the action is out", false, false, Action::Refresh},
                        {"closed, then complete", false, false, Action::Complete}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Popup_UI_Common_Charge* popup = Open(1);
    ASSERT_NE(popup, nullptr);
    eng::ObjPtr<Popup_UI_Common_Charge> held(popup);
    auto end = [&] {
      if (!held) return;
      UIManager::Instance()->Remove(held.Get(), c.destroy);
    };
    Script& mission = scripts_["Mission"];
    mission.answer.reset();
    mission.onPress = c.inside ? std::function<void()>(end) : std::function<void()>();
    RowOf(*popup, "Mission")->Button->OnClick().Invoke();
    if (!c.inside) end();
    Frame();
    ASSERT_TRUE(mission.pending);
    auto pending = std::move(mission.pending);
    pending(c.late);
    Frame();
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(static_cast<bool>(held), !c.destroy);
    if (held) {
      EXPECT_TRUE(held->Rows().empty()) << "a late answer builds no rows on a closed popup";
    }
    mission.onPress = {};
  }
}

}  // namespace charge_popup_test
