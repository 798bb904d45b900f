/*
 * Runs the charge popup: it decides which currency the league's entry fee lacks, fills that
 * currency's groups with rows and acts on their presses. RefreshAll is the main path: it clears
 * the old rows, selects the groups, then creates rows for active suppliers up to each group's
 * limit. _usedComponents ties each visible row to its supplier and serves release, look-up and
 * logging alike, so it must match what is on screen. Presses arrive through Listener, are traced
 * back to a supplier and end in DoButtonAction, whose result closes the popup, rebuilds one row or
 * rebuilds all.
 */
#include "outgame/moneyshortage/popup_ui_common_charge.h"

#include <algorithm>
#include <any>
#include <utility>

#include "appcore/scenes/activities.h"
#include "appcore/scenes/path_outgame_prefab.h"
#include "data/client/info_user_currency.h"
#include "data/client/info_user_local.h"
#include "data/client/manager_client_info.h"
#include "data/info/league_info.h"
#include "data/info/lobby_event_banner.h"
#include "data/info/product_offer_containers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "foundation/core/manager_game_object_pool.h"
#include "foundation/ui/ui_manager.h"
#include "foundation/util/extension_components.h"
#include "lobby/banner_ui_lobby_event.h"
#include "lobby/list_ui_lobby_league.h"
#include "netclient/weblog/wrapper_web_request.h"

