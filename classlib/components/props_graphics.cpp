// Published properties of the graphics objects: colours, fonts, pens, brushes, pictures and
// bitmaps.
#include <cstring>

#include "classlib/components/properties.h"

namespace korvan {

namespace props_detail {

// Gives a named colour as its identifier and any other as a plain integer; ColorValue accepts both
// forms, so a value written here can be read back.
TPropValue ColorIdent(std::int64_t color) {
  std::string ident;
  if (ColorToIdent(static_cast<TColor>(color), ident)) return TPropValue::Ident(ident);
  return TPropValue::Integer(color);
}

// Accepts an identifier or an integer and raises for everything else: EReadError for an unknown
// name, OutOfRange for a number that does not fit 32 bits, Mismatch for a value of another type.
std::int64_t ColorValue(const TPropValue& v) {
  if (v.Type == TPropValue::vtIdent) {
    TColor c;
    if (IdentToColor(v.Str, c)) return c;
    throw EReadError("'" + v.Str + "' is not a colour");
  }
  if (v.Type == TPropValue::vtInteger) {
    // Unsigned spellings ($FF00000F) of the negative system colours are accepted too.
    if (v.Int < std::numeric_limits<std::int32_t>::min() || v.Int > 0xFFFFFFFFLL)
      OutOfRange(v.Int, std::numeric_limits<std::int32_t>::min(), 0xFFFFFFFFLL);
    // Going through uint32 folds both spellings onto one value: $FF00000F is 4278190095, which
    // becomes -16777201, the same colour as that negative number given directly.
    return static_cast<TColor>(static_cast<std::uint32_t>(v.Int));
  }
  Mismatch("a colour", v);
}

}  // namespace props_detail

namespace {

// Writes the low byte first whatever the machine's byte order, so 258 gives 02 01 00 00. SizedPart
// reads the length back the same way.
void AppendSize(std::vector<std::uint8_t>& out, std::size_t n) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
}

// A bitmap's data is its BMP file behind a 32-bit length.
std::vector<std::uint8_t> BitmapData(const TBitmap& b) {
  std::vector<std::uint8_t> out;
  // An empty bitmap gives no bytes at all, not a length of zero. LoadBitmapData relies on this and
  // takes empty data as an order to clear.
  if (b.Empty()) return out;
  std::vector<std::uint8_t> bmp = b.SaveToBytes();
  AppendSize(out, bmp.size());
  out.insert(out.end(), bmp.begin(), bmp.end());
  return out;
}

// Returns the block whose 32-bit length starts at offset at. Bytes after the block are ignored;
// data that ends early raises EReadError.
std::vector<std::uint8_t> SizedPart(const std::vector<std::uint8_t>& data, std::size_t at) {
  if (data.size() < at + 4) throw EReadError("bitmap data too short");
  std::size_t n = 0;
  for (int i = 0; i < 4; ++i) n |= static_cast<std::size_t>(data[at + i]) << (8 * i);
  // Comparing with what remains avoids adding n to an offset, and the check above ensures the
  // subtraction cannot wrap. With 20 bytes and at = 8, 8 bytes remain, so a length of 9 is
  // refused.
  if (n > data.size() - at - 4) throw EReadError("bitmap data too short");
  return std::vector<std::uint8_t>(data.begin() + at + 4, data.begin() + at + 4 + n);
}

void LoadBitmapData(TBitmap& b, const std::vector<std::uint8_t>& data) {
  if (data.empty()) {
    b.SetSize(0, 0);
    return;
  }
  b.LoadFromBytes(SizedPart(data, 0));
}

// A picture's data names the graphic's class (a length byte and the name), then its data.
std::vector<std::uint8_t> PictureData(TPicture& p) {
  std::vector<std::uint8_t> out;
  TGraphic* g = p.Graphic();
  if (!g || g->Empty()) return out;
  // Every graphic that is not a TBitmap is labelled TIcon, so a further graphic class needs its
  // own name here and a matching branch in LoadPictureData.
  const char* name = dynamic_cast<TBitmap*>(g) ? "TBitmap" : "TIcon";
  out.push_back(static_cast<std::uint8_t>(std::strlen(name)));
  out.insert(out.end(), name, name + std::strlen(name));
  if (auto* b = dynamic_cast<TBitmap*>(g)) {
    // A bitmap keeps its own length inside the picture data: a 100-byte BMP takes 1 + 7 + 4 + 100
    // = 112 bytes. An icon has no length and runs to the end of the data.
    std::vector<std::uint8_t> data = BitmapData(*b);
    out.insert(out.end(), data.begin(), data.end());
  } else {
    std::vector<std::uint8_t> data = g->SaveToBytes();
    out.insert(out.end(), data.begin(), data.end());
  }
  return out;
}

void LoadPictureData(TPicture& p, const std::vector<std::uint8_t>& data) {
  if (data.empty()) {
    p.SetGraphic(nullptr);
    return;
  }
  std::size_t n = data[0];
  // The empty case has returned already, so data[0] exists; this check keeps the name, up to 255
  // bytes long, inside the data.
  if (data.size() < 1 + n) throw EReadError("picture data too short");
  std::string name(data.begin() + 1, data.begin() + 1 + n);
  if (name == "TBitmap") {
    p.Bitmap()->LoadFromBytes(SizedPart(data, 1 + n));
  } else if (name == "TIcon") {
    p.Icon()->LoadFromBytes(std::vector<std::uint8_t>(data.begin() + 1 + n, data.end()));
  } else {
    throw EReadError("unknown graphic class " + name);
  }
}

// Wraps a pair of byte functions as a binary property called Data. The type is checked here, so
// set receives binary values only.
TPropInfo DataProp(std::function<std::vector<std::uint8_t>(TObject*)> get,
                   std::function<void(TObject*, const std::vector<std::uint8_t>&)> set) {
  TPropInfo i;
  i.Name = "Data";
  i.Kind = pkBinary;
  // The same value the getters produce for an empty picture or bitmap.
  i.Default = TPropValue::Binary({});
  i.Get = [get](TObject* o) { return TPropValue::Binary(get(o)); };
  i.Set = [set](TObject* o, const TPropValue& v, const TPropInfo&, TPropContext&) {
    if (v.Type != TPropValue::vtBinary) props_detail::Mismatch("binary data", v);
    set(o, v.Bytes);
  };
  return i;
}

}  // namespace

