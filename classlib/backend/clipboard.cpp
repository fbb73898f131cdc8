/*
 * Hands out one process-wide store that can be swapped at run time. The built-in store keeps its
 * content in memory, and each setter clears both fields first, so it holds text or a bitmap but
 * not both.
 */
#include "classlib/backend/clipboard.h"

namespace korvan {
namespace {

class TProcessClipboard : public TClipboardStore {
 public:
  void SetText(const std::string& text) override {
    Clear();
    FText = text;
  }
  // No value means no text is held, which differs from holding an empty text.
  std::optional<std::string> Text() const override { return FText; }
  void SetImage(const TBitmap& bitmap) override {
    Clear();
    FImage = std::make_unique<TBitmap>();
    FImage->Assign(bitmap);
  }
  bool HasImage() const override { return FImage != nullptr; }
  bool Image(TBitmap& bitmap) const override {
    if (!FImage) return false;
    bitmap.Assign(*FImage);
    return true;
  }
  void Clear() override {
    FText.reset();
    FImage.reset();
  }

 private:
  std::optional<std::string> FText;
  std::unique_ptr<TBitmap> FImage;
};

std::unique_ptr<TClipboardStore>& Store() {
  static std::unique_ptr<TClipboardStore> s = std::make_unique<TProcessClipboard>();
  return s;
}

}  // namespace

TClipboardStore& ClipboardStore() { return *Store(); }

void SetClipboardStore(std::unique_ptr<TClipboardStore> store) {
  // The old store is destroyed here, so a reference from ClipboardStore must not be kept across
  // this call.
  Store() = store ? std::move(store) : std::make_unique<TProcessClipboard>();
}

}  // namespace korvan
