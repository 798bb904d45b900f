#include "meta/leagues/leagues/view_zvm_leagues_results_header.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/text/label.h"
#include "engine/ui/selectable.h"
#include "meta/leagues/leagues/manager_zvm_leagues.h"

namespace ZVM::Leagues {

void View_ZVM_Leagues_Results_Header::Populate(std::function<void()> arrowAction) {
  Manager_ZVM_Leagues* leagues = Manager_ZVM_Leagues::instance().Get();
  const bool league = leagues != nullptr && leagues->IsCurrentDealLeaguesGame();
  if (eng::SceneObject* content = leaguesContent.Get()) content->SetActive(league);
  if (eng::SceneObject* content = defaultContent.Get()) content->SetActive(!league);
  if (eng::Button* arrow = arrowButton.Get()) {
    arrow->OnClick().RemoveAllListeners();
    arrow->GetSceneObject()->SetActive(league && static_cast<bool>(arrowAction));
    if (arrowAction) arrow->OnClick().AddListener([action = std::move(arrowAction)] { action(); });
  }
}

bool View_ZVM_Leagues_Results_Header::IsLeaguesContentActive() const {
  const eng::SceneObject* content = leaguesContent.Get();
  return content != nullptr && content->ActiveSelf();
}

void View_ZVM_Leagues_Results_Header::SetHeaderLabel(const std::string& text) {
  eng::Label* label = IsLeaguesContentActive() ? leaguesSubHeaderLabel.Get() : headerLabel.Get();
  if (label != nullptr) label->SetText(text);
}

void View_ZVM_Leagues_Results_Header::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(leaguesContent);
  remap.Remap(defaultContent);
  remap.Remap(leaguesSubHeaderLabel);
  remap.Remap(headerLabel);
  remap.Remap(arrowButton);
}

}  // namespace ZVM::Leagues
