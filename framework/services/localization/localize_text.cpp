/*
 * Shows a key's translation on a text label, with size tags and letter case adjusted on the way.
 * ApplyLocalizationChange picks the override or the component's own key and fetches the text;
 * SetTextWithModifiers puts the authored size tags in, changes the case and writes the label. The
 * authored tags are read from the label once, the first time a text with size tags arrives.
 * Setting or reverting an override applies the change at once.
 */
#include "framework/services/localization/localize_text.h"

#include <utility>

#include "engine/core/scene_object.h"
#include "engine/runtime/utf16.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/util/kvx_util_screen.h"

namespace KVX::Localization {

namespace localize_text_detail {

// The next "<size=" at or after `from`, found without regard to case; npos when none.
size_t FindSizeTag(const std::string& text, size_t from) {
  // Only the text is lower-cased for the comparison, so SIZE_TAG itself has to be in lower case.
  const std::string_view tag = LocalizeText::SIZE_TAG;
  for (size_t at = from; at + tag.size() <= text.size(); ++at) {
    bool match = true;
    for (size_t i = 0; i < tag.size() && match; ++i) {
      match = std::tolower(static_cast<unsigned char>(text[at + i])) == tag[i];
    }
    if (match) return at;
  }
  return std::string::npos;
}

}  // namespace localize_text_detail

void LocalizeText::SetOverride(LocKey key, LocFormatArgs args) {
  locKeyOverrideId_ = key;
  overrideParams_ = std::move(args);
  isOverriden_ = true;
  ApplyLocalizationChange();
}

// Falls back to the component's own key. If that is INVALID_KEY, nothing is written and the label
// keeps the text it last showed.
void LocalizeText::RevertOverride() {
  locKeyOverrideId_ = LocKey::INVALID_KEY;
  overrideParams_ = LocFormatArgs();
  isOverriden_ = false;
  ApplyLocalizationChange();
}

bool LocalizeText::HasValidKey() const {
  return EffectiveKey() != LocKey::INVALID_KEY;
}

void LocalizeText::OnEnable() {
  if (isSetInCode && !isOverriden_) return;
  if (HasValidKey()) ApplyLocalizationChange();
}

void LocalizeText::OnBeforeSerialize() {
  // INVALID_KEY is not written back, so a stored number that the catalogue does not know survives
  // a save instead of turning into 0.
  if (locKeyId_ != LocKey::INVALID_KEY) localizeId = static_cast<int32_t>(locKeyId_);
}

void LocalizeText::OnAfterDeserialize() {
  locKeyId_ = LocString::IntToLocKey(localizeId);
}

eng::Label* LocalizeText::Target() {
  if (!targetText) targetText = GetComponent<eng::Label>();
  return targetText.Get();
}

void LocalizeText::ApplyLocalizationChange() {
  if (Target() == nullptr) {
    KVXLogger::LogWarning("LocalizeText on " + KVXUtil::GetFullPath(GetSceneObject()) +
                          " has no text label to show");
    return;
  }
  // An override is formatted even without arguments and even when its key is INVALID_KEY; the
  // component's own key is shown as plain text, with its braces kept.
  if (isOverriden_) {
    SetTextWithModifiers(
        overrideParams_.Format(*KVXLocalization::currentCulture(),
                               KVXLocalization::GetTranslatedValue(locKeyOverrideId_)));
  } else if (locKeyId_ != LocKey::INVALID_KEY) {
    SetTextWithModifiers(KVXLocalization::GetTranslatedValue(locKeyId_));
  }
}

void LocalizeText::SetTextWithModifiers(std::string textToSet) {
  // Tags are replaced before the case changes, so the authored tags go through ToUpper or ToLower
  // together with the text around them.
  if (localize_text_detail::FindSizeTag(textToSet, 0) != std::string::npos)
    textToSet = ParseAndApplySizeTags(textToSet);
  if (stringMod == StringModification::ToUpper) textToSet = rt::u16::ToUpperInvariant(textToSet);
  if (stringMod == StringModification::ToLower) textToSet = rt::u16::ToLowerInvariant(textToSet);
  if (eng::Label* label = Target()) label->SetText(std::move(textToSet));
}

std::string LocalizeText::ParseAndApplySizeTags(const std::string& newText) {
  if (!sizeTagsParsed_) ParseOriginalSizeTags();
  return ReplaceSizeTagsWithOriginal(newText);
}

void LocalizeText::ParseOriginalSizeTags() {
  // Set before anything is read, so the label is read at most once: after the first write its text
  // is a translation, no longer the authored one.
  sizeTagsParsed_ = true;
  origSizeTags_.clear();
  if (Target() == nullptr) return;
  const std::string& authored = targetText->Text();
  for (size_t at = localize_text_detail::FindSizeTag(authored, 0); at != std::string::npos;) {
    const size_t end = authored.find(TAG_TERMINATOR, at);
    if (end == std::string::npos) break;
    // Kept without the closing ">": "<size=40>Hi" gives "<size=40".
    origSizeTags_.push_back(authored.substr(at, end - at));
    at = localize_text_detail::FindSizeTag(authored, end);
  }
}

// Pairs tags by position. With "<size=40" authored, "<size=24>A<size=18>B" becomes
// "<size=40>A<size=18>B": tags beyond the authored ones keep their own size, and surplus authored
// tags go unused.
std::string LocalizeText::ReplaceSizeTagsWithOriginal(const std::string& originalText) const {
  std::string text = originalText;
  size_t at = localize_text_detail::FindSizeTag(text, 0);
  for (const std::string& tag : origSizeTags_) {
    if (at == std::string::npos) break;
    const size_t end = text.find(TAG_TERMINATOR, at);
    if (end == std::string::npos) break;
    text.replace(at, end - at, tag);
    // The search goes on behind the inserted tag, so the tag just written is not matched again.
    at = localize_text_detail::FindSizeTag(text, at + tag.size());
  }
  return text;
}

void LocalizeText::HandleLocalizationWillChange() {
  if (!IsAlive()) return;
  // Headless labels have no mesh or sub-mesh objects to clear: emptying the text is all.
  if (!isSetInCode && HasValidKey() && Target() != nullptr) targetText->SetText(std::string());
}

void LocalizeText::HandleLocalizationChanged() {
  if (IsAlive()) ApplyLocalizationChange();
}

}  // namespace KVX::Localization
