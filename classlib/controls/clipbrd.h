// The clipboard that edits cut to and paste from, for text and bitmaps. Headless it keeps its
// data in the process; with real windows it is the desktop's clipboard (classlib/backend/clipboard.h).
#pragma once

#include <string>

#include "classlib/backend/clipboard.h"
#include "classlib/graphics/graphics.h"
#include "classlib/rtl/object.h"

namespace korvan {

class TClipboard : public TObject {
 public:
  std::string AsText() const;
  void SetAsText(const std::string& v);
  bool HasText() const { return HasFormat(CF_TEXT); }
  bool HasFormat(Word Format) const;
  void Clear();
  // Puts a copy of the bitmap on the clipboard.
  void Assign(const TBitmap* Source);
  // Copies the clipboard's bitmap; false (Dest unchanged) when there is none.
  bool AssignTo(TBitmap* Dest) const;
};

// The application's one clipboard.
TClipboard* Clipboard();

}  // namespace korvan
