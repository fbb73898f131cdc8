/*
 * Builds the sound window from its form resource, lists the wave files of the program folder and
 * drives a single TPlaySound from the controls. A click in the list just stores a path in
 * FWaveName; the sound starts when a play type is chosen. The announcement buttons skip that step
 * and start their file at once, and they share FWaveName with the list.
 */
#include "showcase/fplaysnd.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "classlib/components/formfile.h"
#include "os/profile.h"
#include "showcase/demowin.h"

namespace korvan {

TPlaySoundDemo* PlaySoundDemo = nullptr;
// Holds a full path after a click in the list but a bare file name after an announcement; it is
// empty until one of the two happens.
std::string FWaveName;

KORVAN_PUBLISHED(TPlaySoundDemo) {}

namespace {
// The constant exists for the call that initialises it, which registers the window during static
// initialisation. PlaySoundDemo is constant-initialised to null, so it has its value before this
// runs.
const bool kRegistered = RegisterDemoWindowOf("PlaySoundBtn", PlaySoundDemo);

// Each button name gets "Click" appended to form the handler name: "AlarmBtn" gives
// "AlarmBtnClick", which plays Alarm.Wav.
const struct { const char* button; const char* file; } kAnnouncements[] = {
    {"StartBtn", "Start.Wav"}, {"StopBtn", "Stop.Wav"},   {"AchtungBtn", "Achtng.Wav"}, {"AlarmBtn", "Alarm.Wav"},
    {"HeissBtn", "Heiss.Wav"}, {"KaltBtn", "Kalt.Wav"},   {"OffenBtn", "Offen.Wav"},    {"FuellBtn", "Fuell.Wav"}};

bool IsWave(const std::filesystem::path& P) {
  std::string ext = P.extension().string();
  // Folding the case lets "Stop.Wav" and "STOP.WAV" both match. The unsigned char parameter
  // matters because std::tolower is undefined for negative values other than EOF.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".wav";
}
}  // namespace

TPlaySoundDemo::TPlaySoundDemo(TComponent* AOwner) : TForm(AOwner) {
  RegisterHandler("FormShow", &TPlaySoundDemo::FormShow);
  RegisterHandler("FormClose", &TPlaySoundDemo::FormClose);
  RegisterHandler("FileListBoxClick", &TPlaySoundDemo::FileListBoxClick);
  RegisterHandler("PlayTypeClick", &TPlaySoundDemo::PlayTypeClick);
  RegisterHandler("DelaySelectChanging", &TPlaySoundDemo::DelaySelectChanging);
  for (const auto& a : kAnnouncements) {
    const std::string file = a.file;
    // The lambda captures its own copy of the name, because the loop's string is gone by the time
    // a button is clicked.
    RegisterHandler(std::string(a.button) + "Click", [this, file](TObject*) { Announce(file); });
  }
  ReadComponentRes("TPLAYSOUNDDEMO", this);
  PlaySound = FormPart<TPlaySound>(this, "PlaySound");
  FileListBox = FormPart<TListBox>(this, "FileListBox");
  PlayType = FormPart<TRadioGroup>(this, "PlayType");
  DelaySelect = FormPart<TTextSpin>(this, "DelaySelect");
  // The wave files of the program's folder, by name; the folder is never made current, so
  // the names the window plays keep meaning the program's own files.
  std::vector<std::string> names;
  // With an error code, a folder that cannot be opened gives an end iterator instead of an
  // exception, and the list stays empty.
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(ProgramFolder(), ec))
    if (e.is_regular_file(ec) && IsWave(e.path())) names.push_back(e.path().filename().string());
  // Directory iteration has no defined order, so the names are sorted here; the comparison is
  // case-sensitive and puts "Stop.wav" before "alarm.wav".
  std::sort(names.begin(), names.end());
  for (const std::string& n : names) FileListBox->Items()->Add(n);
}

void TPlaySoundDemo::FormShow(TObject*) {
  PlaySound->SetWaveFile("tataa.Wav");
  PlaySound->SetPlayState(psStartWait);
  PlaySound->SetWaveFile("Demo.Wav");
  PlaySound->SetPlayState(psStartExit);
}

void TPlaySoundDemo::FormClose(TObject*, TCloseAction&) {
  PlaySound->SetWaveFile("Ende.Wav");
  PlaySound->SetPlayState(psStartWait);
}

void TPlaySoundDemo::FileListBoxClick(TObject*) {
  const int i = FileListBox->ItemIndex();
  // An index of -1 means no selection and keeps the earlier name. The folder and name are joined
  // without a separator, so ProgramFolder() has to end with one.
  if (i >= 0) FWaveName = ProgramFolder() + FileListBox->Items()->Strings(i);
}

void TPlaySoundDemo::PlayTypeClick(TObject*) {
  // Indexed by the radio item, so the order must match the group: 0 stops, 1 plays once, 2
  // repeats.
  static constexpr tPlayState kStates[] = {psStopped, psStartExit, psContinous};
  const int i = PlayType->ItemIndex();
  if (i < 0 || i > 2) return;
  PlaySound->SetWaveFile(FWaveName);
  PlaySound->SetPlayState(kStates[i]);
  // The state is read back after the request; if the player still reports stopped, the group
  // returns to item 0 to show it.
  if (PlaySound->PlayState() == psStopped) PlayType->SetItemIndex(0);
}

void TPlaySoundDemo::DelaySelectChanging(TObject*) { PlaySound->SetRepDelay(DelaySelect->PosFloat()); }

void TPlaySoundDemo::Announce(const std::string& File) {
  // Replaces the choice made in the list, so a play type picked later uses the announcement's
  // file.
  FWaveName = File;
  PlaySound->SetWaveFile(File);
  PlaySound->SetPlayState(psStartExit);
  PlayType->SetItemIndex(0);
}

}  // namespace korvan
