// The charge popup: what a failed league entry for lack of money shows. It decides whether cash
// or gems are short for the league, takes that currency's groups of suppliers (authored per
// group: keys in priority order, a row limit, a root and an empty description), and fills each
// group with one pooled row per applicable supplier: league cards, offer banners, shop product
// rows and reward rows. A press runs the supplier's action, whose result closes the popup,
// rebuilds the row in place, rebuilds every row, or leaves the popup alone. The shop button
// moves the lobby to the shop tab. Opening, refreshing, closing and the shop button are
// reported as "moneyshortage_popup_*" events.
//
// Opened on the base layer with the parameters "LeagueInfo" (the league whose entry failed) and
// "EntryPoint" (the entry point's name); an open popup is refreshed with Refresh(league, point).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/vector3.h"
#include "outgame/moneyshortage/component_ui_charge_sub.h"
#include "outgame/moneyshortage/supplier_money.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class SceneObject;
class Transform;
}  // namespace eng

namespace Corvel::Outgame::MoneyShortage {

class Popup_UI_Common_Charge : public eng::Cloneable<Popup_UI_Common_Charge, UIKit::UICorvelPopup> {
 public:
  // One group of rows, authored on the template.
  struct SupplierDef {
    int MaxCount = 0;
    std::vector<std::string> Keys;
    eng::ObjPtr<eng::SceneObject> Root;
    eng::ObjPtr<eng::SceneObject> EmptyDescRoot;
    // Made from Keys once, on the first display.
    std::optional<std::vector<std::shared_ptr<ISupplier_Money>>> Suppliers;

    void Init();
    bool Contains(const std::shared_ptr<ISupplier_Money>& supplier) const;
  };

  std::vector<SupplierDef> CashSupplierDefs;
  std::vector<SupplierDef> GemSupplierDefs;
  eng::Vector3 ProductScale{0.9f, 0.9f, 0.9f};

  Popup_UI_Common_Charge();
  Popup_UI_Common_Charge(const Popup_UI_Common_Charge& other);
  ~Popup_UI_Common_Charge() override;

  void OnEnter() override;
  void OnExit() override;

  // From outside, while the popup is open: a new league and entry point.
  void Refresh(LeagueRef league, const std::string& entryPoint);
  void RefreshAll();
  // Rebuilds the supplier's row in place.
  void Refresh(const std::shared_ptr<ISupplier_Money>& supplier);
  void DoButtonAction(const std::shared_ptr<ISupplier_Money>& supplier);
  // The shop button: the lobby's shop tab, then close.
  void OnClicked_Shop();
  // The information popup of the league (rules, free-roll, spin-and-go or reward popup).
  void OnClicked_OpenLeaguePopup(const LeagueRef& league);
  // The play button of a league card or league popup.
  void OnClicked_EnterGame(const LeagueRef& league);
  void OnClickBanner(const std::shared_ptr<Data::ILobbyEventBannerInfo>& banner);
  void OnClickProduct(const std::shared_ptr<Shared::dashboard_product>& product);

  std::shared_ptr<ISupplier_Money> FindLeagueSupplier(const LeagueRef& league) const;
  std::shared_ptr<ISupplier_Money> FindOfferSupplier(
      const std::shared_ptr<Data::ILobbyEventBannerInfo>& banner) const;
  std::shared_ptr<ISupplier_Money> FindProduct_ShopSupplier(
      const std::shared_ptr<Shared::dashboard_product>& product) const;

  // The groups on show (none before a currency was found short).
  const std::vector<SupplierDef>* CurrentSupplierDefs() const { return _currentSupplierDefs; }
  bool ShowsCashGroups() const { return _currentSupplierDefs == &CashSupplierDefs; }
  // The rows on show, in the order they were made.
  struct Row {
    std::shared_ptr<ISupplier_Money> supplier;
    eng::ObjPtr<eng::Component> component;
  };
  const std::vector<Row>& Rows() const { return _usedComponents; }
  const LeagueRef& League() const { return _leagueInfo; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  class Listener;

  void InitData();
  void SelectCurrentSuppliers();
  void Refresh(SupplierDef& group);
  void Clear();
  void Clear(SupplierDef& group);
  void CreateAll(SupplierDef& group);
  eng::Component* CreateObject(const std::shared_ptr<ISupplier_Money>& supplier,
                               eng::SceneObject* root);
  void ReleaseObject(Supplier_MoneyType type, eng::Component* component);
  SupplierDef* GroupOf(const std::shared_ptr<ISupplier_Money>& supplier);
  void SendOpenLog(const std::optional<std::string>& entryPoint) const;
  void SendRefreshLog(const std::string& entryPoint) const;
  Supplier_Money::LogValues GetLogValues() const;

  LeagueRef _leagueInfo;
  std::vector<SupplierDef>* _currentSupplierDefs = nullptr;
  std::vector<Row> _usedComponents;
  // Forwards the rows' and league popups' calls while this popup lives.
  std::shared_ptr<Listener> _listener;
};

}  // namespace Corvel::Outgame::MoneyShortage
