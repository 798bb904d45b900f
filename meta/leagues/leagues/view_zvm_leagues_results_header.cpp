/*
 * Switches the results header between its default content and its league content, and passes page
 * changes from the arrows or a controller to one stored action. Populate stores that action, picks
 * the content by whether the current deal is a league game, and has the league content fill
 * itself. SetHeaderLabel then follows whichever content is active, so it belongs after Populate.
 * The arrow listeners are added once and look up the action at the time of the click.
 */
#include "meta/leagues/leagues/view_zvm_leagues_results_header.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "framework/services/localization/loc_string.h"
#include "framework/ui/widgets/kvx_button.h"
#include "meta/leagues/leagues/badge_zvm_leagues.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace ZVM::Leagues {

// ---- Content --------------------------------------------------------------------------------

void View_ZVM_Leagues_Results_Header_Content::Populate() {
  // Done before the manager check, so both labels are switched on even when there is no manager to
  // fill them.
  for (eng::Label* label : {leaguesHeaderLabel.Get(), leaguesSubHeaderLabel.Get()}) {
    if (label != nullptr) label->GetSceneObject()->SetActive(true);
  }
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  if (leagues == nullptr) return;
  if (Badge_ZVM_Leagues* badge = leaguesBadge.Get()) {
    badge->GetSceneObject()->SetActive(true);
    badge->SetUpLeagueBadgeIcon(leagues, leagues->GetHumanPlayerCurrentLeagueTier(false));
  }
  if (eng::Label* label = leaguesHeaderLabel.Get()) {
    // The title comes from the last seen tier, not from the current tier used for the badge, and
    // is empty when there is no such tier.
    const Definition_ZVM_Leagues_Tier* tier = leagues->GetLastSeenLeagueTier();
    label->SetText(tier != nullptr ? KVX::Localization::LocStringExtentions::Get(tier->tierTitle)
                                   : std::string());
  }
}

void View_ZVM_Leagues_Results_Header_Content::SetHeaderLabel(const std::string& headerText) {
  if (eng::Label* label = leaguesSubHeaderLabel.Get()) label->SetText(headerText);
}

void View_ZVM_Leagues_Results_Header_Content::RemapReferences(const eng::ObjectRemap& remap) {
  KVX::KVXMultiLayoutElementBase::RemapReferences(remap);
  remap.Remap(leaguesHeaderLabel);
  remap.Remap(leaguesSubHeaderLabel);
  remap.Remap(leaguesBadge);
}

// ---- Header ---------------------------------------------------------------------------------

void View_ZVM_Leagues_Results_Header::OnCreate() {
  WireArrows();
}

void View_ZVM_Leagues_Results_Header::WireArrows() {
  // Both OnCreate and Populate come here, and the flag keeps a second pass from adding the
  // listeners twice. With a button missing the flag stays unset, so a later Populate can still
  // wire them.
  if (arrowsWired_ || !HasArrowButtons()) return;
  arrowsWired_ = true;
  const eng::ObjPtr<View_ZVM_Leagues_Results_Header> self(this);
  leftArrowButton->OnClick().AddListener([self] {
    // The action is read at the click, so one set by a later Populate applies without new wiring.
    // It runs from a copy because it may replace the stored action or destroy the header. True
    // stands for the left arrow, false for the right.
    if (self && self->onArrowDownAction) {
      const auto action = self->onArrowDownAction;
      action(true);
    }
  });
  rightArrowButton->OnClick().AddListener([self] {
    if (self && self->onArrowDownAction) {
      const auto action = self->onArrowDownAction;
      action(false);
    }
  });
}

namespace {

// Prefers the object of the content component and falls back to the plain leaguesContent object,
// for a header that has no such component.
eng::SceneObject* LeaguesContentObject(const View_ZVM_Leagues_Results_Header& header) {
  if (View_ZVM_Leagues_Results_Header_Content* content = header.leaguesHeaderContent.Get())
    return content->GetSceneObject();
  return header.leaguesContent.Get();
}

}  // namespace

void View_ZVM_Leagues_Results_Header::Populate(std::function<void(bool)> argOnArrowDownAction) {
  onArrowDownAction = std::move(argOnArrowDownAction);
  WireArrows();
  eng::SceneObject* leagueObject = LeaguesContentObject(*this);
  // Both contents are switched off before the choice, so a header used again for another kind of
  // deal does not show the two together.
  if (leagueObject != nullptr) leagueObject->SetActive(false);
  if (eng::SceneObject* content = defaultHeaderContent.Get()) content->SetActive(false);
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  const eng::ObjPtr<View_ZVM_Leagues_Results_Header> self(this);
  const bool league = Manager_ZVM_Leagues::IsLeaguesEnabled() && leagues != nullptr &&
                      leagues->IsCurrentDealLeaguesGame();
  // The manager calls above may have destroyed the header, so it is checked before its members are
  // used again.
  if (!self) return;
  if (league) {
    if (leagueObject != nullptr) leagueObject->SetActive(true);
    if (View_ZVM_Leagues_Results_Header_Content* content = leaguesHeaderContent.Get())
      content->Populate();
  } else if (eng::SceneObject* content = defaultHeaderContent.Get()) {
    content->SetActive(true);
  }
  if (HasArrowButtons()) rightArrowButton->GetSceneObject()->SetActive(false);
}

bool View_ZVM_Leagues_Results_Header::IsLeaguesContentActive() const {
  const eng::SceneObject* content = LeaguesContentObject(*this);
  return content != nullptr && content->ActiveSelf();
}

// With league content active, the text goes to the content component if there is one, else to the
// header's own sub-header label. The return leaves the default label untouched in both cases.
void View_ZVM_Leagues_Results_Header::SetHeaderLabel(const std::string& text) {
  if (IsLeaguesContentActive()) {
    if (View_ZVM_Leagues_Results_Header_Content* content = leaguesHeaderContent.Get()) {
      content->SetHeaderLabel(text);
    } else if (eng::Label* label = leaguesSubHeaderLabel.Get()) {
      label->SetText(text);
    }
    return;
  }
  if (eng::Label* label = headerLabel.Get()) label->SetText(text);
}

// Both buttons are needed: a header with just one counts as having none and gets no listeners.
bool View_ZVM_Leagues_Results_Header::HasArrowButtons() const {
  return leftArrowButton && rightArrowButton;
}

// Shows just the arrow opposite to the one pressed: after a left press the left arrow is hidden
// and the right one shown.
void View_ZVM_Leagues_Results_Header::SetArrowButtonInteraction(bool isLeftButtonPressed) {
  if (KVX::KVXTMPButton* left = leftArrowButton.Get())
    left->GetSceneObject()->SetActive(!isLeftButtonPressed);
  if (KVX::KVXTMPButton* right = rightArrowButton.Get())
    right->GetSceneObject()->SetActive(isLeftButtonPressed);
}

// Gives a controller the same path as a click, with the same copy of the action. It does not
// change the arrows itself.
void View_ZVM_Leagues_Results_Header::ControllerSwitchPage(bool isLeftButtonPressed) {
  if (onArrowDownAction) {
    const auto action = onArrowDownAction;
    action(isLeftButtonPressed);
  }
}

void View_ZVM_Leagues_Results_Header::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(defaultHeaderContent);
  remap.Remap(headerLabel);
  remap.Remap(leaguesContent);
  remap.Remap(leaguesHeaderContent);
  remap.Remap(leaguesSubHeaderLabel);
  remap.Remap(leftArrowButton);
  remap.Remap(rightArrowButton);
}

}  // namespace ZVM::Leagues
