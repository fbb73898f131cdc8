#include "tests/support/korvan_testing.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"

namespace korvan::testing {

void AppFixture::SetUp() {
  KillAllTimers();
  UseManualClock();
  ResetInputState();
  SetDialogService(nullptr);
  Application->ResetTerminated();
}

void AppFixture::TearDown() {
  // Releases posted by the test run now, while everything else still stands.
  Application->ProcessMessages();
  ResetInputState();
}

FormHost::FormHost(int ClientWidth, int ClientHeight, TFormBorderStyle Style) : FForm(new TForm(nullptr)) {
  FForm->SetBorderStyle(Style);
  FForm->SetClientWidth(ClientWidth);
  FForm->SetClientHeight(ClientHeight);
  FForm->Show();
  Process();
}

FormHost::~FormHost() {
  if (FForm->Visible()) FForm->Hide();
  delete FForm;
}

TPoint FormHost::WindowPoint(TControl* Target, int X, int Y) const {
  TControl* t = Target ? Target : FForm;
  const TPoint screen = t->ClientToScreen({X, Y});
  return {screen.x - FForm->Left(), screen.y - FForm->Top()};
}

void FormHost::Press(TControl* Target, int X, int Y, TMouseButton Button, TShiftState Modifiers) {
  DeliverMouse(FForm->Handle(), maPress, Button, Modifiers, WindowPoint(Target, X, Y));
}

void FormHost::Move(TControl* Target, int X, int Y, TShiftState Modifiers) {
  DeliverMouse(FForm->Handle(), maMove, mbLeft, Modifiers, WindowPoint(Target, X, Y));
}

void FormHost::Release(TControl* Target, int X, int Y, TMouseButton Button, TShiftState Modifiers) {
  DeliverMouse(FForm->Handle(), maRelease, Button, Modifiers, WindowPoint(Target, X, Y));
}

void FormHost::Click(TControl* Target, int X, int Y, TMouseButton Button, TShiftState Modifiers) {
  Press(Target, X, Y, Button, Modifiers);
  Release(Target, X, Y, Button, Modifiers);
}

void FormHost::DoubleClick(TControl* Target, int X, int Y, TMouseButton Button, TShiftState Modifiers) {
  Click(Target, X, Y, Button, Modifiers);
  Click(Target, X, Y, Button, Modifiers);
}

void FormHost::Wheel(int Delta, TShiftState Modifiers) {
  DeliverMouse(FForm->Handle(), maWheel, mbLeft, Modifiers, {0, 0}, Delta);
}

void FormHost::Key(Word VirtKey, TShiftState Modifiers) {
  DeliverKey(FForm->Handle(), true, VirtKey, Modifiers);
  DeliverKey(FForm->Handle(), false, VirtKey, Modifiers);
}

void FormHost::Type(const std::string& Text) {
  for (unsigned char ch : Text) {
    const Word vk = std::isalnum(ch) ? static_cast<Word>(std::toupper(ch)) : (ch == ' ' ? VK_SPACE : 0);
    const TShiftState mods = std::isupper(ch) ? TShiftState{ssShift} : TShiftState{};
    if (vk) DeliverKey(FForm->Handle(), true, vk, mods);
    DeliverChar(FForm->Handle(), ch);
    if (vk) DeliverKey(FForm->Handle(), false, vk, mods);
  }
}

void FormHost::Process() { Application->ProcessMessages(); }

TBitmap* FormHost::Image() {
  Process();
  return FForm->ComposedImage();
}

TColor FormHost::PixelAt(TControl* Target, int X, int Y) {
  const TPoint p = WindowPoint(Target, X, Y);
  return Image()->Canvas()->Pixels(p.x, p.y);
}

std::string ColorText(TColor Color) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(Color));
  return buf;
}

std::string DumpImage(TBitmap* Image, const std::string& Suffix) {
  const char* dir = std::getenv("KORVAN_ARTIFACTS");
  if (!dir || !*dir || !Image) return "";
  std::string name = "image";
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  if (!Suffix.empty()) name += "-" + Suffix;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = std::string(dir) + "/" + name + ".png";
  Image->SaveToFile(path);
  return path;
}

::testing::AssertionResult PixelIs(TBitmap* Image, int X, int Y, TColor Expected) {
  const TColor want = ColorToRGB(Expected);
  const TColor got = Image->Canvas()->Pixels(X, Y);
  if (got == want) return ::testing::AssertionSuccess();
  auto failure = ::testing::AssertionFailure();
  failure << "pixel (" << X << "," << Y << ") of a " << Image->Width() << "x" << Image->Height() << " image is "
          << ColorText(got) << ", expected " << ColorText(want);
  if (want != Expected) failure << " (" << ColorText(Expected) << ")";
  const std::string path = DumpImage(Image);
  if (!path.empty()) failure << "; image saved to " << path;
  return failure;
}

::testing::AssertionResult PixelIs(FormHost& Host, TControl* Target, int X, int Y, TColor Expected) {
  TBitmap* image = Host.Image();
  const TControl* t = Target ? Target : Host.Form();
  const TPoint screen = t->ClientToScreen({X, Y});
  auto r = PixelIs(image, screen.x - Host->Left(), screen.y - Host->Top(), Expected);
  if (!r) r << " [client point (" << X << "," << Y << ") of " << t->ClassName() << " '" << t->Name() << "']";
  return r;
}

}  // namespace korvan::testing
