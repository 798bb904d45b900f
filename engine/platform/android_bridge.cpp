#include "engine/platform/android_bridge.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/runtime/static_reset.h"

namespace eng {
namespace android_bridge_detail {

struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<const FakeJavaClass>, std::less<>> classes;
  std::vector<std::string> calls;
  std::map<std::string, int, std::less<>> handlesMade;
  std::map<std::string, int, std::less<>> handlesReleased;
};

void RecordCall(std::string_view owner, std::string_view method);

Registry& Classes() {
  static Registry registry;
  static const bool registered = rt::StaticReset::Register([] {
    std::lock_guard lock(registry.mutex);
    registry.classes.clear();
    registry.calls.clear();
    registry.handlesMade.clear();
    registry.handlesReleased.clear();
  });
  (void)registered;
  return registry;
}

void RethrowWithMember(const AndroidJavaException& failure, std::string_view owner,
                       std::string_view member) {
  throw AndroidJavaException(std::string(owner) + "." + std::string(member) + ": " +
                             failure.Message());
}

template <class Map>
auto FindMember(const Map& members, std::string_view name) -> decltype(&members.begin()->second) {
  auto found = members.find(name);
  return found == members.end() ? nullptr : &found->second;
}

[[noreturn]] void NoSuchMethod(std::string_view owner, std::string_view method) {
  throw AndroidJavaException("java.lang.NoSuchMethodError: no method '" + std::string(method) +
                             "' in " + std::string(owner));
}

[[noreturn]] void NoSuchField(std::string_view owner, std::string_view field) {
  throw AndroidJavaException("java.lang.NoSuchFieldError: no field '" + std::string(field) +
                             "' in " + std::string(owner));
}

}  // namespace android_bridge_detail

struct AndroidJavaObject::Impl {
  std::string class_name;
  std::map<std::string, JavaMethod, std::less<>> methods;
  std::map<std::string, JavaValue, std::less<>> fields;
};

AndroidJavaObject AndroidJavaObject::Fake(std::string class_name) {
  AndroidJavaObject object;
  object.impl_ = std::make_shared<Impl>();
  object.impl_->class_name = std::move(class_name);
  return object;
}

AndroidJavaObject& AndroidJavaObject::OnCall(std::string method, JavaMethod handler) {
  RequireObject(method);
  impl_->methods.insert_or_assign(std::move(method), std::move(handler));
  return *this;
}

AndroidJavaObject& AndroidJavaObject::SetField(std::string name, JavaValue value) {
  RequireObject(name);
  impl_->fields.insert_or_assign(std::move(name), std::move(value));
  return *this;
}

const std::string& AndroidJavaObject::className() const {
  static const std::string null_name = "null";
  return impl_ ? impl_->class_name : null_name;
}

AndroidJavaObject AndroidJavaObject::Construct(std::string_view class_name, JavaArgs args) {
  return AndroidBridge::Find(class_name)->Construct(args);
}

void AndroidJavaObject::RequireObject(std::string_view member) const {
  if (!impl_) {
    throw AndroidJavaException("java.lang.NullPointerException: '" + std::string(member) +
                               "' on a null object");
  }
}

JavaValue AndroidJavaObject::CallValue(std::string_view method, const JavaArgs& args) const {
  RequireObject(method);
  // Copied out so a handler may replace its own method while it runs.
  const JavaMethod* handler = android_bridge_detail::FindMember(impl_->methods, method);
  if (!handler) android_bridge_detail::NoSuchMethod(impl_->class_name, method);
  JavaMethod call = *handler;
  android_bridge_detail::RecordCall(impl_->class_name, method);
  return call(args);
}

JavaValue AndroidJavaObject::FieldValue(std::string_view field) const {
  RequireObject(field);
  const JavaValue* value = android_bridge_detail::FindMember(impl_->fields, field);
  if (!value) android_bridge_detail::NoSuchField(impl_->class_name, field);
  return *value;
}

std::string_view JavaValue::KindName() const noexcept {
  static constexpr std::string_view kNames[] = {"null",   "boolean", "int",    "long",  "float",
                                                "double", "String",  "Object", "Proxy", "long[]"};
  return kNames[storage_.index()];
}

void JavaValue::ThrowMismatch(std::string_view wanted) const {
  throw AndroidJavaException("java.lang.ClassCastException: the value is " +
                             std::string(KindName()) + ", not " + std::string(wanted));
}

AndroidJavaProxy::AndroidJavaProxy(std::string java_interface)
    : java_interface_(std::move(java_interface)) {}

AndroidJavaProxy::~AndroidJavaProxy() = default;

void AndroidJavaProxy::Implement(std::string method, JavaMethod handler) {
  methods_.insert_or_assign(std::move(method), std::move(handler));
}

