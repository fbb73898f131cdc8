#include "classlib/controls/menus.h"

namespace korvan {

KORVAN_PUBLISHED(TPopupMenu) {}

}  // namespace korvan
