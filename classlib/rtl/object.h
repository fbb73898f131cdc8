// Root of the class hierarchy and the plain notification event that most classes raise.
#pragma once

#include <functional>

namespace korvan {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

}  // namespace korvan
