// The bridge to Android's Java objects, with stand-in classes in place of a Java runtime.
//
// Client code uses it as it would on a phone:
//   eng::AndroidJavaClass version("android.os.Build$VERSION");
//   int sdk = version.GetStatic<int32_t>("SDK_INT");
//   eng::AndroidJavaObject activity =
//       eng::AndroidJavaClass(eng::kAndroidPlayerClass).GetStatic<eng::AndroidJavaObject>(
//           "currentActivity");
//   activity.Call<bool>("moveTaskToBack", true);
// Tests and the composition root register the classes (AndroidBridge::Register); nothing is
// registered by default. Whatever the platform, registered classes answer; naming a class
// that is not registered throws AndroidJavaException ("java.lang.ClassNotFoundException: …"),
// which on a device without Java (the default, non-Android profile) is the answer to every
// bridge call. The client's Android-only branches test Application::platform() first.
//
// Return types of Call/CallStatic/Get/GetStatic: void, bool, int32_t, int64_t, float, double,
// std::string (Java null reads as ""), std::optional<std::string> (null reads as nullopt),
// AndroidJavaObject (null reads as a null handle), std::vector<int64_t>, JavaValue. A value
// of another kind than asked for throws AndroidJavaException, as a Java signature mismatch
// does. rt::StaticReset clears the registry. Main thread only.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/runtime/exception.h"

namespace eng {

// The class whose static field "currentActivity" holds the application's Android activity.
inline constexpr std::string_view kAndroidPlayerClass = "com.corvel.engine.AndroidPlayer";

// A failure on the Java side of the bridge (missing class, method or field, wrong type).
class AndroidJavaException : public rt::Exception {
 public:
  using rt::Exception::Exception;
  std::string_view TypeName() const noexcept override { return "AndroidJavaException"; }
  std::shared_ptr<rt::Exception> Clone() const override {
    return std::make_shared<AndroidJavaException>(*this);
  }
};

class AndroidJavaProxy;
class JavaValue;
using JavaArgs = std::vector<JavaValue>;
using JavaMethod = std::function<JavaValue(const JavaArgs&)>;

// A reference to a Java object; copies refer to the same object. Default-constructed it is
// Java's null.
class AndroidJavaObject {
 public:
  AndroidJavaObject() = default;
  // new class_name(args...): the registered class's constructor handler makes the object.
  template <class... A>
  explicit AndroidJavaObject(std::string_view class_name, A&&... args);

  // A stand-in object for a fake class to hand out; the fake sets its methods and fields.
  static AndroidJavaObject Fake(std::string class_name);
  AndroidJavaObject& OnCall(std::string method, JavaMethod handler);
  AndroidJavaObject& SetField(std::string name, JavaValue value);

  template <class R = void, class... A>
  R Call(std::string_view method, A&&... args) const;
  template <class R>
  R Get(std::string_view field) const;

  const std::string& className() const;
  bool IsNull() const noexcept { return impl_ == nullptr; }
  explicit operator bool() const noexcept { return impl_ != nullptr; }
  // Lets go of the reference (the handle becomes null), as disposing the bridge handle does.
  void Dispose() noexcept { impl_.reset(); }
  friend bool operator==(const AndroidJavaObject& a, const AndroidJavaObject& b) {
    return a.impl_ == b.impl_;
  }

 private:
  struct Impl;
  static AndroidJavaObject Construct(std::string_view class_name, JavaArgs args);
  JavaValue CallValue(std::string_view method, const JavaArgs& args) const;
  JavaValue FieldValue(std::string_view field) const;
  void RequireObject(std::string_view member) const;

  std::shared_ptr<Impl> impl_;
};

// A value crossing the bridge: null, a primitive, a string, an object, a callback proxy or a
// long[] (vibration patterns).
class JavaValue {
 public:
  using Proxy = std::shared_ptr<AndroidJavaProxy>;
  using Storage = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                               AndroidJavaObject, Proxy, std::vector<int64_t>>;

