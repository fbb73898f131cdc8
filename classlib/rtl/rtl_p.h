// Helpers shared by the run time's file code; not part of the public interface.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace korvan::rtl_p {

// ASCII-only lower case: std::tolower follows the C locale, and a Latin-1 locale would fold
// bytes of UTF-8 sequences.
inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }

// The run time's wording for an I/O error code (errno, or 100, 101, 103 of its own).
std::string InOutErrorMessage(int code);

// Raises EInOutError for the code.
[[noreturn]] void RaiseInOutError(int code);

// The C library's English text for errno, whatever locale the application set.
std::string ErrnoText(int err);

// ::write as the file layer does it: the one place where a test's injected write fault
// (InjectWriteFault) takes effect.
ssize_t WriteSome(int fd, const void* buffer, std::size_t count);

}  // namespace korvan::rtl_p
