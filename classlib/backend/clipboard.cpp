#include "classlib/backend/clipboard.h"

namespace korvan {
namespace {

class TProcessClipboard : public TClipboardStore {
 public:
  void SetText(const std::string& text) override {
    Clear();
    FText = text;
  }
  std::optional<std::string> Text() const override { return FText; }
  void SetImage(const TBitmap& bitmap) override {
    Clear();
    FImage = std::make_unique<TBitmap>();
    FImage->Assign(bitmap);
  }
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

std::string TClipboard::AsText() const { return Store()->Text().value_or(std::string()); }
void TClipboard::SetAsText(const std::string& Value) { Store()->SetText(Value); }

bool TClipboard::HasFormat(Word Format) const {
  if (Format == CF_TEXT) return Store()->Text().has_value();
  if (Format == CF_BITMAP) {
    TBitmap probe;
    return Store()->Image(probe);
  }
  return false;
}

void TClipboard::Clear() { Store()->Clear(); }

void TClipboard::Assign(const TBitmap* Source) {
  if (Source) Store()->SetImage(*Source);
}

bool TClipboard::AssignTo(TBitmap* Dest) const { return Dest && Store()->Image(*Dest); }

TClipboard* Clipboard() {
  static TClipboard c;
  return &c;
}

void SetClipboardStore(std::unique_ptr<TClipboardStore> store) {
  Store() = store ? std::move(store) : std::make_unique<TProcessClipboard>();
}

}  // namespace korvan