  JavaValue() = default;
  JavaValue(std::nullptr_t) {}  // NOLINT: Java null
  // Integers up to 32 bits are Java ints, wider ones longs.
  template <class T>
  requires std::is_arithmetic_v<T> JavaValue(
      T value) {  // NOLINT: implicit, as arguments are written in the client's calls
    if constexpr (std::is_same_v<T, bool>) {
      storage_ = value;
    } else if constexpr (std::is_floating_point_v<T>) {
      if constexpr (sizeof(T) <= sizeof(float)) {
        storage_ = static_cast<float>(value);
      } else {
        storage_ = static_cast<double>(value);
      }
    } else if constexpr (sizeof(T) <= sizeof(int32_t)) {
      storage_ = static_cast<int32_t>(value);
    } else {
      storage_ = static_cast<int64_t>(value);
    }
  }
  JavaValue(const char* text) : storage_(std::string(text)) {}       // NOLINT
  JavaValue(std::string text) : storage_(std::move(text)) {}         // NOLINT
  JavaValue(std::string_view text) : storage_(std::string(text)) {}  // NOLINT
  JavaValue(AndroidJavaObject object) {                              // NOLINT
    if (object) storage_ = std::move(object);
  }
  template <class P>
  requires std::derived_from<P, AndroidJavaProxy> JavaValue(std::shared_ptr<P> proxy) {  // NOLINT
    if (proxy) storage_ = Proxy(std::move(proxy));
  }
  JavaValue(std::vector<int64_t> values) : storage_(std::move(values)) {}  // NOLINT

  bool IsNull() const noexcept { return std::holds_alternative<std::monostate>(storage_); }
  const Storage& storage() const noexcept { return storage_; }
  // Java's name of the kind held: "null", "boolean", "int", "long", "float", "double",
  // "String", "Object", "Proxy", "long[]".
  std::string_view KindName() const noexcept;

  // The value as T (the types listed at the top of this file, plus Proxy); another kind
  // throws AndroidJavaException.
  template <class T>
  T As() const;

 private:
  [[noreturn]] void ThrowMismatch(std::string_view wanted) const;

  Storage storage_;
};

// A Java interface implemented on this side: Java calls its methods by name. Subclasses
// implement methods in their constructor (Implement) or override Invoke.
class AndroidJavaProxy {
 public:
  explicit AndroidJavaProxy(std::string java_interface);
  virtual ~AndroidJavaProxy();
  AndroidJavaProxy(const AndroidJavaProxy&) = delete;
  AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

  const std::string& javaInterface() const noexcept { return java_interface_; }

  // What the Java side calls. A method the proxy does not implement throws
  // AndroidJavaException (Java would see an error); a handler that throws is logged and
  // answers null, so a failing callback does not unwind into the Java caller.
  virtual JavaValue Invoke(std::string_view method, const JavaArgs& args);

 protected:
  void Implement(std::string method, JavaMethod handler);

 private:
  std::string java_interface_;
  std::map<std::string, JavaMethod, std::less<>> methods_;
};

// A stand-in Java class: static methods, static fields and a constructor, each answered by
// a handler of the test or the composition root.
class FakeJavaClass {
 public:
  explicit FakeJavaClass(std::string name) : name_(std::move(name)) {}

  FakeJavaClass& OnStaticCall(std::string method, JavaMethod handler);
  FakeJavaClass& SetStaticField(std::string field, JavaValue value);
  // Makes the object for `new name(args...)`; must answer an AndroidJavaObject.
  FakeJavaClass& OnConstruct(JavaMethod handler);

  const std::string& name() const noexcept { return name_; }
  JavaValue CallStatic(std::string_view method, const JavaArgs& args) const;
  JavaValue GetStatic(std::string_view field) const;
  AndroidJavaObject Construct(const JavaArgs& args) const;

 private:
  std::string name_;
  std::map<std::string, JavaMethod, std::less<>> static_methods_;
  std::map<std::string, JavaValue, std::less<>> static_fields_;
  JavaMethod constructor_;
};

class AndroidBridge {
 public:
  // Registers a class, replacing one of the same name. Handles made earlier keep the class
  // they were made with.
  static void Register(FakeJavaClass java_class);
  static void Unregister(std::string_view name);
  static bool IsRegistered(std::string_view name);
  // The registered class; AndroidJavaException (class not found) when there is none.
  static std::shared_ptr<const FakeJavaClass> Find(std::string_view name);

