// TList, TStrings and TStringList.
#include "classlib/rtl/classes.h"

#include <algorithm>

#include "classlib/rtl/safesave.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {
// The one message with a %d takes an index, so callers pass 0 with the other two.
constexpr const char* kListIndexError = "List index out of bounds (%d)";
constexpr const char* kSortedListError = "Operation not allowed on sorted list";
constexpr const char* kDuplicateString = "String list does not allow duplicates";
}  // namespace

// ---- TList --------------------------------------------------------------------------------

void TList::Check(int index) const {
  if (index < 0 || index >= Count()) throw EListError(Format(kListIndexError, {index}));
}

void* TList::Items(int index) const {
  Check(index);
  return FItems[index];
}

void TList::SetItems(int index, void* item) {
  Check(index);
  FItems[index] = item;
}

int TList::Add(void* item) {
  FItems.push_back(item);
  return Count() - 1;
}

// Has its own range test because index == Count() is legal here and appends, which Check would
// reject.
void TList::Insert(int index, void* item) {
  if (index < 0 || index > Count()) throw EListError(Format(kListIndexError, {index}));
  FItems.insert(FItems.begin() + index, item);
}

void TList::Delete(int index) {
  Check(index);
  FItems.erase(FItems.begin() + index);
}

// Drops the first match and leaves later duplicates of the same pointer in the list.
int TList::Remove(void* item) {
  int i = IndexOf(item);
  if (i >= 0) Delete(i);
  return i;
}

int TList::IndexOf(void* item) const {
  auto it = std::find(FItems.begin(), FItems.end(), item);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TList::Exchange(int index1, int index2) {
  Check(index1);
  Check(index2);
  std::swap(FItems[index1], FItems[index2]);
}

// newIndex is the item's position once it has been taken out: moving 0 to 2 in A B C D erases A,
// giving B C D, then inserts at 2, giving B C A D. Both indexes are checked first, so a bad one
// raises before the list is touched.
void TList::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  Check(curIndex);
  Check(newIndex);
  void* item = FItems[curIndex];
  FItems.erase(FItems.begin() + curIndex);
  FItems.insert(FItems.begin() + newIndex, item);
}

void TList::Sort(TListSortCompare compare) {
  std::stable_sort(FItems.begin(), FItems.end(),
                   [compare](void* a, void* b) { return compare(a, b) < 0; });
}

// ---- TStrings -----------------------------------------------------------------------------

void TStrings::Error(const char* message, int index) const {
  throw EStringListError(Format(message, {index}));
}

int TStrings::CompareStrings(const std::string& a, const std::string& b) const {
  return AnsiCompareText(a, b);
}

// Replaces by deleting and reinserting at the same index. The object is fetched first because
// Delete drops it with the string, and the update block turns the steps into one announcement.
void TStrings::SetStrings(int index, const std::string& s) {
  TObject* object = Objects(index);
  BeginUpdate();
  Delete(index);
  InsertObject(index, s, object);
  EndUpdate();
}

int TStrings::Add(const std::string& s) {
  Insert(Count(), s);
  return Count() - 1;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  int i = Add(s);
  SetObjects(i, object);
  return i;
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
  Insert(index, s);
  SetObjects(index, object);
}

void TStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  BeginUpdate();
  std::string s = Strings(curIndex);
  TObject* object = Objects(curIndex);
  Delete(curIndex);
  InsertObject(newIndex, s, object);
  EndUpdate();
}

// The first string and object are copied before they are overwritten; the pair from index2 then
// goes to index1, and the copies go to index2.
void TStrings::Exchange(int index1, int index2) {
  BeginUpdate();
  std::string s = Strings(index1);
  TObject* object = Objects(index1);
  SetStrings(index1, Strings(index2));
  SetObjects(index1, Objects(index2));
  SetStrings(index2, s);
  SetObjects(index2, object);
  EndUpdate();
}

int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < Count(); ++i)
    if (CompareStrings(Strings(i), s) == 0) return i;
  return -1;
}

