#include "app/root/outgame_catalogue_event_templates.h"

#include <string>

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
  // Its rankings popup with the rows and pull indicator it names.
  RegisterPrefabTemplate(Bingo::BingoballRankingName, &Bingo::BingoballRankingPopup);
  RegisterPrefabTemplate(Bingo::BingoballRankingRowName,
                         [] { return Bingo::BingoballRankingRow(Bingo::BingoballRankingRowName); });
  for (int i = 1; i <= 3; ++i) {
    const std::string top = Bingo::BingoballRankingTopName + std::to_string(i);
    RegisterPrefabTemplate(top, [top] { return Bingo::BingoballRankingRow(top); });
  }
  RegisterPrefabTemplate(Bingo::BingoballRankingRefreshName, &Bingo::BingoballRankingRefresh);
}

}  // namespace Corvel::App
