// The run time's container and stream classes: the pointer list TList, the abstract string
// list TStrings with its ordinary heir TStringList, and the byte streams (file, memory, string)
// that record files, bitmaps and form files are read from and written to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/object.h"

namespace korvan {

// ---- TList --------------------------------------------------------------------------------
using TListSortCompare = int (*)(void* item1, void* item2);

// An ordered list of untyped pointers; a bad index raises EListError
// "List index out of bounds (n)".
class TList : public TObject {
 public:
  int Count() const { return static_cast<int>(FItems.size()); }
  void* Items(int index) const;
  void SetItems(int index, void* item);
  int Add(void* item);
  void Insert(int index, void* item);
  void Delete(int index);
  int Remove(void* item);  // index it had, or -1
  int IndexOf(void* item) const;
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }
  void Clear() { FItems.clear(); }
  void Exchange(int index1, int index2);
  void Move(int curIndex, int newIndex);
  void Sort(TListSortCompare compare);  // stable

 private:
  void Check(int index) const;
  std::vector<void*> FItems;
};

// ---- TStrings -----------------------------------------------------------------------------
class TStream;

// A list of strings, each with an associated object pointer (not owned). Searches ignore the
// case of ASCII letters unless an heir says otherwise. Lists copy only through Assign.
class TStrings : public TObject {
 public:
  virtual int Count() const = 0;
  virtual std::string Strings(int index) const = 0;
  virtual void SetStrings(int index, const std::string& s);
  virtual TObject* Objects(int index) const { return nullptr; }
  virtual void SetObjects(int index, TObject* object) {}

  virtual int Add(const std::string& s);
  virtual int AddObject(const std::string& s, TObject* object);
  virtual void Insert(int index, const std::string& s) = 0;
  void InsertObject(int index, const std::string& s, TObject* object);
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;
  virtual void Move(int curIndex, int newIndex);
  virtual void Exchange(int index1, int index2);
  virtual int IndexOf(const std::string& s) const;
  int IndexOfName(const std::string& name) const;
  int IndexOfObject(TObject* object) const;
  void AddStrings(const TStrings& strings);
  virtual void Assign(const TStrings& source);
  bool Equals(const TStrings& strings) const;

  // "name=value" lines: Values of a missing name is empty; setting an empty value deletes
  // the line.
  std::string Names(int index) const;
  std::string Values(const std::string& name) const;
  void SetValues(const std::string& name, const std::string& value);

  // Every line ends with "\n"; SetText splits on "\n", "\r\n" and "\r".
  std::string Text() const;
  virtual void SetText(const std::string& text);
  // Items joined by Delimiter; an item holding a blank, a control character, the delimiter or
  // the quote is quoted with QuoteChar (inner quotes doubled). Reading splits on the delimiter
  // and on blanks outside quotes.
  std::string DelimitedText() const;
  void SetDelimitedText(const std::string& text);
  std::string CommaText() const;  // DelimitedText with "," and '"'
  void SetCommaText(const std::string& text);
  char Delimiter() const { return FDelimiter; }
  void SetDelimiter(char c) { FDelimiter = c; }
  char QuoteChar() const { return FQuoteChar; }
  void SetQuoteChar(char c) { FQuoteChar = c; }

  // Changes between BeginUpdate and EndUpdate are announced once, at the outermost EndUpdate.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName) const;
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream) const;

 protected:
  virtual void SetUpdateState(bool updating) {}
  virtual int CompareStrings(const std::string& a, const std::string& b) const;
  [[noreturn]] void Error(const char* message, int index) const;

 private:
  std::string JoinDelimited(char delimiter, char quote) const;
  void SplitDelimited(const std::string& text, char delimiter, char quote);
  int FUpdateCount = 0;
  char FDelimiter = ',';
  char FQuoteChar = '"';
};

// ---- TStringList --------------------------------------------------------------------------
enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
using TStringListSortCompare = int (*)(TStringList* list, int index1, int index2);