// The name ends at the first '=', so "a=b=c" has the name "a". A line without '=' does not match,
// even when its whole text equals the name.
int TStrings::IndexOfName(const std::string& name) const {
  for (int i = 0; i < Count(); ++i) {
    std::string s = Strings(i);
    auto eq = s.find('=');
    if (eq != std::string::npos && CompareStrings(s.substr(0, eq), name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(TObject* object) const {
  for (int i = 0; i < Count(); ++i)
    if (Objects(i) == object) return i;
  return -1;
}

void TStrings::AddStrings(const TStrings& strings) {
  BeginUpdate();
  for (int i = 0; i < strings.Count(); ++i) AddObject(strings.Strings(i), strings.Objects(i));
  EndUpdate();
}

// Self-assignment must return early, since Clear would empty the source before it could be copied.
// The update blocks here and in AddStrings nest, so an heir announces a single change.
void TStrings::Assign(const TStrings& source) {
  if (&source == this) return;
  BeginUpdate();
  Clear();
  AddStrings(source);
  EndUpdate();
}

// Compares the strings exactly, case included, rather than through CompareStrings; the objects
// play no part.
bool TStrings::Equals(const TStrings& strings) const {
  if (Count() != strings.Count()) return false;
  for (int i = 0; i < Count(); ++i)
    if (Strings(i) != strings.Strings(i)) return false;
  return true;
}

std::string TStrings::Names(int index) const {
  std::string s = Strings(index);
  auto eq = s.find('=');
  return eq == std::string::npos ? std::string() : s.substr(0, eq);
}

std::string TStrings::Values(const std::string& name) const {
  int i = IndexOfName(name);
  return i < 0 ? std::string() : Strings(i).substr(name.size() + 1);
}

// An existing line is rewritten with the name as passed, so its upper or lower case may change. An
// empty value with no matching line leaves the list as it is.
void TStrings::SetValues(const std::string& name, const std::string& value) {
  int i = IndexOfName(name);
  if (value.empty()) {
    if (i >= 0) Delete(i);
  } else if (i < 0) {
    Add(name + "=" + value);
  } else {
    SetStrings(i, name + "=" + value);
  }
}

std::string TStrings::Text() const {
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    out += Strings(i);
    out += '\n';
  }
  return out;
}

void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  Clear();
  std::size_t i = 0;
  while (i < text.size()) {
    // The search takes whichever break comes first, or the end of the text. For "a\r\nb", j stops
    // at 1 and "a" is added; the step below moves j onto the '\n', so i resumes at 3 and no empty
    // item appears between the two. A break at the very end adds no extra item, which lets the
    // output of Text be read back.
    std::size_t j = text.find_first_of("\r\n", i);
    if (j == std::string::npos) j = text.size();
    Add(text.substr(i, j - i));
    if (j < text.size() && text[j] == '\r' && j + 1 < text.size() && text[j + 1] == '\n') ++j;
    i = j + 1;
  }
  EndUpdate();
}

namespace {
// The cast matters where char is signed: bytes of 0x80 and above would be negative there and count
// as blanks, which would split or quote non-ASCII text.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string TStrings::JoinDelimited(char delimiter, char quote) const {
  // A lone empty string is written as two quotes; otherwise it would give the same empty text as
  // an empty list, which SplitDelimited reads back as no items.
  if (Count() == 1 && Strings(0).empty()) return std::string(2, quote);
  std::string out;
  for (int i = 0; i < Count(); ++i) {
    std::string s = Strings(i);
    bool needsQuotes = std::any_of(s.begin(), s.end(), [&](char c) {
      return IsBlankOrControl(c) || c == delimiter || c == quote;
    });
    if (i > 0) out += delimiter;
    if (!needsQuotes) {
      out += s;
      continue;
    }
    out += quote;
    // With ',' and '"', the items a b, c and d"e come out as "a b",c,"d""e".
    for (char c : s) {
      out += c;
      if (c == quote) out += quote;
    }
    out += quote;
  }
  return out;
}

// Each pass of the loop reads one item, then the blanks and at most one delimiter after it. Two
// delimiters in a row therefore give an empty item: a,,b reads as a, an empty string and b.
void TStrings::SplitDelimited(const std::string& text, char delimiter, char quote) {
  BeginUpdate();
  Clear();
  std::size_t i = 0, n = text.size();
  auto skipBlanks = [&] {
    while (i < n && IsBlankOrControl(text[i])) ++i;
  };
  skipBlanks();
  while (i < n) {
    std::string item;
    // A quote is special only as the first character of an item; further in, as in a"b, it is kept
    // as text. Inside quotes a doubled quote stands for one, and a missing closing quote lets the
    // item run to the end of the text.
    if (text[i] == quote) {
      ++i;
      while (i < n) {
        if (text[i] == quote) {
          if (i + 1 < n && text[i + 1] == quote) {
            item += quote;
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
    } else {
      while (i < n && !IsBlankOrControl(text[i]) && text[i] != delimiter) item += text[i++];
    }
    Add(item);
    skipBlanks();
    if (i < n && text[i] == delimiter) {
      ++i;
      if (i == n) Add("");  // a trailing delimiter ends with an empty item
      skipBlanks();
    }
  }
  EndUpdate();
}

std::string TStrings::DelimitedText() const { return JoinDelimited(FDelimiter, FQuoteChar); }

void TStrings::SetDelimitedText(const std::string& text) {
  SplitDelimited(text, FDelimiter, FQuoteChar);
}

std::string TStrings::CommaText() const { return JoinDelimited(',', '"'); }

void TStrings::SetCommaText(const std::string& text) { SplitDelimited(text, ',', '"'); }

void TStrings::BeginUpdate() {
  if (FUpdateCount++ == 0) SetUpdateState(true);
}

// A call without a matching BeginUpdate is ignored, so the count cannot drop below zero.
void TStrings::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::LoadFromFile(const std::string& fileName) {
  TFileStream stream(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(stream);
}

void TStrings::SaveToFile(const std::string& fileName) const {
  SaveStreamAtomic(fileName, [this](TStream& stream) { SaveToStream(stream); });
}

// Takes the bytes from the stream's current position to its end. They are read completely before
// SetText clears the list, so a read error leaves the old content in place.
void TStrings::LoadFromStream(TStream& stream) {
  std::string data(static_cast<std::size_t>(stream.Size() - stream.Position()), '\0');
  stream.ReadBuffer(data.data(), static_cast<std::int64_t>(data.size()));
  SetText(data);
}

void TStrings::SaveToStream(TStream& stream) const {
  std::string data = Text();
  stream.WriteBuffer(data.data(), static_cast<std::int64_t>(data.size()));
}

// ---- TStringList --------------------------------------------------------------------------

void TStringList::Check(int index) const {
  if (index < 0 || index >= Count()) Error(kListIndexError, index);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::SetUpdateState(bool updating) {
  // Called while UpdateCount is 1 (entering) or 0 (leaving); announce the block as one change.
  if (updating) {
    // Calls the handler directly because Changing would see an UpdateCount of 1 and stay silent.
    // On leaving, the count is already back to 0, so Changed can fire.
    if (OnChanging) OnChanging(this);
  } else {
    Changed();
  }
}

int TStringList::CompareStrings(const std::string& a, const std::string& b) const {
  return FCaseSensitive ? CompareStr(a, b) : AnsiCompareText(a, b);
}

std::string TStringList::Strings(int index) const {
  Check(index);
  return FList[index].FString;
}

void TStringList::SetStrings(int index, const std::string& s) {
  // A sorted list refuses the change because overwriting an item in place could break the order
  // that Find relies on.
  if (FSorted) Error(kSortedListError, 0);
  Check(index);
  Changing();
  FList[index].FString = s;
  Changed();
}

TObject* TStringList::Objects(int index) const {
  Check(index);
  return FList[index].FObject;
}

void TStringList::SetObjects(int index, TObject* object) {
  Check(index);
  Changing();
  FList[index].FObject = object;
  Changed();
}

// Does no checks of its own: callers must pass an index from 0 to Count() and, for a sorted list,
// the position Find gave.
void TStringList::InsertItem(int index, const std::string& s, TObject* object) {
  Changing();
  FList.insert(FList.begin() + index, TItem{s, object});
  Changed();
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

int TStringList::AddObject(const std::string& s, TObject* object) {
  int index = Count();
  // Find runs only for a sorted list and sets index to the insertion point even when it returns
  // false; an unsorted list keeps Count() and appends. Duplicates is thus consulted only when
  // sorted. With dupIgnore the existing item's index is returned and its object is not replaced;
  // with dupAccept the new item goes in front of its equals.
  if (FSorted && Find(s, index)) {
    if (FDuplicates == dupIgnore) return index;
    if (FDuplicates == dupError) Error(kDuplicateString, 0);
  }
  InsertItem(index, s, object);
  return index;
}

void TStringList::Insert(int index, const std::string& s) {
  if (FSorted) Error(kSortedListError, 0);
  if (index < 0 || index > Count()) Error(kListIndexError, index);
  InsertItem(index, s, nullptr);
}

void TStringList::Delete(int index) {
  Check(index);
  Changing();
  FList.erase(FList.begin() + index);
  Changed();
}

void TStringList::Clear() {
  if (FList.empty()) return;
  Changing();
  FList.clear();
  Changed();
}

void TStringList::Exchange(int index1, int index2) {
  Check(index1);
  Check(index2);
  Changing();
  std::swap(FList[index1], FList[index2]);
  Changed();
}

int TStringList::IndexOf(const std::string& s) const {
  if (!FSorted) return TStrings::IndexOf(s);
  int index;
  return Find(s, index) ? index : -1;
}

// The list must already be ordered by the same CompareStrings. Looking for b in a, b, b, c: mid 2
// gives hi 2, mid 1 gives hi 1, mid 0 gives lo 1, so index is 1, the first b. When nothing
// matches, index is where s belongs, which may be Count().
bool TStringList::Find(const std::string& s, int& index) const {
  // Lower bound, so that with duplicates the first equal item is found.
  int lo = 0, hi = Count();
  while (lo < hi) {
    int mid = (lo + hi) / 2;
    if (CompareStrings(FList[mid].FString, s) < 0) lo = mid + 1;
    else hi = mid;
  }
  index = lo;
  return lo < Count() && CompareStrings(FList[lo].FString, s) == 0;
}

// Orders the items once without setting FSorted, so later additions to an unsorted list still go
// to the end.
void TStringList::Sort() {
  Changing();
  std::stable_sort(FList.begin(), FList.end(), [this](const TItem& a, const TItem& b) {
    return CompareStrings(a.FString, b.FString) < 0;
  });
  Changed();
}

void TStringList::CustomSort(TStringListSortCompare compare) {
  // A sorted list is left alone, since a foreign order would defeat the binary search in Find.
  if (FSorted || Count() < 2) return;
  // Sort an index permutation, since the callback compares by index in the current list.
  std::vector<int> order(Count());
  for (int i = 0; i < Count(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return compare(this, a, b) < 0; });
  std::vector<TItem> sorted;
  sorted.reserve(FList.size());
  // order holds old positions: 2, 0, 1 puts the former third item first. FList stays unchanged
  // until the new list is complete, so the indexes given to the callback remain valid throughout.
  for (int i : order) sorted.push_back(FList[i]);
  Changing();
  FList = std::move(sorted);
  Changed();
}

void TStringList::SetSorted(bool value) {
  if (FSorted == value) return;
  // Sorting comes before the flag is set, so Find is not used on unordered items. Turning the flag
  // off leaves the items in their current order.
  if (value) Sort();
  FSorted = value;
}

void TStringList::SetCaseSensitive(bool value) {
  if (FCaseSensitive == value) return;
  // The flag must change before Sort, because CompareStrings reads it; a sorted list left in the
  // old order would mislead Find.
  FCaseSensitive = value;
  if (FSorted) Sort();
}

}  // namespace korvan
