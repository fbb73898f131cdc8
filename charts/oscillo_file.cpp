// TOscillo: the "Oscillo" record file.
#include <algorithm>

#include "charts/oscillo.h"
#include "charts/recfile.h"

namespace korvan {

const char* const OscilloKind = "Oscillo";

namespace {
constexpr double kMinTimeBase = 1e-8;
constexpr double kMaxTimeBase = 100;
constexpr double kZoomInset = 0.1;  // the zoom window after a load: a tenth inside each side
}  // namespace

bool DecodeOscilloHeader(const std::vector<std::string>& Fields, TOscilloHeader& Header) {
  if (Fields.size() != static_cast<std::size_t>(kOscilloHeaderFields)) return false;
  TOscilloHeader h;
  if (!RecFieldToReal(Fields[1], h.TimeBase)) return false;
  for (int c = 0; c < kOscChannels; ++c)
    if (!RecFieldToReal(Fields[2 + c], h.Gain[c])) return false;
  if (!RecFieldToInt(Fields[6], h.BufferLen)) return false;
  // A time base of 0 would make the time window empty and every mapping divide by zero.
  if (h.TimeBase < kMinTimeBase || h.TimeBase > kMaxTimeBase || h.BufferLen <= 0) return false;
  Header = h;
  return true;
}

bool TOscillo::SaveToFile(const std::string& FileName) {
  // The header carries the scale the data were recorded with, not the knobs moved since.
  TRecHeader h(OscilloKind);
  h.AddReal(FRecTimeBase);
  for (double g : FRecGain) h.AddReal(g);
  h.AddInt(FBufferLen);
  std::vector<float> values;
  values.reserve(static_cast<std::size_t>(FBufferLen) * kOscChannels);
  for (int i = 0; i < FBufferLen; ++i)
    for (const auto& b : FBuf) values.push_back(b[i]);
  WriteRecordFile(FileName, h.Text(), values);
  return true;
}

bool TOscillo::LoadFromFile(const std::string& FileName) {
  const char* ending = english ? RecCorruptEnglish : RecCorruptGerman;
  TRecFileReader reader(FileName);
  std::vector<std::string> fields;
  TOscilloHeader h;
  if (!reader.ReadHeader(OscilloKind, kOscilloHeaderFields, fields) ||
      !DecodeOscilloHeader(fields, h)) {
    reader.ReportCorrupt(ending);
    return false;
  }
  int low = std::min(FSamplesXdiv * FScalaPartX, kOscMaxBuffer);
  int len = std::clamp(h.BufferLen, low, kOscMaxBuffer);
  // A file from a scope with fewer samples per division holds fewer records than the buffer.
  int count = std::min(h.BufferLen, len);
  std::vector<float> values;
  // Every byte is in before anything changes, so an input/output error leaves the old data.
  reader.ReadSingles(count * kOscChannels, values);
  reader.Close();
  int complete = static_cast<int>(values.size()) / kOscChannels;

  // The records go straight into the buffers: the live coupling and locks are for new
  // samples, not for a stored recording.
  FBufferLen = len;
  AllocBuffers(len);
  for (int i = 0; i < complete; ++i)
    for (int c = 0; c < kOscChannels; ++c) FBuf[c][i] = values[i * kOscChannels + c];
  FBufferFill = complete;
  FRecTimeBase = h.TimeBase;
  for (int c = 0; c < kOscChannels; ++c) FRecGain[c] = h.Gain[c];
  SetFullView();
  double d = FTimeEnd - FTimeStart;
  FZoomStart = FTimeStart + kZoomInset * d;
  FZoomEnd = FTimeEnd - kZoomInset * d;
  FZoomTop = FNormYsize * (1 - 2 * kZoomInset);
  FZoomBottom = -FZoomTop;
  if (FRecStart) {
    FRecStart = false;
    Unclip();
  }
  ShowPos();
  DispRefresh();
  if (complete < count) {
    reader.ReportCorrupt(ending);
    return false;
  }
  if (FBufferFill >= FBufferLen && onBuffFull) onBuffFull(this);
  return true;
}

}  // namespace korvan
