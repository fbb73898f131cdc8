// Saving a file whole or not at all. A save writes a temporary file beside the target and
// renames it over the target only once every byte is written and flushed, so that a full disk
// or any other failure half-way leaves the old file as it was. Every save of the class library
// and of the components goes through here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "classlib/rtl/classes.h"

namespace korvan {

// Replaces FileName by the Size bytes at Data. A failure to make, write, flush or rename the
// temporary file raises EInOutError with errno; the temporary is gone then and FileName is
// untouched. A FileName that names a device or a pipe cannot be replaced and is written in
// place; a symbolic link keeps pointing where it did, at the new content.
void SaveFileAtomic(const std::string& FileName, const void* Data, std::size_t Size);

// The same for what Write puts into a stream, with the errors of a TFileStream created on
// FileName: EFCreateError "Cannot create file "name". reason" when the temporary file cannot be
// made, EInOutError when writing it out fails.
void SaveStreamAtomic(const std::string& FileName, const std::function<void(TStream&)>& Write);

// Test seam of the file layer: once AfterBytes more bytes have gone out, every write of
// TFileStream, TBinaryFile and the saves above fails with Errno, as a disk that fills up
// half-way does, until ClearWriteFault.
void InjectWriteFault(std::int64_t AfterBytes, int Errno);
void ClearWriteFault();

}  // namespace korvan
