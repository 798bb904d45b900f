// Failures with the kinds of the managed runtime the client's logic was written for.
// Code that must tell kinds apart catches the class; logs print TypeName() and Message().
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message = {}) : message_(std::move(message)) {}
  Exception(std::string message, const Exception& inner)
      : message_(std::move(message)), inner_(inner.Clone()) {}

  const char* what() const noexcept override { return message_.c_str(); }
  const std::string& Message() const noexcept { return message_; }
  // The exception this one wraps, or nullptr.
  const Exception* InnerException() const noexcept { return inner_.get(); }
  // Full name of the managed kind, e.g. "System.InvalidOperationException".
  virtual std::string_view TypeName() const noexcept { return "System.Exception"; }
  virtual std::shared_ptr<Exception> Clone() const;
  // "TypeName: Message", the managed runtime's one-line text of a failure.
  std::string ToString() const {
    std::string text(TypeName());
    if (!message_.empty()) text += ": " + message_;
    return text;
  }

 private:
  std::string message_;
  std::shared_ptr<Exception> inner_;
};

// Every kind of the runtime, with its base and its managed name. Clone is defined once in
// exception.cpp: inline it would instantiate a shared pointer of each kind in every unit.
#define RT_EXCEPTION_KINDS(X)                                                                 \
  X(SystemException, Exception, "System.SystemException")                                     \
  X(InvalidOperationException, SystemException, "System.InvalidOperationException")           \
  X(ArgumentException, SystemException, "System.ArgumentException")                           \
  X(ArgumentNullException, ArgumentException, "System.ArgumentNullException")                 \
  X(ArgumentOutOfRangeException, ArgumentException, "System.ArgumentOutOfRangeException")     \
  X(IndexOutOfRangeException, SystemException, "System.IndexOutOfRangeException")             \
  X(KeyNotFoundException, SystemException, "System.Collections.Generic.KeyNotFoundException") \
  X(FormatException, SystemException, "System.FormatException")                               \
  X(ArithmeticException, SystemException, "System.ArithmeticException")                       \
  X(OverflowException, ArithmeticException, "System.OverflowException")                       \
  X(DivideByZeroException, ArithmeticException, "System.DivideByZeroException")               \
  X(NotSupportedException, SystemException, "System.NotSupportedException")                   \
  X(NotImplementedException, SystemException, "System.NotImplementedException")               \
  X(NullReferenceException, SystemException, "System.NullReferenceException")                 \
  X(OperationCanceledException, SystemException, "System.OperationCanceledException")         \
  X(CryptographicException, SystemException,                                                  \
    "System.Security.Cryptography.CryptographicException")                                    \
  X(IOException, SystemException, "System.IO.IOException")                                    \
  X(FileNotFoundException, IOException, "System.IO.FileNotFoundException")                    \
  X(DirectoryNotFoundException, IOException, "System.IO.DirectoryNotFoundException")          \
  X(UnauthorizedAccessException, SystemException, "System.UnauthorizedAccessException")       \
  X(SecurityException, SystemException, "System.Security.SecurityException")                  \
  X(InvalidCastException, SystemException, "System.InvalidCastException")                     \
  X(TimeoutException, SystemException, "System.TimeoutException")                             \
  X(TimeZoneNotFoundException, Exception, "System.TimeZoneNotFoundException")

#define RT_DECLARE_EXCEPTION(Name, Base, FullName)                           \
  class Name : public Base {                                                 \
   public:                                                                   \
    using Base::Base;                                                        \
    std::string_view TypeName() const noexcept override { return FullName; } \
    std::shared_ptr<Exception> Clone() const override;                       \
  };

RT_EXCEPTION_KINDS(RT_DECLARE_EXCEPTION)

#undef RT_DECLARE_EXCEPTION

}  // namespace rt
