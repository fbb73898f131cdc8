// The run time's exception classes. Every failure the class library or a component reports by
// exception is one of these, so callers can catch by the system's class names.
#pragma once

#include <stdexcept>
#include <string>

namespace korvan {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const { return FMessage; }
  void SetMessage(std::string m) { FMessage = std::move(m); }
  const char* what() const noexcept override { return FMessage.c_str(); }

 private:
  std::string FMessage;
};

#define KORVAN_EXCEPTION(Name, Base)             \
  class Name : public Base {                     \
   public:                                       \
    using Base::Base;                            \
  }

KORVAN_EXCEPTION(EConvertError, Exception);
KORVAN_EXCEPTION(EMathError, Exception);
KORVAN_EXCEPTION(EInvalidOp, EMathError);
KORVAN_EXCEPTION(EZeroDivide, EMathError);
KORVAN_EXCEPTION(EOverflow, EMathError);
KORVAN_EXCEPTION(EUnderflow, EMathError);
KORVAN_EXCEPTION(EIntError, Exception);
KORVAN_EXCEPTION(EDivByZero, EIntError);
KORVAN_EXCEPTION(ERangeError, EIntError);
KORVAN_EXCEPTION(EIntOverflow, EIntError);
KORVAN_EXCEPTION(EOutOfMemory, Exception);
KORVAN_EXCEPTION(EInvalidPointer, Exception);
KORVAN_EXCEPTION(EInvalidCast, Exception);
KORVAN_EXCEPTION(EAbort, Exception);
KORVAN_EXCEPTION(EListError, Exception);
KORVAN_EXCEPTION(EStringListError, Exception);
KORVAN_EXCEPTION(EStreamError, Exception);
KORVAN_EXCEPTION(EReadError, EStreamError);
KORVAN_EXCEPTION(EWriteError, EStreamError);
KORVAN_EXCEPTION(EResNotFound, Exception);
KORVAN_EXCEPTION(EInvalidOperation, Exception);
KORVAN_EXCEPTION(EOutOfResources, Exception);
KORVAN_EXCEPTION(EInvalidGraphic, Exception);
KORVAN_EXCEPTION(EInvalidGraphicOperation, Exception);
KORVAN_EXCEPTION(EPrinter, Exception);
KORVAN_EXCEPTION(EComponentError, Exception);
KORVAN_EXCEPTION(EClassNotFound, EReadError);
KORVAN_EXCEPTION(EPropertyError, Exception);
KORVAN_EXCEPTION(EConvertPropertyError, EPropertyError);

#undef KORVAN_EXCEPTION

// Input/output failure; ErrorCode is the operating system's error number (errno), or one of the
// run time's own codes (100 read beyond end of file, 101 disk full, 103 file not open).
class EInOutError : public Exception {
 public:
  EInOutError(std::string message, int errorCode)
      : Exception(std::move(message)), ErrorCode(errorCode) {}
  int ErrorCode;
};

// A file stream that could not be opened or created; ErrorCode is errno (0 when unknown).
class EFOpenError : public EStreamError {
 public:
  explicit EFOpenError(std::string message, int errorCode = 0)
      : EStreamError(std::move(message)), ErrorCode(errorCode) {}
  int ErrorCode;
};

class EFCreateError : public EStreamError {
 public:
  explicit EFCreateError(std::string message, int errorCode = 0)
      : EStreamError(std::move(message)), ErrorCode(errorCode) {}
  int ErrorCode;
};

// The range error of an index a caller passed: ERangeError "<What> index out of range (7),
// must be 1..4". The class library's own lists keep EListError "List index out of bounds (n)".
[[noreturn]] inline void RaiseIndexError(const std::string& What, int Index, int Low, int High) {
  throw ERangeError(What + " index out of range (" + std::to_string(Index) + "), must be " +
                    std::to_string(Low) + ".." + std::to_string(High));
}

// Index itself when it lies within Low..High, else the range error.
inline int CheckIndex(int Index, int Low, int High, const char* What) {
  if (Index < Low || Index > High) RaiseIndexError(What, Index, Low, High);
  return Index;
}

}  // namespace korvan
