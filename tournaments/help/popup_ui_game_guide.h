// The paged how-to-play guide: one page of the snapping page list per entry of the out-game
// guide list (its title key and the GUID of its content), a page dot for each joined to the
// page list's pagination group (the dots show the page; pressing one moves nothing), the next
// button on every page but the last and the last-page button there, and a tutorial button
// outside the in-game form. A page change from a swipe sounds; one from the next button or
// from opening does not. Pages are built on every entry and removed on leaving, so a reopened
// guide never doubles them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "appcore/scenes/path_outgame_prefab.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "ui/kit/ui_corvel.h"

namespace eng {
class Label;
class SceneObject;
class ScrollView;
class SnapPageView;
class Toggle;
}  // namespace eng

namespace Corvel::UI {

class Popup_UI_Game_Guide : public UIKit::UICorvelPopup {
 public:
  static constexpr const char* PARAM_IsInGameGuide = "IsInGameGuide";

  // Set on the template.
  eng::ObjPtr<eng::Label> _textTitle;
  eng::ObjPtr<eng::ScrollView> _scrollRect;
  // The horizontal page list; its pagination group takes the page dots.
  eng::ObjPtr<eng::SnapPageView> _scrollSnap;
  // The template of one page dot.
  eng::ObjPtr<eng::Toggle> _paginationPrefab;
  eng::ObjPtr<eng::SceneObject> _buttonNextPage, _buttonLastPage;
  eng::ObjPtr<eng::SceneObject> TutorialButton;
  // Makes a page's content from its GUID (by default through the resource loader); a page
  // whose content does not load stays an empty page.
  std::function<eng::SceneObject*(const std::string& guid, eng::SceneObject* parent)> contentLoader;

  void OnEnter() override;
  void OnExit() override;
  bool OnBackButton() override;

  void ShowTotorial(bool show);
  void OnClickTutorial();
  // The next button: moves to the next page; the page change it causes plays no sound.
  void OnClickNext();
  // Moves the page list to a page, as a swipe does (an index outside the pages is ignored).
  void MoveToPage(int index);
  // Removes the page-change listener, then every page and its dot.
  void Clear();

  // The page last shown (its title and buttons).
  int CurrentPage() const { return _page; }
  int PageCount() const;
  bool IsInGameGuide() const { return _isInGameGuide; }

 private:
  void OnPageChange(int newIndex, int oldIndex);
  void BuildPage(const App::UIGameGuide& entry, eng::SceneObject* dotParent);

  std::vector<App::UIGameGuide> _gameGuides;
  std::vector<eng::ObjPtr<eng::SceneObject>> _dots;
  eng::ObjPtr<eng::SnapPageView> _hooked;
  eng::UIEvent<int, int>::Listener _pageListener;
  eng::UIEvent<>::Listener _tutorialListener, _nextListener;
  bool _NextBtn = false;
  bool _isInGameGuide = false;
  int _page = 0;
};

}  // namespace Corvel::UI
