// Test support for controls and components: an application fixture on the manual clock, a
// form host with input simulation (press, move, release, click, double click, wheel, keys),
// pixel probes that explain a failure and leave a PNG of the image in $KORVAN_ARTIFACTS, and the
// comparison of an image with a reference picture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classlib/controls/controls.h"
#include "classlib/controls/forms.h"

namespace korvan::testing {

// The pixels of an image area read into memory at once, so that reading many of them costs
// neither a loop pass nor a canvas call each. Points are relative to the area; a point outside
// it, or a part of the area outside the image, reads -1 (as TCanvas::Pixels off the surface).
class PixelGrid {
 public:
  explicit PixelGrid(TBitmap* Image);
  PixelGrid(TBitmap* Image, const TRect& Area);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TColor operator()(int X, int Y) const;

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<TColor> FPixels;
};

// Fresh loop state per test: manual clock at 0, no timers, no keys held, scripted dialogs.
class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
};

// A shown form of the given client size (frameless by default, so window and client
// coordinates agree) and input delivered through the back end's one input path.
class FormHost {
 public:
  explicit FormHost(int ClientWidth = 200, int ClientHeight = 150, TFormBorderStyle Style = bsNone);
  // Hosts a form of the program's own (a panel class reading its form file), shows it and
  // frees it at the end.
  explicit FormHost(TForm* Form);
  ~FormHost();
  FormHost(const FormHost&) = delete;
  FormHost& operator=(const FormHost&) = delete;

  TForm* Form() const { return FForm; }
  TForm* operator->() const { return FForm; }

  // A new control owned by and placed on the form, at client coordinates.
  template <class T>
  T* Place(int X, int Y, int W, int H) {
    auto* c = new T(FForm);
    c->SetParent(FForm);
    c->SetBounds(X, Y, W, H);
    return c;
  }

  // Positions are client coordinates of Target (the form when nullptr).
  void Press(TControl* Target, int X, int Y, TMouseButton Button = mbLeft, TShiftState Modifiers = {});
  void Move(TControl* Target, int X, int Y, TShiftState Modifiers = {});
  void Release(TControl* Target, int X, int Y, TMouseButton Button = mbLeft, TShiftState Modifiers = {});
  void Click(TControl* Target, int X, int Y, TMouseButton Button = mbLeft, TShiftState Modifiers = {});
  void DoubleClick(TControl* Target, int X, int Y, TMouseButton Button = mbLeft, TShiftState Modifiers = {});
  // A wheel turn with the pointer at a client point of Target (the form when nullptr); the
  // first form turns it at the window's top-left corner.
  void Wheel(int Delta, TShiftState Modifiers = {});
  void Wheel(TControl* Target, int X, int Y, int Delta, TShiftState Modifiers = {});
  // Key down and up; Type also sends the characters of the text.
  void Key(Word VirtKey, TShiftState Modifiers = {});
  void Type(const std::string& Text);

  // One pass of the loop (paint phase included).
  void Process();
  // The form's composed image after a pass of the loop.
  TBitmap* Image();
  // The composed pixel at a client point of Target, resolved to RGB.
  TColor PixelAt(TControl* Target, int X, int Y);
  // After one pass of the loop, the composed pixels of Target's client area (the form's when
  // nullptr), read at the client points of Target.
  PixelGrid Pixels(TControl* Target = nullptr);

 private:
  TPoint WindowPoint(TControl* Target, int X, int Y) const;
  TForm* FForm;
};

// Passes when the pixel has the colour (system colours resolved); else names the place, both
// colours and the PNG left in $KORVAN_ARTIFACTS.
::testing::AssertionResult PixelIs(TBitmap* Image, int X, int Y, TColor Expected);
// The same for a client point of a control on a hosted form.
::testing::AssertionResult PixelIs(FormHost& Host, TControl* Target, int X, int Y, TColor Expected);
// Writes the image as <test name>[-Suffix].png into $KORVAN_ARTIFACTS and returns the path
// ("" when the variable is not set).
std::string DumpImage(TBitmap* Image, const std::string& Suffix = "");

std::string ColorText(TColor Color);

// How far an image may stray from its reference and still match.
struct ImageTolerance {
  int Channel = 0;  // largest difference in red, green or blue that still counts as equal
  int Pixels = 0;   // how many pixels may differ by more
};

// Passes when the image has the size of the reference picture (a PNG) and its pixels lie within
// the tolerance. Otherwise names the first differing pixel and the count, and leaves the image
// and a diff picture (differing pixels red on a faded copy) in $KORVAN_ARTIFACTS as
// <test name>-<reference name>-actual.png and -diff.png; a missing reference leaves the image,
// to be looked at and kept as the reference.
::testing::AssertionResult ImageMatches(TBitmap* Image, const std::string& ReferencePng,
                                        ImageTolerance Tolerance = {});

}  // namespace korvan::testing
