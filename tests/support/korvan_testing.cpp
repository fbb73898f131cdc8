/*
 * Mouse input and pixel reads share one translation: a client point of a control becomes a point
 * relative to the form's window, which is also how the composed image is addressed. Mouse events
 * go to the back end at such points, and pixel reads first run a loop pass so that pending
 * painting is in the image. The colour and reference checks turn a mismatch into a message and let
 * DumpImage add a PNG when the artifacts folder is set. The fixture resets timers, clock, input
 * and dialogs, which are shared by the whole process, before each test.
 */
#include "tests/support/korvan_testing.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "classlib/backend/backend.h"
#include "classlib/backend/clock.h"
#include "classlib/backend/dialogs.h"

namespace korvan::testing {

PixelGrid::PixelGrid(TBitmap* Image) : PixelGrid(Image, Rect(0, 0, Image->Width(), Image->Height())) {}

// An area of negative size becomes an empty grid, where each read gives -1.
PixelGrid::PixelGrid(TBitmap* Image, const TRect& Area)
    : FWidth(std::max(Area.Width(), 0)), FHeight(std::max(Area.Height(), 0)) {
  // Filled with -1 first, so whatever the copy below does not reach already reads as outside the
  // image.
  FPixels.assign(static_cast<std::size_t>(FWidth) * FHeight, -1);
  TRect inside;
  if (!IntersectRect(inside, Area, Rect(0, 0, Image->Width(), Image->Height()))) return;
  for (int y = inside.Top; y < inside.Bottom; ++y) {
    const std::uint8_t* row = Image->ScanLine(y);
    // The target index counts from the area's corner, not the image's. For the area (-2,-1)-(1,1),
    // image pixel (0,0) lands at 1 * 3 + 2 = 5, which is grid point (2,1).
    TColor* out = &FPixels[static_cast<std::size_t>(y - Area.Top) * FWidth + (inside.Left - Area.Left)];
    for (int x = inside.Left; x < inside.Right; ++x, ++out) {
      // Scan lines hold four bytes per pixel, blue first; the fourth is not read.
      const std::uint8_t* bgr = row + 4 * x;
      *out = RGB(bgr[2], bgr[1], bgr[0]);
    }
  }
}

// Both axes are checked, because an X past the width would otherwise read from the next row.
TColor PixelGrid::operator()(int X, int Y) const {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return -1;
  return FPixels[static_cast<std::size_t>(Y) * FWidth + X];
}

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
  // Comes after the pass above, so input state changed by the messages it ran is cleared too.
  ResetInputState();
}

// The form has no owner, so the destructor here is what frees it. The closing pass paints it
// before the first input or read.
FormHost::FormHost(int ClientWidth, int ClientHeight, TFormBorderStyle Style) : FForm(new TForm(nullptr)) {
  FForm->SetBorderStyle(Style);
  FForm->SetClientWidth(ClientWidth);
  FForm->SetClientHeight(ClientHeight);
  FForm->Show();
  Process();
}

// The form must come from new and must not be deleted by the test, since the host deletes it.
FormHost::FormHost(TForm* Form) : FForm(Form) {
  FForm->Show();
  Process();
}

FormHost::~FormHost() {
  // A test may have hidden the form already.
  if (FForm->Visible()) FForm->Hide();
  delete FForm;
}

// Goes through screen coordinates, so frames and nested parents are accounted for. With the form
// at (100,50), a client point that lies at (138,100) on the screen gives (38,50).
TPoint FormHost::WindowPoint(TControl* Target, int X, int Y) const {
  TControl* t = Target ? Target : FForm;
  const TPoint screen = t->ClientToScreen({X, Y});
  return {screen.x - FForm->Left(), screen.y - FForm->Top()};
}

// No loop pass follows here or in the other input methods; work that a handler posts waits for
// Process or the next image read.
void FormHost::Press(TControl* Target, int X, int Y, TMouseButton Button, TShiftState Modifiers) {
  DeliverMouse(FForm->Handle(), maPress, Button, Modifiers, WindowPoint(Target, X, Y));
}

void FormHost::Move(TControl* Target, int X, int Y, TShiftState Modifiers) {
  DeliverMouse(FForm->Handle(), maMove, mbLeft, Modifiers, WindowPoint(Target, X, Y));
}

