// TPlotter: the HPGL reader, the view's scaling and zoom frame, and printing.
#include "charts/plotter.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <fstream>

#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "classlib/controls/dialogs.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/printers.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

// The zoom gesture is published as a set of shift-state flags.
KORVAN_ENUM_INFO(TShiftStateFlag, ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble)
template <>
struct TSetTraits<TShiftState> {
  using Element = TShiftStateFlag;
  static std::uint64_t ToBits(const TShiftState& s) { return s.Bits(); }
  static TShiftState FromBits(std::uint64_t b) {
    TShiftState s;
    // Bit i stands for the flag of value i; bits above ssDouble are ignored.
    for (int i = 0; i <= ssDouble; ++i)
      if (b & (std::uint64_t{1} << i)) s.Include(static_cast<TShiftStateFlag>(i));
    return s;
  }
};

namespace {

// Shows the hourglass while it lives.
struct THourGlass {
  THourGlass() { Screen->SetCursor(crHourGlass); }
  ~THourGlass() { Screen->SetCursor(crDefault); }
  // A copy would set the cursor back a second time, while the first object still lives.
  THourGlass(const THourGlass&) = delete;
  THourGlass& operator=(const THourGlass&) = delete;
};

void SkipBlanks(std::string_view& s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
}

// A decimal integer with blanks around it and an optional sign.
int ToInt(std::string_view t) {
  std::string_view s = t;
  SkipBlanks(s);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  // std::from_chars takes a minus sign but no plus sign, so the plus is removed by hand.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up: an empty field, "12a", "1.5" and a number too large for int
  // all raise EConvertError.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size())
    throw EConvertError("'" + std::string(t) + "' is not a valid integer value");
  return v;
}

// Text up to the first of Stops (or the end), removed with the stop; Stop gets it (0 at the end).
std::string_view TakeField(std::string_view& s, char& Stop) {
  std::size_t n = s.find_first_of(",;");
  std::string_view f = s.substr(0, n);
  Stop = n == std::string_view::npos ? 0 : s[n];
  // From "100,200;" the field is "100", Stop is the comma and "200;" remains.
  s.remove_prefix(n == std::string_view::npos ? s.size() : n + 1);
  return f;
}

// The pair of a coordinate command, its letters already removed. A "," after y leaves the line
// at that comma so that the next pair continues the command.
bool TakePair(std::string_view& s, int& X, int& Y) {
  SkipBlanks(s);
  if (s.empty()) return false;
  if (s.front() == ';') {
    s.remove_prefix(1);
    return false;
  }
  char stop = 0;
  std::string_view xs = TakeField(s, stop);
  if (stop != ',') return false;  // a lone number is no pair: the command is skipped
  std::size_t n = s.find_first_of(",;");
  std::string_view ys = s.substr(0, n);
  // Both numbers are converted before X and Y are written, so a malformed one leaves the position
  // as it was.
  int x = ToInt(xs), y = ToInt(ys);
  if (n == std::string_view::npos)
    s = {};
  else
    s.remove_prefix(s[n] == ';' ? n + 1 : n);
  X = x;
  Y = y;
  return true;
}

// Compares exactly two letters, in upper case as the callers give them; c must hold at least two
// characters.
bool StartsWith(std::string_view s, const char* c) { return s.size() >= 2 && s[0] == c[0] && s[1] == c[1]; }

}  // namespace

// Sheets lie in landscape, the longer side first. DIN_special shares the size of DIN_A0.
TPoint SheetSizeMM(TNormBlatt Sheet) {
  switch (Sheet) {
    case DIN_A1: return {841, 594};
    case DIN_A2: return {594, 420};
    case DIN_A3: return {420, 297};
    case DIN_A4: return {297, 210};
    case DIN_A5: return {210, 148};
    case DIN_A6: return {148, 105};
    case DIN_A0:
    case DIN_special: break;
  }
  return {1189, 841};
}

