// TLogic: published properties, their writers, the capture buffer, pointer, marker and the
// pattern search.
#include "charts/dispdig.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "classlib/rtl/sysutils.h"
#include "foundation/korvan_timer.h"

namespace korvan {

namespace {
// Replaces a time base that is not above zero or not finite. It is a fallback, not a lower bound:
// a smaller positive value such as 1e-9 is kept.
constexpr double kMinTimeBase = 1e-6;
constexpr int kPatternBits = 32;
}  // namespace

// A value outside the enum also counts as 4 bytes, through the default branch.
int LogSampleBytes(TLogSize Size) {
  switch (Size) {
    case Size8: return 1;
    case Size16: return 2;
    default: return 4;
  }
}

// The defaults here repeat the field initialisers in the header, so change both together. The four
// times carry none because they are derived from a position and the time base.
KORVAN_PUBLISHED(TLogic) {
  p.Int("BufferSize", &TLogic::BufferSize, &TLogic::SetBufferSize, 4000);
  p.Int("BufferCount", &TLogic::BufferCount, &TLogic::SetBufferCount, 1000);
  p.Enum("LogSize", &TLogic::LogSize, &TLogic::SetLogSize, Size32);
  p.Int("ChanFirst", &TLogic::ChanFirst, &TLogic::SetChanFirst, 0);
  p.Int("ChanLast", &TLogic::ChanLast, &TLogic::SetChanLast, 31);
  p.Strings("ChanNamen", &TLogic::ChanNamen);
  p.Int("DispStartPos", &TLogic::DispStartPos, &TLogic::SetDispStartPos, 0);
  p.Int("DispEndPos", &TLogic::DispEndPos, &TLogic::SetDispEndPos, 999);
  p.Float("TimeBase", &TLogic::TimeBase, &TLogic::SetTimeBase, 1e-5);
  p.Float("DispStartTime", &TLogic::DispStartTime, &TLogic::SetDispStartTime, std::nullopt);
  p.Float("DispEndTime", &TLogic::DispEndTime, &TLogic::SetDispEndTime, std::nullopt);
  p.Int("TriggerPos", &TLogic::TriggerPos, &TLogic::SetTriggerPos, 4);
  p.Int("PointerPos", &TLogic::PointerPos, &TLogic::SetPointerPos, 0);
  p.Int("MarkerPos", &TLogic::MarkerPos, &TLogic::SetMarkerPos, 0);
  p.Float("PointerTime", &TLogic::PointerTime, &TLogic::SetPointerTime, std::nullopt);
  p.Float("MarkerTime", &TLogic::MarkerTime, &TLogic::SetMarkerTime, std::nullopt);
  p.Bool("PointerEnable", &TLogic::PointerEnable, &TLogic::SetPointerEnable, true);
  p.Bool("MarkerEnable", &TLogic::MarkerEnable, &TLogic::SetMarkerEnable, true);
  p.Enum("Modus", &TLogic::Modus, &TLogic::SetModus, Diagram);
  p.Color("ColDisplay", &TLogic::ColDisplay, &TLogic::SetColDisplay, clBlack);
  p.Color("ColGrid", &TLogic::ColGrid, &TLogic::SetColGrid, TColor(0x808080));
  p.Color("ColCurve", &TLogic::ColCurve, &TLogic::SetColCurve, TColor(0xFFFF00));
  p.Color("ColTrigger", &TLogic::ColTrigger, &TLogic::SetColTrigger, TColor(0x0080FF));
  p.Color("ColPointer", &TLogic::ColPointer, &TLogic::SetColPointer, TColor(0x00FF00));
  p.Color("ColMarker", &TLogic::ColMarker, &TLogic::SetColMarker, TColor(0x00FFFF));
  p.Color("ColTextDisp", &TLogic::ColTextDisp, &TLogic::SetColTextDisp, TColor(0xE8FFFF));
  p.Color("ColText", &TLogic::ColText, &TLogic::SetColText, clBlack);
  p.Bool("ZoomEnable", &TLogic::ZoomEnable, &TLogic::SetZoomEnable, true);
  p.String("MatchValue", &TLogic::MatchValue, &TLogic::SetMatchValue);
  p.Int("MatchAdr", &TLogic::MatchAdr, &TLogic::SetMatchAdr, 0);
  p.Event("onRefresh", &TLogic::onRefresh);
  p.Event("onZoomSet", &TLogic::onZoomSet);
}

void RegisterDispdig() { RegisterClasses<TLogic>(); }

// Form files create the class by its name.
[[maybe_unused]] const bool kRegistered = (RegisterDispdig(), true);

// The name list gets its 32 empty entries before OnChange is set, so filling it raises no redraw
// of a control still under construction.
TLogic::TLogic(TComponent* AOwner) : TDisplay(AOwner), FChanNamen(std::make_unique<TStringList>()) {
  SetAlign(alNone);
  SetBounds(Left(), Top(), 500, 300);
  SetColTxtHead(clLime);
  for (int c = 0; c < kLogicChannels; ++c) FChanNamen->Add("");
  FChanNamen->OnChange = [this](TObject* Sender) { NamenChanged(Sender); };
  FBuffer.assign(static_cast<std::size_t>(FBufferSize), 0);
  FTimerId = AddTimer([this](TObject* Sender) { RepeatButton(Sender); });
}

// The timer and the name list both hold callbacks that capture this, so both are detached before
// the members go away.
TLogic::~TLogic() {
  RemoveTimer(FTimerId);
  FChanNamen->OnChange = nullptr;
}

void TLogic::NamenChanged(TObject* Sender) { StyleChanged(Sender); }

// One channel per bit: 7, 15 or 31 for samples of 1, 2 or 4 bytes.
int TLogic::TopChannel() const { return 8 * SampleBytes() - 1; }

// Rounds a time to a sample index, with the last sample for times past the end or not finite. At
// time base 1e-5 and 1000 samples, 0.0025 gives 250 and 0.02 gives 999. Negative times stay
// negative and are only held within int range, so that the cast is defined; the caller has to
// limit them.
int TLogic::TimeToPos(double Time) const {
  double pos = Time / FTimeBase;
  if (!std::isfinite(pos)) return FBufferCount - 1;
  if (pos < FBufferCount) return static_cast<int>(Round(std::max(pos, double(INT32_MIN))));
  return FBufferCount - 1;
}

// An empty or absent entry reads as "Chan 5" for channel 5. SaveToFile writes names obtained here,
// so the substitute ends up in the file as well. Channel must not be negative.
std::string TLogic::ChanName(int Channel) const {
  std::string name = Channel < FChanNamen->Count() ? FChanNamen->Strings(Channel) : std::string();
  return name.empty() ? "Chan " + IntToStr(Channel) : name;
}

// ---- buffer ------------------------------------------------------------------------------------

void TLogic::Reallocate(int Size) {
  // The new block comes first: when it cannot be had the capture stays as it was.
  try {
    std::vector<Byte> block(static_cast<std::size_t>(Size), 0);
    // The old samples are not carried over: the swap leaves a zeroed buffer, and the old block is
    // freed on leaving the try block.
    FBuffer.swap(block);
    FBufferSize = Size;
  } catch (const std::bad_alloc& e) {
    TMessageDlgRequest r;
    r.Text = e.what();
    r.DlgType = mtInformation;
    r.Buttons = TMsgDlgButtons{mbOK};
    DialogService().MessageDlg(r);
  }
  // Runs after a failure too, where the size is unchanged. Division drops a remainder: 4001 bytes
  // hold 1000 samples of 32 bits, and the last byte belongs to none.
  FBufferCount = FBufferSize / SampleBytes();
}

// An unchanged size returns early and so keeps the capture; any other size clears it. A failed
// allocation shows only in FBufferSize keeping its old value, which is what LoadFromFile tests.
void TLogic::SetBufferSize(int Value) {
  Value = std::clamp(Value, kLogicMinBuffer, kLogicMaxBuffer);
  if (Value == FBufferSize) return;
  Reallocate(Value);
  if (FPointerPos >= FBufferCount) SetPointerPos(FBufferCount - 1);
  if (FMarkerPos >= FBufferCount) FMarkerPos = FBufferCount - 1;
  DispRefresh();
}

// The bytes stay as they are and are only read at another width: 4000 bytes are 1000 samples at
// Size32 and 4000 at Size8. Before the first paint the channel range is left alone.
void TLogic::SetLogSize(TLogSize Value) {
  if (Value != Size8 && Value != Size16 && Value != Size32) return;
  bool changed = Value != FLogSize;
  FLogSize = Value;
  FBufferCount = FBufferSize / SampleBytes();
  if (!FPainted || !changed) return;
  FChanLast = std::min(FChanLast, TopChannel());
  // Keeps the first channel below the last. Going from 32 to 8 bits with channels 10..31 shown,
  // the last becomes 7 and the first 6.
  if (FChanFirst >= FChanLast) FChanFirst = FChanLast - 1;
  DispRefresh();
}

// Stores the low byte first, the order LogSampleAt reads. At Size16, 0x1234 for sample 3 puts 0x34
// in byte 6 and 0x12 in byte 7. Nothing is redrawn; the caller does that once the samples are in.
void TLogic::SetBuffer(int Index, int Value) {
  if (Index < 0 || Index >= FBufferCount) return;
  int bytes = SampleBytes();
  Byte* p = FBuffer.data() + static_cast<std::size_t>(Index) * bytes;
  auto v = static_cast<std::uint32_t>(Value);
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<Byte>(v >> (8 * i));
}

// Samples of 8 and 16 bits are never negative here, but a 32-bit sample with its top bit set comes
// back as a negative int.
int TLogic::GetBuffer(int Index) const {
  if (Index < 0 || Index >= FBufferCount) return 0;
  return static_cast<int>(LogSampleAt(FBuffer.data(), SampleBytes(), Index));
}

// ---- channels and window -----------------------------------------------------------------------

void TLogic::SetChanFirst(int Value) {
  // Limits apply only once painted; until then the value is stored as given, because the other end
  // of the range may not have been set yet.
  if (FPainted) Value = std::clamp(Value, 0, std::max(FChanLast - 1, 0));
  if (Value == FChanFirst) return;
  FChanFirst = Value;
  DispRefresh();
}

void TLogic::SetChanLast(int Value) {
  // The upper limit is tested last and so wins. At Size8 with first channel 6, both 3 and 40 end
  // up as 7.
  if (FPainted) {
    if (Value <= FChanFirst) Value = FChanFirst + 1;
    if (Value < 1) Value = 1;
    if (Value > TopChannel()) Value = TopChannel();
  }
  if (Value == FChanLast) return;
  FChanLast = Value;
  DispRefresh();
}

void TLogic::SetChanNamen(TStrings* Value) {
  if (Value) FChanNamen->Assign(*Value);
  Invalidate();
}

void TLogic::SetDispStartPos(int Value) {
  // Stops two short of the count so that an end position after the start still exists.
  Value = std::clamp(Value, 0, std::max(FBufferCount - 2, 0));
  if (Value == FDispStart) return;
  FDispStart = Value;
  if (FModus == TextDisp) {
    // A listing window always spans FPage samples, so the start is pulled back until a page fits.
    // With 1000 samples and FPage 20, a request for 990 gives 979..999.
    FDispStart = std::max(0, std::min(FDispStart, FBufferCount - FPage - 1));
    FDispEnd = std::min(FDispStart + FPage, FBufferCount - 1);
  } else if (FDispEnd <= FDispStart) {
    FDispEnd = FDispStart + 1;
  }
  DispRefresh();
}

void TLogic::SetDispEndPos(int Value) {
  Value = std::clamp(Value, 1, std::max(FBufferCount - 1, 1));
  if (Value == FDispEnd) return;
  FDispEnd = Value;
  if (FModus == TextDisp) {
    // The end cannot lie before a full page: with FPage 20, a request for 10 shows 0..20.
    FDispEnd = std::min(std::max(FDispEnd, FPage), FBufferCount - 1);
    FDispStart = std::max(FDispEnd - FPage, 0);
  } else if (FDispStart >= FDispEnd) {
    FDispStart = FDispEnd - 1;
  }
  DispRefresh();
}

void TLogic::SetTimeBase(double Value) {
  // Written as a negated comparison so that NaN is caught too. TimeToPos divides by this value, so
  // it must never be zero.
  if (!(Value > 0) || !std::isfinite(Value)) Value = kMinTimeBase;
  if (Value == FTimeBase) return;
  FTimeBase = Value;
  DispRefresh();
}

void TLogic::SetTriggerPos(int Value) {
  if (Value == FTriggerPos) return;
  FTriggerPos = Value;
  DispRefresh();
}

void TLogic::SetModus(TModus Value) {
  if (Value == FModus) return;
  FModus = Value;
  FUseStored = true;
  Invalidate();
}

// ---- colours -----------------------------------------------------------------------------------

void TLogic::SetColourAndRedraw(TColor& Field, TColor Value) {
  if (Value == Field) return;
  Field = Value;
  DispRefresh();
}

void TLogic::SetColTrigger(TColor Value) {
  if (Value == FColTrigger) return;
  FColTrigger = Value;
  // With the trigger on a window edge or outside, the new colour is only stored.
  if (FDispStart < FTriggerPos && FTriggerPos < FDispEnd) DispRefresh();
}

void TLogic::SetColTextDisp(TColor Value) {
  if (Value == FColTextDisp) return;
  FColTextDisp = Value;
  if (FModus == TextDisp) DispRefresh();
}

void TLogic::SetColText(TColor Value) {
  if (Value == FColText) return;
  FColText = Value;
  if (FModus == TextDisp) DispRefresh();
}

void TLogic::SetColPointer(TColor Value) {
  if (Value == FColPointer) return;
  if (!FPointerEnable) {
    FColPointer = Value;
    return;
  }
  // The line is toggled, so it has to be taken away in the old colour before the field changes and
  // then drawn in the new one. Assigning first would leave traces of the old line.
  SetPointerEnable(false);
  FColPointer = Value;
  SetPointerEnable(true);
}

void TLogic::SetColMarker(TColor Value) {
  if (Value == FColMarker) return;
  if (!FMarkerEnable) {
    FColMarker = Value;
    return;
  }
  // Same order as for the pointer: off in the old colour, on in the new.
  SetMarkerEnable(false);
  FColMarker = Value;
  SetMarkerEnable(true);
}

// ---- pointer and marker ------------------------------------------------------------------------

void TLogic::SetPointerPos(int Value) {
  Value = std::clamp(Value, 0, std::max(FBufferCount - 1, 0));
  if (!FPainted) {
    FPointerPos = Value;
    return;
  }
  if (Value == FPointerPos) return;
  FPointerPos = Value;
  if (FPointerPos >= FDispStart && FPointerPos <= FDispEnd) {
    DrawPointer();
    return;
  }
  // The pointer left the window, so the window moves with its span kept and the pointer near the
  // middle. With 1000 samples and 0..99 shown, position 500 gives 451..550, while 980 would run
  // past the end and gives 900..999.
  int span = FDispEnd - FDispStart;
  if (FPointerPos + span / 2 > FBufferCount - 1) {
    FDispEnd = FBufferCount - 1;
    FDispStart = std::max(FDispEnd - span, 0);
  } else {
    FDispStart = std::max(FPointerPos - span / 2, 0);
    FDispEnd = std::min(FDispStart + span, FBufferCount - 1);
  }
  DispRefresh();
}

void TLogic::SetPointerEnable(bool Value) {
  FPointerEnable = Value;
  if (!FPainted) return;
  // In the listing the pointer is a highlighted row, so that row is redrawn; in the diagram it is
  // a line at FLastPointer, where -1 means none is on screen.
  if (FModus == TextDisp) {
    DrawZeile(FPointerPos);
  } else if (FLastPointer >= 0) {
    DrawPointerLine(FLastPointer, FColPointer);
  }
  ShowPos();
}

void TLogic::SetMarkerPos(int Value) {
  if (Value == FMarkerPos) return;
  FMarkerPos = Value;
  DrawMarker();
}

void TLogic::SetMarkerEnable(bool Value) {
  FMarkerEnable = Value;
  if (!FPainted) return;
  if (FModus == TextDisp) {
    DrawZeile(FLastMarker);
  } else if (FLastMarker > FDispRect.Left && FLastMarker < FDispRect.Right) {
    DrawPointerLine(FLastMarker, FColMarker);
  }
  ShowPos();
}

// ---- pattern search ----------------------------------------------------------------------------

void TLogic::SetMatchValue(const std::string& Value) {
  if (Value == FMatchValue) return;
  FMatchValue = Value;
  std::string s = Value;
  // Padding on the left ties a short pattern to the lowest bits, with the bits above it ignored.
  if (s.size() < kPatternBits) s.insert(0, kPatternBits - s.size(), 'x');
  FMatchMask = FMatchBits = 0;
  for (int bit = 0; bit < kPatternBits; ++bit) {
    // The last of the 32 characters is bit 0. "1x0" gives mask 5 and bits 4, so samples with bit 2
    // set and bit 0 clear match. Characters other than 0 and 1 leave their bit out of the mask;
    // with none of either, every sample matches.
    char c = s[kPatternBits - 1 - bit];
    std::uint32_t m = 1u << bit;
    if (c == '0') FMatchMask |= m;
    if (c == '1') {
      FMatchMask |= m;
      FMatchBits |= m;
    }
  }
}

void TLogic::SetMatchAdr(int Value) {
  // With 1000 samples 0..997 are accepted; anything else sends the search back to the start.
  if (Value < 0 || Value >= FBufferCount - 2) Value = 0;
  FMatchAdr = Value;
}

// Searches from MatchAdr onward, that sample included, without wrapping round. A hit is stored in
// MatchAdr, so calling again finds the same sample until the caller moves it on, for instance to
// 501 after a hit at 500. Without a hit, pointer and address stay put.
int TLogic::GetNextMatch() {
  if (!FPainted) return -1;
  int bytes = SampleBytes();
  for (int i = std::max(FMatchAdr, 0); i < FBufferCount; ++i) {
    // Samples are zero-extended, so at Size8 a 1 in the pattern above bit 7 can never match.
    if ((LogSampleAt(FBuffer.data(), bytes, i) & FMatchMask) == FMatchBits) {
      FMatchAdr = i;
      SetPointerPos(i);
      return i;
    }
  }
  return -1;
}

}  // namespace korvan
