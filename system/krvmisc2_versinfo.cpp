// TVersInfo: the version resource writer and the about box it fills.
#include "system/krvmisc2_versinfo.h"

#include <sys/sysinfo.h>

#include <memory>

#include "classlib/backend/dialogs.h"
#include "classlib/components/registry.h"
#include "classlib/controls/forms.h"
#include "classlib/rtl/exceptions.h"
#include "classlib/rtl/safesave.h"
#include "system/aboutdlg.h"

namespace korvan {

KORVAN_PUBLISHED(TVersInfo) {
  // Not stored, because the property is a trigger and not data: its value says nothing about the
  // version information.
  p.Bool("ResWrite", &TVersInfo::ResWrite, &TVersInfo::SetWrite).SetStoredIf([](TObject*) { return false; });
  p.String("Title", &TVersInfo::Title, &TVersInfo::SetTitle);
  p.String("NameProd2", &TVersInfo::NameProd2, &TVersInfo::SetNameProd2);
  // No range is enforced here or in the setter; Execute checks the value when it is used.
  p.Int("TimeControl", &TVersInfo::TimeControl, &TVersInfo::SetTimeControl);
  p.String("ResFilename", &TVersInfo::ResFilename, &TVersInfo::SetResFilename, std::string("VERSION.RES"));
  p.String("VerNumFile", &TVersInfo::VerNumFile, &TVersInfo::SetFileVerNum, std::string("0.0.0.0"));
  p.String("VerNumProd", &TVersInfo::VerNumProd, &TVersInfo::SetProdVerNum, std::string("0.0.0.0"));
  p.Enum("VFileOS", &TVersInfo::VFileOS, &TVersInfo::SetVFileOS, Windows32);
  p.Enum("VFileType", &TVersInfo::VFileType, &TVersInfo::SetVFileType, TVft::App);
  p.String("Comments", &TVersInfo::Comments, &TVersInfo::SetComments);
  p.String("NameCompany", &TVersInfo::NameCompany, &TVersInfo::SetNameCompany);
  p.String("NameUser", &TVersInfo::NameUser, &TVersInfo::SetNameUser);
  p.String("FileDescription", &TVersInfo::FileDescription, &TVersInfo::SetFileDescription);
  p.String("FileVersion", &TVersInfo::FileVersion, &TVersInfo::SetFileVersion);
  p.String("NameInternal", &TVersInfo::NameInternal, &TVersInfo::SetNameInternal);
  p.String("Copyright", &TVersInfo::Copyright, &TVersInfo::SetCopyright);
  p.String("OrgFilename", &TVersInfo::OrgFilename, &TVersInfo::SetOrgFilename);
  p.String("NameProduct", &TVersInfo::NameProduct, &TVersInfo::SetNameProduct);
  p.String("ProductVers", &TVersInfo::ProductVers, &TVersInfo::SetProductVers);
}

TVersInfo::TVersInfo(TComponent* AOwner) : TComponent(AOwner) {
  // In a running program the property reads true and stays so, as SetWrite ignores writes there;
  // in the designer it starts as false, ready to be switched on.
  FResWrite = !ComponentState().Contains(csDesigning);
}

void TVersInfo::SetWrite(bool Value) {
  if (!ComponentState().Contains(csDesigning) || Value == FResWrite) return;
  FResWrite = Value;
  // A name of four characters or fewer, such as a bare .RES, is not offered for writing.
  if (Value && FResFilename.size() > 4) {
    if (Application->MessageBox("Write " + FResFilename + " file now?", "VersionInfo", MB_YESNO | MB_ICONQUESTION) ==
        IDYES)
      WriteResFile();
  }
  // The switch springs back after the question, whatever the answer, so the next True differs from
  // the stored value and asks again.
  FResWrite = false;
}

void TVersInfo::SetFileVerNum(const std::string& V) {
  if (V == FVerNumFile) return;
  FVerNumFile = V;
  StrToVerNum(V, FFileNums);
}

void TVersInfo::SetProdVerNum(const std::string& V) {
  if (V == FVerNumProd) return;
  FVerNumProd = V;
  StrToVerNum(V, FProdNums);
}

void TVersInfo::StrToVerNum(const std::string& Text, TVerNums& Numbers) {
  // Clearing first makes missing parts zero: 1.2 gives 1, 2, 0, 0. Characters other than digits
  // and dots are dropped, so 1.2b.3 gives 1, 2, 3, 0, and an empty part counts as 0.
  Numbers = {0, 0, 0, 0};
  int part = 0;
  std::string buffer;
  auto store = [&] {
    // Digits only: a value beyond Integer is not a valid Integer and counts as 0.
    long long v = 0;
    // Ten digits are enough for 2147483647 and too few to overflow the long long, so stoll cannot
    // throw here.
    bool ok = !buffer.empty() && buffer.size() <= 10;
    if (ok) v = std::stoll(buffer);
    Numbers[part] = (ok && v <= 2147483647LL) ? static_cast<int>(v) : 0;
  };
  for (char c : Text) {
    if (c == '.') {
      store();
      buffer.clear();
      // The index stops at the last slot to stay inside the array; in 1.2.3.4.5 the fifth part
      // therefore replaces the fourth.
      if (part < 3) ++part;
    } else if (c >= '0' && c <= '9') {
      buffer += c;
    }
  }
  // Without the test a trailing dot would store an empty buffer: 1.2.3.4. would lose its 4 to a 0.
  if (!buffer.empty()) store();
}

namespace {

// Collects bytes with the low byte first whatever the host's byte order. Pos and Align4 count from
// the start of B, so a block with its own alignment needs its own writer.
class TBlockWriter {
 public:
  std::vector<std::uint8_t> B;
  std::size_t Pos() const { return B.size(); }
  void U16(unsigned v) {
    B.push_back(static_cast<std::uint8_t>(v & 0xFF));
    B.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Text(const std::string& s) {
    B.insert(B.end(), s.begin(), s.end());
    B.push_back(0);
  }
  void Align4() {
    while (B.size() % 4) B.push_back(0);
  }
  // Overwrites two bytes already written. Lengths are known only after the content, so their
  // places are first filled with 0 and patched through this.
  void Put16(std::size_t at, unsigned v) {
    B[at] = static_cast<std::uint8_t>(v & 0xFF);
    B[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  }
};

std::uint32_t VersionWord(int High, int Low) {
  // Each part keeps its low 16 bits: 1 and 2 give 0x00010002, while 70000 is reduced to 4464. The
  // cast before the shift avoids overflowing a signed int.
  return (static_cast<std::uint32_t>(High & 0xFFFF) << 16) | static_cast<std::uint32_t>(Low & 0xFFFF);
}

constexpr std::size_t kWorkBuffer = 2048;  // the 12 header bytes before the block included

}  // namespace

// Builds the version block first and the file around it second, because the resource header needs
// the block's size.
std::vector<std::uint8_t> TVersInfo::ResFileImage() const {
  TBlockWriter v;  // the version block, offsets from its start
  v.U16(0);        // total length, set at the end
  // The size of the fixed part: the thirteen 32-bit values that follow, up to the string section.
  v.U16(52);
  v.Text("VS_VERSION_INFO");
  v.Align4();
  v.U32(0xFEEF04BD);
  v.U32(0x00010000);
  v.U32(VersionWord(FFileNums[0], FFileNums[1]));
  v.U32(VersionWord(FFileNums[2], FFileNums[3]));
  v.U32(VersionWord(FProdNums[0], FProdNums[1]));
  v.U32(VersionWord(FProdNums[2], FProdNums[3]));
  v.U32(0);
  v.U32(0);
  v.U32(FVFileOS == Windows16 ? 1 : 4);
  v.U32(FVFileType == TVft::App ? 1 : 2);
  v.U32(0);
  v.U32(0);
  v.U32(0);
  const std::size_t l1 = v.Pos();  // 72
  v.U16(0);
  v.U16(0);
  v.Text("StringFileInfo");
  v.Align4();
  const std::size_t l2 = v.Pos();  // 92
  v.U16(0);
  v.U16(0);
  // Language and code page in hex: 0409 is 1033 and 04E4 is 1252. They must agree with the
  // Translation pair at the end, by which readers look up this table.
  v.Text("040904E4");
  v.Align4();
  const std::pair<const char*, const std::string*> entries[] = {
      {"Comments", &FComments},         {"CompanyName", &FNameCompany},  {"FileDescription", &FFileDescription},
      {"FileVersion", &FFileVersion},   {"InternalName", &FNameInternal}, {"LegalCopyright", &FCopyright},
      {"OriginalFilename", &FOrgFilename}, {"ProductName", &FNameProduct}, {"ProductVersion", &FProductVers}};
  std::size_t end = 0;
  for (std::size_t i = 0; i < std::size(entries); ++i) {
    // Padding comes before the start is taken, so it counts in the enclosing lengths but not in
    // the entry's own. An empty Comments starts at 108, has its zero at 124 and gets length 17
    // with value length 1.
    v.Align4();
    const std::size_t s = v.Pos();
    v.U16(0);
    v.U16(0);
    v.Text(entries[i].first);
    v.Align4();
    v.Text(*entries[i].second);
    end = v.Pos() - 1;  // the value's terminating zero
    v.Put16(s, static_cast<unsigned>(end + 1 - s));
    v.Put16(s + 2, static_cast<unsigned>(entries[i].second->size() + 1));
  }
  // Both enclosing sections end with the last string's zero, so they share the same end and leave
  // out the padding that follows.
  v.Put16(l1, static_cast<unsigned>(end + 1 - l1));
  v.Put16(l2, static_cast<unsigned>(end + 1 - l2));
  v.Align4();
  // 36 is 4 bytes of lengths, 12 of name and the 20 of the inner entry, which is again 4 + 12 + 4.
  // Both names fill 12 bytes with their zero, so no padding is needed.
  v.U16(36);
  v.U16(0);
  v.Text("VarFileInfo");
  v.U16(20);
  v.U16(4);
  v.Text("Translation");
  v.U16(1033);
  v.U16(1252);
  const std::size_t n = v.Pos();
  // This also protects the 16-bit length fields: a text too long for them ends here, before the
  // image is returned.
  if (n + 12 > kWorkBuffer)
    throw EInOutError("Version block of " + std::to_string(n) + " bytes exceeds " +
                          std::to_string(kWorkBuffer - 12) + " bytes; shorten the texts",
                      0);
  v.Put16(0, static_cast<unsigned>(n));

  TBlockWriter f;
  // An empty 32-byte resource entry opens the file, as the 32-bit resource format expects. The
  // second header carries the real size n; 65535 marks the following word as a number instead of a
  // name.
  f.U32(0);
  f.U32(32);
  f.U16(65535);
  f.U16(0);
  f.U16(65535);
  f.U16(0);
  for (int i = 0; i < 4; ++i) f.U32(0);
  f.U32(static_cast<std::uint32_t>(n));
  f.U32(32);
  f.U16(65535);
  f.U16(16);
  f.U16(65535);
  f.U16(1);
  f.U32(0);
  f.U16(0x0030);
  f.U16(0x0409);
  f.U32(0);
  f.U32(0);
  f.B.insert(f.B.end(), v.B.begin(), v.B.end());
  return f.B;
}

bool TVersInfo::WriteResFile() {
  // The image is complete before the file is touched, so an oversized block raises with the old
  // file intact. Failure is reported by exception; the result is true whenever the call returns.
  const std::vector<std::uint8_t> image = ResFileImage();
  // Written beside the target and renamed over it, so a failed write keeps the old file.
  SaveFileAtomic(FResFilename, image.data(), image.size());
  return true;
}

bool TVersInfo::Execute() {
  std::unique_ptr<TfrmAboutDlg> box(new TfrmAboutDlg(Application));
  // The timer takes a Word, so this check keeps the cast below from cutting the value.
  if (FTimeControl > 65535 || FTimeControl < 0)
    throw ERangeError("TimeControl " + std::to_string(FTimeControl) + " out of range 0..65535");
  struct sysinfo si {};
  std::uint64_t total = 0;
  // totalram counts units of mem_unit bytes and is widened before the multiplication. If the call
  // fails, the total stays 0 and the box still opens.
  if (sysinfo(&si) == 0) total = static_cast<std::uint64_t>(si.totalram) * si.mem_unit;
  box->lRAM->SetCaption(AboutMemoryText(total / 1024));
  box->lWVe->SetCaption(AboutSystemText());
  box->SetCaption(FTitle);
  box->lPro->SetCaption(FNameProduct.empty() ? Application->Title() : FNameProduct);
  box->lVer->SetCaption(FNameProd2);
  box->lCop->SetCaption(FCopyright);
  box->lUsr->SetCaption(FNameUser);
  box->lCom->SetCaption(FNameCompany);
  // The main form may not exist yet, in which case the dialog keeps its own picture.
  if (TCustomForm* main = Application->MainForm()) box->imgPro->Picture()->SetIcon(main->Icon());
  // Values from 0 to 50 leave the timer untouched.
  if (FTimeControl > 50) {
    box->Timer->SetTime(static_cast<Word>(FTimeControl));
    box->Timer->SetTimerMode(tmIterate);
  }
  return box->ShowModal() == mrOk;
}

void RegisterKrvMisc2Version() { RegisterClasses<TVersInfo>(); }

namespace {
[[maybe_unused]] const bool kRegistered = (RegisterKrvMisc2Version(), true);
}

}  // namespace korvan
