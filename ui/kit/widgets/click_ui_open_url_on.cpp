#include "ui/kit/widgets/click_ui_open_url_on.h"

#include <memory>

#include "data/client/manager_client_info.h"
#include "data/info/container_external_links.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/platform/link_address.h"
#include "engine/ui/selectable.h"
#include "foundation/util/extension_components.h"
#include "services/open_url.h"

namespace Corvel::UI::Component {

void Click_UI_Open_Url_On::Start() {
  Init();
}

void Click_UI_Open_Url_On::Init() {
  if (!HideObjectInvalid) HideObjectInvalid = GetSceneObject()->GetTransform();
  if (UseExternalLinkKey) {
    SetKey();
  } else {
    SetUrl();
  }
}

void Click_UI_Open_Url_On::SetKey(const std::string& key) {
  ExternalLinkKey = key;
  SetKey();
}

void Click_UI_Open_Url_On::SetKey() {
  UseExternalLinkKey = true;
  const std::shared_ptr<Data::Container_External_Links>& links =
      Data::Manager_Client_Info::Instance().Container_External_Links();
  const bool known = links && links->ContainsKey(ExternalLinkKey);
  std::string address = links ? links->Get(ExternalLinkKey) : std::string();
  if (!Plugins::OpenUrl::CanOpen(address)) address = SubUrl;
  _urlInternal = address;
  const bool hiddenByKey = IsHideObjectByInvalidKey && !known;
  const bool hiddenByUrl = IsHideObjectByInvalidUrl && !Plugins::OpenUrl::CanOpen(address);
  SetShown(!hiddenByKey && !hiddenByUrl);
}

void Click_UI_Open_Url_On::SetUrl(const std::string& url) {
  Url = url;
  SetUrl();
}

void Click_UI_Open_Url_On::SetUrl() {
  UseExternalLinkKey = false;
  _urlInternal = Url;
  SetShown(!(IsHideObjectByInvalidUrl && !Plugins::OpenUrl::CanOpen(Url)));
}

void Click_UI_Open_Url_On::SetShown(bool shown) {
  if (!HideObjectInvalid) HideObjectInvalid = GetSceneObject()->GetTransform();
  HideObjectInvalid->GetSceneObject()->SetActive(shown);
}

void Click_UI_Open_Url_On::Open() {
  if (!Plugins::OpenUrl::CanOpen(_urlInternal)) {
    eng::Log::Error(UseExternalLinkKey
                        ? "[UIOpenURLOnClick] Cannot Open URL : Key=" + ExternalLinkKey +
                              ", Url=" + eng::LinkSchemeAndHost(_urlInternal)
                        : "[UIOpenURLOnClick] Cannot Open URL : " +
                              eng::LinkSchemeAndHost(_urlInternal));
    return;
  }
  Plugins::OpenUrl::Open(_urlInternal);
}

void Click_UI_Open_Url_On::OnPointerClick(eng::PointerEventData& /*data*/) {
  Open();
}

void Click_UI_Open_Url_On::RemapReferences(const eng::ObjectRemap& remap) {
  remap.Remap(HideObjectInvalid);
}

void Disabler_UI_Button_Auto::OnEnable() {
  if (eng::Button* button = GetSceneObject()->GetComponent<eng::Button>()) {
    Util::Extension::SetButtonEnable(button, false, SkipAnimation);
  }
}

}  // namespace Corvel::UI::Component
