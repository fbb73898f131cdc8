/*
 * Turns form text into a tree of components and a tree back into text. The reader is a recursive
 * descent parser that creates each component, applies its properties as they are read and puts off
 * references between components until the whole tree exists. Loaded runs after that, and a failure
 * at any point frees what the read created. The writer walks the published properties and the
 * children each component reports, in a notation the reader accepts. Both entry points for reading
 * share one reader class and differ in whether the root exists beforehand.
 */
#include "classlib/components/formfile.h"

#include <charconv>
#include <cmath>

#include "classlib/components/properties.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/resources.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

namespace {

// Objects nested deeper than this are refused rather than risking the stack.
constexpr int MaxNesting = 64;
// Bytes of a binary value on one written line, which makes 64 hexadecimal digits.
constexpr int BytesPerLine = 32;

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// The value 0 to 15, or -1 for any other character, which the callers also use to find the end of
// a number.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Splits the code point into six-bit groups behind a lead byte that tells the length. For 0xE9 the
// second branch gives 0xC3 and 0xA9. The range is not checked here, so callers must pass a valid
// code point.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Length of the valid UTF-8 sequence of two or more bytes at s[i], or 0.
std::size_t Utf8Sequence(const std::string& s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  std::size_t n = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c < 0xE0 ? 2 : 0;
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if ((b(i + k) & 0xC0) != 0x80) return 0;
  std::uint32_t cp = n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
  for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (b(i + k) & 0x3F);
  // Refuses a code point written longer than needed and the surrogate range. E0 80 80 decodes to
  // 0, which is below 0x800, so the result is 0.
  if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
      (cp >= 0xD800 && cp <= 0xDFFF))
    return 0;
  return n;
}

// ---- Reader ----------------------------------------------------------------------------------

class TFormReader {
 public:
  TFormReader(const std::string& text, const std::string& fileName)
      : FText(text), FFile(fileName) {}

  TComponent* Read(TComponent* existingRoot, TComponent* owner) {
    try {
      SkipBlanks();
      // The keyword is consumed here because ReadObject starts after it, for the root as for
      // nested objects.
      if (!SameText(Ident(), "object")) Fail(FLine, "'object' expected");
      ReadObject(nullptr, existingRoot, owner, 0);
      SkipBlanks();
      if (!AtEnd()) Fail(FLine, "end of file expected");
      // Waits for the last object, so a property may refer to a component that appears further
      // down in the text.
      ResolveFixups();
      // Reading ends for all components before the first Loaded call, while csLoading stays set on
      // those whose turn has not come.
      for (TComponent* c : FLoaded) c->SetLoadingState(false, true);
      // In the order read: the root first, then its children in file order.
      for (TComponent* c : FLoaded) {
        c->Loaded();
        c->ClearLoading();  // also for a heir that does not call the base
      }
      return FRoot;
    } catch (...) {
      // A root made by this read owns every component created under it, so deleting it frees them
      // all. A root passed in belongs to the caller: it survives with its reading flags cleared,
      // and only the new children are deleted, the newest first. Properties already set on it stay
      // changed.
      if (FFreshRoot) {
        delete FRoot;
      } else {
        for (auto it = FCreated.rbegin(); it != FCreated.rend(); ++it) delete *it;
        if (FRoot) FRoot->SetLoadingState(false, false);
      }
      throw;
    }
  }