  // What a test reads of the bridge's use: every call made through it ("Class.method", static
  // calls and calls on objects, in order, recorded before the handler runs), and the class
  // handles made (AndroidJavaClass) and released (its Dispose) per class name.
  static std::vector<std::string> Calls();
  static int ClassHandlesMade(std::string_view name);
  static int ClassHandlesReleased(std::string_view name);
  // Find, counting a handle made when the class is found.
  static std::shared_ptr<const FakeJavaClass> OpenClass(std::string_view name);
  static void NoteClassReleased(std::string_view name) noexcept;
};

// A handle to a Java class, for its static members.
class AndroidJavaClass {
 public:
  // Throws AndroidJavaException when the class is not registered.
  explicit AndroidJavaClass(std::string_view class_name)
      : class_(AndroidBridge::OpenClass(class_name)) {}

  template <class R = void, class... A>
  R CallStatic(std::string_view method, A&&... args) const {
    return Convert<R>(class_->CallStatic(method, JavaArgs{JavaValue(std::forward<A>(args))...}),
                      method);
  }
  template <class R>
  R GetStatic(std::string_view field) const {
    return Convert<R>(class_->GetStatic(field), field);
  }

  const std::string& className() const noexcept { return class_->name(); }
  // Releases the handle (counted once per handle).
  void Dispose() noexcept {
    if (released_) return;
    released_ = true;
    AndroidBridge::NoteClassReleased(class_->name());
  }

 private:
  template <class R>
  R Convert(JavaValue value, std::string_view member) const;

  std::shared_ptr<const FakeJavaClass> class_;
  bool released_ = false;
};

// ---- templates ----

namespace android_bridge_detail {
[[noreturn]] void RethrowWithMember(const AndroidJavaException& failure, std::string_view owner,
                                    std::string_view member);
}  // namespace android_bridge_detail

template <class T>
T JavaValue::As() const {
  if constexpr (std::is_same_v<T, JavaValue>) {
    return *this;
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (IsNull()) return {};
    if (auto* text = std::get_if<std::string>(&storage_)) return *text;
    ThrowMismatch("String");
  } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
    if (IsNull()) return std::nullopt;
    if (auto* text = std::get_if<std::string>(&storage_)) return *text;
    ThrowMismatch("String");
  } else if constexpr (std::is_same_v<T, AndroidJavaObject>) {
    if (IsNull()) return {};
    if (auto* object = std::get_if<AndroidJavaObject>(&storage_)) return *object;
    ThrowMismatch("Object");
  } else if constexpr (std::is_same_v<T, Proxy>) {
    if (IsNull()) return {};
    if (auto* proxy = std::get_if<Proxy>(&storage_)) return *proxy;
    ThrowMismatch("Proxy");
  } else if constexpr (std::is_same_v<T, std::vector<int64_t>>) {
    if (IsNull()) return {};
    if (auto* values = std::get_if<std::vector<int64_t>>(&storage_)) return *values;
    ThrowMismatch("long[]");
  } else {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                      std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                      std::is_same_v<T, double>,
                  "not a type that crosses the Java bridge");
    if (auto* value = std::get_if<T>(&storage_)) return *value;
    ThrowMismatch(JavaValue(T{}).KindName());
  }
}

template <class... A>
AndroidJavaObject::AndroidJavaObject(std::string_view class_name, A&&... args)
    : AndroidJavaObject(Construct(class_name, JavaArgs{JavaValue(std::forward<A>(args))...})) {}

template <class R, class... A>
R AndroidJavaObject::Call(std::string_view method, A&&... args) const {
  JavaValue result = CallValue(method, JavaArgs{JavaValue(std::forward<A>(args))...});
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    try {
      return result.As<R>();
    } catch (const AndroidJavaException& failure) {
      android_bridge_detail::RethrowWithMember(failure, className(), method);
    }
  }
}

template <class R>
R AndroidJavaObject::Get(std::string_view field) const {
  JavaValue value = FieldValue(field);
  try {
    return value.As<R>();
  } catch (const AndroidJavaException& failure) {
    android_bridge_detail::RethrowWithMember(failure, className(), field);
  }
}

template <class R>
R AndroidJavaClass::Convert(JavaValue value, std::string_view member) const {
  if constexpr (std::is_void_v<R>) {
    return;
  } else {
    try {
      return value.As<R>();
    } catch (const AndroidJavaException& failure) {
      android_bridge_detail::RethrowWithMember(failure, className(), member);
    }
  }
}

}  // namespace eng
