// The results screen's header: after a league game the league's content (the tier badge, the
// title of the tier last seen and, below it, the game's outcome), after any other game the
// plain header with the outcome. Optional left and right arrows switch the results' pages.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "framework/ui/views/kvx_multi_layout_ui.h"

namespace eng {
class Label;
class SceneObject;
}  // namespace eng

namespace KVX {
class KVXTMPButton;
}

namespace ZVM::Leagues {

class Badge_ZVM_Leagues;

// The league's part of the header, one per layout.
class View_ZVM_Leagues_Results_Header_Content
    : public eng::Cloneable<View_ZVM_Leagues_Results_Header_Content,
                            KVX::KVXMultiLayoutElementBase> {
 public:
  // The badge of the player's tier and the title of the tier last seen (the one below while
  // the player is flagged as promoting).
  void Populate();
  // The outcome line under the title.
  void SetHeaderLabel(const std::string& headerText);

  eng::ObjPtr<eng::Label> leaguesHeaderLabel;
  eng::ObjPtr<eng::Label> leaguesSubHeaderLabel;
  eng::ObjPtr<Badge_ZVM_Leagues> leaguesBadge;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

class View_ZVM_Leagues_Results_Header
    : public eng::Cloneable<View_ZVM_Leagues_Results_Header, eng::Behaviour> {
 public:
  // Keeps the arrows' action; the league content for a league deal with the league enabled,
  // else the default content; the right arrow hidden when there are arrows.
  void Populate(std::function<void(bool isLeftButtonPressed)> argOnArrowDownAction);
  // Into the league content's outcome line while it shows, else the plain label.
  void SetHeaderLabel(const std::string& text);
  bool IsLeaguesContentActive() const;
  bool HasArrowButtons() const;
  // The left arrow shows when false, the right one when true.
  void SetArrowButtonInteraction(bool isLeftButtonPressed);
  void ControllerSwitchPage(bool isLeftButtonPressed);

  eng::ObjPtr<eng::SceneObject> defaultHeaderContent;
  eng::ObjPtr<eng::Label> headerLabel;
  // The league content's object; its content view when it has one.
  eng::ObjPtr<eng::SceneObject> leaguesContent;
  eng::ObjPtr<View_ZVM_Leagues_Results_Header_Content> leaguesHeaderContent;
  eng::ObjPtr<eng::Label> leaguesSubHeaderLabel;
  eng::ObjPtr<KVX::KVXTMPButton> leftArrowButton;
  eng::ObjPtr<KVX::KVXTMPButton> rightArrowButton;
  std::function<void(bool)> onArrowDownAction;

 protected:
  // Both arrows call the arrows' action (left true, right false).
  void OnCreate() override;
  void RemapReferences(const eng::ObjectRemap& remap) override;

 private:
  void WireArrows();
  bool arrowsWired_ = false;
};

}  // namespace ZVM::Leagues