 private:
  // ---- lexing
  bool AtEnd() const { return FPos >= FText.size(); }
  // The NUL at the end of the text matches none of the characters the parser looks for, so
  // scanning loops stop there without a test of their own.
  char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }

  void SkipBlanks() {
    while (!AtEnd()) {
      char c = FText[FPos];
      if (c == '\n') {
        // Lines are counted here alone. Other code must not step over a line break itself, or the
        // positions in later messages would be off.
        ++FLine;
      } else if (c != ' ' && c != '\t' && c != '\r' && c != '\f' && c != '\v') {
        break;
      }
      ++FPos;
    }
  }

  [[noreturn]] void Fail(int line, const std::string& message) const {
    throw EReadError(Where(line) + message);
  }
  std::string Where(int line) const { return FFile + "(" + std::to_string(line) + "): "; }

  std::string Ident() {
    SkipBlanks();
    if (!IsIdentStart(Peek())) Fail(FLine, "identifier expected");
    std::size_t start = FPos;
    while (!AtEnd() && IsIdentChar(FText[FPos])) ++FPos;
    return FText.substr(start, FPos - start);
  }

  // Identifiers joined by dots: "Font.Name", "Form2.Button1".
  std::string QualifiedIdent() {
    std::string id = Ident();
    while (Peek() == '.') {
      ++FPos;
      // Checked before Ident, which would skip blanks and so accept a gap after the dot.
      if (!IsIdentStart(Peek())) Fail(FLine, "identifier expected after '.'");
      id += '.' + Ident();
    }
    return id;
  }

  void Expect(char c, const std::string& context) {
    SkipBlanks();
    if (Peek() != c) Fail(FLine, context + "'" + std::string(1, c) + "' expected");
    ++FPos;
  }

  // ---- values
  TPropValue Value(const std::string& ctx) {
    SkipBlanks();
    char c = Peek();
    // The first character decides the kind of value. The bracketed forms are entered with the
    // opening character unread, and each of them steps over it first.
    if (c == '[') return SetValue(ctx);
    if (c == '(') return ListValue(ctx);
    if (c == '{') return BinaryValue(ctx);
    if (c == '\'' || c == '#') return TPropValue::String(StringValue(ctx));
    if (c == '-' || c == '+' || c == '$' || IsDigit(c)) return Number(ctx);
    if (IsIdentStart(c)) return TPropValue::Ident(QualifiedIdent());
    if (AtEnd()) Fail(FLine, ctx + "value expected, found end of file");
    Fail(FLine, ctx + "value expected");
  }

  TPropValue Number(const std::string& ctx) {
    bool negative = false;
    if (Peek() == '-' || Peek() == '+') {
      negative = Peek() == '-';
      ++FPos;
    }
    if (Peek() == '$') {
      ++FPos;
      std::uint64_t v = 0;
      int digits = 0;
      for (int d; (d = HexDigit(Peek())) >= 0; ++FPos, ++digits) {
        // Any of the top four bits set means that the next multiplication by 16 would push digits
        // out of the 64 bits.
        if (v >> 60) Fail(FLine, ctx + "number too large");
        v = v * 16 + static_cast<std::uint64_t>(d);
      }
      if (digits == 0) Fail(FLine, ctx + "hexadecimal digits expected");
      if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        Fail(FLine, ctx + "number too large");
      auto i = static_cast<std::int64_t>(v);
      return TPropValue::Integer(negative ? -i : i);
    }
    std::size_t start = FPos;
    bool real = false;
    while (IsDigit(Peek())) ++FPos;
    if (FPos == start) Fail(FLine, ctx + "digits expected");
    // A dot belongs to the number only if a digit follows it.
    if (Peek() == '.' && FPos + 1 < FText.size() && IsDigit(FText[FPos + 1])) {
      real = true;
      ++FPos;
      while (IsDigit(Peek())) ++FPos;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      // Remembers the position of the 'e' in case no exponent follows. For "2e" the position goes
      // back to the 'e', and the identifier check below then rejects the number.
      std::size_t save = FPos++;
      if (Peek() == '+' || Peek() == '-') ++FPos;
      if (IsDigit(Peek())) {
        real = true;
        while (IsDigit(Peek())) ++FPos;
      } else {
        FPos = save;
      }
    }
    if (IsIdentChar(Peek())) Fail(FLine, ctx + "invalid number");
    // The range starts after the sign, because from_chars does not accept a leading '+'. The sign
    // is put back on the result.
    const char* first = FText.data() + start;
    const char* last = FText.data() + FPos;
    if (real) {
      double d = 0;
      auto r = std::from_chars(first, last, d);
      if (r.ec != std::errc() || !std::isfinite(d)) Fail(FLine, ctx + "invalid number");
      return TPropValue::Real(negative ? -d : d);
    }
    std::uint64_t u = 0;
    auto r = std::from_chars(first, last, u);
    // The negative range reaches one further than the positive, so the flag adds 1 to the limit:
    // 9223372036854775808 is accepted only with a minus sign.
    if (r.ec != std::errc() ||
        u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + negative)
      Fail(FLine, ctx + "number too large");
    // Negates in unsigned arithmetic, where wrapping is defined. The lowest value has no positive
    // counterpart in 64 signed bits, so negating it after the conversion would overflow.
    std::int64_t i = negative ? static_cast<std::int64_t>(0 - u) : static_cast<std::int64_t>(u);
    return TPropValue::Integer(i);
  }

  // Quoted parts and #nnn characters side by side, and such strings joined by '+'.
  std::string StringValue(const std::string& ctx) {
    std::string out;
    for (;;) {
      SkipBlanks();
      if (Peek() != '\'' && Peek() != '#') Fail(FLine, ctx + "string expected");
      while (Peek() == '\'' || Peek() == '#') {
        if (Peek() == '\'') {
          ++FPos;
          for (;;) {
            // A string cannot run over a line break, so a missing quote is reported on its own
            // line instead of swallowing the rest of the text.
            if (AtEnd() || Peek() == '\n' || Peek() == '\r')
              Fail(FLine, ctx + "unterminated string");
            if (static_cast<unsigned char>(Peek()) >= 0x80) {
              // A byte outside any UTF-8 sequence is read as Latin-1, as older 8-bit files
              // mean it, so that every string read is UTF-8.
              if (std::size_t n = Utf8Sequence(FText, FPos)) {
                out.append(FText, FPos, n);
                FPos += n;
              } else {
                AppendUtf8(out, static_cast<unsigned char>(FText[FPos++]));
              }
              continue;
            }
            char c = FText[FPos++];
            if (c == '\'') {
              // A quote followed by another stands for one quote character, so 'it''s' yields
              // it's. A single one closes this part.
              if (Peek() != '\'') break;
              ++FPos;
            }
            out += c;
          }
        } else {
          ++FPos;
          std::uint64_t cp = 0;
          int digits = 0;
          if (Peek() == '$') {
            ++FPos;
            // Stops once the value passes the last code point, so a long run of digits cannot
            // overflow; the check below then reports it.
            for (int d; (d = HexDigit(Peek())) >= 0 && cp <= 0x10FFFF; ++FPos, ++digits)
              cp = cp * 16 + static_cast<std::uint64_t>(d);
          } else {
            for (; IsDigit(Peek()) && cp <= 0x10FFFF; ++FPos, ++digits)
              cp = cp * 10 + static_cast<std::uint64_t>(Peek() - '0');
          }
          if (digits == 0) Fail(FLine, ctx + "character code expected after '#'");
          if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            Fail(FLine, ctx + "invalid character code");
          AppendUtf8(out, static_cast<std::uint32_t>(cp));
        }
      }
      // Looks past the blanks for a '+'. Without one, the position and line go back to the end of
      // the string, so that blanks are left for the caller to skip.
      std::size_t savePos = FPos;
      int saveLine = FLine;
      SkipBlanks();
      if (Peek() != '+') {
        FPos = savePos;
        FLine = saveLine;
        return out;
      }
      ++FPos;
    }
  }

  TPropValue SetValue(const std::string& ctx) {
    ++FPos;
    std::vector<std::string> members;
    SkipBlanks();
    if (Peek() == ']') {
      ++FPos;
      return TPropValue::Set(members);
    }
    for (;;) {
      SkipBlanks();
      // A name is required after each comma, so a trailing comma as in [a, ] is an error, while an
      // empty set was handled above.
      if (!IsIdentStart(Peek())) Fail(FLine, ctx + "set member expected");
      members.push_back(Ident());
      SkipBlanks();
      if (Peek() == ']') break;
      if (Peek() != ',') Fail(FLine, ctx + "',' or ']' expected");
      ++FPos;
    }
    ++FPos;
    return TPropValue::Set(std::move(members));
  }

  TPropValue ListValue(const std::string& ctx) {
    ++FPos;
    std::vector<std::string> items;
    for (;;) {
      SkipBlanks();
      if (Peek() == ')') break;
      if (AtEnd()) Fail(FLine, ctx + "')' expected");
      // Items need no separator: StringValue stops at a blank that no '+' follows. 'a' 'b' gives
      // two items, and 'a' + 'b' gives one.
      items.push_back(StringValue(ctx));
    }
    ++FPos;
    return TPropValue::List(std::move(items));
  }

  TPropValue BinaryValue(const std::string& ctx) {
    ++FPos;
    std::vector<std::uint8_t> bytes;
    int high = -1;
    for (;;) {
      SkipBlanks();
      if (AtEnd()) Fail(FLine, ctx + "'}' expected");
      char c = FText[FPos++];
      if (c == '}') break;
      int d = HexDigit(c);
      if (d < 0) Fail(FLine, ctx + "hexadecimal digit expected");
      // Holds the first digit of a pair until the second arrives, so blanks and line breaks may
      // fall anywhere. With 4 and then F the byte is 4 * 16 + 15 = 79.
      if (high < 0) {
        high = d;
      } else {
        bytes.push_back(static_cast<std::uint8_t>(high * 16 + d));
        high = -1;
      }
    }
    if (high >= 0) Fail(FLine, ctx + "odd number of hexadecimal digits");
    return TPropValue::Binary(std::move(bytes));
  }

  // ---- objects
  // The keyword "object" is read; reads the rest of the block.
  TComponent* ReadObject(TComponent* enclosing, TComponent* existingRoot, TComponent* owner,
                         int depth) {
    int line = FLine;
    if (depth >= MaxNesting) Fail(line, "objects nested too deeply");
    // "object Name: TClass", or "object TClass" for a component without a name.
    std::string name = Ident();
    std::string className;
    SkipBlanks();
    if (Peek() == ':') {
      ++FPos;
      className = Ident();
    } else {
      className = std::move(name);
      // A moved-from string has an unspecified value, and the code below relies on an empty name
      // for an unnamed object.
      name.clear();
    }
    const std::string objWhere = "object " + (name.empty() ? className : name) + ": ";

    TComponent* comp = nullptr;
    // The class named in the text is neither looked up nor compared for an existing root; its
    // properties decide what can be read.
    if (existingRoot) {
      comp = existingRoot;
      FRoot = comp;
      FContext.Root = comp;
    } else {
      const TComponentFactory* factory = GetClass(className);
      if (!factory) throw EClassNotFound(Where(line) + "Class " + className + " not found");
      // Every nested component is owned by the root, however deep it lies, so that all names share
      // one scope and references can be found there. The enclosing object becomes only its parent,
      // further down.
      comp = Guard(line, objWhere, [&] { return (*factory)(enclosing ? FRoot : owner); });
      if (!comp) Fail(line, objWhere + "class " + className + " created nothing");
      if (enclosing) {
        // Recorded before the name and parent are set, because either may throw and the cleanup
        // must then know the component.
        FCreated.push_back(comp);
      } else {
        FRoot = comp;
        FContext.Root = comp;
        FFreshRoot = true;
      }
    }
    FLoaded.push_back(comp);
    // Set before the name, the parent and the properties, so setters can tell that they are called
    // from a read.
    comp->SetLoadingState(true, true);
    Guard(line, objWhere, [&] {
      // An unnamed block clears the name of an existing root that had one.
      if (comp->Name() != name) comp->SetName(name);
      if (enclosing) comp->SetParentComponent(enclosing);
      return 0;
    });

    for (;;) {
      SkipBlanks();
      if (AtEnd()) Fail(FLine, objWhere + "'end' expected");
      // Kept because a value can span several lines, and an error in applying it should point at
      // the property's name.
      int propLine = FLine;
      std::string id = QualifiedIdent();
      // Both keywords are tested ahead of the properties, so a property called "end" or "object"
      // cannot be set from text.
      if (SameText(id, "end")) break;
      if (SameText(id, "object")) {
        ReadObject(comp, nullptr, nullptr, depth + 1);
        continue;
      }
      const std::string where = Where(propLine) + "property " + id + ": ";
      SkipBlanks();
      if (Peek() != '=') throw EReadError(where + "'=' expected");
      ++FPos;
      TPropValue value = Value("property " + id + ": ");
      Apply(comp, id, value, where);
    }
    return comp;
  }

  template <class F>
  auto Guard(int line, const std::string& what, F f) -> decltype(f()) {
    try {
      return f();
    } catch (const EReadError&) {
      // Already carries its position; going through the next handler would put a second prefix in
      // front.
      throw;
    } catch (const Exception& e) {
      throw EReadError(Where(line) + what + e.Message());
    }
  }

  void Apply(TComponent* comp, const std::string& path, const TPropValue& value,
             const std::string& where) {
    // Walks a dotted path one part at a time. For Font.Name, the first round takes "Font", moves
    // to that object and its property list, and the second sets "Name" there. Every part but the
    // last must be an object, and the last must not be one.
    TObject* instance = comp;
    const TPropList* list = &comp->Props();
    std::string className = comp->ClassName();
    std::size_t start = 0;
    for (;;) {
      std::size_t dot = path.find('.', start);
      std::string part = path.substr(start, dot == std::string::npos ? dot : dot - start);
      const TPropInfo* info = list->Find(part);
      if (!info) throw EReadError(where + "no property " + part + " in " + className);
      if (dot == std::string::npos) {
        if (info->IsObject()) throw EReadError(where + part + " is an object, not a value");
        // The context holds the component, even when the property belongs to an object inside it,
        // and the position text that an error message needs.
        FContext.Instance = comp;
        FContext.Where = where;
        try {
          info->Set(instance, value, *info, FContext);
        } catch (const Exception& e) {
          throw EReadError(where + e.Message());
        }
        return;
      }
      if (!info->IsObject()) throw EReadError(where + part + " has no properties");
      TObject* sub = info->GetObject(instance);
      if (!sub) throw EReadError(where + part + " is not assigned");
      list = &info->ObjectProps(sub);
      instance = sub;
      // From here on, messages name the property that led to the object instead of a class.
      className = part;
      start = dot + 1;
    }
  }

  TComponent* Resolve(const std::string& name) const {
    std::size_t dot = name.find('.');
    // A plain name means the root itself or one of the components it owns, with the root tried
    // first.
    if (dot == std::string::npos)
      return SameText(FRoot->Name(), name) ? FRoot : FRoot->FindComponent(name);
    // "Form2.Button1": another form among the root's siblings.
    std::string formName = name.substr(0, dot);
    std::string rest = name.substr(dot + 1);
    TComponent* form = SameText(FRoot->Name(), formName) ? FRoot
                       : FRoot->Owner()                  ? FRoot->Owner()->FindComponent(formName)
                                                         : nullptr;
    // One dot is the limit, so a longer path such as A.B.C finds nothing and is reported as not
    // found.
    return form && rest.find('.') == std::string::npos ? form->FindComponent(rest) : nullptr;
  }

  void ResolveFixups() {
    // Takes the list out of the context, so applying a reference cannot change the list being
    // walked.
    std::vector<TFixup> fixups = std::move(FContext.Fixups);
    for (TFixup& f : fixups) {
      TComponent* target = Resolve(f.RefName);
      if (!target) throw EReadError(f.Where + "component " + f.RefName + " not found");
      try {
        f.Apply(target);
      } catch (const Exception& e) {
        throw EReadError(f.Where + e.Message());
      }
    }
  }

  // A reference, so the text must outlive the reader. The functions below keep to this by using
  // the reader only within one call.
  const std::string& FText;
  std::string FFile;
  std::size_t FPos = 0;
  int FLine = 1;
  TComponent* FRoot = nullptr;
  bool FFreshRoot = false;
  std::vector<TComponent*> FCreated;  // children made by this read, in creation order
  std::vector<TComponent*> FLoaded;   // every component read, the root first
  TPropContext FContext;
};

