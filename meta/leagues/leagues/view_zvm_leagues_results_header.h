// The results screen's header: the league's content (tier, sub-header, an optional arrow) for
// a league deal, the plain header otherwise.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace eng {
class Button;
class Label;
class SceneObject;
}  // namespace eng

namespace ZVM::Leagues {

class View_ZVM_Leagues_Results_Header : public eng::Cloneable<View_ZVM_Leagues_Results_Header, eng::Behaviour> {
 public:
  // The league content for a league deal (the arrow shown with its action when there is one),
  // else the default content.
  void Populate(std::function<void()> arrowAction);
  // Into the league sub-header while the league content shows, else the plain label.
  void SetHeaderLabel(const std::string& text);
  bool IsLeaguesContentActive() const;

  eng::ObjPtr<eng::SceneObject> leaguesContent;
  eng::ObjPtr<eng::SceneObject> defaultContent;
  eng::ObjPtr<eng::Label> leaguesSubHeaderLabel;
  eng::ObjPtr<eng::Label> headerLabel;
  eng::ObjPtr<eng::Button> arrowButton;

 protected:
  void RemapReferences(const eng::ObjectRemap& remap) override;
};

}  // namespace ZVM::Leagues
