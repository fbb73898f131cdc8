// Unit KrvMisc2, its form-bound part: TFormSize keeps its owner form within size limits and
// TDoubleInst guards against a second instance of the application.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "classlib/components/component.h"
#include "classlib/components/properties.h"
#include "classlib/controls/forms.h"
#include "classlib/rtl/exceptions.h"

namespace korvan {

namespace os {
class TInstanceGuard;
}
class TTimer;

// The owner of a form-bound component is not a form.
class TFormNotOwner : public Exception {
 public:
  using Exception::Exception;
};
// A second form-bound component of one class on the same form.
class TDuplicateComponent : public Exception {
 public:
  using Exception::Exception;
};

// The design-time checks of a form-bound component C: its owner is a form and holds no other C.
// Messages: the first for a wrong owner, the second for a duplicate.
template <class C>
void CheckFormBound(TComponent* Self, const std::string& NotOwner, const std::string& Duplicate) {
  TComponent* owner = Self->Owner();
  if (!owner || !owner->ComponentState().Contains(csDesigning)) return;
  if (!dynamic_cast<TForm*>(owner)) throw TFormNotOwner(NotOwner);
  int count = 0;
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (dynamic_cast<C*>(owner->Components(i))) ++count;
  if (count > 1) throw TDuplicateComponent(Duplicate);
}

class TFormSize : public TComponent {
  KORVAN_CLASS(TFormSize, TComponent)

 public:
  explicit TFormSize(TComponent* AOwner);
  ~TFormSize() override;

  TNotifyEvent OnResize;
  int WidthMin() const { return FWidthMin; }
  void SetWidthMin(int V);
  int WidthMax() const { return FWidthMax; }
  void SetWidthMax(int V);
  int HeightMin() const { return FHeightMin; }
  void SetHeightMin(int V);
  int HeightMax() const { return FHeightMax; }
  void SetHeightMax(int V);
  int TopMin() const { return FTopMin; }
  void SetTopMin(int V);
  int TopMax() const { return FTopMax; }
  void SetTopMax(int V);
  int LeftMin() const { return FLeftMin; }
  void SetLeftMin(int V);
  int LeftMax() const { return FLeftMax; }
  void SetLeftMax(int V);

  void SetSize();
  void FormResize(TObject* Sender);

 private:
  void SetMin(int& Min, int Max, int V);
  void SetMax(int& Max, int Min, int V);
  static constexpr int kNoLimit = 2147483647;
  int FWidthMin = -1, FWidthMax = kNoLimit, FHeightMin = -1, FHeightMax = kNoLimit;
  int FTopMin = -1, FTopMax = kNoLimit, FLeftMin = -1, FLeftMax = kNoLimit;
  TForm* FForm = nullptr;
};

// AbortInst arrives False; True ends the new instance.
using TDuplicate = std::function<void(TObject* Sender, bool& AbortInst)>;

class TDoubleInst : public TComponent {
  KORVAN_CLASS(TDoubleInst, TComponent)

 public:
  explicit TDoubleInst(TComponent* AOwner);
  ~TDoubleInst() override;

  bool SwitchToPrev() const { return FSwitchToPrev; }
  void SetSwitchToPrev(bool V) { FSwitchToPrev = V; }
  const std::string& InfoText() const { return FInfoText; }
  void SetInfoText(const std::string& V) { FInfoText = V; }
  bool ShowInfo() const { return FShowInfo; }
  void SetShowInfo(bool V) { FShowInfo = V; }
  TDuplicate OnDuplicate;

  void Loaded() override;
  // Claims the application's name; a running instance of it is reported, asked to come to the
  // front and this one ended as the settings say.
  void CheckForPrevious();
  // True while this instance holds the name.
  bool HoldsName() const;
  // The name claimed: the file-name part of the application title, at most 255 characters.
  static std::string InstanceName(const std::string& Title);

 private:
  void ServeRequests(TObject*);
  void Activate();
  bool FSwitchToPrev = false;
  std::string FInfoText;
  bool FShowInfo = false;
  std::unique_ptr<os::TInstanceGuard> FGuard;
  TTimer* FServer = nullptr;
};

// Registers the form-bound components for form files; linking the unit does it already.
void RegisterKrvMisc2Forms();

}  // namespace korvan