// Takes commands off the front of Line until one yields a move, then returns true with the rest
// left in Line; false means the line is used up. "SP1;PU100,200;PD300,200,300,400;" gives three
// moves with pen 1: up to 100,200, then down to 300,200 and 300,400. The caller keeps pen and
// position between calls, so they carry over from line to line.
bool splitHpgl(std::string_view& Line, int& Pen, bool& PenDown, int& X, int& Y) {
  while (!Line.empty()) {
    SkipBlanks(Line);
    if (Line.empty()) break;
    if (Line.front() == ',') {  // the next pair of the command before
      Line.remove_prefix(1);
      if (TakePair(Line, X, Y)) return true;
    } else if (StartsWith(Line, "PU") || StartsWith(Line, "PD")) {
      // The pen state changes even without coordinates, so "PD;" makes a following PA draw.
      PenDown = Line[1] == 'D';
      if (Line.size() >= 3 && Line[2] == ';') {
        Line.remove_prefix(3);
      } else {
        Line.remove_prefix(2);
        if (TakePair(Line, X, Y)) return true;
      }
    } else if (StartsWith(Line, "PA")) {
      Line.remove_prefix(2);
      if (TakePair(Line, X, Y)) return true;
    } else if (StartsWith(Line, "SP")) {
      // Selecting a pen also lifts it. Without a digit from 0 to 6 right after the letters, pen 0
      // is selected.
      PenDown = false;
      Pen = 0;
      Line.remove_prefix(2);
      if (!Line.empty() && Line.front() >= '0' && Line.front() <= '6') {
        Pen = Line.front() - '0';
        Line.remove_prefix(1);
      }
      if (!Line.empty()) Line.remove_prefix(1);
    } else if (StartsWith(Line, "IN")) {
      // Back to the initial state, reported as a pen-up move to the origin.
      PenDown = false;
      Pen = 0;
      X = 0;
      Y = 0;
      Line.remove_prefix(std::min<std::size_t>(3, Line.size()));
      return true;
    } else {
      // Any other command is skipped up to its semicolon, or to the end of the line when it has
      // none.
      std::size_t n = Line.find(';');
      Line.remove_prefix(n == std::string_view::npos ? Line.size() : n + 1);
    }
  }
  return false;
}

// ---- the control ------------------------------------------------------------------------------

void RegisterPlotter() { RegisterClasses<TPlotter>(); }

// Form files create the classes by their names.
[[maybe_unused]] const bool kPlotterRegistered = (RegisterPlotter(), true);

KORVAN_PUBLISHED(TPlotter) {
  p.Enum("Align", &TPlotter::Align, &TPlotter::SetAlign, alClient);
  p.Int("StepsMM", &TPlotter::StepsMM, &TPlotter::SetStepsMM, 40);
  p.Enum("NormBlatt", &TPlotter::NormBlatt, &TPlotter::SetNormBlatt, DIN_A4);
  p.Color("ColDisplay", &TPlotter::ColDisplay, &TPlotter::SetColDisplay, TColor(0xE8FFFF));
  // Pen colours and widths are bound to the fields themselves, so setting them causes no repaint,
  // unlike the properties whose writers call Invalidate.
  p.Color("Pen1Color", &TPlotter::Pen1Color, &TPlotter::Pen1Color, clBlack);
  p.Color("Pen2Color", &TPlotter::Pen2Color, &TPlotter::Pen2Color, clBlack);
  p.Color("Pen3Color", &TPlotter::Pen3Color, &TPlotter::Pen3Color, clBlack);
  p.Color("Pen4Color", &TPlotter::Pen4Color, &TPlotter::Pen4Color, clBlack);
  p.Color("Pen5Color", &TPlotter::Pen5Color, &TPlotter::Pen5Color, clBlack);
  p.Color("Pen6Color", &TPlotter::Pen6Color, &TPlotter::Pen6Color, clBlack);
  p.Float("Pen1Width", &TPlotter::Pen1Width, &TPlotter::Pen1Width, 0.2);
  p.Float("Pen2Width", &TPlotter::Pen2Width, &TPlotter::Pen2Width, 0.0);
  p.Float("Pen3Width", &TPlotter::Pen3Width, &TPlotter::Pen3Width, 0.0);
  p.Float("Pen4Width", &TPlotter::Pen4Width, &TPlotter::Pen4Width, 0.0);
  p.Float("Pen5Width", &TPlotter::Pen5Width, &TPlotter::Pen5Width, 0.0);
  p.Float("Pen6Width", &TPlotter::Pen6Width, &TPlotter::Pen6Width, 0.0);
  p.Bool("ZoomEnable", &TPlotter::ZoomEnable, &TPlotter::ZoomEnable, false);
  p.Set("ZoomMouse", &TPlotter::ZoomMouse, &TPlotter::ZoomMouse, TShiftState{});
  p.Bool("FullSize", &TPlotter::FullSize, &TPlotter::SetFullSize, true);
  // Last, so that a form reads its file with the settings above in place.
  p.String("LoadHPGL", &TPlotter::LoadHPGL, &TPlotter::SetLoadHPGL, std::string());
  p.Event("onZoomSet", &TPlotter::onZoomSet);
  p.Event("onRefresh", &TPlotter::onRefresh);
  p.Event("OnMouseDown", &TPlotter::OnMouseDown);
  p.Event("OnMouseUp", &TPlotter::OnMouseUp);
  p.Event("OnMouseMove", &TPlotter::OnMouseMove);
}

