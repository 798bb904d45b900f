// Seasonal looks of screen elements: a component with a UI key that, during a season, swaps
// its element for the season's variant (Alter_Seasonal_UI) or adds the season's decoration
// under it (Deco_Seasonal_UI). The component registers with Manager_Seasonal_UI while it
// exists and re-applies at its start and at each season change; every apply first returns the
// element to its normal look.
#pragma once

#include <string>

#include "data/tables/content_tables.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "lobby/manager_seasonal_ui.h"

namespace eng {
class SceneObject;
}

namespace Corvel::Lobby {

// Raised with the object that now shows the element.
using Event_Seasonal_UI_Changed = eng::UIEvent<eng::SceneObject*>;

class Base_Seasonal_UI : public eng::Behaviour, public ISeasonalListener {
 public:
  void OnChanged(const Data::Data_Seasonal_Define* oldValue,
                 const Data::Data_Seasonal_Define* newValue) override;
  virtual void Apply() = 0;

 protected:
  Base_Seasonal_UI() = default;
  Base_Seasonal_UI(const Base_Seasonal_UI& other)
      : eng::Behaviour(other), ISeasonalListener(other) {}

  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
};

class SeasonalUI : public Base_Seasonal_UI {
 public:
  // Set on the template.
  std::string UIKey;

  void Apply() override;

  // The settings' GUID of the row's season and template key; "" (logged) without one.
  static std::string GetGUID(const std::string& code, const std::string& prefabKey);
  // A copy of the row's template under the parent; none for no row or no GUID.
  static eng::SceneObject* CreateAsset(const Data::Data_Seasonal_Asset* row,
                                       eng::SceneObject* parent);
  static bool CanLoadAsset(const Data::Data_Seasonal_Asset& row);

 protected:
  SeasonalUI() = default;
  SeasonalUI(const SeasonalUI&) = default;

  virtual void ApplyDerived(const Data::Data_Seasonal_Asset& row) = 0;
  virtual void ResetUI() = 0;
  virtual void OnApplied() {}
  virtual void OnReset() {}
};

// Swaps Original for the season's copy under Root.
class Alter_Seasonal_UI : public eng::Cloneable<Alter_Seasonal_UI, SeasonalUI> {
 public:
  Event_Seasonal_UI_Changed onChanged;
  eng::ObjPtr<eng::SceneObject> Original;
  eng::ObjPtr<eng::SceneObject> Root;
  eng::SceneObject* Created() const { return _created.Get(); }

 protected:
  void ApplyDerived(const Data::Data_Seasonal_Asset& row) override;
  void ResetUI() override;
  void OnApplied() override;
  void OnReset() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ObjPtr<eng::SceneObject> _created;
};

// Adds the season's decoration under Root.
class Deco_Seasonal_UI : public eng::Cloneable<Deco_Seasonal_UI, SeasonalUI> {
 public:
  Event_Seasonal_UI_Changed onChanged;
  eng::ObjPtr<eng::SceneObject> Root;
  eng::SceneObject* Decoration() const { return _decoGo.Get(); }

 protected:
  void ApplyDerived(const Data::Data_Seasonal_Asset& row) override;
  void ResetUI() override;
  void OnApplied() override;
  void OnReset() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  eng::ObjPtr<eng::SceneObject> _decoGo;
};

}  // namespace Corvel::Lobby
