// The tool bar's system information button opens the window of unit Fsysinf.
#include "showcase/demowin.h"
#include "showcase/fsysinf.h"

namespace korvan {
namespace {
const bool kRegistered = RegisterDemoWindowOf("SysInfBtn", SysInfoDemo);
}  // namespace
}  // namespace korvan