TPlotter::TPlotter(TComponent* AOwner) : TRahmen(AOwner) {
  SetBounds(Left(), Top(), 400, 200);
  SetBevWidth(0);
  SetBordWidth(0);
  SetBevelOut(bvNone);
  SetAlign(alClient);
}

TPlotter::~TPlotter() = default;

void TPlotter::StyleChanged(TObject*) { Invalidate(); }

void TPlotter::SetStepsMM(int Value) {
  Value = std::max(Value, 1);  // the steps divide every coordinate
  if (Value == FStepsMM) return;
  FStepsMM = Value;
  Invalidate();
}

void TPlotter::SetNormBlatt(TNormBlatt Value) {
  if (Value == FNormBlatt) return;
  FNormBlatt = Value;
  TPoint s = SheetSizeMM(Value);
  FSheetW = s.x;
  FSheetH = s.y;
  // The zoom rectangle is in millimetres of the former sheet, so the view returns to the full new
  // one.
  FFullSize = true;
  Invalidate();
}

void TPlotter::SetColDisplay(TColor Value) {
  SetAndInvalidate(FColDisplay, Value);
}

// The argument is not read: each call leads back to the full sheet. SetZoomDim is the way out of
// it.
void TPlotter::SetFullSize(bool) {
  if (FFullSize) return;
  FFullSize = true;
  Invalidate();
}

// The entries are collected in a local list that replaces the plot at the very end, so a missing
// file, a malformed number or a read error leaves the previous plot in place. At design time just
// the name is kept.
void TPlotter::FLoadHPGL(const std::string& FileName) {
  FFileName = FileName;
  if (ComponentState().Contains(csDesigning)) return;
  THourGlass hourglass;
  const std::string shortName = ExtractFileName(FileName);
  if (!FileExists(FileName)) {
    MessageDlg(english ? "File : " + shortName + "not found"
                       : "Datei : " + shortName + "nicht gefunden",
               mtError, TMsgDlgButtons{mbAbort}, 0);
    return;
  }
  // Binary mode hands over the line ends unchanged for the splitting at CR below.
  std::ifstream in(FileName, std::ios::binary);
  if (!in) throw EInOutError("Cannot open file \"" + FileName + "\"", errno);
  std::vector<TPlotEntry> list;
  // Declared outside the loop because pen, position and pen state last beyond the end of a line.
  int pen = 0, x = 0, y = 0;
  bool down = false;
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    // Counts lines ended by LF; parts separated by a CR share one number in the message.
    ++lineNo;
    std::string_view rest(line);
    // A CR ends a line as well, so CR LF and lone CR files read like LF files.
    while (!rest.empty()) {
      std::size_t cr = rest.find('\r');
      std::string_view part = rest.substr(0, cr);
      rest.remove_prefix(cr == std::string_view::npos ? rest.size() : cr + 1);
      try {
        while (!part.empty())
          if (splitHpgl(part, pen, down, x, y))
            list.push_back({down, static_cast<std::uint8_t>(pen), x, y});
      } catch (const EConvertError&) {
        const std::string n = IntToStr(lineNo);
        MessageDlg(english ? "File : " + shortName + " line " + n + ": malformed number"
                           : "Datei : " + shortName + " Zeile " + n + ": fehlerhafte Zahl",
                   mtError, TMsgDlgButtons{mbAbort}, 0);
        return;
      }
    }
  }
  // The normal end of the file does not set bad(), so this catches real read errors alone.
  if (in.bad()) throw EInOutError("Read error on \"" + FileName + "\"", errno);
  FPlotList = std::move(list);
  // The new number makes PlotAll drop the pixels it kept for the previous list.
  ++FPlotGeneration;
}

