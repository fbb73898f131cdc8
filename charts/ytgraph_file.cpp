// TytGraph: the "ytGraph" record file.
#include <algorithm>
#include <cmath>

#include "charts/recfile.h"
#include "charts/ytgraph.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

const char* const ytGraphKind = "ytGraph";

namespace {
constexpr double kMinTimeBase = 1e-8;
constexpr double kMaxTimeBase = 1000;
constexpr double kZoomInset = 0.1;  // the zoom window after a load: a tenth inside each side
// The y/t recorder's English ending differs from the other recorders'.
constexpr const char* kytCorruptEnglish = " corrupt!";
}  // namespace

bool DecodeytHeader(const std::vector<std::string>& Fields, TytHeader& Header) {
  if (Fields.size() != static_cast<std::size_t>(kytHeaderFields)) return false;
  TytHeader h;
  if (!TryStrToDate(Fields[1], h.Date)) return false;
  if (!RecFieldToInt(Fields[2], h.Fill) || h.Fill <= 0) return false;
  char letter = Fields[3][0];
  if (letter != 'N' && letter != 'L') return false;
  h.NonLinear = letter == 'N';
  double* reals[] = {&h.LogStart, &h.LogEnd, &h.LinStart, &h.LinEnd,
                     &h.TimeBase, &h.DataStart, &h.DataEnd};
  for (int i = 0; i < 7; ++i)
    if (!RecFieldToReal(Fields[4 + i], *reals[i])) return false;
  // What the writers would never store: a time base of 0 stalls every column loop, an empty
  // or inverted range divides by zero, a log bound at or below 0 has no logarithm.
  if (h.TimeBase < kMinTimeBase || h.TimeBase > kMaxTimeBase) return false;
  if (!(h.LinStart < h.LinEnd) || !(h.LogStart > 0) || !(h.LogStart < h.LogEnd)) return false;
  if (!std::isfinite(h.LinEnd - h.LinStart)) return false;
  Header = h;
  return true;
}

bool TytGraph::SaveToFile(const std::string& FileName) {
  if (FBufferFill <= 0) return false;
  TRecHeader h(ytGraphKind);
  h.AddText(DateToStr(FRecDate));
  h.AddInt(FBufferFill);
  h.AddText(FNonLinearY ? "N" : "L");
  for (double v : {FLogStartY, FLogEndY, FLinStartY, FLinEndY, FTimeBase, FDataStart, FDataEnd})
    h.AddReal(v);
  std::vector<float> values;
  values.reserve(static_cast<std::size_t>(FBufferFill) * kytChannels);
  for (int k = 0, node = FOldest; k < FBufferFill; ++k, node = NextNode(node))
    for (float v : FRing[node].V) values.push_back(v);
  WriteRecordFile(FileName, h.Text(), values);
  return true;
}

bool TytGraph::LoadFromFile(const std::string& FileName) {
  const char* ending = english ? kytCorruptEnglish : RecCorruptGerman;
  TRecFileReader reader(FileName);
  std::vector<std::string> fields;
  TytHeader h;
  if (!reader.ReadHeader(ytGraphKind, kytHeaderFields, fields) || !DecodeytHeader(fields, h)) {
    reader.ReportCorrupt(ending);
    return false;
  }
  FTimeBase = h.TimeBase;
  FNonLinearY = h.NonLinear;
  FLogStartY = h.LogStart;
  FLogEndY = h.LogEnd;
  FLinStartY = h.LinStart;
  FLinEndY = h.LinEnd;
  FLgStart = std::log10(FLogStartY);
  FLgEnd = std::log10(FLogEndY);
  SetStartRec(true);
  FRecDate = h.Date;
  FDataStart = FT0 = FDrawTime = h.DataStart;
  FT1 = FT0 + FD;
  DrawScala();
  // In pieces: the fill is the file's word, and a ring takes any number of records.
  constexpr int kChunk = 4096;
  std::vector<float> values;
  int complete = 0;
  while (complete < h.Fill) {
    int want = std::min(kChunk, h.Fill - complete);
    reader.ReadSingles(want * kytChannels, values);
    int got = static_cast<int>(values.size()) / kytChannels;
    for (int k = 0; k < got; ++k) {
      const float* v = &values[static_cast<std::size_t>(k) * kytChannels];
      SetBuffer(v[0], v[1], v[2], v[3]);
    }
    complete += got;
    if (got < want) break;
  }
  if (complete < h.Fill) {
    SetStartRec(false);
    reader.ReportCorrupt(ending);
    return false;
  }
  SetStartRec(false);
  reader.Close();
  double d = FT1 - FT0;
  double span = FLinEndY - FLinStartY;
  FZoomT0 = FT0 + kZoomInset * d;
  FZoomT1 = FT1 - kZoomInset * d;
  FZoomTop = FLinEndY - kZoomInset * span;
  FZoomBottom = FLinStartY + kZoomInset * span;
  RaiseParmChange();
  return true;
}

}  // namespace korvan
