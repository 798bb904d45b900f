#include "engine/platform/stored_settings.h"

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <variant>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace eng {
namespace stored_settings_detail {

using Value = std::variant<int32_t, float, std::string>;

constexpr std::string_view kHeader = "corvel-stored-settings\t1";
constexpr std::string_view kTrailer = "end\t";

// Keys and string values may hold any bytes; the file keeps one entry per line with
// tab-separated fields, so the bytes that would break a line are escaped.
std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        if (byte < 0x20 || byte == 0x7F) {
          out += "\\x";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    switch (text[i]) {
      case '\\':
        out += '\\';
        break;
      case 't':
        out += '\t';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 'x': {
        if (i + 2 >= text.size()) return std::nullopt;
        int high = HexDigit(text[i + 1]);
        int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        out += static_cast<char>(high * 16 + low);
        i += 2;
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return out;
}

std::string FloatText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string Serialize(const std::map<std::string, Value, std::less<>>& entries) {
  std::string text(kHeader);
  text += '\n';
  for (const auto& [key, value] : entries) {
    if (auto* number = std::get_if<int32_t>(&value)) {
      text += "int\t" + Escape(key) + '\t' + std::to_string(*number);
    } else if (auto* real = std::get_if<float>(&value)) {
      text += "float\t" + Escape(key) + '\t' + FloatText(*real);
    } else {
      text += "string\t" + Escape(key) + '\t' + Escape(std::get<std::string>(value));
    }
    text += '\n';
  }
  text += kTrailer;
  text += std::to_string(entries.size());
  text += '\n';
  return text;
}

// Returns the entries, or the reason the text is not a whole settings file.
std::variant<std::map<std::string, Value, std::less<>>, std::string> Parse(std::string_view text) {
  std::map<std::string, Value, std::less<>> entries;
  if (text.empty() || text.back() != '\n') return std::string("the file does not end a line");
  text.remove_suffix(1);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    auto end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  if (lines.size() < 2 || lines.front() != kHeader) return std::string("unknown header");
  std::string_view trailer = lines.back();
  if (trailer.substr(0, kTrailer.size()) != kTrailer) return std::string("no end line");
  auto count = ParseNumber<std::size_t>(trailer.substr(kTrailer.size()));
  if (!count || *count != lines.size() - 2) return std::string("entry count does not match");

  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    std::string_view line = lines[i];
    auto first_tab = line.find('\t');
    auto second_tab =
        first_tab == std::string_view::npos ? first_tab : line.find('\t', first_tab + 1);
    if (second_tab == std::string_view::npos) return "line " + std::to_string(i + 1) + ": fields";
    std::string_view type = line.substr(0, first_tab);
    auto key = Unescape(line.substr(first_tab + 1, second_tab - first_tab - 1));
    std::string_view raw_value = line.substr(second_tab + 1);
    std::optional<Value> value;
    if (type == "int") {
      if (auto number = ParseNumber<int32_t>(raw_value)) value = *number;
    } else if (type == "float") {
      if (auto real = ParseNumber<float>(raw_value)) value = *real;
    } else if (type == "string") {
      if (auto unescaped = Unescape(raw_value)) value = std::move(*unescaped);
    }
    if (!key || !value) return "line " + std::to_string(i + 1) + ": bad entry";
    if (!entries.emplace(std::move(*key), std::move(*value)).second) {
      return "line " + std::to_string(i + 1) + ": duplicate key";
    }
  }
  return entries;
}

[[noreturn]] void ThrowIo(const std::string& what, const std::string& path, int error) {
  throw rt::IOException(what + " '" + path + "': " + std::strerror(error));
}

void ReplaceFile(const std::string& path, std::string_view contents,
                 const std::function<void()>& before_replace) {
  std::filesystem::path target(path);
  if (target.has_parent_path()) {
    CreateFolderDurably(target.parent_path().string());
    std::error_code error;
    if (!std::filesystem::is_directory(target.parent_path(), error)) {
      ThrowIo("Could not create the folder of", path, error ? error.value() : ENOTDIR);
    }
  }
  WriteFileAtomically(path, contents, before_replace);
}

struct SharedStore {
  std::mutex mutex;
  std::unique_ptr<StoredSettings> store;
};

SharedStore& Shared() {
  static SharedStore shared;
  static const bool registered = rt::StaticReset::Register([] {
    std::lock_guard lock(Shared().mutex);
    Shared().store.reset();
  });
  (void)registered;
  return shared;
}

}  // namespace stored_settings_detail

struct StoredSettings::Impl {
  std::string path;
  bool loaded = false;
  bool dirty = false;
  std::map<std::string, stored_settings_detail::Value, std::less<>> entries;
  std::function<void()> before_replace;

  void EnsureLoaded() {
    if (loaded) return;
    loaded = true;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    if (!file.good() && !file.eof()) {
      Log::Error("Stored settings: could not read '" + path + "'; starting empty");
      return;
    }
    auto parsed = stored_settings_detail::Parse(contents.str());
    if (auto* reason = std::get_if<std::string>(&parsed)) {
      Log::Error("Stored settings: '" + path + "' is damaged (" + *reason + "); starting empty");
      return;
    }
    entries = std::move(std::get<0>(parsed));
  }

  template <class T>
  T Get(std::string_view key, T default_value) {
    EnsureLoaded();
    auto found = entries.find(key);
    if (found == entries.end()) return default_value;
    if (auto* value = std::get_if<T>(&found->second)) return *value;
    return default_value;
  }

  void Set(std::string_view key, stored_settings_detail::Value value) {
    EnsureLoaded();
    auto found = entries.find(key);
    if (found == entries.end()) {
      entries.emplace(std::string(key), std::move(value));
    } else {
      found->second = std::move(value);
    }
    dirty = true;
  }
};

StoredSettings::StoredSettings(std::string file_path) : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(file_path);
}

StoredSettings::~StoredSettings() = default;

StoredSettings& StoredSettings::Shared() {
  auto& shared = stored_settings_detail::Shared();
  std::lock_guard lock(shared.mutex);
  const std::string& folder = Application::persistentDataPath();
  if (folder.empty()) {
    throw rt::InvalidOperationException(
        "Stored settings: no data folder is configured (Application::Configure)");
  }
  std::string path = (std::filesystem::path(folder) / kFileName).string();
  // A run configured again with another data folder gets that folder's store.
  if (!shared.store || shared.store->FilePath() != path) {
    shared.store = std::make_unique<StoredSettings>(std::move(path));
  }
  return *shared.store;
}

void StoredSettings::SaveShared() noexcept {
  auto& shared = stored_settings_detail::Shared();
  StoredSettings* store;
  {
    std::lock_guard lock(shared.mutex);
    store = shared.store.get();
  }
  if (store) CatchAndLog([store] { store->Save(); });
}

int32_t StoredSettings::GetInt(std::string_view key, int32_t default_value) {
  return impl_->Get<int32_t>(key, default_value);
}

float StoredSettings::GetFloat(std::string_view key, float default_value) {
  return impl_->Get<float>(key, default_value);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view default_value) {
  return impl_->Get<std::string>(key, std::string(default_value));
}

void StoredSettings::SetInt(std::string_view key, int32_t value) {
  impl_->Set(key, value);
}
void StoredSettings::SetFloat(std::string_view key, float value) {
  impl_->Set(key, value);
}
void StoredSettings::SetString(std::string_view key, std::string_view value) {
  impl_->Set(key, std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) {
  impl_->EnsureLoaded();
  return impl_->entries.find(key) != impl_->entries.end();
}

void StoredSettings::DeleteKey(std::string_view key) {
  impl_->EnsureLoaded();
  auto found = impl_->entries.find(key);
  if (found == impl_->entries.end()) return;
  impl_->entries.erase(found);
  impl_->dirty = true;
}

void StoredSettings::DeleteAll() {
  impl_->EnsureLoaded();
  if (impl_->entries.empty()) return;
  impl_->entries.clear();
  impl_->dirty = true;
}

void StoredSettings::Save() {
  impl_->EnsureLoaded();
  if (!impl_->dirty) return;
  stored_settings_detail::ReplaceFile(
      impl_->path, stored_settings_detail::Serialize(impl_->entries), impl_->before_replace);
  impl_->dirty = false;
}

const std::string& StoredSettings::FilePath() const {
  return impl_->path;
}

void StoredSettings::SetBeforeReplaceHookForTesting(std::function<void()> hook) {
  impl_->before_replace = std::move(hook);
}

}  // namespace eng