double TPlotter::PenWidthMM(int Pen) const {
  const double w[] = {0, Pen1Width, Pen2Width, Pen3Width, Pen4Width, Pen5Width, Pen6Width};
  // Pen 0 and numbers out of range have width 0, which SelectPen raises to one pixel.
  return Pen >= 1 && Pen <= 6 ? w[Pen] : 0;
}

void TPlotter::SelectPen(TCanvas* C, int Pen, int WidthPx) const {
  const TColor c[] = {clBlack, Pen1Color, Pen2Color, Pen3Color, Pen4Color, Pen5Color, Pen6Color};
  C->Pen()->SetColor(Pen >= 1 && Pen <= 6 ? c[Pen] : clBlack);
  C->Pen()->SetWidth(std::max(WidthPx, 1));
}

namespace {

struct TPointD {
  double x, y;
};

// Cuts the segment a-b to the box (Liang-Barsky); false when nothing of it lies inside.
bool ClipSegment(TPointD& a, TPointD& b, double l, double t, double r, double bo) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - l, r - a.x, a.y - t, bo - a.y};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is either wholly beyond it or not limited by it.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double u = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, u);
    else t1 = std::min(t1, u);
    if (t0 > t1) return false;
  }
  // b is computed from the original start point, which the next line overwrites.
  const TPointD a0 = a;
  a = {a0.x + t0 * dx, a0.y + t0 * dy};
  b = {a0.x + t1 * dx, a0.y + t1 * dy};
  return true;
}

}  // namespace

// Turns entries into a list of steps that DrawTrace can replay: a number from 0 up selects that
// pen, -1 draws the next polyline of Out.Lines. Map takes millimetres to unrounded pixels.
// Polylines beyond Out.Used are leftovers of an earlier trace, kept so that their memory is used
// again.
template <class M>
void TPlotter::TraceEntries(const std::vector<TPlotEntry>& List, double Steps, M Map,
                            const TRect& Box, TPlotTrace& Out) const {
  Out.Steps.clear();
  Out.Used = 0;
  // Segments are cut to a margin around Box first, so that a deep zoom draws no line far
  // outside the surface.
  const double l = Box.Left - 64.0, t = Box.Top - 64.0, r = Box.Right + 64.0, b = Box.Bottom + 64.0;
  auto inside = [&](TPointD p) { return p.x >= l && p.x <= r && p.y >= t && p.y <= b; };
  // Nearest integer, halves to even as lrint has it, without a library call per point: adding
  // and taking off 1.5 x 2^52 leaves it. The points lie within the margin here.
  auto pixel = [](TPointD p) {
    // Doubles of this size are exactly 1 apart, so the addition itself rounds: 2.5 becomes 2 and
    // 3.5 becomes 4. The factor 1.5 keeps negative coordinates in the same spacing.
    constexpr double kShift = 6755399441055744.0;
    return TPoint{int((p.x + kShift) - kShift), int((p.y + kShift) - kShift)};
  };
  // The plot starts at the origin with pen 0. Entries of pen 0 at the start emit no pen step, so
  // they are drawn with the pen the caller has set on the canvas.
  int prevPen = 0;
  TPointD prev = Map(0.0, 0.0);
  bool prevInside = inside(prev);
  // Runs of pen-down moves of one pen go out as one polyline.
  auto openRun = [&] {
    if (Out.Used == Out.Lines.size()) Out.Lines.emplace_back();
    // Adding a line may move the whole vector, so the pointer is taken afterwards and run must be
    // renewed by each openRun.
    std::vector<TPoint>* r = &Out.Lines[Out.Used];
    r->clear();
    return r;
  };
  std::vector<TPoint>* run = openRun();
  auto flush = [&] {
    if (run->size() > 1) {
      Out.Steps.push_back(-1);
      ++Out.Used;
      run = openRun();
    } else {
      run->clear();
    }
  };
  for (const TPlotEntry& e : List) {
    if (e.Pen != prevPen) {
      // The run must be closed before the pen step, or its lines would be drawn with the new pen.
      flush();
      Out.Steps.push_back(e.Pen);
    }
    const TPointD p = Map(e.X / Steps, e.Y / Steps);
    const bool pInside = inside(p);
    if (e.PenDown) {
      if (prevInside && pInside) {
        // A run begins at the point before, where the pen came down.
        if (run->empty()) run->push_back(pixel(prev));
        // A repeated pixel adds a line of no length: left out, but a run keeps two points.
        const TPoint q = pixel(p);
        if (run->size() < 2 || q != run->back()) run->push_back(q);
      } else {
        // With an end outside the margin, the visible piece begins a run of its own. It stays open
        // when the segment ends inside, so that the next move continues it.
        flush();
        TPointD a = prev, z = p;
        if (ClipSegment(a, z, l, t, r, b)) {
          run->push_back(pixel(a));
          run->push_back(pixel(z));
          // The next segment may come back in at another place, so nothing may be joined to this
          // cut end.
          if (!pInside) flush();
        }
      }
    } else {
      flush();
    }
    prev = p;
    prevInside = pInside;
    prevPen = e.Pen;
  }
  flush();
}

