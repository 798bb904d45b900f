// The slot reel framework: a slot holds a row of reels, each reel shows a column of symbols
// read cyclically from its strip, spins with an eased start, a constant-speed spin and an
// eased stop landing on the strip index the caller gives. The framework never decides an
// outcome: strips come from the concrete slot's provider, stop indices from the caller.
//
//   slot->Init();                      // builds reels over the next frames
//   if (slot->CanSpinStart()) slot->SpinStart();
//   slot->SetResult({3});              // reel 0 lands with strip index 3 at its origin
//
// The slot and every reel run a state machine of their own (Corvel::Updater_State), advanced
// once per frame in their Update; the slot is created before its reels, so each frame the
// slot steps before them and a reel first steps the frame after its creation. Every
// transition takes effect on the owner's following frame.
//
// Lifetimes: the spin start and stop run as routines owned by the reel component (dropped
// with it) that hold their state strongly and stop when their state is left; reels and
// symbols are held through liveness handles, so an object destroyed from outside is skipped.
#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "appcore/core/updater_state.h"
#include "appcore/services/state_base.h"
#include "engine/assets/object_template.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/json.h"
#include "engine/tasks/frame_waits.h"
#include "engine/tasks/lazy_sequence.h"
#include "engine/tasks/routine.h"
#include "engine/tween/ease.h"
#include "foundation/resources/resources_loader.h"
#include "framework/core/base/debug_log.h"

namespace Corvel::Slot::Render {

// The way the symbols travel. The two vertical directions wrap: at each full line the container
// steps back and the symbol values rotate. The two horizontal ones only shift the container.
enum class ReelDirection : int32_t {
  Top_Bottom = 0,
  Bottom_Top = 1,
  Left_Right = 2,
  Right_Left = 3
};

// Editor data of a reel's layout and motion.
struct ReelData {
  ReelDirection Direction = ReelDirection::Top_Bottom;
  // Symbols in the visible window.
  int32_t SymbolCount = 3;
  // Distance between two neighbouring symbols along the reel, in the container's units.
  float SymbolPadding = 100.0f;
  // Extra symbols kept before and after the window.
  int32_t PaddingCount = 1;
  // Read as a share of Length(), where falling values move the reel forward: a drop from 0 to -1
  // carries it one full length, and a rise at the beginning pulls it back first. The last key's
  // time is how long the start lasts.
  eng::AnimationCurve StartCurve;
  // Read as the share of the stop distance still to go, so a curve from 1 down to 0 brings the
  // reel onto its place. A share left over at the last key is covered in one final step; without
  // keys that step is the whole distance.
  eng::AnimationCurve EndCurve;
};

template <class T>
struct SlotData {
  int32_t ReelCount = 1;
  // Distance between neighbouring reels.
  float ReelPadding = 200.0f;
};

template <class T>
struct SlotResult {
  // One strip per reel index.
  std::vector<std::vector<T>> NextReelSets;
  // One stop strip index per reel.
  std::vector<int> StopIndexes;
};

struct ResultInfo {
  // The strip index that comes to rest at the reel's origin.
  int32_t StopIndex = 0;
  // Seconds the reel keeps spinning after it has the result.
  float StopDelay = 0.0f;
};

// The last key's time of a curve (its length), 0 for a curve without keys.
inline float CurveLength(const eng::AnimationCurve& curve) {
  return curve.Keys().empty() ? 0.0f : curve.Keys().back().time;
}

class IReel;

class ISlot {
 public:
  virtual ~ISlot() = default;
  virtual void Init() = 0;
  virtual void SpinStart() = 0;
  virtual void SetResult(const std::vector<int>& stopIndices) = 0;
  virtual bool IsReeling() const = 0;
  virtual bool CanSpinStart() const = 0;
  virtual bool IsSpinState() const = 0;
};

// What a reel accepts depends on its state. Reel takes SpinStart when it is ready and SetResult
// from the start of the motion until the stop begins; at other times it throws
// rt::NotSupportedException. Before Init there is no state, and both calls pass without starting
// or stopping anything.
class IReel {
 public:
  virtual ~IReel() = default;
  virtual void SpinStart() = 0;
  virtual void SetResult(const ResultInfo& resultInfo) = 0;
  virtual void Init(ISlot* slot) = 0;
  virtual eng::SceneObject* Object() const = 0;
  virtual bool IsReeling() const = 0;
  // Whether the reel is in its constant-speed spin.
  virtual bool IsSpinState() const = 0;
};

template <class T>
class IReel_T : public IReel {
 public:
  virtual void ChangeReelStrip(const std::vector<T>& strip) = 0;
};

// One symbol object. A rotation reuses the objects: values move from neighbour to neighbour
// through the copying SetSymbol, and one symbol gets a fresh strip value through the other
// overload.
template <class T>
class ISymbol {
 public:
  virtual ~ISymbol() = default;
  virtual void Init(IReel* reel) = 0;
  virtual eng::SceneObject* Object() const = 0;
  // The reel passes index as a running strip position that is not wrapped, so it can be negative
  // or lie beyond the strip's end; id is the value already looked up for it.
  virtual void SetSymbol(const T& id, int index) = 0;
  virtual void SetSymbol(const ISymbol<T>& other) = 0;
  virtual void OnEnter(const std::string& stateName) = 0;
  virtual const T& CurrentValue() const = 0;
  virtual int CurrentIndex() const = 0;
};

template <class T>
class IProvider_Symbol {
 public:
  virtual ~IProvider_Symbol() = default;
  virtual std::vector<T> GetSymbols(int reelIndex) = 0;
};

namespace detail {
// An interface of a component, held through the component's liveness handle.
template <class I>
struct Held {
  // Decides whether item may be used: once the component is gone, Get gives null and the raw
  // pointer is not handed out.
  eng::ObjPtr<eng::Component> component;
  I* item = nullptr;
  I* Get() const { return component ? item : nullptr; }
};

// The item has to be implemented by a component. Otherwise the cast gives null and the result
// counts as gone from the start.
template <class I>
Held<I> Hold(I* item) {
  return Held<I>{eng::ObjPtr<eng::Component>(dynamic_cast<eng::Component*>(item)), item};
}

// The error a reel state raises for an input it does not take.
inline rt::NotSupportedException NotHandled(std::string_view stateName, std::string_view input) {
  return rt::NotSupportedException(std::string(stateName) + " does not handle " +
                                   std::string(input));
}
}  // namespace detail

template <class T>
class Slot;

// Shows an endless strip with a small fixed row of symbol objects. Only the SymbolRoot container
// moves; when a vertical reel has gone one SymbolPadding, the container jumps back by that
// distance and the values shift one place, which looks like continuous travel. The state classes
// decide when to move and when to stop, and the motion itself is computed in the methods here.
template <class T>
class Reel : public eng::Behaviour, public IReel_T<T> {
 public:
  // Set on the template.
  std::string SymbolPrefabGuid;
  eng::ObjPtr<eng::SceneObject> SymbolRoot;
  ReelData ReelData_;
  std::vector<T> ReelStrip;

