#include "tournaments/help/popup_ui_game_guide.h"

#include "app/services/manager_localize.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/toggle.h"
#include "foundation/resources/resources_loader.h"
#include "ui/kit/manager_sound.h"

namespace Corvel::UI {

void Popup_UI_Game_Guide::OnEnter() {
  UICorvelPopup::OnEnter();
  Clear();
  _isInGameGuide = GetParam<bool>(PARAM_IsInGameGuide);
  if (TutorialButton) TutorialButton->SetActive(!_isInGameGuide);

  const auto paths = App::Path_Outgame_Prefab::Instance();
  _gameGuides = paths ? paths->UIGameGuides : std::vector<App::UIGameGuide>{};
  for (std::size_t i = 0; i < _gameGuides.size(); ++i) {
    eng::SceneObject* dot = eng::SceneObject::Create("Page_" + std::to_string(i), _paginationRoot.Get());
    _dots.emplace_back(dot->AddComponent<eng::Toggle>());
    dot->SetActive(true);
    eng::SceneObject* page = nullptr;
    const std::string& guid = _gameGuides[i].ContentRoot;
    if (contentLoader) {
      page = contentLoader(guid, _pageRoot.Get());
    } else if (ResourcesLoader* loader = ResourcesLoader::Instance(); loader && !guid.empty()) {
      try {
        page = loader->Instantiate<eng::SceneObject>(guid, _pageRoot.Get());
      } catch (const std::exception& failure) {
        eng::Log::Exception(failure);  // a page without its content
      }
    }
    if (!page) page = eng::SceneObject::Create("Page", _pageRoot.Get());
    _pages.emplace_back(page);
  }
  _NextBtn = true;
  _page = 0;
  OnPageChange(0, 0);
  if (_gameGuides.empty() && _buttonLastPage) {
    _buttonLastPage->SetActive(true);
    if (_buttonNextPage) _buttonNextPage->SetActive(false);
  }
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
  for (auto& dot : _dots) {
    if (dot) eng::DestroyImmediate(eng::ObjPtr<eng::SceneObject>(dot->GetSceneObject()));
  }
  for (auto& page : _pages) {
    if (page) eng::DestroyImmediate(page);
  }
  _dots.clear();
  _pages.clear();
  _gameGuides.clear();
}

void Popup_UI_Game_Guide::ShowTotorial(bool show) {
  if (TutorialButton) TutorialButton->SetActive(show);
}

void Popup_UI_Game_Guide::OnClickTutorial() {
  std::function<void()> start = startTutorial;
  if (start) start();
}

void Popup_UI_Game_Guide::OnClickNext() {
  _NextBtn = true;
  MoveToPage(_page + 1);
}

void Popup_UI_Game_Guide::MoveToPage(int index) {
  if (index < 0 || index >= PageCount() || index == _page) {
    _NextBtn = false;
    return;
  }
  const int old = _page;
  _page = index;
  OnPageChange(index, old);
}

void Popup_UI_Game_Guide::OnPageChange(int newIndex, int /*oldIndex*/) {
  if (newIndex < 0) return;
  if (_NextBtn) {
    _NextBtn = false;
  } else {
    UIKit::Manager_Sound::Instance().PlaySound("UI_BUTTON_NEGATIVE", 1.0f);
  }
  if (newIndex >= PageCount()) return;
  if (_textTitle) _textTitle->SetText(Manager_Localize::Instance().GetString(_gameGuides[newIndex].TitleLocalizeKey));
  for (int i = 0; i < static_cast<int>(_dots.size()); ++i) {
    if (_dots[i]) _dots[i]->SetIsOnWithoutNotify(i == newIndex);
  }
  const bool last = newIndex == PageCount() - 1;
  if (_buttonLastPage) _buttonLastPage->SetActive(last);
  if (_buttonNextPage) _buttonNextPage->SetActive(!last);
}

}  // namespace Corvel::UI