// ---- Writer ----------------------------------------------------------------------------------

std::string Quoted(const std::string& s) {
  std::string out;
  // True while a quoted part is open. Control characters close it and are written as codes, so a
  // line feed between a and b comes out as 'a'#10'b'.
  bool open = false;
  auto openQuote = [&] {
    if (!open) out += '\'';
    open = true;
  };
  auto closeQuote = [&] {
    if (open) out += '\'';
    open = false;
  };
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 32 && c < 127) {
      openQuote();
      out += static_cast<char>(c);
      if (c == '\'') out += '\'';
      ++i;
    } else if (std::size_t n = c >= 0x80 ? Utf8Sequence(s, i) : 0) {
      openQuote();
      out.append(s, i, n);
      i += n;
    } else {
      closeQuote();
      // Takes control characters, 127 and bytes outside a UTF-8 sequence. The reader treats the
      // number as a code point, so byte 233 comes back as the two UTF-8 bytes of character 233.
      out += '#' + std::to_string(c);
      ++i;
    }
  }
  // An empty string still needs its quotes, or no value would follow the equals sign.
  if (out.empty()) return "''";
  closeQuote();
  return out;
}

std::string FloatText(double d, bool single) {
  char buf[64];
  // to_chars gives the shortest text that reads back to the same value. A single has to be
  // narrowed first: 0.1 stored as float and printed as double would come out as
  // 0.10000000149011612.
  auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(d))
                  : std::to_chars(buf, buf + sizeof buf, d);
  return std::string(buf, r.ptr);
}

