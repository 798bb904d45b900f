/*
 * Switches a screen element to its seasonal look and back. A component listens to the season
 * manager from OnCreate to OnDestroy, and both Start and a season change lead to
 * SeasonalUI::Apply. Apply keeps a fixed order: reset the element, raise the reset event, look up
 * the row for the current season and UIKey, check that its template loads, then let the subclass
 * build the copy and raise the event again. An early return after the reset leaves the element in
 * its normal look. The subclasses keep a handle to the copy they made, which the next reset
 * destroys.
 */
#include "lobby/seasonal_ui.h"

#include "data/tables/manager_table_data.h"
#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "foundation/resources/resources_loader.h"
#include "framework/core/base/debug_log.h"
#include "lobby/settings_seasonal.h"

namespace Corvel::Lobby {

namespace {
// Detached first, so that the parent no longer counts it before the deferred destroy.
void DestroyCopy(eng::ObjPtr<eng::SceneObject>& copy) {
  if (eng::SceneObject* object = copy.Get()) {
    object->SetParent(nullptr);
    eng::Destroy(object);
  }
  copy = nullptr;
}
}  // namespace

// ---- Base_Seasonal_UI

void Base_Seasonal_UI::OnChanged(const Data::Data_Seasonal_Define*,
                                 const Data::Data_Seasonal_Define*) {
  // Neither definition is read here, as Apply asks the manager for the current one.
  Apply();
}

void Base_Seasonal_UI::OnCreate() {
  Manager_Seasonal_UI::Instance().AddListener(this);
}

void Base_Seasonal_UI::Start() {
  Apply();
}

void Base_Seasonal_UI::OnDestroy() {
  // The manager may be gone before this component, and then there is no listener list to leave.
  if (Manager_Seasonal_UI::IsValidInstance()) Manager_Seasonal_UI::Instance().RemoveListener(this);
}

// ---- SeasonalUI

void SeasonalUI::Apply() {
  // Without a key the element is left untouched, not even reset.
  if (UIKey.empty()) {
    DebugLog::LogError("UIKey is null " + GetSceneObject()->Path());
    return;
  }
  ResetUI();
  OnReset();
  const Manager_Seasonal_UI& manager = Manager_Seasonal_UI::Instance();
  if (!Settings_Seasonal::Load() || !manager.IsActivated() || !manager.GetSeasonalData()) return;
  const Data::Key_Seasonal_Asset_Data key{manager.GetSeasonalData()->SeasonalCode, UIKey};
  DebugLog::Log("[SeasonalUI]Apply " + key.ToString());
  const auto& table = Data::Manager_Table_Data::Instance().Container_Seasonal_Asset_Data();
  const auto row = table ? table->GetData(key) : nullptr;
  if (!row) {
    DebugLog::LogError("Not Found Data_Seasonal_Asset (" + key.ToString() + ")");
    return;
  }
  if (row->Inactive) {
    DebugLog::Log("Is Inactive (" + key.ToString() + ")");
    return;
  }
  // Checked before ApplyDerived, so that Alter_Seasonal_UI does not hide its original for a copy
  // that cannot be made.
  if (!CanLoadAsset(*row)) {
    DebugLog::LogError("Is Not Exist Asset (" + row->PrefabKey + ")");
    return;
  }
  ApplyDerived(*row);
  OnApplied();
}

std::string SeasonalUI::GetGUID(const std::string& code, const std::string& prefabKey) {
  // Held until the return, because entry points into the settings' own lists.
  auto settings = Settings_Seasonal::Load();
  const Define_Prefab* entry = settings ? settings->Get(code, prefabKey) : nullptr;
  if (entry && !entry->PrefabGUID.empty()) return entry->PrefabGUID;
  if (entry) {
    DebugLog::LogError("Settings_Seasonal PrefabGUID is Null (" + prefabKey + ")");
  } else {
    DebugLog::LogError("Not Found Settings_Seasonal Key (" + prefabKey + ")");
  }
  return "";
}

bool SeasonalUI::CanLoadAsset(const Data::Data_Seasonal_Asset& row) {
  const std::string guid = GetGUID(row.SeasonalCode, row.PrefabKey);
  if (guid.empty() || !ResourcesLoader::IsValidInstance()) return false;
  return ResourcesLoader::Instance()->Load<eng::ObjectTemplate>(guid) != nullptr;
}

eng::SceneObject* SeasonalUI::CreateAsset(const Data::Data_Seasonal_Asset* row,
                                          eng::SceneObject* parent) {
  if (!row || !ResourcesLoader::IsValidInstance()) return nullptr;
  const std::string guid = GetGUID(row->SeasonalCode, row->PrefabKey);
  if (guid.empty()) return nullptr;
  auto prefab = ResourcesLoader::Instance()->Load<eng::ObjectTemplate>(guid);
  return prefab ? eng::Instantiate(*prefab, parent) : nullptr;
}

// ---- Alter_Seasonal_UI

void Alter_Seasonal_UI::ApplyDerived(const Data::Data_Seasonal_Asset& row) {
  if (eng::SceneObject* original = Original.Get()) original->SetActive(false);
  _created = CreateAsset(&row, Root.Get());
}

void Alter_Seasonal_UI::ResetUI() {
  if (eng::SceneObject* original = Original.Get()) original->SetActive(true);
  DestroyCopy(_created);
}

void Alter_Seasonal_UI::OnApplied() {
  onChanged.Invoke(_created.Get());
}

void Alter_Seasonal_UI::OnReset() {
  onChanged.Invoke(Original.Get());
}

void Alter_Seasonal_UI::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Original);
  remap.Remap(Root);
  // A clone starts without a copy. With the source's handle, the clone's first reset would destroy
  // the source's variant.
  _created = nullptr;
}

// ---- Deco_Seasonal_UI

void Deco_Seasonal_UI::ApplyDerived(const Data::Data_Seasonal_Asset& row) {
  // Apply has already reset at this point; the repeat keeps a direct call from stacking a second
  // decoration.
  ResetUI();
  _decoGo = CreateAsset(&row, Root.Get());
}

void Deco_Seasonal_UI::ResetUI() {
  DestroyCopy(_decoGo);
}

void Deco_Seasonal_UI::OnApplied() {
  // The element itself stays in place, so listeners get Root here as well as on reset.
  onChanged.Invoke(Root.Get());
}

void Deco_Seasonal_UI::OnReset() {
  onChanged.Invoke(Root.Get());
}

void Deco_Seasonal_UI::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(Root);
  _decoGo = nullptr;
}

}  // namespace Corvel::Lobby