JavaValue AndroidJavaProxy::Invoke(std::string_view method, const JavaArgs& args) {
  const JavaMethod* handler = android_bridge_detail::FindMember(methods_, method);
  if (!handler) android_bridge_detail::NoSuchMethod(java_interface_ + " proxy", method);
  JavaMethod call = *handler;
  JavaValue result;
  CatchAndLog([&] { result = call(args); });
  return result;
}

FakeJavaClass& FakeJavaClass::OnStaticCall(std::string method, JavaMethod handler) {
  static_methods_.insert_or_assign(std::move(method), std::move(handler));
  return *this;
}

FakeJavaClass& FakeJavaClass::SetStaticField(std::string field, JavaValue value) {
  static_fields_.insert_or_assign(std::move(field), std::move(value));
  return *this;
}

FakeJavaClass& FakeJavaClass::OnConstruct(JavaMethod handler) {
  constructor_ = std::move(handler);
  return *this;
}

JavaValue FakeJavaClass::CallStatic(std::string_view method, const JavaArgs& args) const {
  const JavaMethod* handler = android_bridge_detail::FindMember(static_methods_, method);
  if (!handler) android_bridge_detail::NoSuchMethod(name_, method);
  android_bridge_detail::RecordCall(name_, method);
  return (*handler)(args);
}

JavaValue FakeJavaClass::GetStatic(std::string_view field) const {
  const JavaValue* value = android_bridge_detail::FindMember(static_fields_, field);
  if (!value) android_bridge_detail::NoSuchField(name_, field);
  return *value;
}

AndroidJavaObject FakeJavaClass::Construct(const JavaArgs& args) const {
  if (!constructor_) android_bridge_detail::NoSuchMethod(name_, "<init>");
  JavaValue made = constructor_(args);
  auto object = made.As<AndroidJavaObject>();
  if (!object) {
    throw AndroidJavaException("java.lang.InstantiationException: " + name_ +
                               " constructor handler gave no object");
  }
  return object;
}

void AndroidBridge::Register(FakeJavaClass java_class) {
  auto& registry = android_bridge_detail::Classes();
  std::lock_guard lock(registry.mutex);
  std::string name = java_class.name();
  registry.classes.insert_or_assign(std::move(name),
                                    std::make_shared<const FakeJavaClass>(std::move(java_class)));
}

void AndroidBridge::Unregister(std::string_view name) {
  auto& registry = android_bridge_detail::Classes();
  std::lock_guard lock(registry.mutex);
  auto found = registry.classes.find(name);
  if (found != registry.classes.end()) registry.classes.erase(found);
}

bool AndroidBridge::IsRegistered(std::string_view name) {
  auto& registry = android_bridge_detail::Classes();
  std::lock_guard lock(registry.mutex);
  return registry.classes.find(name) != registry.classes.end();
}

std::shared_ptr<const FakeJavaClass> AndroidBridge::Find(std::string_view name) {
  auto& registry = android_bridge_detail::Classes();
  {
    std::lock_guard lock(registry.mutex);
    auto found = registry.classes.find(name);
    if (found != registry.classes.end()) return found->second;
  }
  std::string message = "java.lang.ClassNotFoundException: " + std::string(name);
  if (Application::platform() != RuntimePlatform::Android) {
    message += " (no Java runtime on " + ToString(Application::platform()) + ")";
  }
  throw AndroidJavaException(message);
}

// ---- what tests read of the bridge's use ----

namespace android_bridge_detail {

void RecordCall(std::string_view owner, std::string_view method) {
  auto& registry = Classes();
  std::lock_guard lock(registry.mutex);
  registry.calls.push_back(std::string(owner) + "." + std::string(method));
}

}  // namespace android_bridge_detail

std::vector<std::string> AndroidBridge::Calls() {
  auto& registry = android_bridge_detail::Classes();
  std::lock_guard lock(registry.mutex);
  return registry.calls;
}

int AndroidBridge::ClassHandlesMade(std::string_view name) {
  auto& registry = android_bridge_detail::Classes();
  std::lock_guard lock(registry.mutex);
  auto found = registry.handlesMade.find(name);
  return found == registry.handlesMade.end() ? 0 : found->second;
}

int AndroidBridge::ClassHandlesReleased(std::string_view name) {
  auto& registry = android_bridge_detail::Classes();
  std::lock_guard lock(registry.mutex);
  auto found = registry.handlesReleased.find(name);
  return found == registry.handlesReleased.end() ? 0 : found->second;
}

std::shared_ptr<const FakeJavaClass> AndroidBridge::OpenClass(std::string_view name) {
  auto found = Find(name);
  auto& registry = android_bridge_detail::Classes();
  std::lock_guard lock(registry.mutex);
  ++registry.handlesMade[std::string(name)];
  return found;
}

void AndroidBridge::NoteClassReleased(std::string_view name) noexcept {
  try {
    auto& registry = android_bridge_detail::Classes();
    std::lock_guard lock(registry.mutex);
    ++registry.handlesReleased[std::string(name)];
  } catch (...) {
    // Counting is for tests; a failure to count changes nothing else.
  }
}

}  // namespace eng
