/*
 * Loads the option record on first use and hands the same shared object to each caller, so a
 * change made through one pointer is seen through the others but reaches the store only through
 * SaveGameOption.
 */
#include "appcore/services/manager_game_option.h"

#include "foundation/save/message_pack_save.h"

namespace Corvel {

std::shared_ptr<Data_Game_Option> Manager_Game_Option::GameOption() {
  if (_GameOption) return _GameOption;
  std::optional<Data_Game_Option> loaded =
      Save_Message_Pack_Local::Instance().Load<Data_Game_Option>(kSaveName, {}, false);
  if (loaded) {
    _GameOption = std::make_shared<Data_Game_Option>(std::move(*loaded));
    return _GameOption;
  }
  auto created = std::make_shared<Data_Game_Option>();
  created->BGM = true;
  created->SFX = true;
  created->VIBRATE = true;
  for (float& volume : created->SoundVolume) volume = 1.0f;
  // Held before saving, because SaveGameOption writes _GameOption; in the other order it would
  // write nil.
  _GameOption = created;
  SaveGameOption();
  return created;
}

void Manager_Game_Option::SaveGameOption() {
  Save_Message_Pack_Local::Instance().Save(kSaveName, _GameOption, {}, false);
}

}  // namespace Corvel
