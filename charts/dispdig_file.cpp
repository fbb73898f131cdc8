// TLogic: the "pulse_show" record file: header, 32 channel names, the raw buffer bytes.
#include <algorithm>

#include "charts/dispdig.h"
#include "charts/recfile.h"
#include "classlib/rtl/sysutils.h"

namespace korvan {

const char* const LogicKind = "pulse_show";

namespace {
constexpr int kMaxNameLength = 255;  // one length byte
}  // namespace

bool DecodeLogicHeader(const std::vector<std::string>& Fields, TLogicHeader& Header) {
  if (Fields.size() != static_cast<std::size_t>(kLogicHeaderFields)) return false;
  TLogicHeader h;
  if (!RecFieldToReal(Fields[1], h.TimeBase) || !RecFieldToInt(Fields[2], h.TriggerPos) ||
      !RecFieldToInt(Fields[3], h.LogSize) || !RecFieldToInt(Fields[4], h.BufferSize))
    return false;
  // A width or size the display cannot hold would read the samples at the wrong places.
  if (h.LogSize < Size8 || h.LogSize > Size32) return false;
  if (h.BufferSize < kLogicMinBuffer || h.BufferSize > kLogicMaxBuffer) return false;
  Header = h;
  return true;
}

bool TLogic::SaveToFile(const std::string& FileName) {
  TRecHeader h(LogicKind);
  h.AddReal(FTimeBase);
  h.AddReal(FTriggerPos);
  h.AddInt(static_cast<int>(FLogSize));
  h.AddInt(FBufferSize);
  std::vector<Byte> body;
  body.reserve(static_cast<std::size_t>(kLogicChannels) * 8 + FBuffer.size());
  for (int c = 0; c < kLogicChannels; ++c) {
    std::string name = ChanName(c);
    // A longer name would wrap its length byte and shift everything after it.
    name.resize(std::min<std::size_t>(name.size(), kMaxNameLength));
    body.push_back(static_cast<Byte>(name.size()));
    body.insert(body.end(), name.begin(), name.end());
  }
  body.insert(body.end(), FBuffer.begin(), FBuffer.end());
  WriteRecordBytes(FileName, h.Text(), body);
  return true;
}

bool TLogic::LoadFromFile(const std::string& FileName) {
  const char* ending = english ? RecCorruptEnglish : RecCorruptGerman;
  TRecFileReader reader(FileName);
  std::vector<std::string> fields;
  TLogicHeader h;
  if (!reader.ReadHeader(LogicKind, kLogicHeaderFields, fields) || !DecodeLogicHeader(fields, h)) {
    reader.ReportCorrupt(ending);
    return false;
  }
  std::vector<std::string> names(kLogicChannels);
  for (auto& name : names) {
    std::vector<Byte> len, text;
    if (reader.ReadBytes(1, len) < 1 || reader.ReadBytes(len[0], text) < len[0]) {
      reader.ReportCorrupt(ending);
      return false;
    }
    name.assign(text.begin(), text.end());
  }
  // Every sample is in before anything changes: a short file keeps the capture shown.
  std::vector<Byte> samples;
  if (reader.ReadBytes(h.BufferSize, samples) < h.BufferSize) {
    reader.ReportCorrupt(ending);
    return false;
  }
  reader.Close();

  bool painted = FPainted;
  FPainted = false;  // the writers below only store; one redraw follows at the end
  SetBufferSize(h.BufferSize);
  FPainted = painted;
  bool sized = FBufferSize == h.BufferSize;
  SetLogSize(static_cast<TLogSize>(h.LogSize));
  FTimeBase = h.TimeBase > 0 ? h.TimeBase : 1e-6;
  FTriggerPos = h.TriggerPos;
  FZoomChanFirst = 2;
  FZoomChanLast = 5;
  FZoomStart = 20;
  FZoomEnd = 80;
  FChanNamen->BeginUpdate();
  // A list the application gave may hold fewer entries than a file names.
  while (FChanNamen->Count() < kLogicChannels) FChanNamen->Add("");
  for (int c = 0; c < kLogicChannels; ++c) FChanNamen->SetStrings(c, names[c]);
  FChanNamen->EndUpdate();
  if (sized) std::copy(samples.begin(), samples.end(), FBuffer.begin());
  DispRefresh();
  // The buffer could not be had at the file's size: the samples did not fit.
  return sized;
}

}  // namespace korvan