template <class M>
void TPlotter::DrawTrace(TCanvas* C, const TPlotTrace& Trace, M Map) {
  const TPointD origin = Map(0.0, 0.0);
  // Counts the polylines drawn so far; the -1 steps stand in the same order as Trace.Lines.
  std::size_t next = 0;
  for (const int pen : Trace.Steps) {
    if (pen >= 0) {
      // Subtracting the mapped origin removes the offset of Map and leaves the width in pixels:
      // 0.2 mm at 10 pixels per mm gives 2. The limit of 1000 is applied before the conversion to
      // int.
      const TPointD w = Map(PenWidthMM(pen), 0.0);
      SelectPen(C, pen, int(std::min(std::abs(w.x - origin.x) + 0.5, 1000.0)));
      continue;
    }
    C->Polyline(Trace.Lines[next++]);
  }
}

template <class M>
void TPlotter::DrawEntries(TCanvas* C, const std::vector<TPlotEntry>& List, double Steps, M Map,
                           const TRect& Box) {
  // Uses the scratch trace, so that the sheet outline and a print leave the kept trace of the plot
  // alone.
  TraceEntries(List, Steps, Map, Box, FScratch);
  DrawTrace(C, FScratch, Map);
}

namespace {

// Raises EOverflow for values an int cannot hold, which PlotAll uses to detect a view zoomed too
// far.
int RoundPixel(double v) {
  if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<int>::max())
    throw EOverflow("Floating point overflow");
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace

// FX0 and FY0 are the millimetres at the top left pixel Fx0, Fy0. Sheet y runs upwards and pixel y
// downwards, hence the sign. With FY0 = 210, FSy = 210 and FH = 420, Y = 110 lies 200 pixels below
// the top.
void TPlotter::ScalePnt(double X, double Y, int& PX, int& PY) const {
  PX = RoundPixel((X - FX0) * FW / FSx) + Fx0;
  PY = RoundPixel(-(Y - FY0) * FH / FSy) + Fy0;
}

// The inverse of ScalePnt; it divides by FW and FH, which Paint holds at 1 or more.
void TPlotter::PntToScale(int PX, int PY, double& X, double& Y) const {
  X = (PX - Fx0) * FSx / FW + FX0;
  Y = FY0 - (PY - Fy0) * FSy / FH;
}

// Widens the range in one direction about its centre until a millimetre is as long in x as in y,
// so nothing of the wanted range is lost. A view of 400 x 200 with a range of 297 x 210 gets 420
// in x, from -61.5 to 358.5. Both ranges must be above zero, which Paint checks first.
void TPlotter::SetAspect() {
  const double a = double(FView.Width()) / FView.Height();
  const double d = std::abs(FSx / FSy);
  if (a > d) {
    double sx = FSx * a / d;
    FX0 -= (sx - FSx) / 2;
    FSx = sx;
  } else {
    double sy = FSy * d / a;
    // FY0 is the upper edge in millimetres, so it rises by half of what is added.
    FY0 += (sy - FSy) / 2;
    FSy = sy;
  }
}

// Does not repaint: the next Paint will take the zoom rectangle as it stands instead of the full
// sheet.
void TPlotter::SetZoomDim() { FFullSize = false; }

void TPlotter::Paint() {
  // The base class paints first; the view is then taken from its inner rectangle.
  TRahmen::Paint();
  FView = FInnerRect;
  TCanvas* C = Canvas();
  C->Brush()->SetStyle(bsSolid);
  C->Brush()->SetColor(FColDisplay);
  C->FillRect(FView);
  if (FFullSize) {
    FZx1 = 0;
    FZy1 = 0;
    FZx2 = FSheetW;
    FZy2 = FSheetH;
  }
  Fx0 = FView.Left;
  Fy0 = FView.Top;
  FW = FView.Right - FView.Left - 1;
  FH = FView.Bottom - FView.Top;
  // A view without pixels, or a zoom rectangle without area, shows nothing.
  if (FW < 1 || FH < 1 || !(FZx2 > FZx1) || !(FZy2 > FZy1)) {
    // The mouse conversions divide by these two, so they stay at least 1 even when nothing is
    // drawn.
    FW = std::max(FW, 1);
    FH = std::max(FH, 1);
    return;
  }
  FX0 = FZx1;
  FY0 = FZy2;
  FSx = FZx2 - FZx1;
  FSy = FZy2 - FZy1;
  SetAspect();
  // The widened range is written back, so the zoom fields describe what is really shown.
  FZx1 = FX0;
  FZx2 = FX0 + FSx;
  FZy2 = FY0;
  FZy1 = FY0 - FSy;
  THourGlass hourglass;
  PlotAll();
  if (OnRepaint) OnRepaint(this);
}

void TPlotter::PlotAll() {
  TCanvas* C = Canvas();
  C->SetClipRect(FView);
  // This width applies to the sheet outline: its entries use pen 0, for which the trace emits no
  // pen step.
  C->Pen()->SetWidth(2);
  C->Pen()->SetStyle(psSolid);
  C->Pen()->SetColor(clBlack);
  C->Pen()->SetMode(pmCopy);
  int px, py;
  try {
    // A trial run whose result is not used: if the origin cannot be expressed in pixels, the view
    // goes back to the full sheet and the exception is passed on, with the clip removed first.
    ScalePnt(0, 0, px, py);
  } catch (const EOverflow&) {
    C->SelectClipRgn(nullptr);
    FFullSize = true;
    Invalidate();
    throw;
  }
  // The calculation of ScalePnt, multiplied out to one factor and one offset per direction and
  // left unrounded.
  const double kx = FW / FSx, ky = -FH / FSy;
  const double bx = Fx0 - FX0 * kx, by = Fy0 - FY0 * ky;
  auto map = [=](double x, double y) { return TPointD{x * kx + bx, y * ky + by}; };
  // The outline goes the same way as the plot, so that a deep zoom cuts it too.
  const std::int32_t w = FSheetW, h = FSheetH;
  DrawEntries(C, {{true, 0, w, 0}, {true, 0, w, h}, {true, 0, 0, h}, {true, 0, 0, 0}}, 1, map,
              FView);
  C->Pen()->SetWidth(1);
  if (!FPlotList.empty()) {
    // The key holds what the traced pixels depend on. Pen colours and widths are absent because
    // DrawTrace reads them at each drawing, so changing them needs no new trace.
    const TTraceKey key{FPlotGeneration, double(FStepsMM), kx, bx, ky, by, FView};
    if (!FTraced || !(key == FTraceKey)) {
      TraceEntries(FPlotList, FStepsMM, map, FView, FTrace);
      FTraceKey = key;
      FTraced = true;
    }
    DrawTrace(C, FTrace, map);
  }
  C->SelectClipRgn(nullptr);
  if (onRefresh) onRefresh(this);
}

void TPlotter::PrintAll() {
  if (FPlotList.empty()) return;
  TPrinter* P = Printer();
  const TPrinterOrientation old = P->Orientation();
  P->SetOrientation(poLandscape);
  // Read after the orientation is set, since width and height of the page depend on it.
  const double pw = P->PageWidth(), ph = P->PageHeight();
  // The sheet fills the page as far as its aspect allows, centred.
  const double scale = std::min(pw / FSheetW, ph / FSheetH);
  // A page of 3000 x 2100 pixels and a 297 x 210 sheet give a scale of 10 and margins of 15 pixels
  // at the left and right.
  const double ox = (pw - FSheetW * scale) / 2, oy = (ph - FSheetH * scale) / 2;
  const double sheetH = FSheetH;
  P->BeginDoc();
  try {
    TCanvas* C = P->Canvas();
    C->Pen()->SetStyle(psSolid);
    C->Pen()->SetMode(pmCopy);
    C->Pen()->SetColor(clBlack);
    C->Pen()->SetWidth(1);
    DrawEntries(
        C, FPlotList, FStepsMM, [&](double x, double y) { return TPointD{x * scale + ox, (sheetH - y) * scale + oy}; },
        TRect{0, 0, int(pw), int(ph)});
    P->EndDoc();
  } catch (...) {
    // A failed print is cancelled and the printer gets its former orientation back before the
    // exception goes on.
    P->Abort();
    P->SetOrientation(old);
    throw;
  }
  P->SetOrientation(old);
  MessageBeep(0xFFFF);
}

// The control owns the bitmap: the pointer is valid until the next call or until FClearBmp, so the
// caller must not delete it.
TBitmap* TPlotter::FHardCopy() {
  FHardBmp = std::make_unique<TBitmap>(Width(), Height());
  const TRect all{0, 0, Width(), Height()};
  FHardBmp->Canvas()->CopyRect(all, Canvas(), all);
  return FHardBmp.get();
}

void TPlotter::FClearBmp(TBitmap*) { FHardBmp.reset(); }

// ---- zoom frame ---------------------------------------------------------------------------------

bool TPlotter::InView(int X, int Y) const {
  return X >= FView.Left && X < FView.Right && Y >= FView.Top && Y < FView.Bottom;
}

void TPlotter::DrawZoomFrame() {
  TCanvas* C = Canvas();
  C->Pen()->SetColor(clWhite);
  C->Pen()->SetMode(pmXor);
  C->Pen()->SetWidth(1);
  C->Pen()->SetStyle(psSolid);
  C->Brush()->SetStyle(bsClear);
  // Inverts the pixels, so a second call with the same corners removes the frame. The + 1 takes in
  // the right and bottom edges, so a frame of a single point shows as well.
  C->Rectangle(std::min(FFx1, FFx2), std::min(FFy1, FFy2), std::max(FFx1, FFx2) + 1,
               std::max(FFy1, FFy2) + 1);
  C->Pen()->SetMode(pmCopy);
  C->Brush()->SetStyle(bsSolid);
}

void TPlotter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (InView(X, Y)) {
    if (ZoomGesture(Shift)) {
      FDragging = true;
      FFx1 = FFx2 = X;
      FFy1 = FFy2 = Y;
      // The first frame is drawn at once because MouseMove begins by removing one.
      DrawZoomFrame();
    } else if (OnMouseDown) {
      OnMouseDown(this, Button, Shift, X, Y);
    }
  }
  FLastMouse = {X, Y};
}