  class ReelState;
  class ReelUpdater_State : public ::Corvel::Updater_State<ReelState> {};

  // Reel input records.
  enum class Input { Spin = 0, Result = 1, ReelStrip = 2 };
  class InputInfo {
   public:
    virtual ~InputInfo() = default;
    virtual Input GetInput() const = 0;
  };
  class Info_Spin_Input : public InputInfo {
   public:
    Input GetInput() const override { return Input::Spin; }
  };
  class Info_Resultnput : public InputInfo {
   public:
    explicit Info_Resultnput(float delay) : Delay(delay) {}
    Input GetInput() const override { return Input::Result; }
    float Delay = 0.0f;
  };
  class Info_Reel_Strip_Input : public InputInfo {
   public:
    Input GetInput() const override { return Input::ReelStrip; }
  };

  // Base of the reel's states. A state does its work in OnEnter and OnUpdate, calls SetComplete
  // when it is done, and the base OnUpdate then queues the successor through ChangeNextState. An
  // input that a state does not override throws, so a call at the wrong moment shows up at the
  // caller. States that start a routine use shared_from_this, so they have to be created with
  // make_shared.
  class ReelState : public StateBase, public std::enable_shared_from_this<ReelState> {
   public:
    ReelState(Reel* reel, ReelUpdater_State* updater) : Reel_(reel), Updater_State_(updater) {}
    // Neither pointer is owned. The updater is a member of the reel, so both go at the same time.
    Reel* Reel_;
    ReelUpdater_State* Updater_State_;
    bool IsComplete = false;
    std::string StateName;

    virtual std::string ClassName() const = 0;
    void OnEnter() override {
      // Cleared on entry, so an override has to call this base method before its own SetComplete;
      // in the other order the completion would be lost.
      IsComplete = false;
      // Empty until the state is entered. GetStateName of the reel therefore gives "" between Init
      // and the first entry, and IsSpinState is false there.
      StateName = ClassName();
      DebugLog::Log("[ReelState] " + StateName);
      Reel_->NotifySymbols(StateName);
    }
    void OnUpdate() override {
      if (IsComplete) ChangeNextState();
    }
    void OnExit() override {}
    virtual bool IsReeling() const { return false; }
    virtual void ChangeNextState() = 0;
    virtual void OnProcessInput_Spin(const InputInfo&) {
      throw detail::NotHandled(ClassName(), "Spin");
    }
    virtual void OnProcessInput_Result(const InputInfo&) {
      throw detail::NotHandled(ClassName(), "Result");
    }
    virtual void OnProcessInput_ReelStrip(const InputInfo&) {
      throw detail::NotHandled(ClassName(), "ReelStrip");
    }
    void ProcessInput(const InputInfo& info) {
      switch (info.GetInput()) {
        case Input::Spin:
          OnProcessInput_Spin(info);
          break;
        case Input::Result:
          OnProcessInput_Result(info);
          break;
        case Input::ReelStrip:
          OnProcessInput_ReelStrip(info);
          break;
      }
    }
    void SetNext(std::shared_ptr<ReelState> state) { Updater_State_->SetNext(std::move(state)); }
    void SetComplete() { IsComplete = true; }
  };

  class ReelState_Init;
  class ReelState_Ready;
  class ReelState_SpinStart;
  class ReelState_Spin;
  class ReelState_SpinEnd;

  // IReel.
  void Init(ISlot* slot) override {
    // The slot's layout replaces the one from the reel's template, so the reels of a slot share
    // one geometry. With another kind of ISlot the template's values stay.
    if (auto* owner = dynamic_cast<Slot<T>*>(slot)) ReelData_ = owner->GetReelData();
    auto first = std::make_shared<ReelState_Init>(this, &Updater_State);
    // Set as current as well as next, so an input that comes before the first update already finds
    // a state, such as a strip handed over right after creation.
    Updater_State.SetCurrentState(first);
    Updater_State.SetNext(first);
  }
  void SpinStart() override {
    if (auto state = Updater_State.CurrentState()) state->OnProcessInput_Spin(Info_Spin_Input{});
  }
  void SetResult(const ResultInfo& resultInfo) override {
    // List position 0 lies PaddingCount places before the origin, so the index is moved back by as
    // much. With StopIndex 3 and PaddingCount 1, position 0 must end on strip index 2 for position
    // 1, the origin, to show 3. The value may be negative; it is wrapped when the strip is read.
    _StopIdx = resultInfo.StopIndex - ReelData_.PaddingCount;
    if (auto state = Updater_State.CurrentState())
      state->OnProcessInput_Result(Info_Resultnput(resultInfo.StopDelay));
  }
  eng::SceneObject* Object() const override { return GetSceneObject(); }
  bool IsReeling() const override {
    const auto& state = Updater_State.CurrentState();
    return state ? state->IsReeling() : false;
  }
  bool IsSpinState() const override { return GetStateName() == "ReelState_Spin"; }

