#include "framework/core/storage/kvx_player_prefs.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/platform/application.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/culture.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/format.h"
#include "engine/runtime/number_format.h"
#include "engine/runtime/number_parse.h"
#include "engine/runtime/static_reset.h"
#include "framework/core/base/kvx_logger.h"
#include "framework/core/storage/kvx_save_load_chain.h"
#include "framework/core/util/kvx_util_encoding.h"
#include "framework/core/util/kvx_util_files.h"

namespace KVX {

namespace kvx_player_prefs_detail {

constexpr std::string_view kEntrySeparator = " ; ";
constexpr std::string_view kPartSeparator = " : ";

constexpr std::string_view kStringType = "System.String";
constexpr std::string_view kInt32Type = "System.Int32";
constexpr std::string_view kUInt32Type = "System.UInt32";
constexpr std::string_view kBooleanType = "System.Boolean";
constexpr std::string_view kSingleType = "System.Single";
constexpr std::string_view kInt64Type = "System.Int64";
constexpr std::string_view kUInt64Type = "System.UInt64";

// The key material: the reference copy holds the setting's bytes; the working copy, which
// the cipher uses, has four of its bytes re-derived from the reference copy before every
// use, so the whole key is never kept as one constant.
struct Keys {
  std::array<uint8_t, 8> cryptoBytes{};
  std::array<uint8_t, 8> cryptoBytes2{};
};
constexpr std::array<std::size_t, 4> kDerivedPositions = {1, 3, 4, 6};
constexpr std::array<uint8_t, 4> kIncrements = {3, 5, 2, 7};

void FillKeys(Keys& keys, std::string_view text) {
  for (std::size_t i = 0; i < 8; ++i) {
    keys.cryptoBytes[i] = static_cast<uint8_t>(text[i]);
    keys.cryptoBytes2[i] = keys.cryptoBytes[i];
  }
}

Keys& KeyState() {
  static Keys keys = [] {
    Keys k;
    FillKeys(k, KVXPlayerPrefs::DEFAULT_CRYPTO_KEY_TEXT);
    return k;
  }();
  static const bool registered =
      rt::StaticReset::Register([] { FillKeys(keys, KVXPlayerPrefs::DEFAULT_CRYPTO_KEY_TEXT); });
  (void)registered;
  return keys;
}

const std::array<uint8_t, 8>& RefreshKey() {
  Keys& keys = KeyState();
  for (std::size_t i = 0; i < kDerivedPositions.size(); ++i) {
    const std::size_t at = kDerivedPositions[i];
    keys.cryptoBytes2[at] = static_cast<uint8_t>(keys.cryptoBytes[at] + kIncrements[i]);
  }
  return keys.cryptoBytes2;
}

template <class T>
void AppendInteger(std::string& out, T value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

// Appends text with "\\", ";" and ":" escaped by a backslash.
void AppendEscaped(std::string& out, std::string_view text) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\\' && c != ';' && c != ':') continue;
    out.append(text.substr(start, i - start));
    out += '\\';
    out += c;
    start = i + 1;
  }
  out.append(text.substr(start));
}

// Appends the escaped text of the value and returns its stored type name.
std::string_view AppendValue(std::string& out, const rt::Box& value) {
  if (const auto* text = value.TryGet<std::string>()) {
    AppendEscaped(out, *text);
    return kStringType;
  }
  if (const auto* v = value.TryGet<int32_t>()) {
    AppendInteger(out, *v);
    return kInt32Type;
  }
  if (const auto* v = value.TryGet<uint32_t>()) {
    AppendInteger(out, *v);
    return kUInt32Type;
  }
  if (const auto* v = value.TryGet<bool>()) {
    out.append(*v ? "True" : "False");
    return kBooleanType;
  }
  if (const auto* v = value.TryGet<float>()) {
    AppendEscaped(out, rt::ToString(*v, "R", rt::Culture::Invariant()));
    return kSingleType;
  }
  if (const auto* v = value.TryGet<int64_t>()) {
    AppendInteger(out, *v);
    return kInt64Type;
  }
  if (const auto* v = value.TryGet<uint64_t>()) {
    AppendInteger(out, *v);
    return kUInt64Type;
  }
  throw rt::InvalidOperationException("The store holds a value of a kind it cannot write.");
}

// The reverse of AppendEscaped, exactly as the store has always read it: first every
// backslash before ";" or ":" is dropped, then each pair of the backslashes left becomes one.
std::string Unescape(std::string_view text) {
  const auto separator_at = [&](std::size_t i) {
    return i < text.size() && (text[i] == ';' || text[i] == ':');
  };
  std::string out;
  out.reserve(text.size());
  std::size_t start = 0;
  for (std::size_t i = text.find('\\'); i != std::string_view::npos; i = text.find('\\', start)) {
    out.append(text.substr(start, i - start));
    if (separator_at(i + 1)) {
      out += text[i + 1];
      start = i + 2;
    } else if (i + 1 < text.size() && text[i + 1] == '\\' && !separator_at(i + 2)) {
      out += '\\';
      start = i + 2;
    } else {
      out += '\\';
      start = i + 1;
    }
  }
  out.append(text.substr(start));
  return out;
}

// Numbers this store wrote itself ("-12", "0.142857149", "1.4E+20") take the direct path;
// any other text, and the results it treats specially (zero, out of range), the managed one.
bool IsPlainNumber(std::string_view text, bool fraction) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
    return false;
  for (char c : text) {
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') continue;
    if (fraction && (c == '.' || c == 'E' || c == 'e' || c == '+')) continue;
    return false;
  }
  return true;
}

