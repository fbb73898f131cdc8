// Unit FPlaySnd: the demo window of the sound player: the wave files beside the program, play
// once or continuously with a pause, and eight spoken announcements.
#pragma once

#include <string>

#include "classlib/controls/buttons.h"
#include "classlib/controls/extctrls.h"
#include "classlib/controls/forms.h"
#include "classlib/controls/stdctrls.h"
#include "operating/tasten_spin.h"
#include "system/playsnd.h"

namespace korvan {

class TPlaySoundDemo : public TForm {
  KORVAN_CLASS(TPlaySoundDemo, TForm)

 public:
  explicit TPlaySoundDemo(TComponent* AOwner);

  TPlaySound* PlaySound = nullptr;
  TListBox* FileListBox = nullptr;
  TRadioGroup* PlayType = nullptr;
  TTextSpin* DelaySelect = nullptr;

  void FormShow(TObject* Sender);
  void FormClose(TObject* Sender, TCloseAction& Action);
  void FileListBoxClick(TObject* Sender);
  void PlayTypeClick(TObject* Sender);
  void DelaySelectChanging(TObject* Sender);
  // One of the eight announcement buttons: its file, played once.
  void Announce(const std::string& File);
};

extern TPlaySoundDemo* PlaySoundDemo;
// The wave file chosen in the file list, kept by the unit.
extern std::string FWaveName;

}  // namespace korvan
