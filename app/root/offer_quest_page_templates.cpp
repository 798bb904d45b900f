#include "app/root/offer_quest_page_templates.h"

#include <string>

#include "app/root/prefab_template.h"
#include "engine/core/template_registry.h"
#include "engine/runtime/format.h"
#include "lobby/helper_lobby_event_resource.h"
#include "lobby/lobby_templates.h"
#include "quests/quest/quest_tab_templates.h"
#include "quests/seasonal/seasonal_page_templates.h"
#include "shop/offers/popups/offer_popup_templates.h"
#include "shop/offers/rakeback/rakeback_templates.h"

namespace Corvel::App {

namespace offer_quest_page_templates_detail {

using Resources = Outgame::LobbyEvent::Helper_Lobby_Event_Resource;

// The popup of the offers of that image name, and, unless the lobby ships a banner with its
// description for it (Lobby::Templates::BannerDescTemplates), the plain banner that opens it.
void OfferPopup(const char* imageName, eng::TemplateRegistry::Builder builder,
                bool plainBanner = true) {
  eng::TemplateRegistry::Register(
      Resources::GetEventPrefabPath(rt::Format(Resources::BaseProductPopupPrefabName, imageName)),
      std::move(builder));
  if (plainBanner) {
    RegisterPrefabTemplate(std::string(Lobby::Templates::EventBannerNamePrefix) + imageName,
                           &Lobby::Templates::EventBanner);
    // The same banner in the event bundle, by the name its record gives it there: the charge
    // popup's offer rows show the banner the lobby's strip shows.
    eng::TemplateRegistry::Register(Resources::GetEventPrefabPath(Resources::GetBannerPrefabName(
                                        Data::LobbyEventBannerType::SpecialProduct, imageName)),
                                    &Lobby::Templates::EventBanner);
  }
}

}  // namespace offer_quest_page_templates_detail

void RegisterOfferQuestPageTemplates() {
  using namespace offer_quest_page_templates_detail;
  namespace Offers = UI::Popup::Templates;
  OfferPopup(Offers::SpecialProductImageName, &Offers::SpecialProductPopup);
  OfferPopup(Offers::ClassicProductImageName, [] { return Offers::ClassicProductPopup(false); });
  OfferPopup(Offers::VipProductImageName, [] { return Offers::ClassicProductPopup(true); });
  OfferPopup(Offers::SecretPackImageName, &Offers::SecretPackPopup);
  OfferPopup(Offers::PickoneBundleImageName, &Offers::PickoneBundlePopup);
  OfferPopup(Offers::SequentialBundleImageName, &Offers::SequentialBundlePopup);
  // The piggy bank's banner is the lobby's rakeback banner, with its description.
  OfferPopup(
      Offers::RakebackImageName,
      [] { return Offers::RakebackPopup(kPiggyPictureGuid, kRakebackGuideGuid); }, false);
  RegisterPrefabTemplate(Offers::PiggyPictureName, &Offers::PiggyPicture);
  RegisterPrefabTemplate(Offers::RakebackGuideName, &Offers::RakebackGuide);
  // The seasonal quest page every seasonal event opens in the quest list, and its parts.
  namespace Quests = Quest::Templates;
  eng::TemplateRegistry::Register(
      std::string("Assets/Bundles/Common/Prefab_Bundle/") + Quests::SeasonalPageName,
      [] { return Quests::SeasonalPage(kSeasonalChapterGuid, kSeasonalRewardStepGuid); });
  RegisterPrefabTemplate(Quests::SeasonalChapterName, [] {
    // The chapters' rows are the quest list's own goal rows.
    return Quests::SeasonalChapter("5f8c3d0e2b4a4c7f9d6e1b2c3d4e5f82");
  });
  RegisterPrefabTemplate(Quests::SeasonalRewardStepName,
                         [] { return Quests::SeasonalRewardStep(kSeasonalRewardIconGuid); });
  RegisterPrefabTemplate(Quests::SeasonalRewardIconName, &Quests::SeasonalRewardIcon);
}

}  // namespace Corvel::App
