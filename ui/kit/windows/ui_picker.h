// A wheel over a scrolling column of cells: each cell measures its distance to the focus band
// every frame and reports it here; the picker keeps one cell picked (in effect the one nearest
// the band) and tells its listener of every new pick.
//
//   UIPicker<DayLabel, Cell_UI_Picker> days(focusBand);
//   days.SetCells(labels).SetOnPickListener([](DayLabel* day) { ... });
//
// The pick rule: a report from a cell other than the picked one takes the pick when nothing is
// picked or its distance is below the last reported distance (of any cell); every report then
// becomes the last distance. A released cell leaves the list when its component is gone; the
// picked one leaves nothing picked, silently.
//
// Callbacks may dispose of, replace or destroy the picker: the picker's state is settled
// before any callback runs, and nothing of the picker is touched after it.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/layout_rect.h"
#include "ui/kit/windows/cell_ui_picker.h"

namespace Corvel::UI {

template <class T, class TCell = Cell_UI_Picker>
class UIPicker final : public IPickEventListener {
 public:
  using OnPickListener = std::function<void(T* cell)>;
  using OnFocusInListener = std::function<void(T* cell)>;
  using OnFocusOutListener = std::function<void(T* cell)>;

  explicit UIPicker(eng::LayoutRect* focusRangeRect) : _focusRect(focusRangeRect) {}
  UIPicker(const UIPicker&) = delete;
  UIPicker& operator=(const UIPicker&) = delete;

  UIPicker& SetCells(const std::vector<T*>& components) {
    for (T* component : components) AddCell(component);
    return *this;
  }

  // Binds the content's picker cell (adding a TCell when its object has none) to this picker.
  UIPicker& AddCell(T* component) {
    if (component == nullptr || component->GetSceneObject() == nullptr) return *this;
    Cell_UI_Picker* cell = component->GetSceneObject()->template GetComponent<Cell_UI_Picker>();
    if (cell == nullptr) cell = component->GetSceneObject()->template AddComponent<TCell>();
    if (cell == nullptr) return *this;
    cell->Set(_focusRect.Get(), component, this);
    IPickerCell* listed = cell;
    if (std::find(_cells.begin(), _cells.end(), listed) == _cells.end()) _cells.push_back(listed);
    return *this;
  }

  // Asks the first cell bound to this very content to release; it leaves the list once gone.
  UIPicker& RemoveCell(T* component) {
    for (IPickerCell* cell : _cells) {
      if (cell->TargetComponent() == component) {
        cell->Release();
        break;
      }
    }
    return *this;
  }

  UIPicker& RemoveAll() {
    const std::vector<IPickerCell*> cells = _cells;
    for (IPickerCell* cell : cells) cell->Release();
    return *this;
  }

  UIPicker& SetOnPickListener(OnPickListener listener) {
    _onPickListener = std::move(listener);
    return *this;
  }
  UIPicker& SetOnFocusIn(OnFocusInListener listener) {
    _onFocusInListener = std::move(listener);
    return *this;
  }
  UIPicker& SetOnFocusOut(OnFocusOutListener listener) {
    _onFocusOutListener = std::move(listener);
    return *this;
  }

  // Tells the pick listener the picked content again; nothing without a pick or a listener.
  UIPicker& ForceInvoke() {
    if (_lastCell == nullptr || !_onPickListener) return *this;
    OnPickListener listener = _onPickListener;
    listener(ContentOf(_lastCell));
    return *this;
  }

  // The picked content; none when nothing is picked or the content is no T.
  T* LastPickedCell() const { return _lastCell != nullptr ? ContentOf(_lastCell) : nullptr; }
  const std::vector<IPickerCell*>& Cells() const { return _cells; }

  // Releases every cell and forgets them at once, with the band, the pick and the listeners.
  void Dispose() {
    RemoveAll();
    _cells.clear();
    _focusRect = nullptr;
    _lastCell = nullptr;
    _onPickListener = nullptr;
    _onFocusInListener = nullptr;
    _onFocusOutListener = nullptr;
  }

  void OnFocusIn(IPickerCell* cell) override { Tell(_onFocusInListener, cell); }
  void OnFocusOut(IPickerCell* cell) override { Tell(_onFocusOutListener, cell); }

  void OnFocussing(IPickerCell* cell, float distance) override {
    const bool takes = cell != _lastCell && (_lastCell == nullptr || distance < _lastDistance);
    _lastDistance = distance;
    if (!takes) return;
    _lastCell = cell;
    Tell(_onPickListener, cell);
  }

  void OnRelease(IPickerCell* cell) override {
    if (cell == _lastCell) _lastCell = nullptr;
    auto listed = std::find(_cells.begin(), _cells.end(), cell);
    if (listed != _cells.end()) _cells.erase(listed);
  }

 private:
  static T* ContentOf(IPickerCell* cell) { return dynamic_cast<T*>(cell->TargetComponent()); }

  // A copy of the listener runs, so one that replaces itself or ends the picker stays whole.
  static void Tell(const std::function<void(T*)>& listener, IPickerCell* cell) {
    if (!listener) return;
    std::function<void(T*)> call = listener;
    call(ContentOf(cell));
  }

  std::vector<IPickerCell*> _cells;
  eng::ObjPtr<eng::LayoutRect> _focusRect;
  IPickerCell* _lastCell = nullptr;
  float _lastDistance = 0.0f;
  OnPickListener _onPickListener;
  OnFocusInListener _onFocusInListener;
  OnFocusOutListener _onFocusOutListener;
};

}  // namespace Corvel::UI
