// A component beside a text label that shows a key's translation: optionally formatted with
// arguments (an override set by code), upper- or lower-cased, with the size tags
// ("<size=40>") authored on the label kept whatever sizes the translation carries.
//
// The serialized key number (localizeId) is read when the component is created: a number
// that is no key reads as INVALID_KEY, and the label then keeps its authored text. Each time
// the component becomes live it shows its translation, unless the text is written by code
// (isSetInCode) and no override is set. No component listens to language changes (the
// language is chosen once at start-up); the two handlers are there for callers that do.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/text/label.h"
#include "framework/services/localization/loc_key.h"
#include "framework/services/localization/loc_string.h"

namespace KVX::Localization {

class LocalizeText : public eng::Cloneable<LocalizeText> {
 public:
  enum class StringModification : int32_t { None = 0, ToUpper = 1, ToLower = 2 };

  static constexpr std::string_view SIZE_TAG = "<size=";
  static constexpr std::string_view TAG_TERMINATOR = ">";

  // Serialized.
  bool isSetInCode = false;
  StringModification stringMod = StringModification::None;
  int32_t localizeId = 0;
  // The label shown; the one on the same object when not set.
  eng::ObjPtr<eng::Label> targetText;

  LocKey locKeyId() const { return locKeyId_; }
  bool isOverriden() const { return isOverriden_; }

  template <class... Args>
  void SetOverrideId(LocKey argLocKeyOverride, const Args&... formatArgs) {
    SetOverride(argLocKeyOverride, LocFormatArgs(formatArgs...));
  }
  template <class... Args>
  void SetOverrideId(const LocString& locString, const Args&... formatArgs) {
    SetOverride(locString.locKey(), LocFormatArgs(formatArgs...));
  }
  void RevertOverride();
  bool HasValidKey() const;

  void ApplyLocalizationChange();
  void SetTextWithModifiers(std::string textToSet);
  std::string ParseAndApplySizeTags(const std::string& newText);
  void ParseOriginalSizeTags();
  std::string ReplaceSizeTagsWithOriginal(const std::string& originalText) const;

  void HandleLocalizationWillChange();
  void HandleLocalizationChanged();
  void SubscribeToEvents() {}
  void UnsubscribeEvents() {}

  // Before saving: a set key goes back into localizeId.
  void OnBeforeSerialize();
  // After loading: localizeId read as a key.
  void OnAfterDeserialize();

 protected:
  void OnCreate() override { OnAfterDeserialize(); }
  // A copy shows its text on the copy's own label.
  void RemapReferences(const eng::ObjectRemap& remap) override { remap.Remap(targetText); }
  void OnEnable() override;

 private:
  void SetOverride(LocKey key, LocFormatArgs args);
  // targetText, taken from the same object when not set; null when there is none.
  eng::Label* Target();
  LocKey EffectiveKey() const { return isOverriden_ ? locKeyOverrideId_ : locKeyId_; }

  LocKey locKeyId_ = LocKey::INVALID_KEY;
  bool isOverriden_ = false;
  LocKey locKeyOverrideId_ = LocKey::INVALID_KEY;
  LocFormatArgs overrideParams_;
  std::vector<std::string> origSizeTags_;
  bool sizeTagsParsed_ = false;
};

}  // namespace KVX::Localization