  // IReel<T>.
  void ChangeReelStrip(const std::vector<T>& strip) override {
    // Stored first, because the state's handler takes the strip from this member. Init and Ready
    // apply it at once; the moving states throw, so the strip does not change under a running
    // spin.
    _nextReelStrip = strip;
    if (auto state = Updater_State.CurrentState())
      state->OnProcessInput_ReelStrip(Info_Reel_Strip_Input{});
  }
  // Applies the waiting strip when it has elements.
  void ChangeReelStrip() {
    // Symbols on show keep their values. The new strip becomes visible as later rotations read
    // from it.
    if (!_nextReelStrip.empty()) ReelStrip = _nextReelStrip;
  }

  std::string GetStateName() const {
    const auto& state = Updater_State.CurrentState();
    return state ? state->StateName : std::string();
  }
  const ReelData& GetReelData() const { return ReelData_; }
  // SymbolPadding times the number of symbol objects.
  float Length() const { return ReelData_.SymbolPadding * static_cast<float>(_symbols.size()); }
  int CurrentReelStripIndex() const { return _currentReelStripIndex; }

  // The live symbols in list order (position 0 first in reel order).
  std::vector<ISymbol<T>*> Symbols() const {
    std::vector<ISymbol<T>*> live;
    for (const auto& held : _symbols) {
      if (ISymbol<T>* symbol = held.Get()) live.push_back(symbol);
    }
    return live;
  }

  // Each symbol in list order, skipping those gone meanwhile.
  void NotifySymbols(const std::string& stateName) {
    // A copy, so a symbol that changes the reel's list from its callback does not break the loop.
    // The handles in it still report a symbol destroyed on the way.
    const std::vector<detail::Held<ISymbol<T>>> held = _symbols;
    for (const auto& entry : held) {
      ISymbol<T>* symbol = entry.Get();
      if (!symbol) continue;
      // A symbol's look failing leaves the reel's motion and the other symbols alone.
      try {
        symbol->OnEnter(stateName);
      } catch (const std::exception& failure) {
        DebugLog::LogError(std::string("[Reel] symbol ") + stateName + ": " + failure.what());
      }
    }
  }

  void CreateSymbols() {
    Clear();
    CreateSymbolObjects();
  }
  void Clear() {
    // The list is emptied along with the destroy calls, so rebuilt symbols count from position 0
    // again.
    for (const auto& held : _symbols) {
      if (ISymbol<T>* symbol = held.Get()) {
        if (eng::SceneObject* object = symbol->Object()) eng::Destroy(object);
      }
    }
    _symbols.clear();
  }
  void CreateSymbolObjects() {
    std::shared_ptr<eng::ObjectTemplate> prefab;
    if (ResourcesLoader::IsValidInstance())
      prefab = ResourcesLoader::Instance()->Load<eng::ObjectTemplate>(SymbolPrefabGuid);
    if (!prefab) {
      DebugLog::LogError("[Reel] no symbol template " + SymbolPrefabGuid);
      return;
    }
    // The padding symbols on both sides cover the gap that opens while the container is between
    // two lines. With SymbolCount 3 and PaddingCount 1 this makes 5 objects.
    const int count = ReelData_.SymbolCount + 2 * ReelData_.PaddingCount;
    for (int i = 0; i < count; ++i) AddSymbol(*prefab);
  }
  void AddSymbol(const eng::ObjectTemplate& prefab) {
    // Runs from -PaddingCount upwards, for 5 objects with one padding symbol: -1, 0, 1, 2, 3.
    // Index 0 is the reel's origin. If CreateSymbol gives none, the list does not grow and the
    // next symbol takes the same index.
    const int index = static_cast<int>(_symbols.size()) - ReelData_.PaddingCount;
    if (ISymbol<T>* symbol = CreateSymbol(index, prefab)) _symbols.push_back(detail::Hold(symbol));
  }

  // Vertical reels lay growing indices out towards negative y, for both directions of travel. With
  // a SymbolPadding of 100, index -1 sits at y = 100 and index 2 at y = -200.
  eng::Vector3 GetSymbolPosition(int index) const {
    const float along = ReelData_.SymbolPadding * static_cast<float>(index);
    switch (ReelData_.Direction) {
      case ReelDirection::Top_Bottom:
      case ReelDirection::Bottom_Top:
        return {0.0f, -along, 0.0f};
      case ReelDirection::Left_Right:
      case ReelDirection::Right_Left:
        return {along, 0.0f, 0.0f};
    }
    return {0.0f, 0.0f, 0.0f};
  }

  // i wrapped into the strip; 0 for an empty strip.
  int GetReelStripIndex(int i) const {
    const int count = static_cast<int>(ReelStrip.size());
    if (count == 0) return 0;
    const float c = static_cast<float>(count);
    const float fi = static_cast<float>(i);
    // The floor makes negative positions wrap as well, where the % operator would give a negative
    // remainder. In a strip of 5, -1 becomes -1 + 5 = 4 and 7 becomes 7 - 5 = 2.
    float wrapped = fi - std::floor(fi / c) * c;
    wrapped = std::clamp(wrapped, 0.0f, c);
    const int index = static_cast<int>(wrapped);
    // Rounding can land on c itself, which is the wrap's 0.
    return index >= count ? 0 : index;
  }
  // The strip element at GetReelStripIndex(i); a default value for an empty strip.
  T GetSymbolData(int i) const {
    if (ReelStrip.empty()) return T{};
    return ReelStrip[static_cast<size_t>(GetReelStripIndex(i))];
  }

  static eng::Vector3 GetDirection(ReelDirection direction) {
    switch (direction) {
      case ReelDirection::Bottom_Top:
        return {0.0f, 1.0f, 0.0f};
      case ReelDirection::Left_Right:
        return {1.0f, 0.0f, 0.0f};
      case ReelDirection::Right_Left:
        return {-1.0f, 0.0f, 0.0f};
      case ReelDirection::Top_Bottom:
        break;
    }
    return {0.0f, -1.0f, 0.0f};
  }

