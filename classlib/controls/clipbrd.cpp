#include "classlib/controls/clipbrd.h"

namespace korvan {

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

}  // namespace korvan
