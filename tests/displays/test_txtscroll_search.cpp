#include "tests/displays/txtscroll_fixture.h"