  // True once the container has gone a full SymbolPadding in the given direction. Only the forward
  // side is tested, so a pull back at the start causes no rotation. Without a root it is false,
  // which also ends the loop in ReelTranslate.
  bool CheckLine(ReelDirection direction) const {
    eng::SceneObject* root = SymbolRoot.Get();
    if (!root) return false;
    const eng::Vector3& p = root->GetTransform()->LocalPosition();
    const float pad = ReelData_.SymbolPadding;
    switch (direction) {
      case ReelDirection::Top_Bottom:
        return p.y <= -pad;
      case ReelDirection::Bottom_Top:
        return p.y >= pad;
      case ReelDirection::Left_Right:
        return p.x >= pad;
      case ReelDirection::Right_Left:
        return p.x <= -pad;
    }
    return false;
  }

  // Moves the symbols v along the reel's direction, wrapping one line at a time.
  void ReelTranslate(float v, bool bStop) {
    // While time stands still the displacement is dropped, not saved up for later.
    if (eng::Time::TimeScale() == 0.0f) return;
    eng::SceneObject* root = SymbolRoot.Get();
    if (!root) return;
    const ReelDirection direction = ReelData_.Direction;
    eng::Transform* transform = root->GetTransform();
    const eng::Vector3 step = GetDirection(direction);
    eng::Vector3 p = transform->LocalPosition();
    p = {p.x + step.x * v, p.y + step.y * v, p.z + step.z * v};
    transform->SetLocalPosition(p);
    // Horizontal reels move without wrapping.
    if (direction != ReelDirection::Top_Bottom && direction != ReelDirection::Bottom_Top) return;
    // A padding of 0 or less would never leave the line check.
    if (ReelData_.SymbolPadding <= 0.0f) return;
    // A loop, because one long frame can cross several lines. With a padding of 100, a step of 250
    // from 0 goes to y = -250, wraps twice, rotates twice and leaves the container at -50.
    while (CheckLine(direction)) {
      p = transform->LocalPosition();
      p.y += direction == ReelDirection::Top_Bottom ? ReelData_.SymbolPadding
                                                    : -ReelData_.SymbolPadding;
      transform->SetLocalPosition(p);
      // The free spin rotates at each line. The stop allows one rotation per symbol object, which
      // is just enough to replace the whole row with the landing values; a further line still
      // wraps the container but must not push those values on.
      if (!bStop) {
        OnChangeAllSymbols(direction);
      } else if (_stopCount < static_cast<int>(_symbols.size())) {
        OnChangeAllSymbols(direction);
        ++_stopCount;
      }
    }
  }

  // One symbol rotation: the values shift one place along the list and one is read anew.
  void OnChangeAllSymbols(ReelDirection direction) {
    std::vector<ISymbol<T>*> symbols = Symbols();
    const int n = static_cast<int>(symbols.size());
    if (n == 0) return;
    if (direction == ReelDirection::Top_Bottom) {
      // From the far end backwards, so each symbol copies its neighbour before that neighbour is
      // overwritten. The other direction below runs forwards for the same reason.
      for (int i = n - 1; i >= 1; --i)
        symbols[static_cast<size_t>(i)]->SetSymbol(*symbols[static_cast<size_t>(i - 1)]);
      // _currentReelStripIndex stands n - 1 below the position read next. SpinEnd relies on this:
      // set to 2 with 5 symbols, five rotations read 6, 5, 4, 3, 2, and the row ends as 2, 3, 4,
      // 5, 6 from position 0.
      const int k = _currentReelStripIndex + n - 1;
      symbols[0]->SetSymbol(GetSymbolData(k), k);
      --_currentReelStripIndex;
    } else if (direction == ReelDirection::Bottom_Top) {
      for (int i = 0; i <= n - 2; ++i)
        symbols[static_cast<size_t>(i)]->SetSymbol(*symbols[static_cast<size_t>(i + 1)]);
      // Here the index is itself the position read next. Set to 2 with 5 symbols, the rotations
      // read 2, 3, 4, 5, 6, which leaves the same row as in the other direction.
      const int k = _currentReelStripIndex;
      symbols[static_cast<size_t>(n - 1)]->SetSymbol(GetSymbolData(k), k);
      ++_currentReelStripIndex;
    }
  }

  // The start's displacements, one per pull, each over that moment's frame step.
  virtual eng::task::LazySequence<float> GetStartEaseValue(float distace) {
    // A copy in the sequence's own frame, so the running motion keeps its curve even if ReelData_
    // changes.
    const eng::AnimationCurve curve = ReelData_.StartCurve;
    const float end = CurveLength(curve);
    float t = 0.0f;
    float p = 0.0f;
    while (t < end) {
      t += eng::Time::DeltaTime();
      const float q = distace * curve.Evaluate(t);
      // Previous minus new value, which is why a falling curve gives a positive, forward step. At
      // a distance of 500, going from -0.2 to -0.3 yields 50.
      co_yield p - q;
      p = q;
    }
  }
  // The stop's displacements; they add up to exactly distace.
  virtual eng::task::LazySequence<float> GetEndEaseValue(float distace) {
    const eng::AnimationCurve curve = ReelData_.EndCurve;
    const float end = CurveLength(curve);
    float t = 0.0f;
    // Begins at the full distance, as the curve tells what remains. At 470, a first value of 0.9
    // leaves 423 to go and yields 47.
    float p = distace;
    float sum = 0.0f;
    while (t < end) {
      t += eng::Time::DeltaTime();
      const float q = distace * curve.Evaluate(t);
      sum += p - q;
      co_yield p - q;
      p = q;
    }
    // Makes up what the curve did not cover, and the rounding of the earlier steps.
    co_yield distace - sum;
  }