namespace Corvel::Outgame::MoneyShortage {

using ::Util::ObjectPool::Manager_Game_Object_Pool;
using BannerRef = std::shared_ptr<Data::ILobbyEventBannerInfo>;
using ProductRef = std::shared_ptr<Shared::dashboard_product>;

namespace charge_detail {

// Reads the supplier's extra data as T. The stored type must match exactly: a pointer to a derived
// class is not found when asking for the base. On a mismatch the result is T{}, which is a null
// pointer for the shared pointers used here.
template <class T>
T ExtraAs(const ISupplier_Money& supplier) {
  const std::any extra = supplier.ExtraData();
  const T* value = std::any_cast<T>(&extra);
  return value ? *value : T{};
}

ProductRef ProductOf(const ISupplier_Money& supplier) {
  // Two types are tried because std::any does not convert between shared pointer types, even where
  // the pointers themselves do.
  if (auto product = ExtraAs<std::shared_ptr<Data::Info_Shop_Product>>(supplier)) return product;
  return ExtraAs<ProductRef>(supplier);
}

// Keeps a missing value apart from an empty text: no value gives a default NStr, while an empty
// string gives an NStr made from it.
rt::NStr Text(const std::optional<std::string>& value) {
  return value ? rt::NStr(*value) : rt::NStr();
}

void QueueLog(const std::string& key, rt::NStr value,
              const Supplier_Money::LogValues& values = {}) {
  // Without a web request instance the event is dropped; nothing is kept for later.
  if (auto* web = Client::Network::Wrapper_Web_Request::Instance()) {
    web->RequestEventLog(key, std::move(value), Text(values.value1), Text(values.value2),
                         Text(values.value3));
  }
}

void Place(eng::Component* row, eng::SceneObject* root) {
  if (!row) return;
  row->GetSceneObject()->SetParent(root, false);
  Util::Extension::SetInit(row->GetSceneObject()->GetTransform());
}

}  // namespace charge_detail

namespace cd = charge_detail;

// The rows and league popups hold this, not the popup: each call finds the popup as it then is.
class Popup_UI_Common_Charge::Listener final : public ISupplier_MoneyListener,
                                               public Lobby::LeagueList::IEventListener,
                                               public UI::Banner_UI_Lobby_Event::IListener,
                                               public IChargeProductListener {
 public:
  explicit Listener(Popup_UI_Common_Charge* popup) : _popup(popup) {}
  // Other holders of the shared pointer can outlive the popup. After this their calls still reach
  // a valid Listener, which does nothing.
  void Detach() { _popup = nullptr; }

  void OnShortcut(const std::shared_ptr<ISupplier_Money>& supplier) override {
    if (_popup) _popup->DoButtonAction(supplier);
  }
  void OnClicked_EnterGame(const LeagueRef& league) override {
    if (_popup) _popup->OnClicked_EnterGame(league);
  }
  void OnClicked_OpenLeaguePopup(const LeagueRef& league) override {
    if (_popup) _popup->OnClicked_OpenLeaguePopup(league);
  }
  // A press on the banner's button and one on its image lead to the same action.
  void OnClickButton(const BannerRef& banner) override {
    if (_popup) _popup->OnClickBanner(banner);
  }
  void OnClickImage(const BannerRef& banner) override {
    if (_popup) _popup->OnClickBanner(banner);
  }
  void OnClickProduct(const ProductRef& product) override {
    if (_popup) _popup->OnClickProduct(product);
  }
  // These league events are part of the interface but change nothing in the popup.
  void OnStartRemove(const LeagueRef&) override {}
  void OnRemove(const LeagueRef&) override {}
  void OnUnlock(const LeagueRef&) override {}
  void OnClicked_CreateRoom(const LeagueRef&) override {}
  void OnClicked_JoinRoom(const LeagueRef&) override {}
  void OnRefresh(bool) override {}

 private:
  eng::ObjPtr<Popup_UI_Common_Charge> _popup;
};

// --- Groups ---

void Popup_UI_Common_Charge::SupplierDef::Init() {
  // An existing list is kept, so the supplier objects stay the same across refreshes. Contains,
  // GroupOf and the row search compare suppliers by pointer and depend on that.
  if (!Suppliers) Suppliers = Supplier_Money::Create(Keys);
}

bool Popup_UI_Common_Charge::SupplierDef::Contains(
    const std::shared_ptr<ISupplier_Money>& supplier) const {
  return Suppliers && std::find(Suppliers->begin(), Suppliers->end(), supplier) != Suppliers->end();
}

// --- Life ---

Popup_UI_Common_Charge::Popup_UI_Common_Charge() : _listener(std::make_shared<Listener>(this)) {}

// A copy authors the same groups, with suppliers and rows of its own.
Popup_UI_Common_Charge::Popup_UI_Common_Charge(const Popup_UI_Common_Charge& other)
    : eng::Cloneable<Popup_UI_Common_Charge, UIKit::UICorvelPopup>(other),
      CashSupplierDefs(other.CashSupplierDefs),
      GemSupplierDefs(other.GemSupplierDefs),
      ProductScale(other.ProductScale),
      _listener(std::make_shared<Listener>(this)) {
  // The copied groups still refer to the original's supplier objects. Init keeps a list that is
  // already there, so without this reset both popups would work on the same suppliers.
  for (auto* groups : {&CashSupplierDefs, &GemSupplierDefs}) {
    for (SupplierDef& group : *groups) group.Suppliers.reset();
  }
}

Popup_UI_Common_Charge::~Popup_UI_Common_Charge() {
  _listener->Detach();
}

void Popup_UI_Common_Charge::RemapReferences(const eng::ObjectRemap& remap) {
  UICorvelPopup::RemapReferences(remap);
  // Both currencies are remapped, not just the selected one, as either may be chosen later.
  for (auto* groups : {&CashSupplierDefs, &GemSupplierDefs}) {
    for (SupplierDef& group : *groups) {
      remap.Remap(group.Root);
      remap.Remap(group.EmptyDescRoot);
    }
  }
}

void Popup_UI_Common_Charge::OnEnter() {
  UICorvelPopup::OnEnter();
  // The order matters: the league decides which groups are shown, and the open log lists the rows
  // that RefreshAll has made.
  InitData();
  RefreshAll();
  // Stays unset when the parameter is missing, so the log can tell that apart from an entry point
  // that was passed.
  std::optional<std::string> entryPoint;
  std::string read;
  if (TryGetParam("EntryPoint", read)) entryPoint = read;
  SendOpenLog(entryPoint);
}

void Popup_UI_Common_Charge::OnExit() {
  UICorvelPopup::OnExit();
  // Clear finds the rows through _currentSupplierDefs, so the pointer is reset only afterwards.
  // The other way round, Clear would return at once and the rows would not go back to the pool.
  Clear();
  _currentSupplierDefs = nullptr;
  _leagueInfo = nullptr;
  cd::QueueLog("moneyshortage_popup_close", rt::NStr(std::string()));
}

void Popup_UI_Common_Charge::InitData() {
  _leagueInfo = GetParam<LeagueRef>("LeagueInfo");
}

// --- Rows ---

void Popup_UI_Common_Charge::Refresh(LeagueRef league, const std::string& entryPoint) {
  // The new league must be in place before the groups are selected, and the log comes last because
  // it reports the new rows.
  _leagueInfo = std::move(league);
  RefreshAll();
  SendRefreshLog(entryPoint);
}

void Popup_UI_Common_Charge::RefreshAll() {
  // Runs before the selection, while _currentSupplierDefs still names the groups on screen. If the
  // shortage has moved from cash to gems, the cash rows are released here.
  Clear();
  SelectCurrentSuppliers();
  if (!_currentSupplierDefs) return;
  for (SupplierDef& group : *_currentSupplierDefs) Refresh(group);
}

void Popup_UI_Common_Charge::Refresh(SupplierDef& group) {
  // The group clears itself first, so refreshing it again replaces its rows instead of adding to
  // them.
  Clear(group);
  CreateAll(group);
}

void Popup_UI_Common_Charge::Clear() {
  if (!_currentSupplierDefs) return;
  for (SupplierDef& group : *_currentSupplierDefs) Clear(group);
}

void Popup_UI_Common_Charge::Clear(SupplierDef& group) {
  std::vector<Row> released;
  // Rows leave _usedComponents first and are released afterwards, so the list no longer names an
  // object by the time the pool takes it back. The copies in released keep the suppliers alive for
  // the Type() call.
  std::erase_if(_usedComponents, [&](const Row& row) {
    if (!group.Contains(row.supplier)) return false;
    released.push_back(row);
    return true;
  });
  for (const Row& row : released) ReleaseObject(row.supplier->Type(), row.component.Get());
}

void Popup_UI_Common_Charge::SelectCurrentSuppliers() {
  // Without a league nothing is short: no groups are chosen.
  if (_leagueInfo) {
    const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
    // Both comparisons are strict, so a balance equal to the fee is enough: a gem fee of 50 with
    // 50 gems is no shortage, with 49 it is. Cash is tested first; the gem fee is looked at only
    // when cash is not short.
    if (_leagueInfo->IsEntryFeeCash() && _leagueInfo->EntryFeeCash() > currency.Cash()) {
      _currentSupplierDefs = &CashSupplierDefs;
    } else if (currency.Gem() < _leagueInfo->EntryFeeGem()) {
      _currentSupplierDefs = &GemSupplierDefs;
    }
  }
  if (!_currentSupplierDefs) return;
  // Only the selected currency's suppliers are created, and only the first time.
  for (SupplierDef& group : *_currentSupplierDefs) group.Init();
}

void Popup_UI_Common_Charge::CreateAll(SupplierDef& group) {
  // A group without room or without suppliers is left as it is, including its note.
  if (group.MaxCount <= 0 || !group.Suppliers) return;
  int count = 0;
  // A row's action may change the lists: walk a copy.
  const std::vector<std::shared_ptr<ISupplier_Money>> suppliers = *group.Suppliers;
  for (const auto& supplier : suppliers) {
    // Only rows really made use up the limit. With room for 3 and suppliers A to E, of which B is
    // inactive, the rows are A, C and D, and E is not even preloaded.
    if (count >= group.MaxCount) break;
    if (!supplier) continue;
    // The supplier gets the league before it is asked whether it applies, so that its answer can
    // depend on it.
    supplier->Preload(_leagueInfo);
    if (!supplier->IsActiveCondition()) continue;
    eng::Component* row = CreateObject(supplier, group.Root.Get());
    if (!row) continue;
    _usedComponents.push_back({supplier, eng::ObjPtr<eng::Component>(row)});
    ++count;
  }
  if (group.Root) {
    eng::Transform* root = group.Root->GetTransform();
    // Backgrounds wait until all rows are placed, because the last row is known only then. n
    // counts every child, also offer and product rows without a charge part: with a banner
    // followed by two reward rows, those get SetBg(1, 3) and SetBg(2, 3), Middle and Bottom.
    const int n = root->ChildCount();
    for (int i = 0; i < n; ++i) {
      auto* part = root->GetChild(i)->GetSceneObject()->GetComponent<Component_UI_Charge_Sub>();
      if (part) part->SetBg(i, n);
    }
    Util::Extension::ForceRebuildLayoutImmediate(group.Root.Get());
  }
  // With a limit of 3, two rows leave the note visible and three hide it.
  if (group.EmptyDescRoot) group.EmptyDescRoot->SetActive(count < group.MaxCount);
}

eng::Component* Popup_UI_Common_Charge::CreateObject(
    const std::shared_ptr<ISupplier_Money>& supplier, eng::SceneObject* root) {
  // Makes the row for one supplier, or returns null when it has no prefab, no pool exists or its
  // extra data does not fit its type. The caller records the row in _usedComponents; this method
  // does not.
  const std::string guid = supplier->GetPrefabGuid();
  if (guid.empty()) return nullptr;
  auto* pool = Manager_Game_Object_Pool::Instance();
  if (!pool) return nullptr;
  switch (supplier->Type()) {
    case Supplier_MoneyType::League: {
      const LeagueRef league = cd::ExtraAs<LeagueRef>(*supplier);
      // The data is checked before the pool is asked. A return after Get would leave an object
      // taken that nobody records or releases.
      if (!league) return nullptr;
      auto* card = pool->Get<Lobby::List_UI_Lobby_League>(guid);
      if (!card) return nullptr;
      cd::Place(card, root);
      card->SetData(league, _listener, Data::Manager_Client_Info::Instance().GetUserLevel());
      // The charge part gets no listener, as presses on a league card come through the card's own
      // listener and OnClicked_EnterGame. Passing it here as well would open a second way to the
      // same action.
      if (auto* part = card->GetSceneObject()->GetComponent<Component_UI_Charge_Sub>())
        part->Init(supplier, {});
      return card;
    }
    case Supplier_MoneyType::Offer: {
      const BannerRef banner = cd::ExtraAs<BannerRef>(*supplier);
      if (!banner) return nullptr;
      auto* row = pool->Get<UI::Banner_UI_Lobby_Event>(guid);
      if (!row) return nullptr;
      cd::Place(row, root);
      // Set after Place, so nothing Place does to the transform can override the scale.
      row->GetSceneObject()->GetTransform()->SetLocalScale(ProductScale);
      row->Init(_listener.get(), banner, UI::BannerParentType::Container);
      return row;
    }
    case Supplier_MoneyType::Product_Shop: {
      const ProductRef product = cd::ProductOf(*supplier);
      if (!product) return nullptr;
      auto* row = pool->Get<Component_UI_Charge_Shop_Row>(guid);
      if (!row) return nullptr;
      cd::Place(row, root);
      row->GetSceneObject()->GetTransform()->SetLocalScale(ProductScale);
      row->SetData(product, _listener, 0, 0);
      return row;
    }
    case Supplier_MoneyType::Reward: {
      auto* row = pool->Get<Component_UI_Charge_Sub>(guid);
      if (!row) return nullptr;
      cd::Place(row, root);
      row->Init(supplier, _listener);
      return row;
    }
    case Supplier_MoneyType::None:
      return nullptr;
  }
  return nullptr;
}

// The casts mirror the types CreateObject asks the pool for, so a new supplier type needs a case
// in both. A row object that is already gone arrives as null and is skipped.
void Popup_UI_Common_Charge::ReleaseObject(Supplier_MoneyType type, eng::Component* component) {
  auto* pool = Manager_Game_Object_Pool::Instance();
  if (!pool || !component) return;
  switch (type) {
    case Supplier_MoneyType::League:
      pool->Release(dynamic_cast<Lobby::List_UI_Lobby_League*>(component));
      return;
    case Supplier_MoneyType::Offer:
      pool->Release(dynamic_cast<UI::Banner_UI_Lobby_Event*>(component));
      return;
    case Supplier_MoneyType::Product_Shop:
      pool->Release(dynamic_cast<Component_UI_Charge_Shop_Row*>(component));
      return;
    case Supplier_MoneyType::Reward:
      pool->Release(dynamic_cast<Component_UI_Charge_Sub*>(component));
      return;
    case Supplier_MoneyType::None:
      return;
  }
}

Popup_UI_Common_Charge::SupplierDef* Popup_UI_Common_Charge::GroupOf(
    const std::shared_ptr<ISupplier_Money>& supplier) {
  if (!_currentSupplierDefs) return nullptr;
  for (SupplierDef& group : *_currentSupplierDefs) {
    if (group.Contains(supplier)) return &group;
  }
  return nullptr;
}

// Rebuilds one row in place, leaving the others alone. A supplier that is null, not shown or not
// in a current group changes nothing.
void Popup_UI_Common_Charge::Refresh(const std::shared_ptr<ISupplier_Money>& supplier) {
  if (!supplier) return;
  auto row = std::find_if(_usedComponents.begin(), _usedComponents.end(),
                          [&](const Row& used) { return used.supplier == supplier; });
  if (row == _usedComponents.end()) return;
  SupplierDef* group = GroupOf(supplier);
  if (!group) return;
  // The position is read before the release, which may take the object out of the container. It is
  // -1 if the row object no longer exists.
  const int sibling =
      row->component ? row->component->GetSceneObject()->GetTransform()->SiblingIndex() : -1;
  ReleaseObject(supplier->Type(), row->component.Get());
  _usedComponents.erase(row);
  eng::Component* made = CreateObject(supplier, group->Root.Get());
  if (!made) return;
  // Place attaches the new row to the container without choosing a position, so the old index is
  // restored here.
  if (sibling >= 0) made->GetSceneObject()->GetTransform()->SetSiblingIndex(sibling);
  // The entry goes to the end of the list, so after a single refresh the order in _usedComponents
  // can differ from the order on screen.
  _usedComponents.push_back({supplier, eng::ObjPtr<eng::Component>(made)});
}

// --- Presses ---

void Popup_UI_Common_Charge::DoButtonAction(const std::shared_ptr<ISupplier_Money>& supplier) {
  if (!supplier) return;
  // The action's completion comes later: it acts on the popup as it then is, if it is still there.
  eng::ObjPtr<Popup_UI_Common_Charge> self(this);
  // Held weakly, so a callback stored by the supplier does not keep that same supplier alive. If
  // it is gone by then, lock() gives null and Refresh returns at once.
  std::weak_ptr<ISupplier_Money> pressed = supplier;
  supplier->DoButtonAction([self, pressed](MoneyShortageShortcutAction result) {
    if (!self) return;
    switch (result) {
      case MoneyShortageShortcutAction::Complete:
        // Complete closes the popup; the two refresh results keep it open, and any other result
        // leaves it unchanged.
        self->Remove();
        return;
      case MoneyShortageShortcutAction::Refresh:
        self->Refresh(pressed.lock());
        return;
      case MoneyShortageShortcutAction::RefreshAll:
        self->RefreshAll();
        return;
      default:
        return;
    }
  });
}

void Popup_UI_Common_Charge::OnClicked_Shop() {
  if (App::Manager_Activity::IsValidInstance() || App::Manager_Activity::Instance()) {
    if (auto* activities = App::Manager_Activity::Instance()) activities->Run("MoveTab", "Shop");
  }
  // The press is logged and the popup removed even when no activity manager was there to switch
  // the tab.
  cd::QueueLog("moneyshortage_shop_button_click", rt::NStr(std::string()));
  Remove();
}

void Popup_UI_Common_Charge::OnClicked_EnterGame(const LeagueRef& league) {
  // The card reports a league, not a supplier, so the supplier is looked up among the visible
  // rows. If none matches, DoButtonAction receives null and does nothing.
  DoButtonAction(FindLeagueSupplier(league));
}
void Popup_UI_Common_Charge::OnClickBanner(const BannerRef& banner) {
  DoButtonAction(FindOfferSupplier(banner));
}
void Popup_UI_Common_Charge::OnClickProduct(const ProductRef& product) {
  DoButtonAction(FindProduct_ShopSupplier(product));
}

void Popup_UI_Common_Charge::OnClicked_OpenLeaguePopup(const LeagueRef& league) {
  if (!league) return;
  const auto paths = App::Path_Outgame_Prefab::Instance();
  UIManager* ui = UIManager::Instance();
  if (!paths || !ui) return;
  UIParams params;
  std::string guid;
  using Category = Shared::LEAGUE_CATEGORY;
  switch (league->Category()) {
    case Category::PRACTICE:
    case Category::FRIENDS:
      // The flag is set before the popup is requested, and it is set for both practice and friends
      // leagues.
      Data::Manager_Client_Info::Instance().Info_User_Local().SetIsFriendsBattleUse(true);
      guid = paths->Popup_UI_League_Rules;
      params.Set("RuleType", rt::Box(league->Category()));
      params.Set("Command", rt::Box(Lobby::LeagueList::RulesCommand::None));
      break;
    case Category::FREE_ROLL:
      guid = paths->UILeagueFreeRollPopup;
      break;
    case Category::SPIN_N_GO:
      guid = paths->UILeagueSpinAndGoPopup;
      break;
    default:
      guid = paths->Popup_UI_League_Reward;
      break;
  }
  // "RuleType" also marks which kind of popup was chosen. The rules popup has its parameters
  // already; the others get the league and this popup's listener, so an enter press there comes
  // back to OnClicked_EnterGame.
  if (!params.ContainsKey("RuleType")) {
    params.Set("OnClickListener",
               rt::Box(std::shared_ptr<Lobby::LeagueList::IEventListener>(_listener)));
    params.Set("Data", rt::Box(league));
  }
  // An empty GUID means there is nothing to open.
  if (!guid.empty()) ui->Add(guid, eUILayer::BASE, &params);
}

// --- Look-ups ---

std::shared_ptr<ISupplier_Money> Popup_UI_Common_Charge::FindLeagueSupplier(
    const LeagueRef& league) const {
  if (!league) return nullptr;
  for (const Row& row : _usedComponents) {
    if (row.supplier->Type() != Supplier_MoneyType::League) continue;
    const LeagueRef found = cd::ExtraAs<LeagueRef>(*row.supplier);
    // Compared by id, because the league passed in may be another object describing the same
    // league. Only rows on screen are searched, and the first match wins.
    if (found && found->Id() == league->Id()) return row.supplier;
  }
  return nullptr;
}

std::shared_ptr<ISupplier_Money> Popup_UI_Common_Charge::FindOfferSupplier(
    const BannerRef& banner) const {
  if (!banner) return nullptr;
  for (const Row& row : _usedComponents) {
    if (row.supplier->Type() != Supplier_MoneyType::Offer) continue;
    const BannerRef found = cd::ExtraAs<BannerRef>(*row.supplier);
    // Offers are matched by the banner's index, again not by pointer.
    if (found && found->Index() == banner->Index()) return row.supplier;
  }
  return nullptr;
}

std::shared_ptr<ISupplier_Money> Popup_UI_Common_Charge::FindProduct_ShopSupplier(
    const ProductRef& product) const {
  if (!product) return nullptr;
  for (const Row& row : _usedComponents) {
    if (row.supplier->Type() != Supplier_MoneyType::Product_Shop) continue;
    // Read through ProductOf, the same way CreateObject read it, so both kinds of stored product
    // pointer are found.
    const ProductRef found = cd::ProductOf(*row.supplier);
    if (found && found->product_id == product->product_id) return row.supplier;
  }
  return nullptr;
}

// --- Reports ---

Supplier_Money::LogValues Popup_UI_Common_Charge::GetLogValues() const {
  Supplier_Money::LogValues values;
  const auto& currency = Data::Manager_Client_Info::Instance().Info_User_Currency();
  // Without a league the first two values keep their defaults and only the row keys are filled in.
  if (_leagueInfo) {
    values.value1 = std::to_string(_leagueInfo->Id());
    // The currency, the fee and the player's balance, joined by commas: a gem fee of 50 with 20
    // gems held gives "gem,50,20".
    values.value2 = ShowsCashGroups() ? "cash," + _leagueInfo->EntryFeeCash().ToString() + "," +
                                            currency.Cash().ToString()
                                      : "gem," + std::to_string(_leagueInfo->EntryFeeGem()) + "," +
                                            std::to_string(currency.Gem());
  }
  std::string keys;
  // The keys follow the order of _usedComponents; rows with the keys A and B give "A,B", and no
  // rows give an empty text.
  for (const Row& row : _usedComponents)
    keys += (keys.empty() ? "" : ",") + row.supplier->DataKey();
  values.value3 = keys;
  return values;
}

// The rows must exist before this is called, since GetLogValues reads them at that moment.
void Popup_UI_Common_Charge::SendOpenLog(const std::optional<std::string>& entryPoint) const {
  cd::QueueLog("moneyshortage_popup_open", cd::Text(entryPoint), GetLogValues());
}

void Popup_UI_Common_Charge::SendRefreshLog(const std::string& entryPoint) const {
  cd::QueueLog("moneyshortage_popup_refresh", rt::NStr(entryPoint), GetLogValues());
}

}  // namespace Corvel::Outgame::MoneyShortage