class TFormWriter {
 public:
  std::string Write(TComponent* root) {
    FRoot = root;
    WriteObject(root, 0);
    return FOut;
  }

 private:
  void WriteObject(TComponent* comp, int depth) {
    const std::string indent(2 * depth, ' ');
    // Marks the component while its properties and children are written; the flag is cleared on
    // the error path too, so a failed write does not leave it set.
    comp->SetWriting(true);
    const std::string& name = comp->Name();
    FOut += indent + "object " + (name.empty() ? std::string() : name + ": ") + comp->ClassName() + "\n";
    try {
      WriteProps(comp, comp->Props(), std::string(), indent + "  ");
      // The root goes along because the base GetChildren lists children for the root alone.
      comp->GetChildren([&](TComponent* child) { WriteObject(child, depth + 1); }, FRoot);
    } catch (...) {
      comp->SetWriting(false);
      throw;
    }
    comp->SetWriting(false);
    FOut += indent + "end\n";
  }

  void WriteProps(TObject* instance, const TPropList& list, const std::string& prefix,
                  const std::string& indent) {
    for (const TPropInfo& info : list.Items()) {
      // An object property gets no line of its own. Its properties are written with the name as a
      // prefix, such as "Font.Name", which is the form Apply takes apart. An object that is null
      // is left out.
      if (info.IsObject()) {
        if (info.StoredIf && !info.StoredIf(instance)) continue;
        if (TObject* sub = info.GetObject(instance))
          WriteProps(sub, info.ObjectProps(sub), prefix + info.Name + ".", indent);
        continue;
      }
      if (!info.IsStored(instance)) continue;
      FOut +=
          indent + prefix + info.Name + " = " + ValueText(info, info.Get(instance), indent) + "\n";
    }
  }