template <class T>
bool TryParsePlain(std::string_view text, T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!IsPlainNumber(text, true)) return false;
    // Read as a double and rounded again, as the managed path reads a float.
    double wide = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
    const T narrow = static_cast<T>(wide);
    if (wide == 0 || !std::isfinite(narrow)) return false;
    value = narrow;
    return true;
  } else {
    if (!IsPlainNumber(text, false)) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
  }
}

// Culture-independent text first; then the device culture's, as stores written before
// numbers became culture-independent used it.
template <class T>
T ParseNumber(const std::string& text, rt::NumberStyles styles) {
  T value{};
  if (TryParsePlain(text, value)) return value;
  if (rt::TryParse(text, styles, rt::Culture::Invariant(), value)) return value;
  if (rt::TryParse(text, styles, rt::Culture::Current(), value)) return value;
  throw rt::FormatException("Input string was not in a correct format.");
}

bool ParseBool(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  auto equalsIgnoreCase = [&](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoreCase("true")) return true;
  if (equalsIgnoreCase("false")) return false;
  throw rt::FormatException("String was not recognized as a valid Boolean.");
}

void ReportException(const std::exception& failure, std::string_view message) {
  KVXLogger::LogError(std::string(message) + "\n" + KVXLogger::FullTypeName(failure) + ": " +
                      KVXLogger::MessageOf(failure));
}

}  // namespace kvx_player_prefs_detail

KVXPlayerPrefs::KVXPlayerPrefs(std::string argDefaultDirectory)
    : defaultDirectory(std::move(argDefaultDirectory)) {}

bool KVXPlayerPrefs::SetValue(const rt::NStr& key, const rt::Box& value) {
  const bool stored = KVXDictionaryStorage::SetValue(key, value);
  if (stored) dictionaryChanged = true;
  return stored;
}

void KVXPlayerPrefs::DeleteKey(const rt::NStr& key) {
  if (!key.IsNull() && dictionary.ContainsKey(key)) dictionaryChanged = true;
  KVXDictionaryStorage::DeleteKey(key);
}

void KVXPlayerPrefs::DeleteAll() {
  if (dictionary.Count() > 0) dictionaryChanged = true;
  KVXDictionaryStorage::DeleteAll();
}

std::string KVXPlayerPrefs::SerializeAndEncrypt() {
  rt::NStr text(Serialize());
  const auto& key = kvx_player_prefs_detail::RefreshKey();
  return KVXUtil::DESEncryptToBase64(text, key);
}

bool KVXPlayerPrefs::DecryptAndDeserialize(const rt::NStr& encryptedText) {
  const auto& key = kvx_player_prefs_detail::RefreshKey();
  const rt::NStr text = KVXUtil::DESDecryptFromBase64(encryptedText, key);
  if (text.IsNullOrEmpty()) return false;
  Deserialize(text.Value());
  return true;
}

std::string KVXPlayerPrefs::Serialize() const {
  namespace d = kvx_player_prefs_detail;
  std::string out;
  out.reserve(static_cast<std::size_t>(dictionary.Count()) * 48);
  bool first = true;
  for (const auto& [key, value] : dictionary) {
    if (value.IsNull()) continue;
    if (!first) out.append(d::kEntrySeparator);
    first = false;
    d::AppendEscaped(out, key.Value());
    out.append(d::kPartSeparator);
    const std::string_view typeName = d::AppendValue(out, value);
    out.append(d::kPartSeparator);
    out.append(typeName);
  }
  return out;
}

