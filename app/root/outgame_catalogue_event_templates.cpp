#include "app/root/outgame_catalogue_event_templates.h"

#include "account/profile/editors/ceremony_edit_template.h"
#include "app/root/prefab_template.h"
#include "games/session/rozed/rozed_ball_event_template.h"

namespace Corvel::App {

void RegisterOutgameCatalogueEventTemplates() {
  // The ceremony editor the profile editor's ceremony line opens, and what its lists make.
  Account::Templates::RegisterCeremonyEditCells();
  RegisterPrefabTemplate(Account::Templates::CeremonyEditPopupName,
                         &Account::Templates::CeremonyEditPopup);
  // The bingo-ball event's main popup.
  namespace Bingo = ::Scripts::Event::RozedBall::Templates;
  RegisterPrefabTemplate(Bingo::BingoballMainName, &Bingo::BingoballMainPopup);
}

}  // namespace Corvel::App
