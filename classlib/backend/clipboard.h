// The clipboard: text and bitmaps. Headless it keeps its data in the process; with real windows
// it is the window system's clipboard, shared with other programs.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "classlib/graphics/graphics.h"

namespace korvan {

constexpr Word CF_TEXT = 1;
constexpr Word CF_BITMAP = 2;

// Where the clipboard keeps its data; each Set replaces whatever was there.
class TClipboardStore {
 public:
  virtual ~TClipboardStore() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::optional<std::string> Text() const = 0;
  virtual void SetImage(const TBitmap& bitmap) = 0;
  // False when the clipboard holds no image.
  virtual bool Image(TBitmap& bitmap) const = 0;
  virtual void Clear() = 0;
};

class TClipboard : public TObject {
 public:
  std::string AsText() const;
  void SetAsText(const std::string& Value);
  bool HasFormat(Word Format) const;
  void Clear();
  // Puts a copy of the bitmap on the clipboard.
  void Assign(const TBitmap* Source);
  // Copies the clipboard's bitmap; false (Dest unchanged) when there is none.
  bool AssignTo(TBitmap* Dest) const;
};

TClipboard* Clipboard();
// Installs a store (nullptr restores an empty one in the process).
void SetClipboardStore(std::unique_ptr<TClipboardStore> store);

}  // namespace korvan
