/*
 * Runs the guide from entry to exit: OnEnter copies the guide list, has BuildPage add a page for
 * each entry and shows page 0, while Clear undoes this on exit and before a new build. A page's
 * index equals its entry's index in _gameGuides, and the title and buttons rely on that. After
 * opening, the Next button only asks the page list to move; the list's event then brings the new
 * index to OnPageChange, which updates _page, the title and the buttons.
 */
#include "tournaments/help/popup_ui_game_guide.h"

#include "appcore/services/manager_localize.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/template_registry.h"
#include "engine/text/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/selectable.h"
#include "engine/ui/snap_page_view.h"
#include "engine/ui/toggle.h"
#include "foundation/resources/resources_loader.h"
#include "ui/kit/game_session_port.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI {

namespace game_guide_detail {

// Binds a listener to the button on the object, replacing the same listener bound before.
void Bind(eng::SceneObject* object, const eng::UIEvent<>::Listener& listener) {
  eng::Button* button = object ? object->GetComponent<eng::Button>() : nullptr;
  if (!button) return;
  // Removing first keeps one binding however often the guide is entered; otherwise a reopened
  // guide would run its handler twice for one press.
  button->OnClick().RemoveListener(listener);
  button->OnClick().AddListener(listener);
}

}  // namespace game_guide_detail

int Popup_UI_Game_Guide::PageCount() const {
  eng::SnapPageView* snap = _scrollSnap.Get();
  return snap ? snap->PanelCount() : 0;
}

void Popup_UI_Game_Guide::OnEnter() {
  UICorvelPopup::OnEnter();
  Clear();
  eng::ObjPtr<Popup_UI_Game_Guide> self(this);
  // Made once and kept, because Bind can remove the earlier binding only when it is given the same
  // listener again.
  if (!_tutorialListener) {
    _tutorialListener = [self] {
      if (self) self->OnClickTutorial();
    };
    _nextListener = [self] {
      if (self) self->OnClickNext();
    };
    _pageListener = [self](int newIndex, int oldIndex) {
      if (self) self->OnPageChange(newIndex, oldIndex);
    };
  }
  _isInGameGuide = GetParam<bool>(PARAM_IsInGameGuide);
  if (TutorialButton) TutorialButton->SetActive(!_isInGameGuide);
  game_guide_detail::Bind(TutorialButton.Get(), _tutorialListener);

  eng::SnapPageView* snap = _scrollSnap.Get();
  // The dots show the page; the page list does not move on them.
  if (snap) snap->SetToggleNavigation(false);
  game_guide_detail::Bind(_buttonNextPage.Get(), _nextListener);
  if (eng::ScrollView* scroll = _scrollRect.Get()) {
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(
        scroll->GetSceneObject()->GetComponent<eng::LayoutRect>());
  }
  if (snap) {
    snap->OnPanelPreCentered().AddListener(_pageListener);
    // Remembers which page list carries the listener, so that Clear takes it off that one even if
    // _scrollSnap has been set to another since.
    _hooked = snap;
  }

  const auto paths = App::Path_Outgame_Prefab::Instance();
  _gameGuides = paths ? paths->UIGameGuides : std::vector<App::UIGameGuide>{};
  eng::ToggleGroup* group = snap ? snap->Pagination() : nullptr;
  if (snap) {
    for (const App::UIGameGuide& entry : _gameGuides) {
      BuildPage(entry, group ? group->GetSceneObject() : nullptr);
      // Building a page runs contentLoader or the resource loader, and that code could destroy
      // this popup; the handle is checked before any member is used again.
      if (!self) return;
    }
    // The new dots join the pagination at run time.
    snap->SetPagination(group);
  } else {
    eng::Log::Write(eng::LogLevel::Warning, "Popup_UI_Game_Guide: the template has no page list");
  }
  _NextBtn = true;
  _page = 0;
  if (snap) snap->JumpToPanel(0);
  OnPageChange(0, 0);
  // With no entries OnPageChange(0, 0) returns early, since 0 is not below a count of 0, and
  // leaves the buttons untouched. Showing the last-page button here still gives the player a way
  // to close the guide.
  if (_gameGuides.empty() && _buttonLastPage) {
    _buttonLastPage->SetActive(true);
    if (_buttonNextPage) _buttonNextPage->SetActive(false);
  }
}

