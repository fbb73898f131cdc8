// The pop-up menu a control names in its PopupMenu property. Only the component itself lives
// here so far: controls refer to it and forget it when it dies; showing menus comes with the
// standard controls.
#pragma once

#include "classlib/components/component.h"
#include "classlib/components/properties.h"

namespace korvan {

class TPopupMenu : public TComponent {
  KORVAN_CLASS(TPopupMenu, TComponent)

 public:
  explicit TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}
};

}  // namespace korvan
