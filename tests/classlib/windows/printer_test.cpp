// The printer printing to a PDF file: pages, orientation, the page canvas, and the errors of a
// job in the wrong state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "classlib/controls/printers.h"
#include "tests/support/korvan_testing.h"

namespace korvan {
namespace {

// Gives each test a new printer that writes to a PDF path of its own, with any old file removed
// before and after.
class PrinterJob : public testing::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    FPath = std::filesystem::path(::testing::TempDir()) / "korvan_print.pdf";
    std::filesystem::remove(FPath);
    // SetPrinter hands back the printer it replaces, so deleting the result drops an orientation
    // or a job left by an earlier test.
    delete SetPrinter(nullptr);
    Printer()->SetOutputFileName(FPath.string());
  }
  void TearDown() override {
    delete SetPrinter(nullptr);
    std::filesystem::remove(FPath);
    AppFixture::TearDown();
  }
  // A file that cannot be opened yields an empty string, which then fails the "%PDF" check.
  std::string FileText() const {
    std::ifstream in(FPath, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static int Count(const std::string& text, const std::regex& re) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()));
  }
  std::filesystem::path FPath;
};

// The last class keeps out /Type /Pages, the node of the page tree, which would otherwise add to
// the count.
const std::regex kPage(R"(/Type\s*/Page[^s])");

TEST_F(PrinterJob, PagesOfTheJobLandInThePdfFile) {
  TPrinter* p = Printer();
  EXPECT_EQ(p->PageWidth(), 2480);  // A4 at 300 pixels per inch
  EXPECT_EQ(p->PageHeight(), 3508);
  p->SetTitle("Plot");
  p->BeginDoc();
  EXPECT_TRUE(p->Printing());
  EXPECT_EQ(p->PageNumber(), 1);
  TCanvas* c = p->Canvas();
  EXPECT_EQ(c->Pixels(100, 100), ColorToRGB(clWhite));
  c->Brush()->SetColor(clRed);
  c->FillRect(Rect(100, 100, 1100, 600));
  EXPECT_EQ(c->Pixels(100, 100), ColorToRGB(clRed));
  p->NewPage();
  EXPECT_EQ(p->PageNumber(), 2);
  EXPECT_EQ(p->Canvas()->Pixels(100, 100), ColorToRGB(clWhite));  // a blank page
  p->Canvas()->MoveTo(0, 0);
  p->Canvas()->LineTo(2000, 3000);
  p->EndDoc();
  EXPECT_FALSE(p->Printing());
  const std::string pdf = FileText();
  // Searching backwards from position 0 can match only at the very start.
  ASSERT_EQ(pdf.rfind("%PDF", 0), 0u) << "not a PDF file";
  EXPECT_EQ(Count(pdf, kPage), 2);
  // Each page carries its page image at the printer's resolution.
  EXPECT_EQ(Count(pdf, std::regex(R"(/Width 2480)")), 2);
  EXPECT_EQ(Count(pdf, std::regex(R"(/Height 3508)")), 2);
  std::smatch box;
  ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
  // The box is in points of 1/72 inch: 2480 * 72 / 300 = 595.2 and 3508 * 72 / 300 = 841.9.
  EXPECT_NEAR(std::stod(box[1]), 595.3, 1.0);
  EXPECT_NEAR(std::stod(box[2]), 841.9, 1.0);
}

TEST_F(PrinterJob, LandscapeTurnsThePage) {
  TPrinter* p = Printer();
  p->SetOrientation(poLandscape);
  EXPECT_EQ(p->PageWidth(), 3508);
  EXPECT_EQ(p->PageHeight(), 2480);
  p->BeginDoc();
  // Column 3500 lies beyond the portrait width of 2480, so this shows that the canvas turned too.
  EXPECT_EQ(p->Canvas()->Pixels(3500, 100), ColorToRGB(clWhite));
  // The orientation is fixed while a job runs; the wide box below shows that the refused call left
  // the page as it was.
  EXPECT_THROW(p->SetOrientation(poPortrait), EPrinter);
  p->EndDoc();
  const std::string pdf = FileText();
  std::smatch box;
  ASSERT_TRUE(std::regex_search(pdf, box, std::regex(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])")));
  EXPECT_GT(std::stod(box[1]), std::stod(box[2]));
  EXPECT_EQ(Count(pdf, std::regex(R"(/Width 3508)")), 1);
}

TEST_F(PrinterJob, JobsInTheWrongStateRaise) {
  TPrinter* p = Printer();
  EXPECT_THROW(p->EndDoc(), EPrinter);
  EXPECT_THROW(p->NewPage(), EPrinter);
  p->BeginDoc();
  EXPECT_THROW(p->BeginDoc(), EPrinter);
  p->Abort();
  EXPECT_TRUE(p->Aborted());
  EXPECT_FALSE(p->Printing());
  EXPECT_FALSE(std::filesystem::exists(FPath));  // an aborted job leaves no file
  // Valid indexes end at Count - 1, so Count itself is the first one too high.
  EXPECT_THROW(p->SetPrinterIndex(p->Printers()->Count()), EPrinter);
  EXPECT_THROW(p->SetPrinterIndex(-2), EPrinter);
}

}  // namespace
}  // namespace korvan
