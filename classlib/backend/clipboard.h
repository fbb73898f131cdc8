// Where the clipboard keeps its text and bitmaps: in the process (headless), or the desktop's
// clipboard with real windows, shared with other programs. TClipboard (classlib/controls/
// clipbrd.h) is the face the controls use.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "classlib/graphics/graphics.h"

namespace korvan {

constexpr Word CF_TEXT = 1;
constexpr Word CF_BITMAP = 2;

// Each Set replaces whatever the clipboard held.
class TClipboardStore {
 public:
  virtual ~TClipboardStore() = default;
  virtual void SetText(const std::string& text) = 0;
  virtual std::optional<std::string> Text() const = 0;
  virtual void SetImage(const TBitmap& bitmap) = 0;
  // False (bitmap unchanged) when the clipboard holds no image.
  virtual bool Image(TBitmap& bitmap) const = 0;
  virtual bool HasImage() const = 0;
  virtual void Clear() = 0;
};

TClipboardStore& ClipboardStore();
// Installs a store (nullptr restores an empty one in the process).
void SetClipboardStore(std::unique_ptr<TClipboardStore> store);

}  // namespace korvan
