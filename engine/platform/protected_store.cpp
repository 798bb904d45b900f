#include "engine/platform/protected_store.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/atomic_file.h"
#include "engine/platform/stored_settings.h"
#include "engine/runtime/exception.h"
#include "engine/runtime/static_reset.h"

namespace eng {
namespace protected_store_detail {

constexpr std::string_view kHeader = "corvel-protected-store\t1";
constexpr std::string_view kKeyHeader = "corvel-protected-store-key\t1";
constexpr std::size_t kKeySize = 32;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

using Key = std::array<unsigned char, kKeySize>;

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

std::optional<std::string> Unhex(std::string_view text) {
  if (text.size() % 2 != 0) return std::nullopt;
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  out.reserve(text.size() / 2);
  for (std::size_t i = 0; i < text.size(); i += 2) {
    const int hi = digit(text[i]), lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out += static_cast<char>(hi * 16 + lo);
  }
  return out;
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  if (!file.good() && !file.eof()) return std::nullopt;
  return contents.str();
}

struct CipherContext {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
};

// nonce | ciphertext | tag; the key name is the additional authenticated data.
std::string Seal(const Key& key, std::string_view name, std::string_view value) {
  std::array<unsigned char, kNonceSize> nonce{};
  if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) {
    throw rt::IOException("Protected store: no random bytes for a nonce");
  }
  CipherContext c;
  std::string out(kNonceSize + value.size() + kTagSize, '\0');
  auto* bytes = reinterpret_cast<unsigned char*>(out.data());
  std::copy(nonce.begin(), nonce.end(), bytes);
  int length = 0;
  bool ok = c.ctx &&
            EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) == 1 &&
            EVP_EncryptUpdate(c.ctx, nullptr, &length,
                              reinterpret_cast<const unsigned char*>(name.data()),
                              static_cast<int>(name.size())) == 1 &&
            EVP_EncryptUpdate(c.ctx, bytes + kNonceSize, &length,
                              reinterpret_cast<const unsigned char*>(value.data()),
                              static_cast<int>(value.size())) == 1 &&
            EVP_EncryptFinal_ex(c.ctx, bytes + kNonceSize + length, &length) == 1 &&
            EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                                bytes + kNonceSize + value.size()) == 1;
  if (!ok) throw rt::IOException("Protected store: encryption failed");
  return out;
}

std::optional<std::string> Open(const Key& key, std::string_view name, std::string_view sealed) {
  if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
  const std::size_t size = sealed.size() - kNonceSize - kTagSize;
  std::string out(size, '\0');
  std::array<unsigned char, kTagSize> tag{};
  std::copy(bytes + kNonceSize + size, bytes + sealed.size(), tag.begin());
  CipherContext c;
  int length = 0;
  bool ok =
      c.ctx && EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, key.data(), bytes) == 1 &&
      EVP_DecryptUpdate(c.ctx, nullptr, &length,
                        reinterpret_cast<const unsigned char*>(name.data()),
                        static_cast<int>(name.size())) == 1 &&
      EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(out.data()), &length,
                        bytes + kNonceSize, static_cast<int>(size)) == 1 &&
      EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) ==
          1 &&
      EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(out.data()) + length, &length) ==
          1;
  if (!ok) return std::nullopt;
  return out;
}

struct SharedStore {
  std::mutex mutex;
  std::unique_ptr<ProtectedStore> store;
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

}  // namespace protected_store_detail

namespace d = protected_store_detail;

struct ProtectedStore::Impl {
  std::string folder;
  std::string path;
  std::string key_path;
  std::optional<d::Key> key;
  std::map<std::string, std::string, std::less<>> entries;  // key name -> clear value

  void LoadKey() {
    const auto text = d::ReadFile(key_path);
    if (!text) return;
    std::string prefix(d::kKeyHeader);
    prefix += '\n';
    std::optional<std::string> raw;
    if (text->starts_with(prefix)) {
      std::string_view rest = std::string_view(*text).substr(prefix.size());
      if (rest.ends_with('\n')) rest.remove_suffix(1);
      raw = d::Unhex(rest);
    }
    if (!raw || raw->size() != d::kKeySize) {
      Log::Error("Protected store: the key file '" + key_path +
                 "' is damaged; its values are lost");
      return;
    }
    d::Key k{};
    std::copy(raw->begin(), raw->end(), k.begin());
    key = k;
  }

