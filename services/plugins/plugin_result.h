// The answers every platform plug-in gives its callers: a result code, an optional payload,
// and for sign-in the signed-in user of the provider; deep links add their link data.
//
//   ResultPtr result = co_await plugin->LoginAsync();
//   if (result->IsSuccess()) use(plugin->LoginUser()->UserId());
//
// A payload is any object deriving from PluginObject; plain values travel in a
// PluginValue<T>. Results are not changed once handed to a caller.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/runtime/date_time.h"

namespace Plugins {

enum class ResultCode : int32_t {
  Success = 0,
  Failed = 1,
  NotSupported = 2,
  PluginError = 3,
  NotInitialized = 4,
  NotLoggedIn = 5,
  InvalidParameter = 6,
  Cancelled = 7,
};

// The member name ("Success", "NotSupported", ...); the number for a value outside the list.
std::string ToString(ResultCode code);

// Base of every payload a plug-in hands back.
class PluginObject {
 public:
  virtual ~PluginObject() = default;
};

// A plain value as payload (an SDK status, an exception's text).
template <class T>
class PluginValue final : public PluginObject {
 public:
  explicit PluginValue(T value) : Value(std::move(value)) {}
  T Value;
};

// Stands for "no payload" in ResultType.
struct EmptyPayload {};

using Payload = std::shared_ptr<PluginObject>;

class IResult {
 public:
  virtual ~IResult() = default;
  virtual Payload PluginResult() const = 0;
  virtual Plugins::ResultCode ResultCode() const = 0;
  // The payload's run-time type; EmptyPayload's without one.
  virtual std::type_index ResultType() const = 0;
  virtual bool IsSuccess() const = 0;
};

using ResultPtr = std::shared_ptr<IResult>;

class Result : public IResult {
 public:
  explicit Result(Plugins::ResultCode code) : code_(code) {}
  Result(Plugins::ResultCode code, Payload payload) : code_(code), payload_(std::move(payload)) {}

  Payload PluginResult() const override { return payload_; }
  Plugins::ResultCode ResultCode() const override { return code_; }
  std::type_index ResultType() const override;
  bool IsSuccess() const override { return code_ == Plugins::ResultCode::Success; }

  void SetResultCode(Plugins::ResultCode code) { code_ = code; }
  void SetPluginResult(Payload payload) { payload_ = std::move(payload); }

 private:
  Plugins::ResultCode code_;
  Payload payload_;
};

class ILoginUser {
 public:
  virtual ~ILoginUser() = default;
  virtual const std::string& AccessToken() const = 0;
  virtual const rt::DateTime& ExpirationTime() const = 0;
  virtual const std::string& UserId() const = 0;
  virtual const std::vector<std::string>& Permissions() const = 0;
  virtual const std::string& Email() const = 0;
  virtual const std::string& UserName() const = 0;
  virtual const std::string& ImageUrl() const = 0;
  virtual const std::string& AuthToken() const = 0;
  virtual const std::any& PluginUser() const = 0;
};

// The signed-in user of one provider. Only userId is read outside the plug-in layer; the
// tokens stay inside it and are never logged.
class LoginUser : public PluginObject, public ILoginUser {
 public:
  std::string accessToken;
  rt::DateTime expirationTime;
  std::string userId;
  std::vector<std::string> permissions;
  std::string email;
  std::string userName;
  std::string imageUrl;
  std::string authToken;
  // The provider SDK's own user object.
  std::any pluginUser;

  const std::string& AccessToken() const override { return accessToken; }
  const rt::DateTime& ExpirationTime() const override { return expirationTime; }
  const std::string& UserId() const override { return userId; }
  const std::vector<std::string>& Permissions() const override { return permissions; }
  const std::string& Email() const override { return email; }
  const std::string& UserName() const override { return userName; }
  const std::string& ImageUrl() const override { return imageUrl; }
  const std::string& AuthToken() const override { return authToken; }
  const std::any& PluginUser() const override { return pluginUser; }
};

class LoginResult : public Result {
 public:
  explicit LoginResult(Plugins::ResultCode code) : Result(code) {}
  // The payload is also the user when it is one.
  LoginResult(Plugins::ResultCode code, Payload payload);
  // The user only: the payload stays empty.
  LoginResult(Plugins::ResultCode code, std::shared_ptr<Plugins::LoginUser> loginUser)
      : Result(code), loginUser_(std::move(loginUser)) {}

  std::shared_ptr<ILoginUser> LoginUser() const { return loginUser_; }

 private:
  std::shared_ptr<Plugins::LoginUser> loginUser_;
};

using DeepLinkData = std::map<std::string, std::any>;

class IDeepLinkResult : public virtual IResult {
 public:
  // Null when the link brought no data.
  virtual std::shared_ptr<DeepLinkData> Data() const = 0;
  virtual const std::string& TextData() const = 0;
};

using DeepLinkResultPtr = std::shared_ptr<IDeepLinkResult>;

class DeepLinkResult final : public IDeepLinkResult {
 public:
  explicit DeepLinkResult(Plugins::ResultCode code) : result_(code) {}
  DeepLinkResult(Plugins::ResultCode code, Payload payload) : result_(code, std::move(payload)) {}

  Payload PluginResult() const override { return result_.PluginResult(); }
  Plugins::ResultCode ResultCode() const override { return result_.ResultCode(); }
  std::type_index ResultType() const override { return result_.ResultType(); }
  bool IsSuccess() const override { return result_.IsSuccess(); }
  std::shared_ptr<DeepLinkData> Data() const override { return data; }
  const std::string& TextData() const override { return textData; }

  std::shared_ptr<DeepLinkData> data;
  std::string url;
  std::string targetUrl;
  std::string ref;
  std::string textData;

 private:
  Result result_;
};

// Shorthands for building answers.
inline ResultPtr MakeResult(ResultCode code, Payload payload = nullptr) {
  return std::make_shared<Result>(code, std::move(payload));
}

}  // namespace Plugins
