// The standard-control tests' fixture: a shown form to place controls on and a log of the
// events they raise, in the order raised.
#pragma once

#include <string>
#include <vector>

#include "classlib/rtl/object.h"
#include "tests/support/korvan_testing.h"

namespace korvan::test {

class HostedControls : public testing::AppFixture {
 protected:
  testing::FormHost host{320, 240};
  std::vector<std::string> events;
  // A handler that logs what into events.
  TNotifyEvent Note(const std::string& what) {
    return [this, what](TObject*) { events.push_back(what); };
  }
  template <class T>
  T* Place(int x, int y, int w, int h) {
    return host.Place<T>(x, y, w, h);
  }
};

}  // namespace korvan::test
