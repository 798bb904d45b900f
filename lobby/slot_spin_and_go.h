// The concrete slots of the slot reel framework (lobby/slot.h): the spin-and-go slot, whose
// symbols are the server's prize components (a plain look per reward type until the reel
// first spins, then a detailed look with the amount), and a small integer variant with a
// provider of fixed placeholder strips.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "lobby/slot.h"
#include "net/protocol/lobby_records.h"
#include "net/protocol/shared_values.h"

namespace Corvel::UIKit {
class Amount_UI_Currency;
}

namespace Corvel::Slot::Render {

using Component_Spin_And_Go_Roulette = Shared::Component_Spin_And_Go_Roulette;

// The reward type of a component; _UNKNOWN without a reward.
Shared::REWARD_TYPE RewardTypeOf(const Component_Spin_And_Go_Roulette& component);

// The detailed look of a prize symbol: one root per reward type with its amount display.
class Render_Spin_And_Go_Symbol : public eng::Cloneable<Render_Spin_And_Go_Symbol> {
 public:
  struct SymbolRoot {
    Shared::REWARD_TYPE Type = Shared::REWARD_TYPE::_UNKNOWN;
    eng::ObjPtr<eng::SceneObject> Root;
    eng::ObjPtr<UIKit::Amount_UI_Currency> Amount;

    void Set(Shared::REWARD_TYPE type, const rt::Decimal& value) const;
  };

  // Set on the template.
  std::vector<SymbolRoot> SymbolRoots;

  // Hides every root, then shows the first one of the reward's type with its amount; a
  // missing reward or type shows none.
  void Init(const Shared::ItemTypeValue* itemTypeValue);

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class Symbol_Spin_And_Go : public eng::Cloneable<Symbol_Spin_And_Go>,
                           public ISymbol<Component_Spin_And_Go_Roulette> {
 public:
  // The plain look of a symbol of one reward type.
  struct InitRoot {
    Shared::REWARD_TYPE Type = Shared::REWARD_TYPE::_UNKNOWN;
    eng::ObjPtr<eng::SceneObject> Root;

    // Shown exactly when isActive and type is this entry's.
    void Set(Shared::REWARD_TYPE type, bool isActive) const;
  };

  // Set on the template.
  std::vector<InitRoot> InitRoots;
  eng::ObjPtr<Corvel::Slot::Render::Render_Spin_And_Go_Symbol> Render_Spin_And_Go_Symbol;

  void Init(IReel* reel) override;
  eng::SceneObject* Object() const override { return GetSceneObject(); }
  void SetSymbol(const Component_Spin_And_Go_Roulette& value, int index) override;
  void SetSymbol(const ISymbol<Component_Spin_And_Go_Roulette>& other) override;
  // On the reel's first spin: the detailed look from then on.
  void OnEnter(const std::string& stateName) override;
  const Component_Spin_And_Go_Roulette& CurrentValue() const override { return _value; }
  int CurrentIndex() const override { return _index; }
  bool IsStarted() const { return _started; }

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void ShowLook();

  Component_Spin_And_Go_Roulette _value;
  int _index = 0;
  bool _started = false;
};

class Reel_Spin_And_Go
    : public eng::Cloneable<Reel_Spin_And_Go, Reel<Component_Spin_And_Go_Roulette>> {
 protected:
  ISymbol<Component_Spin_And_Go_Roulette>* CreateSymbol(int index,
                                                        const eng::ObjectTemplate& prefab) override;
};

class Slot_Spin_And_Go
    : public eng::Cloneable<Slot_Spin_And_Go, Slot<Component_Spin_And_Go_Roulette>> {
 public:
  using Slot<Component_Spin_And_Go_Roulette>::Init;
  // Takes the provider and starts the slot.
  ISlot* Init(std::shared_ptr<IProvider_Symbol<Component_Spin_And_Go_Roulette>> symbolProvider);

 protected:
  std::vector<Component_Spin_And_Go_Roulette> GetSymbols(int index) override;
  IReel_T<Component_Spin_And_Go_Roulette>* CreateReel(int index,
                                                      const eng::ObjectTemplate& prefab) override;
  rt::Json SymbolJson(const Component_Spin_And_Go_Roulette& value) const override;

 private:
  std::shared_ptr<IProvider_Symbol<Component_Spin_And_Go_Roulette>> _symbolProvider;
};

// The integer variant: symbols carrying a plain id.
namespace Int {

class Symbol : public eng::Cloneable<Symbol>, public ISymbol<int> {
 public:
  void Init(IReel*) override {}
  eng::SceneObject* Object() const override { return GetSceneObject(); }
  void SetSymbol(const int& id, int index) override {
    _value = id;
    _index = index;
  }
  void SetSymbol(const ISymbol<int>& other) override {
    _value = other.CurrentValue();
    _index = other.CurrentIndex();
  }
  void OnEnter(const std::string&) override {}
  const int& CurrentValue() const override { return _value; }
  int CurrentIndex() const override { return _index; }

 private:
  int _value = 0;
  int _index = 0;
};

class Reel : public eng::Cloneable<Reel, Render::Reel<int>> {
 protected:
  ISymbol<int>* CreateSymbol(int index, const eng::ObjectTemplate& prefab) override;
};

// Leaves its reel factory to a further subclass.
class Slot : public Render::Slot<int> {
 public:
  using Render::Slot<int>::Init;
  ISlot* Init(std::shared_ptr<IProvider_Symbol<int>> symbolProvider);

 protected:
  Slot() = default;
  Slot(const Slot&) = default;
  std::vector<int> GetSymbols(int index) override;
  rt::Json SymbolJson(const int& value) const override { return rt::Json(value); }

 private:
  std::shared_ptr<IProvider_Symbol<int>> _symbolProvider;
};

// Fixed placeholder strips.
class Provider_Dummy_Symbol : public IProvider_Symbol<int> {
 public:
  std::vector<int> GetSymbols(int reelIndex) override;
};

class Renderer_Symbol : public eng::Behaviour {
 public:
  virtual void SetSymbol(int id, int index) = 0;
  virtual void SetSymbol(const std::string& id, int index) = 0;
  void SymbolDebug(const std::string& /*id*/, int /*index*/) {}

 protected:
  Renderer_Symbol() = default;
  Renderer_Symbol(const Renderer_Symbol&) = default;
};

}  // namespace Int

}  // namespace Corvel::Slot::Render