  // The start routine: one displacement per frame until the start sequence ends.
  eng::task::Task<void> SpinStartRoutine() {
    // The reel can be destroyed while the routine waits, so the handle is tested after each wait
    // and before any member is used.
    eng::ObjPtr<Reel> self(this);
    for (float v : GetStartEaseValue(Length())) {
      // The step is pulled from the sequence before this wait and applied after it, one frame
      // later.
      co_await eng::task::NextFrame();
      if (!self) co_return;
      ReelTranslate(v, false);
    }
  }
  // The stop routine: lands _StopIdx at list position 0, then rests the container at 0.
  eng::task::Task<void> SpinEnd() {
    eng::ObjPtr<Reel> self(this);
    float distance = 0.0f;
    if (eng::SceneObject* root = SymbolRoot.Get()) {
      const float y = root->GetTransform()->LocalPosition().y;
      // The container may stand between two lines, and what it has already gone is taken off the
      // path. With 5 symbols at padding 100 and y = -30 this is 470: the reel runs to -500,
      // crosses five lines and ends at 0 after the wraps.
      if (ReelData_.Direction == ReelDirection::Top_Bottom) distance = Length() + y;
      if (ReelData_.Direction == ReelDirection::Bottom_Top) distance = Length() - y;
    }
    _stopCount = 0;
    // Set before the first stopping step, so the rotations of the stop read the landing values in
    // place of the spin's next ones. Afterwards the index continues from the landing place, and
    // the next spin goes on with the strip's neighbouring symbol.
    _currentReelStripIndex = _StopIdx;
    for (float v : GetEndEaseValue(distance)) {
      co_await eng::task::NextFrame();
      if (!self) co_return;
      ReelTranslate(v, true);
    }
    co_await eng::task::NextFrame();
    if (!self) co_return;
    // Rounding of the displacements can leave the last line uncrossed: the rotations still
    // owed are done here, so the reel always rests on the given strip index.
    const ReelDirection direction = ReelData_.Direction;
    if (direction == ReelDirection::Top_Bottom || direction == ReelDirection::Bottom_Top) {
      // The count also rises when no symbol is alive, so the loop ends in that case too.
      while (_stopCount < static_cast<int>(_symbols.size())) {
        OnChangeAllSymbols(direction);
        ++_stopCount;
      }
    }
    if (eng::SceneObject* root = SymbolRoot.Get())
      root->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }

  ReelUpdater_State Updater_State;

 protected:
  Reel() = default;
  // Copies only what the template sets. Symbols, state machine, waiting strip and counters start
  // fresh, so a clone has to go through Init before it can spin.
  Reel(const Reel& other)
      : eng::Behaviour(other),
        IReel_T<T>(other),
        SymbolPrefabGuid(other.SymbolPrefabGuid),
        SymbolRoot(other.SymbolRoot),
        ReelData_(other.ReelData_),
        ReelStrip(other.ReelStrip) {}

  virtual ISymbol<T>* CreateSymbol(int index, const eng::ObjectTemplate& prefab) = 0;

  void Update() override { Updater_State.Update(); }
  // The copied handle still refers to the source's container; this points it at the clone's
  // counterpart.
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(SymbolRoot); }

 private:
  std::vector<detail::Held<ISymbol<T>>> _symbols;
  // Running strip position for the next rotation; it may leave the strip's range on either side,
  // as GetReelStripIndex wraps it on reading.
  int _currentReelStripIndex = 0;
  int _StopIdx = 0;
  // Rotations done in the current stop, counted up to the number of symbol objects.
  int _stopCount = 0;
  std::vector<T> _nextReelStrip;
};

template <class T>
class Reel<T>::ReelState_Init : public ReelState {
 public:
  using ReelState::ReelState;
  std::string ClassName() const override { return "ReelState_Init"; }
  void OnEnter() override {
    // Comes first for two reasons: it clears IsComplete, which SetComplete below must set, and it
    // notifies the symbols from before the rebuild. The new ones first hear of ReelState_Ready.
    ReelState::OnEnter();
    this->Reel_->Clear();
    this->Reel_->CreateSymbolObjects();
    this->SetComplete();
  }
  void ChangeNextState() override {
    this->SetNext(std::make_shared<ReelState_Ready>(this->Reel_, this->Updater_State_));
  }
  void OnProcessInput_ReelStrip(const InputInfo&) override { this->Reel_->ChangeReelStrip(); }
};

template <class T>
class Reel<T>::ReelState_Ready : public ReelState {
 public:
  using ReelState::ReelState;
  std::string ClassName() const override { return "ReelState_Ready"; }
  void ChangeNextState() override {
    this->SetNext(std::make_shared<ReelState_SpinStart>(this->Reel_, this->Updater_State_));
  }
  // Completion is acted on in the reel's next update, so the reel does not count as reeling at the
  // moment SpinStart returns.
  void OnProcessInput_Spin(const InputInfo&) override { this->SetComplete(); }
  void OnProcessInput_ReelStrip(const InputInfo&) override { this->Reel_->ChangeReelStrip(); }
};

template <class T>
class Reel<T>::ReelState_SpinStart : public ReelState {
 public:
  using ReelState::ReelState;
  // A result came during the start. The start still runs to its end, but the constant-speed spin
  // is left out, and with it the result's StopDelay.
  bool _stopImmediately = false;
  std::string ClassName() const override { return "ReelState_SpinStart"; }
  bool IsReeling() const override { return true; }
  void OnEnter() override {
    ReelState::OnEnter();
    _stopImmediately = false;
    std::shared_ptr<ReelState> self = this->shared_from_this();
    Reel* reel = this->Reel_;
    // The lambda is not a coroutine; it passes self by value into RunThenComplete, whose frame
    // keeps the state alive for as long as the routine needs it.
    _routine = eng::task::StartRoutine(reel, [self, reel]() -> eng::task::Task<void> {
      return RunThenComplete(reel->SpinStartRoutine(), self);
    });
  }
  // Ends a start still under way when the state is left, so it cannot move the reel alongside the
  // next state.
  void OnExit() override { _routine.Stop(); }
  void ChangeNextState() override {
    if (_stopImmediately) {
      this->SetNext(std::make_shared<ReelState_SpinEnd>(this->Reel_, this->Updater_State_));
    } else {
      this->SetNext(std::make_shared<ReelState_Spin>(this->Reel_, this->Updater_State_));
    }
  }
  void OnProcessInput_Result(const InputInfo&) override { _stopImmediately = true; }