  static std::string ValueText(const TPropInfo& info, const TPropValue& v,
                               const std::string& indent) {
    switch (v.Type) {
      case TPropValue::vtNone:
        return "nil";
      case TPropValue::vtInteger:
        return std::to_string(v.Int);
      case TPropValue::vtFloat:
        return FloatText(v.Float, info.IsSingle);
      case TPropValue::vtString:
        return Quoted(v.Str);
      case TPropValue::vtIdent:
        return v.Str;
      case TPropValue::vtSet: {
        std::string s = "[";
        for (std::size_t i = 0; i < v.Items.size(); ++i) s += (i ? ", " : "") + v.Items[i];
        return s + "]";
      }
      case TPropValue::vtList: {
        std::string s = "(";
        // One item on each line without separators, as ListValue expects.
        for (const std::string& item : v.Items) s += "\n" + indent + "  " + Quoted(item);
        return s + ")";
      }
      case TPropValue::vtBinary: {
        static const char* hex = "0123456789ABCDEF";
        std::string s = "{";
        for (std::size_t i = 0; i < v.Bytes.size(); ++i) {
          // Starts a new line before bytes 0, 32, 64 and so on, so an empty value stays on one
          // line as {}.
          if (i % BytesPerLine == 0) s += "\n" + indent + "  ";
          s += hex[v.Bytes[i] >> 4];
          s += hex[v.Bytes[i] & 15];
        }
        return s + "}";
      }
    }
    return "nil";
  }

  TComponent* FRoot = nullptr;
  std::string FOut;
};

}  // namespace

// Reads into a root the caller owns. The owner argument is null because it matters only when the
// root has to be created.
void ReadRootFromText(const std::string& Text, TComponent* Root, const std::string& FileName) {
  TFormReader reader(Text, FileName);
  reader.Read(Root, nullptr);
}

// Creates the root from the class named in the text and gives it to Owner. With a null Owner, the
// caller has to delete the result.
TComponent* ReadComponentFromText(const std::string& Text, TComponent* Owner,
                                  const std::string& FileName) {
  TFormReader reader(Text, FileName);
  return reader.Read(nullptr, Owner);
}

void ReadComponentRes(const std::string& ResourceName, TComponent* Root) {
  const TResourceData* res = FindResource(ResourceName);
  if (!res) throw EResNotFound("Resource " + ResourceName + " not found");
  // Copies by the stored size, so the data needs no terminating NUL. The resource name takes the
  // place of the file name in error messages.
  ReadRootFromText(std::string(reinterpret_cast<const char*>(res->Data), res->Size), Root,
                   ResourceName);
}

std::string WriteComponentToText(TComponent* Root) { return TFormWriter().Write(Root); }

}  // namespace korvan