void KVXPlayerPrefs::Deserialize(const std::string& text) {
  namespace d = kvx_player_prefs_detail;
  std::vector<std::string_view> pieces;
  SafeSplit(text, d::kEntrySeparator, pieces, SplitOptions::RemoveEmptyEntries);
  // The escaped form of the last key stored; read out only for a report.
  std::string_view lastKey;
  std::vector<std::string_view> parts;
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    parts.clear();
    SafeSplit(pieces[index], d::kPartSeparator, parts, SplitOptions::None);
    if (parts.size() != 3) {
      // The piece itself stays out of the report: it holds a stored value.
      LogFailure("DeserializeFail",
                 rt::Format(rt::Culture::Invariant(),
                            "PlayerPrefs::Deserialize() parameterContent has {0} elements | "
                            "Length: {1} | Index: {2} | LastKey: {3}",
                            static_cast<int>(parts.size()), static_cast<int>(pieces[index].size()),
                            static_cast<int>(index), d::Unescape(lastKey)),
                 nullptr);
      continue;
    }
    rt::NStr key(d::Unescape(parts[0]));
    const std::string valueText = d::Unescape(parts[1]);
    rt::Box value = GetTypeValue(parts[2], valueText);
    // An unsupported type holds nothing: the entry is left out.
    if (value.IsNull()) continue;
    dictionary.Add(std::move(key), std::move(value));
    lastKey = parts[0];
  }
}

std::string KVXPlayerPrefs::EscapeNonSeperators(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  kvx_player_prefs_detail::AppendEscaped(out, text);
  return out;
}

std::string KVXPlayerPrefs::DeEscapeNonSeperators(std::string_view text) {
  return kvx_player_prefs_detail::Unescape(text);
}

void KVXPlayerPrefs::SafeSplit(std::string_view text, std::string_view separator,
                               std::vector<std::string_view>& output, SplitOptions options) {
  if (text.empty()) return;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    if (at > start || options == SplitOptions::None)
      output.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  if (start < text.size()) output.push_back(text.substr(start));
}

rt::Box KVXPlayerPrefs::GetTypeValue(std::string_view typeName, const std::string& valueText) {
  namespace d = kvx_player_prefs_detail;
  using rt::NumberStyles;
  if (typeName == d::kStringType) return rt::Box(valueText);
  if (typeName == d::kInt32Type) return d::ParseNumber<int32_t>(valueText, NumberStyles::Integer);
  if (typeName == d::kUInt32Type) return d::ParseNumber<uint32_t>(valueText, NumberStyles::Integer);
  if (typeName == d::kBooleanType) return d::ParseBool(valueText);
  if (typeName == d::kSingleType) return d::ParseNumber<float>(valueText, NumberStyles::Float);
  if (typeName == d::kInt64Type) return d::ParseNumber<int64_t>(valueText, NumberStyles::Integer);
  if (typeName == d::kUInt64Type) return d::ParseNumber<uint64_t>(valueText, NumberStyles::Integer);
  KVXLogger::LogError("Unsupported type: " + std::string(typeName));
  return rt::Box();
}

void KVXPlayerPrefs::LoadPrefs() {
  for (std::shared_ptr<KVXSaveLoadChain> link = GetLoadChain(); link; link = link->nextChain()) {
    try {
      DeleteAll();
      if (link->AttemptLoad(*this)) return;
      link->LoadFailed();
    } catch (const std::exception& failure) {
      kvx_player_prefs_detail::ReportException(
          failure, "Exception raised during loading process! Moving to next chain!");
    }
  }
}

bool KVXPlayerPrefs::SavePrefs() {
  if (!dictionaryChanged) return true;
  if (dictionary.Count() == 0) {
    // The empty store is saved all the same, so files that could not be deleted are
    // replaced by it: reported, not raised.
    try {
      DeleteAllFilesOnDisk(defaultDirectory);
    } catch (const std::exception& failure) {
      LogFailure("DeleteFilesException",
                 "The old save files could not be deleted before saving the emptied store.",
                 &failure);
    }
  }
  std::string data;
  try {
    data = SerializeAndEncrypt();
  } catch (const std::exception& failure) {
    LogFailure("SaveSerializationException", "Exception thrown when serializing data", &failure);
    return false;
  }
  for (std::shared_ptr<KVXSaveLoadChain> link = GetSaveChain(); link; link = link->nextChain()) {
    try {
      if (link->AttemptSave(data)) {
        dictionaryChanged = false;
        return true;
      }
      link->SaveFailed();
    } catch (const std::exception& failure) {
      kvx_player_prefs_detail::ReportException(failure,
                                               "Failed to save data! Moving to next chain!");
    }
  }
  return false;
}

