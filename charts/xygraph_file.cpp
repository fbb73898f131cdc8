// The "xyGraph" and "xyGraphN" record files: the header counts the points of each channel,
// the records are the channels' points in turn, x and y as singles.
#include <algorithm>
#include <functional>

#include "charts/recfile.h"
#include "charts/xygraph.h"

namespace korvan {

const char* const xyGraphKind = "xyGraph";
const char* const xyGraphNKind = "xyGraphN";

bool DecodeXyCounts(const std::vector<std::string>& Fields, int MaxCount, std::vector<int>& Counts) {
  std::vector<int> counts;
  for (std::size_t i = 1; i < Fields.size(); ++i) {
    int n = 0;
    // No recorder holds a negative count or more points than its largest buffer.
    if (!RecFieldToInt(Fields[i], n) || n < 0 || n > MaxCount) return false;
    counts.push_back(n);
  }
  Counts = std::move(counts);
  return true;
}

namespace {

// What the two recorders share: a channel's points for the file, and the load of one.
struct TXyRecorder {
  const char* Kind;
  int Channels;
  int MaxCount;
  std::function<int(int Chan)> Fill;
  std::function<bool(int Chan, int Index, Single& X, Single& Y)> Get;
  std::function<void(int Chan)> Prepare;  // enabled and emptied before its points arrive
  std::function<void(int Chan, Single X, Single Y)> Put;
};

void SaveXy(const TXyRecorder& R, const std::string& FileName) {
  TRecHeader h(R.Kind);
  std::vector<float> values;
  for (int c = 1; c <= R.Channels; ++c) h.AddInt(R.Fill(c));
  for (int c = 1; c <= R.Channels; ++c) {
    int n = R.Fill(c);
    for (int i = 0; i < n; ++i) {
      Single x = 0, y = 0;
      R.Get(c, i, x, y);
      values.push_back(x);
      values.push_back(y);
    }
  }
  WriteRecordFile(FileName, h.Text(), values);
}

// The header first (nothing changes when it is corrupt), then each channel's records as they
// come; a file that ends early keeps the points before.
bool LoadXy(const TXyRecorder& R, const std::string& FileName, const std::function<void()>& FullView) {
  const char* ending = english ? RecCorruptEnglish : RecCorruptGerman;
  TRecFileReader reader(FileName);
  std::vector<std::string> fields;
  std::vector<int> counts;
  bool header = false;
  try {
    header = reader.ReadHeader(R.Kind, R.Channels + 1, fields);
  } catch (const EInOutError&) {
    header = false;  // a length byte that cannot be read is a corrupt file here
  }
  if (!header || !DecodeXyCounts(fields, R.MaxCount, counts)) {
    reader.ReportCorrupt(ending);
    return false;
  }
  FullView();
  std::vector<float> values;
  for (int c = 1; c <= R.Channels; ++c) {
    int n = counts[c - 1];
    if (n <= 0) continue;
    R.Prepare(c);
    reader.ReadSingles(2 * n, values);
    int complete = static_cast<int>(values.size()) / 2;
    for (int i = 0; i < complete; ++i) R.Put(c, values[2 * i], values[2 * i + 1]);
    if (complete < n) {
      reader.ReportCorrupt(ending);
      return false;
    }
  }
  reader.Close();
  return true;
}

}  // namespace

// ---- TxyGraph -----------------------------------------------------------------------------------

namespace {
TXyRecorder Recorder(TxyGraph& G) {
  return {xyGraphKind,
          kXyChannels,
          kXyMaxBuffer,
          [&G](int c) { return G.ChanFill(c); },
          [&G](int c, int i, Single& x, Single& y) { return G.GetChBuff(c, i, x, y); },
          [&G](int c) {
            if (!G.ChanEna(c)) G.SetChanEna(c, true);
            G.SetChanRes(c, true);
          },
          [&G](int c, Single x, Single y) { G.SetChBuff(c, x, y); }};
}

TXyRecorder Recorder(TxyGraphN& G) {
  return {xyGraphNKind,
          kXyNChannels,
          kXyNMaxBuffer,
          [&G](int c) { return G.Channel(c)->ChanFill(); },
          [&G](int c, int i, Single& x, Single& y) { return G.GetChanBuff(c, i, x, y); },
          [&G](int c) {
            TxyChan* ch = G.Channel(c);
            if (!ch->ChanEna()) ch->SetChanEna(true);
            ch->SetChanRes(true);
          },
          [&G](int c, Single x, Single y) { G.SetChanBuff(c, x, y); }};
}
}  // namespace

bool TxyGraph::SaveToFile(const std::string& FileName) {
  SaveXy(Recorder(*this), FileName);
  return true;
}

bool TxyGraph::LoadFromFile(const std::string& FileName) {
  return LoadXy(Recorder(*this), FileName, [this] { SetZoomFull(true); });
}

bool TxyGraphN::SaveToFile(const std::string& FileName) {
  SaveXy(Recorder(*this), FileName);
  return true;
}

bool TxyGraphN::LoadFromFile(const std::string& FileName) {
  return LoadXy(Recorder(*this), FileName, [this] { SetZoomFull(true); });
}

}  // namespace korvan