// Makes Font stored only while ParentFont is not true. The list is left alone if either property
// is missing or of another kind, or if Font already has a condition of its own.
void StoreFontUnlessParentFont(TPropList& List) {
  const TPropInfo* font = List.Find("Font");
  const TPropInfo* parentFont = List.Find("ParentFont");
  if (!font || font->Kind != pkFont || font->StoredIf || !parentFont ||
      parentFont->Kind != pkBoolean)
    return;
  TPropInfo copy = *font;
  // The getter is captured by value, so the condition does not depend on the parentFont pointer
  // into List staying valid while the list changes.
  copy.StoredIf = [get = parentFont->Get](TObject* o) { return get(o).Str != "True"; };
  List.Add(std::move(copy));
}

// The list is built on the first call and the same object is returned from then on, so callers may
// keep the reference.
const TPropList& FontProps() {
  // Every font property is written when the font is: a component may start from another font
  // than the class library's default.
  static const TPropList list = [] {
    TPropList l;
    TPublisher<TFont> p(l);
    p.Int("Charset", &TFont::Charset, &TFont::SetCharset).Range(0, 255);
    p.Color("Color", &TFont::Color, &TFont::SetColor);
    p.Int("Height", &TFont::Height, &TFont::SetHeight);
    p.String("Name", &TFont::Name, &TFont::SetName, std::nullopt);
    p.Enum("Pitch", &TFont::Pitch, &TFont::SetPitch, fpDefault);
    p.Set("Style", &TFont::Style, &TFont::SetStyle);
    return l;
  }();
  return list;
}

const TPropList& PenProps() {
  static const TPropList list = [] {
    TPropList l;
    TPublisher<TPen> p(l);
    p.Color("Color", &TPen::Color, &TPen::SetColor, clBlack);
    p.Enum("Mode", &TPen::Mode, &TPen::SetMode, pmCopy);
    p.Enum("Style", &TPen::Style, &TPen::SetStyle, psSolid);
    p.Int("Width", &TPen::Width, &TPen::SetWidth, 1);
    return l;
  }();
  return list;
}

const TPropList& BrushProps() {
  static const TPropList list = [] {
    TPropList l;
    TPublisher<TBrush> p(l);
    p.Color("Color", &TBrush::Color, &TBrush::SetColor, clWhite);
    p.Enum("Style", &TBrush::Style, &TBrush::SetStyle, bsSolid);
    return l;
  }();
  return list;
}

const TPropList& PictureProps() {
  static const TPropList list = [] {
    TPropList l;
    // The casts are unchecked: this list must be applied to TPicture objects only.
    l.Add(DataProp([](TObject* o) { return PictureData(*static_cast<TPicture*>(o)); },
                   [](TObject* o, const std::vector<std::uint8_t>& d) {
                     LoadPictureData(*static_cast<TPicture*>(o), d);
                   }));
    return l;
  }();
  return list;
}

const TPropList& BitmapProps() {
  static const TPropList list = [] {
    TPropList l;
    // Also an unchecked cast, here to TBitmap. No class name precedes the data as it does for a
    // picture; the bytes begin with the length.
    l.Add(DataProp([](TObject* o) { return BitmapData(*static_cast<TBitmap*>(o)); },
                   [](TObject* o, const std::vector<std::uint8_t>& d) {
                     LoadBitmapData(*static_cast<TBitmap*>(o), d);
                   }));
    return l;
  }();
  return list;
}

}  // namespace korvan
