/*
 * OnCreate reads the stored hints and index once; ShowHintIfAble then works from those copies and
 * writes back only the index.
 */
#include "framework/ui/widgets/loader_zvm_text_hints.h"

#include "engine/platform/stored_settings.h"
#include "engine/text/label.h"
#include "framework/ui/widgets/kvx_loading_screen_ports.h"

namespace ZVM {

namespace {

// "One{Two{" gives "One", "Two" and an empty entry; an empty text gives one empty entry, so the
// result has at least one.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char delimiter) {
  std::vector<std::string> entries;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type at = text.find(delimiter, start);
    if (at == std::string::npos) {
      entries.push_back(text.substr(start));
      return entries;
    }
    entries.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

void Loader_ZVM_Text_Hints::OnCreate() {
  textComponent_ = GetComponent<eng::Label>();
  if (!KVX::KVXLoadingScreenServicesPort::LanguageIsEnglish()) {
    // Returning here leaves hints_ without a value, so later ShowHintIfAble calls keep the label
    // disabled too.
    SetLabelEnabled(false);
    return;
  }
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  if (settings.HasKey(CurrentHintIndexKey)) hintIndex = settings.GetInt(CurrentHintIndexKey);
  if (settings.HasKey(HintsTextKey))
    hints_ = SplitKeepingEmpty(settings.GetString(HintsTextKey), HintDelimiter);
}

void Loader_ZVM_Text_Hints::ShowHintIfAble() {
  if (!hints_ || hints_->empty() || !KVX::KVXLoadingScreenServicesPort::LanguageIsEnglish()) {
    SetLabelEnabled(false);
    return;
  }
  // The stored index can equal the list's size or exceed a list that has since become shorter:
  // with 3 hints, a stored 3 starts again at 0.
  if (hintIndex < 0 || hintIndex >= static_cast<int32_t>(hints_->size())) hintIndex = 0;
  // Only the text changes. A label disabled by HideHint stays disabled, though the index still
  // moves on.
  if (eng::Label* label = textComponent_.Get())
    label->SetText((*hints_)[static_cast<size_t>(hintIndex)]);
  hintIndex += 1;
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  settings.SetInt(CurrentHintIndexKey, hintIndex);
}

void Loader_ZVM_Text_Hints::HideHint() {
  SetLabelEnabled(false);
}

void Loader_ZVM_Text_Hints::SetHintTextSize(float argTextSize, const eng::Vector4& argMarginSize) {
  eng::Label* label = textComponent_.Get();
  if (label == nullptr) return;
  label->SetFontSizeMax(argTextSize);
  label->SetFontSize(argTextSize);
  label->SetMargin(argMarginSize);
}

bool Loader_ZVM_Text_Hints::isShowingHint() const {
  const eng::Label* label = textComponent_.Get();
  // Tells whether the label is enabled, whatever its text.
  return label != nullptr && label->Enabled();
}

void Loader_ZVM_Text_Hints::SetLabelEnabled(bool enabled) {
  if (eng::Label* label = textComponent_.Get()) label->SetEnabled(enabled);
}

}  // namespace ZVM
