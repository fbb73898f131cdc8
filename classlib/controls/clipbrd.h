// The clipboard that edits cut to and paste from. It holds text inside the application;
// a windowed back end may later carry it to the desktop's clipboard.
#pragma once

#include <string>

#include "classlib/rtl/object.h"

namespace korvan {

class TClipboard : public TObject {
 public:
  const std::string& AsText() const { return FText; }
  void SetAsText(const std::string& v) {
    FText = v;
    FHasText = true;
  }
  bool HasText() const { return FHasText; }
  void Clear() {
    FText.clear();
    FHasText = false;
  }

 private:
  std::string FText;
  bool FHasText = false;
};

// The application's one clipboard.
TClipboard* Clipboard();

}  // namespace korvan
