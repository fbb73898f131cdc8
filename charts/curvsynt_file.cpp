// The "CurveSynth" record file: the header counts each channel's points, the records are the
// points in channel order, X and Y as doubles low byte first and 16 zero bytes.
#include <cstring>

#include "charts/curvsynt.h"
#include "charts/recfile.h"
#include "foundation/korvan_types.h"

namespace korvan {

const char* const CurveSynthKind = "CurveSynth";

namespace {
void PutDoubleLE(std::vector<Byte>& Out, double Value) {
  std::uint64_t bits;
  std::memcpy(&bits, &Value, sizeof bits);
  for (int i = 0; i < 8; ++i) Out.push_back(static_cast<Byte>(bits >> (8 * i)));
}

double GetDoubleLE(const Byte* P) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(P[i]) << (8 * i);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}
}  // namespace

bool TCurveSynth::SaveToFile(const std::string& FileName) {
  TRecHeader h(CurveSynthKind);
  std::vector<Byte> body;
  for (int c = 1; c <= kSynthChannels; ++c) h.AddInt(ChanCurvPts(c));
  for (const TChannel& ch : FChan)
    for (int i = 0; i < ch.Count; ++i) {
      PutDoubleLE(body, ch.Pts[i].X);
      PutDoubleLE(body, ch.Pts[i].Y);
      body.insert(body.end(), kSynthRecordSize - 16, Byte{0});
    }
  WriteRecordBytes(FileName, h.Text(), body);
  return true;
}

bool TCurveSynth::LoadFromFile(const std::string& FileName) {
  const char* ending = english ? RecCorruptEnglish : RecCorruptGerman;
  TRecFileReader reader(FileName);
  std::vector<std::string> fields;
  bool header = false;
  try {
    header = reader.ReadHeader(CurveSynthKind, kSynthChannels + 1, fields);
  } catch (const EInOutError&) {
    header = false;  // a length byte that cannot be read is a corrupt file here
  }
  int counts[kSynthChannels] = {};
  for (int c = 0; header && c < kSynthChannels; ++c)
    // A channel holds 4 to 30 points; other counts were never written (0 or less: kept).
    header = RecFieldToInt(fields[c + 1], counts[c]) &&
             (counts[c] <= 0 || (counts[c] >= kSynthMinPts && counts[c] <= kSynthMaxPts));
  if (!header) {
    reader.ReportCorrupt(ending);
    return false;
  }
  // Every record first, so that a file that ends early changes nothing.
  std::vector<RXYCoord> points[kSynthChannels];
  std::vector<Byte> raw;
  for (int c = 0; c < kSynthChannels; ++c) {
    if (counts[c] <= 0) continue;
    if (reader.ReadBytes(counts[c] * kSynthRecordSize, raw) < counts[c] * kSynthRecordSize) {
      reader.ReportCorrupt(ending);
      return false;
    }
    for (int i = 0; i < counts[c]; ++i) {
      RXYCoord p;
      p.X = GetDoubleLE(raw.data() + i * kSynthRecordSize);
      p.Y = GetDoubleLE(raw.data() + i * kSynthRecordSize + 8);
      points[c].push_back(p);
    }
  }
  reader.Close();
  // The points go in as they were saved; a channel that keeps its X in order sorts them after.
  for (int c = 0; c < kSynthChannels; ++c) {
    if (counts[c] <= 0) continue;
    TChannel& ch = FChan[c];
    std::copy(points[c].begin(), points[c].end(), ch.Pts);
    ch.Count = counts[c];
    ch.Recompute = true;
    if (ch.XSucc) SortPoints(c + 1);
  }
  return true;
}

}  // namespace korvan
