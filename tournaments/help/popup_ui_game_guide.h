// The paged how-to-play guide: one page per entry of the out-game guide list (its title key
// and the GUID of its content), a page dot for each, the next button on every page but the
// last and the last-page button there, and a tutorial button outside the in-game form.
// Pages are built on every entry and removed on leaving, so a reopened guide never doubles
// them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/scenes/path_outgame_prefab.h"
#include "engine/core/object.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
class Toggle;
}  // namespace eng

namespace Corvel::UI {

class Popup_UI_Game_Guide : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* PARAM_IsInGameGuide = "IsInGameGuide";

  // Set on the template.
  eng::ObjPtr<eng::Label> _textTitle;
  eng::ObjPtr<eng::SceneObject> _pageRoot;        // the page list's content
  eng::ObjPtr<eng::SceneObject> _paginationRoot;  // the page dots' group
  eng::ObjPtr<eng::SceneObject> _buttonNextPage, _buttonLastPage;
  eng::ObjPtr<eng::SceneObject> TutorialButton;
  // Makes a page's content from its GUID (by default through the resource loader); a page
  // whose content does not load stays an empty page.
  std::function<eng::SceneObject*(const std::string& guid, eng::SceneObject* parent)> contentLoader;
  // Starts the playable tutorial (the game context, marked as entered from the guide).
  std::function<void()> startTutorial;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackButton() override;

  void ShowTotorial(bool show);
  void OnClickTutorial();
  // The next button: the page change it causes plays no sound.
  void OnClickNext();
  // Moves to a page (a swipe, or the next button after OnClickNext).
  void MoveToPage(int index);
  void Clear();

  int CurrentPage() const { return _page; }
  int PageCount() const { return static_cast<int>(_gameGuides.size()); }
  bool IsInGameGuide() const { return _isInGameGuide; }

 private:
  void OnPageChange(int newIndex, int oldIndex);

  std::vector<App::UIGameGuide> _gameGuides;
  std::vector<eng::ObjPtr<eng::SceneObject>> _pages;
  std::vector<eng::ObjPtr<eng::Toggle>> _dots;
  bool _NextBtn = false;
  bool _isInGameGuide = false;
  int _page = 0;
};

}  // namespace Corvel::UI