void FormHost::Release(TControl* Target, int X, int Y, TMouseButton Button, TShiftState Modifiers) {
  DeliverMouse(FForm->Handle(), maRelease, Button, Modifiers, WindowPoint(Target, X, Y));
}

// The release works out its window point anew, so it follows a control that the press has moved.
void FormHost::Click(TControl* Target, int X, int Y, TMouseButton Button, TShiftState Modifiers) {
  Press(Target, X, Y, Button, Modifiers);
  Release(Target, X, Y, Button, Modifiers);
}

// The clock is not advanced between the two clicks; joining them into a double click is left to
// the back end.
void FormHost::DoubleClick(TControl* Target, int X, int Y, TMouseButton Button, TShiftState Modifiers) {
  Click(Target, X, Y, Button, Modifiers);
  Click(Target, X, Y, Button, Modifiers);
}

// The point (0,0) is already a window point, so on a bordered form it lies on the frame, not in
// the client area.
void FormHost::Wheel(int Delta, TShiftState Modifiers) {
  DeliverMouse(FForm->Handle(), maWheel, mbLeft, Modifiers, {0, 0}, Delta);
}

void FormHost::Wheel(TControl* Target, int X, int Y, int Delta, TShiftState Modifiers) {
  DeliverMouse(FForm->Handle(), maWheel, mbLeft, Modifiers, WindowPoint(Target, X, Y), Delta);
}

void FormHost::Key(Word VirtKey, TShiftState Modifiers) {
  DeliverKey(FForm->Handle(), true, VirtKey, Modifiers);
  DeliverKey(FForm->Handle(), false, VirtKey, Modifiers);
}

void FormHost::Type(const std::string& Text) {
  for (unsigned char ch : Text) {
    // Letters share the key code of their capital: 'a' gives 65 without Shift, 'A' gives 65 with
    // it. Punctuation such as '!' gives 0 and is sent as a character only, with no key down or up.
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

PixelGrid FormHost::Pixels(TControl* Target) {
  // The image comes first, because its loop pass may still move or resize the target; the origin
  // and size are read afterwards.
  TBitmap* image = Image();
  const TControl* t = Target ? Target : FForm;
  const TPoint origin = WindowPoint(Target, 0, 0);
  return PixelGrid(image, Bounds(origin.x, origin.y, t->ClientWidth(), t->ClientHeight()));
}

// Red is the lowest byte, so RGB(50,20,7) reads $00071432, and the -1 of a point outside the image
// reads $FFFFFFFF.
std::string ColorText(TColor Color) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(Color));
  return buf;
}

std::string DumpImage(TBitmap* Image, const std::string& Suffix) {
  const char* dir = std::getenv("KORVAN_ARTIFACTS");
  if (!dir || !*dir || !Image) return "";
  std::string name = "image";
  // Outside a running test the name stays "image". The same test and suffix give the same path
  // again.
  if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
    name = std::string(info->test_suite_name()) + "." + info->name();
  // Names of parameterized tests contain slashes, which would be taken for folders:
  // Sizes/Grid.Reads/0 becomes Sizes_Grid.Reads_0.
  for (char& c : name)
    if (c == '/') c = '_';
  if (!Suffix.empty()) name += "-" + Suffix;
  // With the error code, a folder that cannot be made does not throw at this point.
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = std::string(dir) + "/" + name + ".png";
  Image->SaveToFile(path);
  return path;
}

::testing::AssertionResult PixelIs(TBitmap* Image, int X, int Y, TColor Expected) {
  // Image pixels are plain RGB, so a system colour must be resolved before the two can be
  // compared.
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
  // Runs the loop pass before the point is worked out, so both belong to the same layout.
  TBitmap* image = Host.Image();
  const TControl* t = Target ? Target : Host.Form();
  const TPoint screen = t->ClientToScreen({X, Y});
  auto r = PixelIs(image, screen.x - Host->Left(), screen.y - Host->Top(), Expected);
  // Only a failure gets the control's name and client point; the pixel named before it is in
  // window coordinates.
  if (!r) r << " [client point (" << X << "," << Y << ") of " << t->ClassName() << " '" << t->Name() << "']";
  return r;
}