  // A failure inside the routine is logged and still completes the state, so the reel never
  // hangs in a motion state.
  static eng::task::Task<void> RunThenComplete(eng::task::Task<void> run,
                                               std::shared_ptr<ReelState> state) {
    try {
      co_await run;
    } catch (const rt::OperationCanceledException&) {
      // Caught ahead of the general handler and passed on: a cancelled run must not complete a
      // state that is being left or dropped.
      throw;
    } catch (const std::exception& failure) {
      DebugLog::LogError(std::string("[Reel] ") + state->StateName + ": " + failure.what());
    }
    state->SetComplete();
  }

 private:
  eng::task::Routine _routine;
};

template <class T>
class Reel<T>::ReelState_Spin : public ReelState {
 public:
  using ReelState::ReelState;
  // Displacement per update, fixed when the state is entered.
  float speed = 0.0f;
  float delay = 0.0f;
  // Counts only while a delay is set, so it measures from the result and not from the beginning of
  // the spin.
  float elapsed = 0.0f;
  std::string ClassName() const override { return "ReelState_Spin"; }
  bool IsReeling() const override { return true; }
  void OnEnter() override {
    ReelState::OnEnter();
    const eng::AnimationCurve& curve = this->Reel_->ReelData_.StartCurve;
    const float end = CurveLength(curve);
    const float dt = eng::Time::DeltaTime();
    // The last frame's step of the start curve, so the spin goes on at the speed the start ended
    // with. If the curve falls from -0.9 to -1 in that frame and Length() is 500, the reel moves
    // 50 per update.
    speed = (curve.Evaluate(end - dt) - curve.Evaluate(end)) * this->Reel_->Length();
  }
  void OnUpdate() override {
    if (delay != 0.0f) {
      // Tested before this frame's time is added. With a delay of 1 and frames of 0.25, four
      // updates bring elapsed to 1 and the fifth completes the state. The delay is then zeroed,
      // which switches the countdown off.
      if (delay <= elapsed) {
        this->SetComplete();
        delay = 0.0f;
      }
      elapsed += eng::Time::DeltaTime();
    }
    // Moves before the base checks for completion, so the reel does not stand still in the frame
    // that queues the stop.
    this->Reel_->ReelTranslate(speed, false);
    ReelState::OnUpdate();
  }
  void ChangeNextState() override {
    this->SetNext(std::make_shared<ReelState_SpinEnd>(this->Reel_, this->Updater_State_));
  }
  void OnProcessInput_Result(const InputInfo& info) override {
    // The cast holds because SetResult passes an Info_Resultnput, the one record type here that
    // reports Input::Result.
    const float given = static_cast<const Info_Resultnput&>(info).Delay;
    // Zero is kept for "no result yet" in delay, so a result without a delay completes the state
    // directly.
    if (given != 0.0f) {
      delay = given;
    } else {
      this->SetComplete();
    }
  }
};

template <class T>
class Reel<T>::ReelState_SpinEnd : public ReelState {
 public:
  using ReelState::ReelState;
  std::string ClassName() const override { return "ReelState_SpinEnd"; }
  bool IsReeling() const override { return true; }
  void OnEnter() override {
    ReelState::OnEnter();
    std::shared_ptr<ReelState> self = this->shared_from_this();
    Reel* reel = this->Reel_;
    // Uses the same wrapper as the start: a stop that fails is logged, and the reel still gets
    // back to ReelState_Ready.
    _routine = eng::task::StartRoutine(reel, [self, reel]() -> eng::task::Task<void> {
      return ReelState_SpinStart::RunThenComplete(reel->SpinEnd(), self);
    });
  }
  void OnExit() override { _routine.Stop(); }
  void ChangeNextState() override {
    this->SetNext(std::make_shared<ReelState_Ready>(this->Reel_, this->Updater_State_));
  }

 private:
  eng::task::Routine _routine;
};

// Runs SlotState_Init once and then circles through PreProcess, Ready, Spin and PostProcess. The
// slot moves nothing itself: it passes strips, spin and result on to its reels and polls them to
// learn when the spin is over. Reels and strips are matched by position in the list.
template <class T>
class Slot : public eng::Behaviour, public ISlot {
 public:
  // Set on the template.
  std::string ReelPrefabGuid;
  std::vector<eng::ObjPtr<eng::SceneObject>> ReelRoots;
  SlotData<T> SlotData_;
  ReelData ReelData_;

  class SlotState;
  class SlotUpdater_State : public ::Corvel::Updater_State<SlotState> {};

  // Base of the slot's states, with the same pattern of completing and then queueing the
  // successor. Unlike a reel's state it ignores an input it has no use for, so SpinStart on a busy
  // slot has no effect.
  class SlotState : public StateBase {
   public:
    enum class Input { Spin = 0, Result = 1 };
    SlotState(Slot* slot, SlotUpdater_State* updater) : Slot_(slot), Updater_State_(updater) {}
    Slot* Slot_;
    SlotUpdater_State* Updater_State_;
    bool IsComplete = false;

    virtual std::string ClassName() const = 0;
    void OnEnter() override {
      IsComplete = false;
      DebugLog::Log("[SlotState] " + ClassName());
    }
    void OnUpdate() override {
      if (IsComplete) ChangeNextState();
    }
    void OnExit() override {}
    virtual void ChangeNextState() = 0;
    // Inputs a state does not take are dropped.
    virtual void OnProcessInput_Spin() {}
    virtual void OnProcessInput_Result() {}
    void ProcessInput(Input input) {
      if (input == Input::Spin) OnProcessInput_Spin();
      if (input == Input::Result) OnProcessInput_Result();
    }
    void SetNext(std::shared_ptr<SlotState> state) { Updater_State_->SetNext(std::move(state)); }
    void SetComplete() { IsComplete = true; }
  };

