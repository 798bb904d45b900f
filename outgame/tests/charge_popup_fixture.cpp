/*
 * Sets up a charge popup whose suppliers are driven by a per-key script, and reads back what the
 * popup shows and logs. SetUp points the shared scripts pointer at the fixture's table, attaches a
 * factory for each key, registers the templates, and after Start fills in level, wallet and
 * leagues. The suppliers look up their entry through that pointer on each call, so a test can
 * change their behaviour while the popup is open. TearDown registers the regular suppliers again
 * and clears the pointer last.
 */
#include "outgame/tests/charge_popup_fixture.h"

#include "outgame/moneyshortage/charge_popup_templates.h"

namespace charge_popup_fixture {

// The path ends in ChargeRow, the name under which SetUp registers the row template.
std::string ScriptedReward::PrefabPath() const {
  return "Assets/Resources/UI/Prefabs/ChargeRow";
}
bool ScriptedReward::IsLocked() const {
  return false;
}
void ScriptedReward::PreloadKind() {
  ++Mine().preloads;
}
bool ScriptedReward::IsActiveConditionOfKind() {
  return Mine().active;
}

// onPress runs before the answer is looked at, so it can still set one. Without an answer the
// completion is kept in pending, where a test can call it later; a second press replaces it. With
// an answer it is called at once, within the press.
void ScriptedReward::DoKindButtonAction(ButtonActionComplete onComplete) {
  Script& script = Mine();
  if (script.onPress) script.onPress();
  if (!script.answer) {
    script.pending = std::move(onComplete);
    return;
  }
  if (onComplete) onComplete(*script.answer);
}

// Looking up a key that has no entry creates a default one. The pointer must be set, so this works
// only between SetUp and TearDown.
Script& ScriptedReward::Mine() const {
  return (*scripts)[Key];
}

ChargePopupTest::ChargePopupTest() = default;
ChargePopupTest::~ChargePopupTest() = default;

void ChargePopupTest::SetUp() {
  OutgameFlowTest::SetUp();
  scripts = &scripts_;
  for (const char* key : kKeys) {
    // The factory captures the key and counts every supplier made for it, so tests can see how
    // often one is created.
    Corvel::Supplier_MoneyFieldAttribute::AttachFactory(key, [key] {
      ++(*scripts)[key].made;
      return std::make_shared<ScriptedReward>();
    });
  }
  Template("g-row", "ChargeRow", &Corvel::Outgame::MoneyShortage::Templates::RewardRow);
  // The shipped popup, its groups those of the scripted suppliers.
  Template("g-charge", "Popup_UI_Common_Charge", [this] {
    // The groups are built when this runs, not when it is registered, so a test that wants other
    // cash keys or another limit must set them before the template is built.
    eng::SceneObject* root = Corvel::Outgame::MoneyShortage::Templates::ChargePopup();
    auto* popup = root->GetComponent<Popup_UI_Common_Charge>();
    popup->CashSupplierDefs.clear();
    popup->GemSupplierDefs.clear();
    // Makes one group with its own row root and empty-text object, named for example CashRoot and
    // CashEmpty.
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
  for (auto [guid, name] : {std::pair{"g-rules", "Popup_UI_League_Rules"},
                            std::pair{"g-reward", "Popup_UI_League_Reward"},
                            std::pair{"g-freeroll", "UILeagueFreeRollPopup"},
                            std::pair{"g-spin", "UILeagueSpinAndGoPopup"}}) {
    const std::string id = guid;
    Template(guid, name, [id, name] {
      eng::SceneObject* object = testing_support::PopupRecorder::Template(id, name)();
      object->AddComponent<eng::LayoutRect>();
      object->AddComponent<Corvel::UIKit::UICorvelPopup>();
      return object;
    });
  }
  // Further templates are added here, before Start, like the ones above.
  MoreTemplates();
  Start(R"({"Popup_UI_Common_Charge": "g-charge", "Popup_UI_League_Rules": "g-rules",
            "Popup_UI_League_Reward": "g-reward", "UILeagueFreeRollPopup": "g-freeroll",
            "UILeagueSpinAndGoPopup": "g-spin"})");
  auto level = rt::New<S::InfoLevel>();
  level->level = 5;
  Manager_Client_Info::Instance().Info_User_Level().Set(level);
  // With 1.5 cash and no gems, league 1 (fee 5) is 3.5 cash short and league 2 is 30 gems short.
  // League 3 costs both: its 1 cash is covered, its 30 gems are not.
  Wallet("1.5", 0);
  Leagues({{1, "5", 0, S::LEAGUE_CATEGORY::NONE},
           {2, "0", 30, S::LEAGUE_CATEGORY::NONE},
           {3, "1", 30, S::LEAGUE_CATEGORY::PRACTICE},
           {4, "0", 0, S::LEAGUE_CATEGORY::FREE_ROLL},
           {5, "0", 0, S::LEAGUE_CATEGORY::SPIN_N_GO},
           {6, "0", 0, S::LEAGUE_CATEGORY::FRIENDS}});
  web_ = Corvel::Client::Network::Wrapper_Web_Request::Instance();
  ASSERT_NE(web_, nullptr);
  // Logs already waiting are counted here so that Logs can skip them.
  logsBefore_ = web_->WaitingEventLogs().size();
}

// The scripted factories are replaced before the base teardown, and the pointer is cleared after
// it, since a scripted supplier called in between would still read through it.
void ChargePopupTest::TearDown() {
  Supplier_Money::RegisterSuppliers();
  OutgameFlowTest::TearDown();
  scripts = nullptr;
}

void ChargePopupTest::Leagues(const std::vector<LeagueRow>& rows) {
  std::vector<rt::Ref<S::League>> records;
  for (const LeagueRow& row : rows) {
    auto league = rt::New<S::League>();
    league->Id = row.id;
    league->EntryFeeCash = rt::Decimal::Parse(row.feeCash);
    league->EntryFeeGem = row.feeGem;
    league->Category = row.category;
    // Every league gets the same prize, so rows differ only in id, fees and category.
    league->PrizeGem = 10;
    records.push_back(league);
  }
  Manager_Client_Info::Instance().LeagueContainer()->Apply(&records, Lobby::CASH);
}

LeagueRef ChargePopupTest::League(int32_t id) {
  return Manager_Client_Info::Instance().LeagueContainer()->GetLeagueInfo(id);
}

// Replaces the whole wallet record, so both balances must be given each time. Cash is passed as
// text to stay an exact decimal.
void ChargePopupTest::Wallet(const char* cash, int64_t gem) {
  auto wallet = rt::New<S::Currency_Info>();
  wallet->cash = rt::Decimal::Parse(cash);
  wallet->gem = gem;
  Manager_Client_Info::Instance().Info_User_Currency().Set(wallet);
}

// Runs one frame before returning, so the popup has had an update by the time a test looks at it.
Popup_UI_Common_Charge* ChargePopupTest::Open(int32_t leagueId, const std::string& entryPoint) {
  UIParams params;
  params.Set("LeagueInfo", rt::Box(League(leagueId)));
  params.Set("EntryPoint", rt::Box(entryPoint));
  auto* popup =
      UIManager::Instance()->Add<Popup_UI_Common_Charge>("g-charge", eUILayer::BASE, &params);
  Frame();
  return popup;
}

Popup_UI_Common_Charge* ChargePopupTest::Shown() {
  return UIManager::Instance()->GetUIBase<Popup_UI_Common_Charge>(eUILayer::BASE);
}

// Reads the first group's children in scene order, which is the order of the rows. Inactive rows
// and rows without a supplier are left out.
std::vector<std::string> ChargePopupTest::ShownKeys(const Popup_UI_Common_Charge& popup) {
  std::vector<std::string> keys;
  const auto& group = popup.CurrentSupplierDefs()->front();
  eng::Transform* root = group.Root->GetTransform();
  for (int i = 0; i < root->ChildCount(); ++i) {
    auto* row = root->GetChild(i)->GetSceneObject()->GetComponent<Component_UI_Charge_Sub>();
    if (row && row->GetSceneObject()->ActiveSelf() && row->Supplier())
      keys.push_back(row->Supplier()->DataKey());
  }
  return keys;
}

// Joins the names of all active backgrounds, so two at once would read "Top+Bottom" and none gives
// an empty string.
std::string ChargePopupTest::Background(Component_UI_Charge_Sub& row) {
  std::string shown;
  for (auto [root, name] :
       {std::pair{row.TopBgRoot, "Top"}, std::pair{row.MiddleBgRoot, "Middle"},
        std::pair{row.BottomBgRoot, "Bottom"}, std::pair{row.SingleBgRoot, "Single"}}) {
    if (root->ActiveSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
  }
  return shown;
}

// Returns null when no row has the key, or when the row's component is of another type.
Component_UI_Charge_Sub* ChargePopupTest::RowOf(const Popup_UI_Common_Charge& popup,
                                                const std::string& key) {
  for (const auto& row : popup.Rows()) {
    if (row.supplier->DataKey() == key)
      return dynamic_cast<Component_UI_Charge_Sub*>(row.component.Get());
  }
  return nullptr;
}

std::vector<std::string> ChargePopupTest::Logs(const std::string& prefix) const {
  std::vector<std::string> logs;
  const auto& waiting = web_->WaitingEventLogs();
  // Starts at the count taken in SetUp, so only logs added since then are returned.
  for (std::size_t i = logsBefore_; i < waiting.size(); ++i) {
    const auto& log = waiting[i];
    if (log.event_key.rfind(prefix, 0) != 0) continue;
    auto text = [](const rt::NStr& value) {
      return value.IsNull() ? std::string("-") : value.Value();
    };
    // A null value is written as "-" and an empty one as nothing, so the two stay distinct: a key
    // with one value "a" reads "key|a|-|-|-".
    logs.push_back(log.event_key + "|" + text(log.event_value) + "|" + text(log.event_value2) +
                   "|" + text(log.event_value3) + "|" + text(log.event_value4));
  }
  return logs;
}

}  // namespace charge_popup_fixture
