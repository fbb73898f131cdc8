/*
 * Fits the shared x/y form to a recorder that has a separate setter for each channel. A table of
 * member pointers turns the channel number given to the overrides into the right setter, so
 * filling and showing need no switch of their own. The constructor ties the axis buttons to the
 * recorder and collects the form's parts.
 */
#include "demos/plane_show/xymain.h"

#include "classlib/components/formfile.h"
#include "classlib/rtl/exceptions.h"

namespace korvan::demo::plane {

TxyForm* xyForm = nullptr;

KORVAN_PUBLISHED(TxyForm) {}

namespace {

// The recorder's numbered properties of one channel.
struct TNumbered {
  void (TxyGraph::*Res)(bool);
  bool (TxyGraph::*Buff)(Single, Single);
  void (TxyGraph::*Vis)(bool);
};

constexpr TNumbered kChannels[kXyFillChannels] = {
    {&TxyGraph::SetChan1Res, &TxyGraph::SetCh1Buff, &TxyGraph::SetChan1Vis},
    {&TxyGraph::SetChan2Res, &TxyGraph::SetCh2Buff, &TxyGraph::SetChan2Vis},
    {&TxyGraph::SetChan3Res, &TxyGraph::SetCh3Buff, &TxyGraph::SetChan3Vis},
    {&TxyGraph::SetChan4Res, &TxyGraph::SetCh4Buff, &TxyGraph::SetChan4Vis},
};

// Channels count from 1 and table entries from 0. CheckIndex gets the number before 1 is taken
// off: channel 3 reads entry 2 and so reaches SetCh3Buff.
const TNumbered& Numbered(int Chan) { return kChannels[CheckIndex(Chan, 1, kXyFillChannels, "Channel") - 1]; }

}  // namespace

TxyForm::TxyForm(TComponent* AOwner) : TxyFormBase(AOwner, kCaptionText, "xyGraph") {
  RegisterHandler("xBtnDown", [this](TObject*) { xyGraph->SetNonLinearX(true); });
  RegisterHandler("xBtnUp", [this](TObject*) { xyGraph->SetNonLinearX(false); });
  RegisterHandler("yBtnDown", [this](TObject*) { xyGraph->SetNonLinearY(true); });
  RegisterHandler("yBtnUp", [this](TObject*) { xyGraph->SetNonLinearY(false); });
  ReadComponentRes("TXYFORM", this);

  xyGraph = FormPart<TxyGraph>(this, "xyGraph");
  xBtn = FormPart<TBevel3D>(this, "xBtn");
  yBtn = FormPart<TBevel3D>(this, "yBtn");
  // The parts must have been read from the resource before they can be looked up.
  FindPanelParts();
}

void TxyForm::ResetChannel(int Chan) { (xyGraph->*Numbered(Chan).Res)(true); }

bool TxyForm::AddPoint(int Chan, Single X, Single Y) { return (xyGraph->*Numbered(Chan).Buff)(X, Y); }

void TxyForm::SetChannelVisible(int Chan, bool Visible) { (xyGraph->*Numbered(Chan).Vis)(Visible); }

}  // namespace korvan::demo::plane