  class SlotState_Init;
  class SlotState_PreProcess;
  class SlotState_Ready;
  class SlotState_Spin;
  class SlotState_PostProcess;

  // ISlot.
  void Init() override {
    // Has to come before the states run, because PreProcess hands out the strips collected here.
    // Later rounds hand out the same ones unless this is called again.
    TestCreateReelSet();
    auto first = std::make_shared<SlotState_Init>(this, &Updater_State);
    Updater_State.SetCurrentState(first);
    Updater_State.SetNext(first);
  }
  void SpinStart() override {
    if (auto state = Updater_State.CurrentState()) state->OnProcessInput_Spin();
  }
  void SetResult(const std::vector<int>& stopIndices) override {
    if (!SlotResult_) SlotResult_ = std::make_shared<SlotResult<T>>();
    // Stored in any state, but only SlotState_Spin passes it on. A result given earlier reaches no
    // reel, not even once the spin begins, and has to be given again.
    SlotResult_->StopIndexes = stopIndices;
    if (auto state = Updater_State.CurrentState()) state->OnProcessInput_Result();
  }
  bool IsReeling() const override {
    for (IReel* reel : Reels()) {
      if (reel->IsReeling()) return true;
    }
    return false;
  }
  bool CanSpinStart() const override { return IsReady(); }
  bool IsSpinState() const override {
    // True only when every live reel is at constant speed; without live reels it is true as well,
    // while IsReeling is then false.
    for (IReel* reel : Reels()) {
      if (!reel->IsSpinState()) return false;
    }
    return true;
  }
  bool IsReady() const { return GetStateName() == "SlotState_Ready"; }

  std::string GetStateName() const {
    const auto& state = Updater_State.CurrentState();
    return state ? state->ClassName() : std::string();
  }
  const ReelData& GetReelData() const { return ReelData_; }
  const std::shared_ptr<SlotResult<T>>& GetSlotResult() const { return SlotResult_; }

  // The live reels in list order.
  std::vector<IReel_T<T>*> Reels() const {
    std::vector<IReel_T<T>*> live;
    for (const auto& held : _reels) {
      if (IReel_T<T>* reel = held.Get()) live.push_back(reel);
    }
    return live;
  }

  // Takes the strips from GetSymbols and logs the whole result.
  void TestCreateReelSet() {
    if (!SlotResult_) SlotResult_ = std::make_shared<SlotResult<T>>();
    // Only the strips are renewed; stop indices from an earlier result stay.
    SlotResult_->NextReelSets.clear();
    for (int i = 0; i < SlotData_.ReelCount; ++i)
      SlotResult_->NextReelSets.push_back(GetSymbols(i));
    rt::Json json = rt::Json::NewObject();
    rt::Json sets = rt::Json::NewArray();
    for (const std::vector<T>& strip : SlotResult_->NextReelSets) {
      rt::Json values = rt::Json::NewArray();
      for (const T& value : strip) values.Add(SymbolJson(value));
      sets.Add(std::move(values));
    }
    rt::Json stops = rt::Json::NewArray();
    for (int stop : SlotResult_->StopIndexes) stops.Add(stop);
    json.Set("NextReelSets", std::move(sets));
    json.Set("StopIndexes", std::move(stops));
    DebugLog::Log(json.ToString());
  }

  void CreateReels() {
    Clear();
    CreateReelObjects();
  }
  void Clear() {
    // Destroying a reel's object leaves its symbols to the engine's object tree; the slot drops
    // just its own handles.
    for (const auto& held : _reels) {
      if (IReel_T<T>* reel = held.Get()) {
        if (eng::SceneObject* object = reel->Object()) eng::Destroy(object);
      }
    }
    _reels.clear();
  }
  void CreateReelObjects() {
    std::shared_ptr<eng::ObjectTemplate> prefab;
    if (ResourcesLoader::IsValidInstance())
      prefab = ResourcesLoader::Instance()->Load<eng::ObjectTemplate>(ReelPrefabGuid);
    if (!prefab) {
      DebugLog::LogError("[Slot] no reel template " + ReelPrefabGuid);
      return;
    }
    for (int i = 0; i < SlotData_.ReelCount; ++i) AddReel(*prefab);
  }
  // The index handed to CreateReel is the reel's place in the list. If it gives none, the next
  // reel gets the same index.
  void AddReel(const eng::ObjectTemplate& prefab) {
    if (IReel_T<T>* reel = CreateReel(static_cast<int>(_reels.size()), prefab))
      _reels.push_back(detail::Hold(reel));
  }

  eng::SceneObject* GetRealRoot(int index) const {
    // An index without a configured root gives null, so the caller has to be ready for that.
    if (index < 0 || index >= static_cast<int>(ReelRoots.size())) return nullptr;
    return ReelRoots[static_cast<size_t>(index)].Get();
  }
  // Reels are set side by side across their direction of travel. With a ReelPadding of 200, reel 2
  // of a vertical slot is at x = 400 and of a horizontal one at y = -400.
  eng::Vector3 GetReelPosition(int index) const {
    const float across = SlotData_.ReelPadding * static_cast<float>(index);
    switch (ReelData_.Direction) {
      case ReelDirection::Top_Bottom:
      case ReelDirection::Bottom_Top:
        return {across, 0.0f, 0.0f};
      case ReelDirection::Left_Right:
      case ReelDirection::Right_Left:
        return {0.0f, -across, 0.0f};
    }
    return {0.0f, 0.0f, 0.0f};
  }