  void LoadEntries() {
    const auto text = d::ReadFile(path);
    if (!text) return;
    if (!key) {
      Log::Error("Protected store: '" + path + "' has no key to open it; starting empty");
      return;
    }
    std::istringstream lines(*text);
    std::string line;
    if (!std::getline(lines, line) || line != d::kHeader) {
      Log::Error("Protected store: '" + path + "' is damaged; starting empty");
      return;
    }
    while (std::getline(lines, line)) {
      if (line.empty()) continue;
      const auto tab = line.find('\t');
      const auto name =
          tab == std::string::npos ? std::nullopt : d::Unhex(std::string_view(line).substr(0, tab));
      const auto sealed = tab == std::string::npos
                              ? std::nullopt
                              : d::Unhex(std::string_view(line).substr(tab + 1));
      std::optional<std::string> value;
      if (name && sealed) value = d::Open(*key, *name, *sealed);
      if (!value) {
        Log::Error("Protected store: an entry of '" + path + "' does not open; it is dropped");
        continue;
      }
      entries[*name] = std::move(*value);
    }
  }

  void EnsureKey() {
    if (key) return;
    d::Key k{};
    if (RAND_bytes(k.data(), static_cast<int>(k.size())) != 1) {
      throw rt::IOException("Protected store: no random bytes for the key");
    }
    CreateFolderDurably(folder);
    std::string contents(d::kKeyHeader);
    contents += '\n';
    contents += d::Hex(std::string_view(reinterpret_cast<const char*>(k.data()), k.size()));
    contents += '\n';
    WriteOwnerOnlyFileAtomically(key_path, contents);
    key = k;
  }

  void Write(const std::map<std::string, std::string, std::less<>>& next) {
    EnsureKey();
    std::string contents(d::kHeader);
    contents += '\n';
    for (const auto& [name, value] : next) {
      contents += d::Hex(name);
      contents += '\t';
      contents += d::Hex(d::Seal(*key, name, value));
      contents += '\n';
    }
    CreateFolderDurably(folder);
    WriteOwnerOnlyFileAtomically(path, contents);
  }
};

ProtectedStore::ProtectedStore(std::string folder) : impl_(std::make_unique<Impl>()) {
  impl_->folder = folder;
  impl_->path = (std::filesystem::path(folder) / kFileName).string();
  impl_->key_path = (std::filesystem::path(folder) / kKeyFileName).string();
  impl_->LoadKey();
  impl_->LoadEntries();
}

ProtectedStore::~ProtectedStore() = default;

ProtectedStore& ProtectedStore::Shared() {
  auto& shared = d::Shared();
  std::lock_guard lock(shared.mutex);
  const std::string& folder = Application::persistentDataPath();
  if (folder.empty()) {
    throw rt::InvalidOperationException(
        "Protected store: no data folder is configured (Application::Configure)");
  }
  if (!shared.store || shared.store->impl_->folder != folder) {
    shared.store = std::make_unique<ProtectedStore>(folder);
  }
  return *shared.store;
}

std::string ProtectedStore::GetString(std::string_view key, std::string_view default_value) const {
  const auto it = impl_->entries.find(key);
  return it == impl_->entries.end() ? std::string(default_value) : it->second;
}

bool ProtectedStore::HasKey(std::string_view key) const {
  return impl_->entries.contains(key);
}

void ProtectedStore::SetString(std::string_view key, std::string_view value) {
  auto next = impl_->entries;
  next[std::string(key)] = std::string(value);
  impl_->Write(next);
  impl_->entries = std::move(next);
}

void ProtectedStore::DeleteKey(std::string_view key) {
  const auto it = impl_->entries.find(key);
  if (it == impl_->entries.end()) return;
  auto next = impl_->entries;
  next.erase(std::string(key));
  impl_->Write(next);
  impl_->entries = std::move(next);
}

bool ProtectedStore::MovePlainSetting(std::string_view key) {
  StoredSettings& plain = StoredSettings::Shared();
  if (!plain.HasKey(key)) return false;
  ProtectedStore& store = Shared();
  if (!store.HasKey(key)) store.SetString(key, plain.GetString(key));
  plain.DeleteKey(key);
  plain.Save();
  return true;
}

const std::string& ProtectedStore::FilePath() const {
  return impl_->path;
}
const std::string& ProtectedStore::KeyFilePath() const {
  return impl_->key_path;
}

}  // namespace eng
