/*
 * Passes text and bitmap operations on to the store that ClipboardStore() returns, so a TClipboard
 * object holds no data of its own.
 */
#include "classlib/controls/clipbrd.h"

namespace korvan {

// A missing text reads as an empty string; HasFormat(CF_TEXT) tells the two apart.
std::string TClipboard::AsText() const { return ClipboardStore().Text().value_or(std::string()); }
void TClipboard::SetAsText(const std::string& v) { ClipboardStore().SetText(v); }

bool TClipboard::HasFormat(Word Format) const {
  if (Format == CF_TEXT) return ClipboardStore().Text().has_value();
  if (Format == CF_BITMAP) return ClipboardStore().HasImage();
  return false;
}

void TClipboard::Clear() { ClipboardStore().Clear(); }

void TClipboard::Assign(const TBitmap* Source) {
  if (Source) ClipboardStore().SetImage(*Source);
}

bool TClipboard::AssignTo(TBitmap* Dest) const { return Dest && ClipboardStore().Image(*Dest); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

}  // namespace korvan