namespace {

// The largest of the three differences, not their sum: (34,36,9) against (30,40,7) gives 4.
int ChannelDistance(TColor a, TColor b) {
  return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                   std::abs(GetBValue(a) - GetBValue(b))});
}

// The image faded to a light grey picture, with the differing pixels in red.
void DrawDiff(TBitmap& Diff, const PixelGrid& Got, const PixelGrid& Want, int Channel) {
  // Takes its size from Got, so the caller must have found both pictures equally large.
  Diff.SetSize(Got.Width(), Got.Height());
  for (int y = 0; y < Got.Height(); ++y) {
    std::uint8_t* row = Diff.ScanLine(y);
    for (int x = 0; x < Got.Width(); ++x) {
      const TColor c = Got(x, y);
      std::uint8_t* bgr = row + 4 * x;
      if (ChannelDistance(c, Want(x, y)) > Channel) {
        bgr[0] = 0;
        bgr[1] = 0;
        bgr[2] = 255;
      } else {
        // The weights 3, 6 and 1 add up to 10, which keeps grey within 0 to 255; a quarter of it
        // on top of 192 gives 192 to 255, so dark images turn pale too.
        const int grey = (GetRValue(c) * 3 + GetGValue(c) * 6 + GetBValue(c)) / 10;
        bgr[0] = bgr[1] = bgr[2] = static_cast<std::uint8_t>(192 + grey / 4);
      }
    }
  }
}

}  // namespace

::testing::AssertionResult ImageMatches(TBitmap* Image, const std::string& ReferencePng, ImageTolerance Tolerance) {
  const std::string stem = std::filesystem::path(ReferencePng).stem().string();
  // Each failure goes through here and so leaves the actual image, even when there is no reference
  // to compare it with.
  auto failure = [&](const std::string& Why) {
    auto r = ::testing::AssertionFailure();
    r << Why;
    const std::string path = DumpImage(Image, stem + "-actual");
    if (!path.empty()) r << "; image saved to " << path;
    return r;
  };
  if (!std::filesystem::is_regular_file(ReferencePng)) return failure("no reference picture " + ReferencePng);
  TBitmap reference;
  // An unreadable picture becomes a failed result with the reason instead of an exception leaving
  // the check.
  try {
    reference.LoadFromFile(ReferencePng);
  } catch (const Exception& e) {
    return failure("reference picture " + ReferencePng + " unreadable: " + e.Message());
  }
  // Must come before the pixel loop, which walks the size of the image only and would miss extra
  // rows or columns of the reference.
  if (reference.Width() != Image->Width() || reference.Height() != Image->Height())
    return failure("image is " + std::to_string(Image->Width()) + "x" + std::to_string(Image->Height()) +
                   ", reference " + ReferencePng + " is " + std::to_string(reference.Width()) + "x" +
                   std::to_string(reference.Height()));
  const PixelGrid got(Image);
  const PixelGrid want(&reference);
  int differing = 0;
  TPoint first{-1, -1};
  // The count rises only for a pixel beyond the channel tolerance, and the test for 0 keeps the
  // first one in row order.
  for (int y = 0; y < got.Height(); ++y)
    for (int x = 0; x < got.Width(); ++x)
      if (ChannelDistance(got(x, y), want(x, y)) > Tolerance.Channel && differing++ == 0) first = {x, y};
  if (differing <= Tolerance.Pixels) return ::testing::AssertionSuccess();
  auto r = failure(std::to_string(differing) + " pixels differ from " + ReferencePng + " by more than " +
                   std::to_string(Tolerance.Channel) + " (" + std::to_string(Tolerance.Pixels) +
                   " may); the first at (" + std::to_string(first.x) + "," + std::to_string(first.y) + ") is " +
                   ColorText(got(first.x, first.y)) + ", expected " + ColorText(want(first.x, first.y)));
  // Drawn with the same channel tolerance as the count, so the red pixels are the counted ones.
  TBitmap diff;
  DrawDiff(diff, got, want, Tolerance.Channel);
  const std::string path = DumpImage(&diff, stem + "-diff");
  if (!path.empty()) r << "; diff picture " << path;
  return r;
}

}  // namespace korvan::testing
