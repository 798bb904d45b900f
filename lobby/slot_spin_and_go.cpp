/*
 * Builds the reels and prize symbols of a slot by copying templates, and feeds them from the
 * provider handed to the slot's Init. CreateReel places a reel under the slot, and the reel's
 * CreateSymbol places symbols and gives them their value and strip index. A prize symbol keeps one
 * flag, _started: while it is false SetSymbol updates the plain look, and once OnEnter has seen
 * the spin state it updates the detailed one. The integer variant follows the same path with
 * symbols that only store an id.
 */
#include "lobby/slot_spin_and_go.h"

#include "engine/assets/object_template.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "ui/kit/amount_ui_currency.h"

namespace Corvel::Slot::Render {

namespace {

// An empty pointer is skipped, so a template entry may leave its Root unset.
void SetActive(const eng::ObjPtr<eng::SceneObject>& node, bool active) {
  if (eng::SceneObject* object = node.Get()) object->SetActive(active);
}

// A copy of the template under parent with its component C placed at position; none (and
// the copy destroyed) when the template lacks C.
template <class C>
C* PlaceCopy(const eng::ObjectTemplate& prefab, eng::SceneObject* parent,
             const eng::Vector3& position) {
  eng::SceneObject* copy = eng::Instantiate(prefab, parent);
  if (!copy) return nullptr;
  C* component = copy->GetComponent<C>();
  if (!component) {
    DebugLog::LogError("[Slot] template " + prefab.Name() + " has no slot component");
    eng::Destroy(copy);
    return nullptr;
  }
  // The position is local, so it counts from the parent passed in, whichever of the callers' two
  // choices that was.
  copy->GetTransform()->SetLocalPosition(position);
  return component;
}

}  // namespace

// Lets the plain look compare types without a null check. An InitRoot left at its default _UNKNOWN
// type therefore matches a symbol without a reward.
Shared::REWARD_TYPE RewardTypeOf(const Component_Spin_And_Go_Roulette& component) {
  return component.reward ? component.reward->type : Shared::REWARD_TYPE::_UNKNOWN;
}

void Render_Spin_And_Go_Symbol::SymbolRoot::Set(Shared::REWARD_TYPE type,
                                                const rt::Decimal& value) const {
  // The root is shown even when the entry has no amount display.
  SetActive(Root, true);
  if (UIKit::Amount_UI_Currency* amount = Amount.Get()) amount->Set(type, value);
}

void Render_Spin_And_Go_Symbol::Init(const Shared::ItemTypeValue* itemTypeValue) {
  // Hiding comes first because a symbol is given new values over time: going from GEM to CASH
  // would otherwise leave the GEM root showing beside the CASH one.
  for (const SymbolRoot& root : SymbolRoots) SetActive(root.Root, false);
  if (!itemTypeValue) return;
  for (const SymbolRoot& root : SymbolRoots) {
    if (root.Type != itemTypeValue->type) continue;
    root.Set(itemTypeValue->type, itemTypeValue->value);
    // A second entry of the same type stays hidden.
    return;
  }
}

// Passes the pointers of each entry through the remap, so that a copy can refer to its own nodes
// instead of the template's. A pointer field added to SymbolRoot needs a line here too.
void Render_Spin_And_Go_Symbol::RemapReferences(const eng::ObjectRemap& remap) {
  for (SymbolRoot& root : SymbolRoots) {
    remap.Remap(root.Root);
    remap.Remap(root.Amount);
  }
}

void Symbol_Spin_And_Go::InitRoot::Set(Shared::REWARD_TYPE type, bool isActive) const {
  SetActive(Root, isActive && type == Type);
}

// Clears only the flag and touches no node; the look follows with the next SetSymbol.
void Symbol_Spin_And_Go::Init(IReel* /*reel*/) {
  _started = false;
}

void Symbol_Spin_And_Go::SetSymbol(const Component_Spin_And_Go_Roulette& value, int index) {
  _value = value;
  _index = index;
  ShowLook();
}

// Takes over the value and index but not the other symbol's started state, so the look shown
// depends on this symbol's own _started.
void Symbol_Spin_And_Go::SetSymbol(const ISymbol<Component_Spin_And_Go_Roulette>& other) {
  _value = other.CurrentValue();
  _index = other.CurrentIndex();
  ShowLook();
}

// Reads _value and _started, so both must be set before the call. The started branch leaves the
// plain roots alone because OnEnter has already hidden them.
void Symbol_Spin_And_Go::ShowLook() {
  if (_started) {
    if (auto* renderer = Render_Spin_And_Go_Symbol.Get()) renderer->Init(_value.reward.get());
    return;
  }
  const Shared::REWARD_TYPE type = RewardTypeOf(_value);
  for (const InitRoot& root : InitRoots) root.Set(type, true);
}

void Symbol_Spin_And_Go::OnEnter(const std::string& stateName) {
  // The name must match exactly; other states change nothing. Entering the spin state again just
  // redraws the current value.
  if (stateName != "ReelState_Spin") return;
  _started = true;
  const Shared::REWARD_TYPE type = RewardTypeOf(_value);
  // Passing false hides the roots whatever their type.
  for (const InitRoot& root : InitRoots) root.Set(type, false);
  if (auto* renderer = Render_Spin_And_Go_Symbol.Get()) renderer->Init(_value.reward.get());
}

void Symbol_Spin_And_Go::RemapReferences(const eng::ObjectRemap& remap) {
  for (InitRoot& root : InitRoots) remap.Remap(root.Root);
  remap.Remap(Render_Spin_And_Go_Symbol);
}

ISymbol<Component_Spin_And_Go_Roulette>* Reel_Spin_And_Go::CreateSymbol(
    int index, const eng::ObjectTemplate& prefab) {
  eng::SceneObject* parent = SymbolRoot ? SymbolRoot.Get() : GetSceneObject();
  auto* symbol = PlaceCopy<Symbol_Spin_And_Go>(prefab, parent, GetSymbolPosition(index));
  if (!symbol) return nullptr;
  // Init has to precede SetSymbol, which picks the look from the flag that Init clears.
  symbol->Init(this);
  symbol->SetSymbol(GetSymbolData(index), GetReelStripIndex(index));
  return symbol;
}

ISlot* Slot_Spin_And_Go::Init(
    std::shared_ptr<IProvider_Symbol<Component_Spin_And_Go_Roulette>> symbolProvider) {
  // Stored before the base Init() runs, so a GetSymbols call made during it finds the provider
  // instead of returning an empty strip.
  _symbolProvider = std::move(symbolProvider);
  Init();
  return this;
}

std::vector<Component_Spin_And_Go_Roulette> Slot_Spin_And_Go::GetSymbols(int index) {
  return _symbolProvider ? _symbolProvider->GetSymbols(index)
                         : std::vector<Component_Spin_And_Go_Roulette>{};
}

IReel_T<Component_Spin_And_Go_Roulette>* Slot_Spin_And_Go::CreateReel(
    int index, const eng::ObjectTemplate& prefab) {
  // Without a root of its own a reel goes under the slot, so it leaves with the slot.
  eng::SceneObject* parent = GetRealRoot(index);
  if (!parent) parent = GetSceneObject();
  auto* reel = PlaceCopy<Reel_Spin_And_Go>(prefab, parent, GetReelPosition(index));
  if (!reel) return nullptr;
  reel->Init(this);
  return reel;
}

rt::Json Slot_Spin_And_Go::SymbolJson(const Component_Spin_And_Go_Roulette& value) const {
  rt::Json json = rt::Json::NewObject();
  json.Set("idx", value.idx);
  if (value.reward) {
    rt::Json reward = rt::Json::NewObject();
    reward.Set("type", static_cast<int32_t>(value.reward->type));
    // Written as text, so the decimal's digits do not depend on the precision of a JSON number.
    reward.Set("value", value.reward->value.ToString());
    json.Set("reward", std::move(reward));
  } else {
    json.Set("reward", rt::Json());
  }
  // The key is set even without a probability, as with reward above; IsNull is checked before
  // Value is read.
  json.Set("probability",
           value.probability.IsNull() ? rt::Json() : rt::Json(value.probability.Value()));
  return json;
}

namespace Int {

ISymbol<int>* Reel::CreateSymbol(int index, const eng::ObjectTemplate& prefab) {
  eng::SceneObject* parent = SymbolRoot ? SymbolRoot.Get() : GetSceneObject();
  auto* symbol = PlaceCopy<Symbol>(prefab, parent, GetSymbolPosition(index));
  if (!symbol) return nullptr;
  symbol->Init(this);
  symbol->SetSymbol(GetSymbolData(index), GetReelStripIndex(index));
  return symbol;
}

ISlot* Slot::Init(std::shared_ptr<IProvider_Symbol<int>> symbolProvider) {
  _symbolProvider = std::move(symbolProvider);
  Init();
  return this;
}

std::vector<int> Slot::GetSymbols(int index) {
  return _symbolProvider ? _symbolProvider->GetSymbols(index) : std::vector<int>{};
}

// An index other than 0 or 1, negative ones included, gets the last strip. The strips differ in
// length: five ids for reel 0, seven for the others.
std::vector<int> Provider_Dummy_Symbol::GetSymbols(int reelIndex) {
  if (reelIndex == 0) return {1, 2, 3, 4, 5};
  if (reelIndex == 1) return {2, 12, 2, 12, 2, 12, 200};
  return {3, 13, 3, 13, 3, 13, 200};
}

}  // namespace Int

}  // namespace Corvel::Slot::Render