// The ordinary string list. A sorted list keeps its order on Add and refuses Insert; OnChanging
// and OnChange fire around every change, or once around a BeginUpdate/EndUpdate block.
class TStringList : public TStrings {
 public:
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates value) { FDuplicates = value; }
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value);

  int Count() const override { return static_cast<int>(FList.size()); }
  std::string Strings(int index) const override;
  void SetStrings(int index, const std::string& s) override;
  TObject* Objects(int index) const override;
  void SetObjects(int index, TObject* object) override;

  int Add(const std::string& s) override;
  int AddObject(const std::string& s, TObject* object) override;
  void Insert(int index, const std::string& s) override;
  void Delete(int index) override;
  void Clear() override;
  void Exchange(int index1, int index2) override;
  int IndexOf(const std::string& s) const override;
  // Binary search of a sorted list: true when found; index is where s is or would go.
  bool Find(const std::string& s, int& index) const;
  virtual void Sort();
  void CustomSort(TStringListSortCompare compare);

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

 protected:
  void SetUpdateState(bool updating) override;
  int CompareStrings(const std::string& a, const std::string& b) const override;
  virtual void Changed();
  virtual void Changing();

 private:
  struct TItem {
    std::string FString;
    TObject* FObject = nullptr;
  };
  void Check(int index) const;
  void InsertItem(int index, const std::string& s, TObject* object);
  std::vector<TItem> FList;
  bool FSorted = false;
  TDuplicates FDuplicates = dupIgnore;
  bool FCaseSensitive = false;
};

// ---- Streams ------------------------------------------------------------------------------
enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// File modes of TFileStream and TBinaryFile; the share flags are accepted and ignored.
constexpr unsigned fmOpenRead = 0x0000;
constexpr unsigned fmOpenWrite = 0x0001;
constexpr unsigned fmOpenReadWrite = 0x0002;
constexpr unsigned fmShareCompat = 0x0000;
constexpr unsigned fmShareExclusive = 0x0010;
constexpr unsigned fmShareDenyWrite = 0x0020;
constexpr unsigned fmShareDenyRead = 0x0030;
constexpr unsigned fmShareDenyNone = 0x0040;
constexpr unsigned fmCreate = 0xFF00;

// A sequence of bytes with a position. Read and Write move as much as they can and return the
// count; ReadBuffer and WriteBuffer insist on all of it (EReadError "Stream read error",
// EWriteError "Stream write error").
class TStream : public TObject {
 public:
  virtual std::int64_t Read(void* buffer, std::int64_t count) = 0;
  virtual std::int64_t Write(const void* buffer, std::int64_t count) = 0;
  virtual std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) = 0;

  std::int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(std::int64_t pos) { Seek(pos, soBeginning); }
  virtual std::int64_t Size();
  virtual void SetSize(std::int64_t size) = 0;

  void ReadBuffer(void* buffer, std::int64_t count);
  void WriteBuffer(const void* buffer, std::int64_t count);
  // Copies count bytes from source's position, or all of source from its start when count is 0.
  std::int64_t CopyFrom(TStream& source, std::int64_t count);
};

// A stream on a file, opened with POSIX calls and closed by the destructor. Opening fails with
// EFOpenError / EFCreateError ("Cannot open file "name". reason"); a failing read or write
// raises EInOutError with errno.
class TFileStream : public TStream {
 public:
  TFileStream(const std::string& fileName, unsigned mode);
  ~TFileStream() override;

  const std::string& FileName() const { return FFileName; }
  std::int64_t Read(void* buffer, std::int64_t count) override;
  std::int64_t Write(const void* buffer, std::int64_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  void SetSize(std::int64_t size) override;

 private:
  std::string FFileName;
  int FHandle = -1;
};

// A stream in memory that grows as it is written.
class TMemoryStream : public TStream {
 public:
  std::uint8_t* Memory() { return FData.data(); }
  const std::uint8_t* Memory() const { return FData.data(); }
  std::int64_t Read(void* buffer, std::int64_t count) override;
  std::int64_t Write(const void* buffer, std::int64_t count) override;
  std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
  std::int64_t Size() override { return static_cast<std::int64_t>(FData.size()); }
  void SetSize(std::int64_t size) override;
  void Clear();
  void LoadFromStream(TStream& stream);
  void SaveToStream(TStream& stream);
  void LoadFromFile(const std::string& fileName);
  void SaveToFile(const std::string& fileName);

 protected:
  const std::vector<std::uint8_t>& Data() const { return FData; }

 private:
  std::vector<std::uint8_t> FData;
  std::int64_t FPosition = 0;
};

// A memory stream that starts with a string's bytes and gives its whole content back as one.
class TStringStream : public TMemoryStream {
 public:
  explicit TStringStream(const std::string& data = {});
  std::string DataString() const;
};

}  // namespace korvan