  void TryChangeReelSet() {
    if (!SlotResult_) return;
    const std::vector<IReel_T<T>*> reels = Reels();
    // Stops at the shorter of the two lists, so a reel without a strip keeps the one it has.
    for (size_t i = 0; i < reels.size() && i < SlotResult_->NextReelSets.size(); ++i) {
      reels[i]->ChangeReelStrip(SlotResult_->NextReelSets[i]);
    }
  }
  void SpinStartReels() {
    for (IReel* reel : Reels()) reel->SpinStart();
  }
  // Reel i stops on StopIndexes[i], i seconds after the result.
  void SetResultReels() {
    if (!SlotResult_) return;
    const std::vector<IReel_T<T>*> reels = Reels();
    for (size_t i = 0; i < reels.size(); ++i) {
      ResultInfo info;
      // A reel without a given index lands on 0. For three reels and the result {3}, reel 0 lands
      // on 3 and reels 1 and 2 on 0.
      info.StopIndex = i < SlotResult_->StopIndexes.size() ? SlotResult_->StopIndexes[i] : 0;
      // Sets the stops apart: reel 0 gets 0 and leaves its spin at once, reel 1 waits 1 second and
      // reel 2 waits 2.
      info.StopDelay = static_cast<float>(i);
      reels[i]->SetResult(info);
    }
  }

  SlotUpdater_State Updater_State;

 protected:
  Slot() = default;
  // As with the reel, only template data is copied; a clone has no reels, result or state until
  // its own Init.
  Slot(const Slot& other)
      : eng::Behaviour(other),
        ISlot(other),
        ReelPrefabGuid(other.ReelPrefabGuid),
        ReelRoots(other.ReelRoots),
        SlotData_(other.SlotData_),
        ReelData_(other.ReelData_) {}

  virtual std::vector<T> GetSymbols(int index) = 0;
  virtual IReel_T<T>* CreateReel(int index, const eng::ObjectTemplate& prefab) = 0;
  // A strip value in the logged result.
  virtual rt::Json SymbolJson(const T& value) const = 0;

  void Update() override { Updater_State.Update(); }
  void RemapReferences(const eng::ObjectRemap& remap) override {
    for (auto& root : ReelRoots) remap.Remap(root);
  }

 private:
  std::shared_ptr<SlotResult<T>> SlotResult_;
  std::vector<detail::Held<IReel_T<T>>> _reels;
};

template <class T>
class Slot<T>::SlotState_Init : public SlotState {
 public:
  using SlotState::SlotState;
  std::string ClassName() const override { return "SlotState_Init"; }
  void OnEnter() override {
    SlotState::OnEnter();
    this->Slot_->CreateReels();
    // After the base OnEnter, which clears the flag. The slot leaves this state without waiting
    // for the reels to build their symbols.
    this->SetComplete();
  }
  void ChangeNextState() override {
    this->SetNext(std::make_shared<SlotState_PreProcess>(this->Slot_, this->Updater_State_));
  }
};

template <class T>
class Slot<T>::SlotState_PreProcess : public SlotState {
 public:
  using SlotState::SlotState;
  std::string ClassName() const override { return "SlotState_PreProcess"; }
  void OnEnter() override {
    SlotState::OnEnter();
    // The reels are not moving here, either just created or back from a finished spin, and so are
    // in a state that takes a strip.
    this->Slot_->TryChangeReelSet();
  }
  void OnUpdate() override {
    // Set ahead of the base update, which reads the flag in the same call and queues
    // SlotState_Ready without losing a frame.
    if (CheckCanSpin()) this->SetComplete();
    SlotState::OnUpdate();
  }
  bool CheckCanSpin() const { return true; }
  void ChangeNextState() override {
    this->SetNext(std::make_shared<SlotState_Ready>(this->Slot_, this->Updater_State_));
  }
};

template <class T>
class Slot<T>::SlotState_Ready : public SlotState {
 public:
  using SlotState::SlotState;
  std::string ClassName() const override { return "SlotState_Ready"; }
  void ChangeNextState() override {
    this->SetNext(std::make_shared<SlotState_Spin>(this->Slot_, this->Updater_State_));
  }
  // The slot stays in this state until its following updates, so CanSpinStart is still true just
  // after the call; a repeated call only sets the same flag.
  void OnProcessInput_Spin() override { this->SetComplete(); }
};

template <class T>
class Slot<T>::SlotState_Spin : public SlotState {
 public:
  using SlotState::SlotState;
  // Whether the reels have been seen moving in this spin. They start some updates after
  // SpinStartReels, and without this the first checks would find them at rest and end the spin
  // before it began.
  bool _spinDelayEnd = false;
  std::string ClassName() const override { return "SlotState_Spin"; }
  void OnEnter() override {
    SlotState::OnEnter();
    _spinDelayEnd = false;
    this->Slot_->SpinStartReels();
  }
  void OnUpdate() override {
    // One moving reel is enough to keep the spin going, so the slot waits for the last delayed
    // stop.
    if (this->Slot_->IsReeling()) {
      _spinDelayEnd = true;
    } else if (_spinDelayEnd || this->Slot_->Reels().empty()) {
      // Without reels nothing ever spins: the spin ends with no result to wait for.
      this->SetComplete();
    }
    SlotState::OnUpdate();
  }
  void ChangeNextState() override {
    this->SetNext(std::make_shared<SlotState_PostProcess>(this->Slot_, this->Updater_State_));
  }
  // Give one result per spin, once the reels are moving. A reel that has not left ReelState_Ready,
  // or is already stopping, throws, and the reels after it then get no result.
  void OnProcessInput_Result() override { this->Slot_->SetResultReels(); }
};

template <class T>
class Slot<T>::SlotState_PostProcess : public SlotState {
 public:
  using SlotState::SlotState;
  std::string ClassName() const override { return "SlotState_PostProcess"; }
  void OnUpdate() override {
    if (CheckNextSpin()) this->SetComplete();
    SlotState::OnUpdate();
  }
  bool CheckNextSpin() const { return true; }
  void ChangeNextState() override {
    // Back to PreProcess and not to Ready, so the strips are handed out before the next spin can
    // begin.
    this->SetNext(std::make_shared<SlotState_PreProcess>(this->Slot_, this->Updater_State_));
  }
};

}  // namespace Corvel::Slot::Render
