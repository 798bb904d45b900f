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
  virtual std::shared_ptr<Exception> Clone() const { return std::make_shared<Exception>(*this); }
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

#define RT_DECLARE_EXCEPTION(Name, Base, FullName)                                  \
  class Name : public Base {                                                        \
   public:                                                                          \
    using Base::Base;                                                               \
    std::string_view TypeName() const noexcept override { return FullName; }        \
    std::shared_ptr<Exception> Clone() const override {                             \
      return std::make_shared<Name>(*this);                                         \
    }                                                                               \
  };

RT_DECLARE_EXCEPTION(SystemException, Exception, "System.SystemException")
RT_DECLARE_EXCEPTION(InvalidOperationException, SystemException, "System.InvalidOperationException")
RT_DECLARE_EXCEPTION(ArgumentException, SystemException, "System.ArgumentException")
RT_DECLARE_EXCEPTION(ArgumentNullException, ArgumentException, "System.ArgumentNullException")
RT_DECLARE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException,
                     "System.ArgumentOutOfRangeException")
RT_DECLARE_EXCEPTION(IndexOutOfRangeException, SystemException, "System.IndexOutOfRangeException")
RT_DECLARE_EXCEPTION(KeyNotFoundException, SystemException,
                     "System.Collections.Generic.KeyNotFoundException")
RT_DECLARE_EXCEPTION(FormatException, SystemException, "System.FormatException")
RT_DECLARE_EXCEPTION(ArithmeticException, SystemException, "System.ArithmeticException")
RT_DECLARE_EXCEPTION(OverflowException, ArithmeticException, "System.OverflowException")
RT_DECLARE_EXCEPTION(DivideByZeroException, ArithmeticException, "System.DivideByZeroException")
RT_DECLARE_EXCEPTION(NotSupportedException, SystemException, "System.NotSupportedException")
RT_DECLARE_EXCEPTION(NotImplementedException, SystemException, "System.NotImplementedException")
RT_DECLARE_EXCEPTION(NullReferenceException, SystemException, "System.NullReferenceException")
RT_DECLARE_EXCEPTION(OperationCanceledException, SystemException,
                     "System.OperationCanceledException")
RT_DECLARE_EXCEPTION(CryptographicException, SystemException,
                     "System.Security.Cryptography.CryptographicException")
RT_DECLARE_EXCEPTION(IOException, SystemException, "System.IO.IOException")
RT_DECLARE_EXCEPTION(FileNotFoundException, IOException, "System.IO.FileNotFoundException")
RT_DECLARE_EXCEPTION(DirectoryNotFoundException, IOException,
                     "System.IO.DirectoryNotFoundException")
RT_DECLARE_EXCEPTION(UnauthorizedAccessException, SystemException,
                     "System.UnauthorizedAccessException")
RT_DECLARE_EXCEPTION(SecurityException, SystemException, "System.Security.SecurityException")
RT_DECLARE_EXCEPTION(InvalidCastException, SystemException, "System.InvalidCastException")
RT_DECLARE_EXCEPTION(TimeoutException, SystemException, "System.TimeoutException")
RT_DECLARE_EXCEPTION(TimeZoneNotFoundException, Exception, "System.TimeZoneNotFoundException")

#undef RT_DECLARE_EXCEPTION

}  // namespace rt