std::shared_ptr<KVXSaveLoadChain> KVXPlayerPrefs::GetLoadChain() const {
  const rt::NStr last = KVXFileSaveLoad::GetLastFileSavedPath();
  const bool primaryIsA = last.IsNullOrEmpty() ||
                          KVXFileSaveLoad::FileNameOf(last.Value()) == KVXFileSaveLoad::FILENAME_A;
  eng::StoredSettings& settings = eng::StoredSettings::Shared();
  const bool settingFirst =
      settings.HasKey(LAST_SAVE_METHOD_KEY) &&
      settings.GetString(LAST_SAVE_METHOD_KEY) == KVXPlayerPrefsSaveLoad::PLAYER_PREFS_METHOD_VALUE;
  auto terminal = std::make_shared<KVXSaveLoadFailed>(nullptr);
  if (settingFirst) {
    auto file = std::make_shared<KVXFileSaveLoad>(terminal, defaultDirectory, primaryIsA);
    return std::make_shared<KVXPlayerPrefsSaveLoad>(file);
  }
  auto setting = std::make_shared<KVXPlayerPrefsSaveLoad>(terminal);
  return std::make_shared<KVXFileSaveLoad>(setting, defaultDirectory, primaryIsA);
}

std::shared_ptr<KVXSaveLoadChain> KVXPlayerPrefs::GetSaveChain() const {
  const rt::NStr last = KVXFileSaveLoad::GetLastFileSavedPath();
  const bool primaryIsA = last.IsNullOrEmpty() ||
                          KVXFileSaveLoad::FileNameOf(last.Value()) == KVXFileSaveLoad::FILENAME_B;
  auto terminal = std::make_shared<KVXSaveLoadFailed>(nullptr);
  auto setting = std::make_shared<KVXPlayerPrefsSaveLoad>(terminal);
  return std::make_shared<KVXFileSaveLoad>(setting, defaultDirectory, primaryIsA);
}

bool KVXPlayerPrefs::DoesPlayerPrefsDataExist(const std::string& directory) {
  return KVXFileSaveLoad::DoPlayerPrefsFilesExist(directory, true) ||
         KVXPlayerPrefsSaveLoad::DoesPlayerPrefsSaveDataExist();
}

void KVXPlayerPrefs::DeleteAllFilesOnDisk(const std::string& directory) {
  KVXFileSaveLoad::DeleteAllFilesOnDisk(directory);
}

void KVXPlayerPrefs::ClearAllPlayerPrefsSaveData(const std::string& directory) {
  DeleteAllFilesOnDisk(directory);
  KVXUtil::DeleteDirectoryExcept(directory, std::string(DATA_FILES_DIRECTORY_NAME));
  eng::StoredSettings::Shared().DeleteAll();
}

void KVXPlayerPrefs::LogFailure(std::string_view failType, std::string_view failDesc,
                                const std::exception* exception) {
  if (!eng::Application::isPlaying()) return;
  if (exception != nullptr) {
    KVXLogger::LogExceptionWithDetails(failType, failDesc, *exception, true);
  } else {
    KVXLogger::LogException(
        rt::Exception(std::string(failType) + ": " + std::string(failDesc) + " "));
  }
  onSaveFailure_Load().Trigger(std::string(failType), std::string(failDesc));
}

KVXEvent<std::string, std::string>& KVXPlayerPrefs::onSaveFailure_Load() {
  static KVXEvent<std::string, std::string> event;
  static const bool registered = rt::StaticReset::Register([] { event.ClearAll(); });
  (void)registered;
  return event;
}

void KVXPlayerPrefs::SetCryptoKeyText(std::string_view keyText) {
  if (keyText.size() != 8) {
    throw rt::ArgumentException("The preference store's key text must have eight characters.");
  }
  for (char c : keyText) {
    if (static_cast<unsigned char>(c) > 0x7F) {
      throw rt::ArgumentException("The preference store's key text must be ASCII.");
    }
  }
  kvx_player_prefs_detail::FillKeys(kvx_player_prefs_detail::KeyState(), keyText);
}

}  // namespace KVX
