/*
 * Maps each metric index to its value in one switch. Apart from the two screen sizes, which are
 * asked of the back end on every call, the results are constants, so callers may read them in any
 * order and at any time.
 */
#include "classlib/backend/metrics.h"

#include "classlib/backend/backend.h"

namespace korvan {

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN: return Backend().ScreenSize().cx;
    case SM_CYSCREEN: return Backend().ScreenSize().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL: return 16;
    case SM_CYCAPTION: return 19;  // an 18-pixel bar and the line below it
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    // The fixed-frame names are aliases of these two values; a case for them would be a duplicate
    // label.
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return 3;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return 32;
    case SM_SWAPBUTTON: return 0;
    case SM_CXSIZE: return 18;
    case SM_CYSIZE: return 18;
    case SM_CXFRAME:
    case SM_CYFRAME: return 4;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CYSMCAPTION: return 16;  // a 15-pixel bar and the line below it
    case SM_CXSMSIZE: return 12;
    case SM_CYSMSIZE: return 15;
    default: return 0;
  }
}

}  // namespace korvan