void Popup_UI_Game_Guide::BuildPage(const App::UIGameGuide& entry, eng::SceneObject* dotParent) {
  eng::SnapPageView* snap = _scrollSnap.Get();
  if (dotParent) {
    eng::Toggle* dot =
        _paginationPrefab ? eng::InstantiateComponent(_paginationPrefab.Get(), dotParent) : nullptr;
    if (!dot) dot = eng::SceneObject::Create("PageDot", dotParent)->AddComponent<eng::Toggle>();
    dot->SetIsOnWithoutNotify(false);
    dot->GetSceneObject()->SetActive(true);
    dot->SetGroup(snap->Pagination());
    _dots.emplace_back(dot->GetSceneObject());
  }
  eng::ScrollView* scroll = _scrollRect.Get();
  eng::SceneObject* content =
      scroll && scroll->Content() ? scroll->Content()->GetSceneObject() : nullptr;
  eng::SceneObject* page = nullptr;
  const std::string& guid = entry.ContentRoot;
  if (contentLoader) {
    page = contentLoader(guid, content);
  } else if (ResourcesLoader* loader = ResourcesLoader::Instance(); loader && !guid.empty()) {
    try {
      page = loader->Instantiate<eng::SceneObject>(guid, content);
    } catch (const std::exception& failure) {
      eng::Log::Exception(failure);  // a page without its content
    }
  }
  // A failed load still adds a page, which keeps page and entry indexes equal. If entry 1 of 3
  // does not load, page 1 is empty but page 2 still shows the title of entry 2.
  if (!page) page = eng::SceneObject::Create("Page", content);
  page->GetOrAddComponent<eng::LayoutRect>();
  snap->AddPanel(page);
}

void Popup_UI_Game_Guide::OnExit() {
  Clear();
  UICorvelPopup::OnExit();
}

bool Popup_UI_Game_Guide::OnBackButton() {
  Remove();
  UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  return false;
}

void Popup_UI_Game_Guide::Clear() {
  if (eng::SnapPageView* hooked = _hooked.Get())
    hooked->OnPanelPreCentered().RemoveListener(_pageListener);
  _hooked = nullptr;
  if (eng::SnapPageView* snap = _scrollSnap.Get()) {
    // BuildPage adds dots and pages in the same order, so taking both from the front removes
    // matching pairs. Dots left without a page are destroyed after this loop.
    while (snap->PanelCount() > 0) {
      if (!_dots.empty()) {
        if (_dots.front()) eng::DestroyImmediate(_dots.front());
        _dots.erase(_dots.begin());
      }
      snap->RemovePanel(0);
    }
    // Unhooks the destroyed dots.
    snap->SetPagination(snap->Pagination());
  }
  for (auto& dot : _dots) {
    if (dot) eng::DestroyImmediate(dot);
  }
  _dots.clear();
  _gameGuides.clear();
}

void Popup_UI_Game_Guide::ShowTotorial(bool show) {
  if (TutorialButton) TutorialButton->SetActive(show);
}

void Popup_UI_Game_Guide::OnClickTutorial() {
  // The game context enters the tutorial, marked as asked for by the guide (the app goes to the
  // game state, which may close or destroy this guide).
  UIKit::GameSessionPort::StartTutorial(true);
}

void Popup_UI_Game_Guide::OnClickNext() {
  _NextBtn = true;
  eng::SnapPageView* snap = _scrollSnap.Get();
  const int next = _page + 1;
  // With 3 pages, a press on page 1 gives next = 2 and moves; on page 2 it gives 3, which is past
  // the end, so nothing happens.
  if (!snap || next >= snap->PanelCount()) {
    _NextBtn = false;  // nothing moves, so the next swipe still sounds
    return;
  }
  snap->GoToPanel(next);
}

void Popup_UI_Game_Guide::MoveToPage(int index) {
  eng::SnapPageView* snap = _scrollSnap.Get();
  if (snap) snap->GoToPanel(index);
}

void Popup_UI_Game_Guide::OnPageChange(int newIndex, int /*oldIndex*/) {
  if (newIndex < 0) return;
  // The flag silences exactly one page change and is spent by it. It is set before the move is
  // asked for, because the change may arrive during that very call.
  if (_NextBtn) {
    _NextBtn = false;
  } else {
    UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  }
  const int count = static_cast<int>(_gameGuides.size());
  if (newIndex >= count) return;
  _page = newIndex;
  if (_textTitle)
    _textTitle->SetText(
        Manager_Localize::Instance().GetString(_gameGuides[newIndex].TitleLocalizeKey));
  const bool last = newIndex == count - 1;
  if (_buttonLastPage) _buttonLastPage->SetActive(last);
  if (_buttonNextPage) _buttonNextPage->SetActive(!last);
}

}  // namespace Corvel::UI