void TPlotter::MouseMove(TShiftState Shift, int X, int Y) {
  if (FDragging) {
    DrawZoomFrame();
    // Held within the view, so the frame follows along the edge when the mouse leaves it.
    FFx2 = std::clamp(X, FView.Left, FView.Right - 1);
    FFy2 = std::clamp(Y, FView.Top, FView.Bottom - 1);
    DrawZoomFrame();
  } else if (OnMouseMove) {
    OnMouseMove(this, Shift, X, Y);
  }
  FLastMouse = {X, Y};
}

void TPlotter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  FLastMouse = {X, Y};
  if (!FDragging) {
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
    return;
  }
  FDragging = false;
  // Removes the last frame, before the test below may return for a drag without width or height.
  DrawZoomFrame();
  if (FFx1 == FFx2 || FFy1 == FFy2) return;
  double xa, ya, xb, yb;
  PntToScale(FFx1, FFy1, xa, ya);
  PntToScale(FFx2, FFy2, xb, yb);
  // Sorted after the conversion, as the drag may go either way and y changes its direction between
  // pixels and millimetres.
  FZx1 = std::min(xa, xb);
  FZx2 = std::max(xa, xb);
  FZy1 = std::min(ya, yb);
  FZy2 = std::max(ya, yb);
  // Nothing is repainted here. While the full size is still set, the next Paint replaces this
  // rectangle by the sheet; SetZoomDim makes it count.
  if (onZoomSet) onZoomSet(this);
}

}  // namespace korvan
