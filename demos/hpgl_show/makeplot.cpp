// makeplot <file>: writes the demo plot hpgl_show ships: a frame with a title block, a grid,
// and a few curves and a rose in all six pens, on an A4 sheet at 40 steps per millimetre.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <sstream>
#include <utility>
#include <vector>

namespace {

constexpr int kMM = 40;

void Polyline(std::ostream& Out, int Pen, const auto& Points) {
  Out << "SP" << Pen << ";";
  bool first = true;
  for (const auto& [x, y] : Points) {
    Out << (first ? "PU" : "PD") << std::lround(x * kMM) << "," << std::lround(y * kMM) << ";";
    first = false;
  }
  Out << "PU;\n";
}

template <class F>
void Curve(std::ostream& Out, int Pen, double X0, double X1, F Fn) {
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i <= 200; ++i) {
    const double x = X0 + (X1 - X0) * i / 200;
    pts.emplace_back(x, Fn(x));
  }
  Polyline(Out, Pen, pts);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: makeplot <file>\n";
    return 2;
  }
  std::ostringstream out;
  out << "IN;\n";
  using P = std::vector<std::pair<double, double>>;
  Polyline(out, 1, P{{10, 10}, {287, 10}, {287, 200}, {10, 200}, {10, 10}});
  Polyline(out, 1, P{{207, 10}, {207, 30}, {287, 30}});
  for (int x = 20; x <= 190; x += 10) Polyline(out, 6, P{{double(x), 40}, {double(x), 190}});
  for (int y = 40; y <= 190; y += 10) Polyline(out, 6, P{{20, double(y)}, {190, double(y)}});
  constexpr double pi = std::numbers::pi;
  Curve(out, 2, 20, 190, [&](double x) { return 115 + 60 * std::sin((x - 20) / 170 * 4 * pi); });
  Curve(out, 3, 20, 190, [&](double x) { return 115 + 60 * std::exp(-(x - 20) / 60) * std::cos((x - 20) / 170 * 10 * pi); });
  Curve(out, 4, 20, 190, [&](double x) { return 40 + 150 * ((x - 20) / 170) * ((x - 20) / 170); });
  // A rose of five petals beside the grid.
  P rose;
  for (int i = 0; i <= 360; ++i) {
    const double t = i * pi / 180, r = 35 * std::cos(5 * t);
    rose.emplace_back(245 + r * std::cos(t), 115 + r * std::sin(t));
  }
  Polyline(out, 5, rose);
  out << "SP0;\n";
  std::ofstream file(argv[1], std::ios::binary);
  file << out.str();
  file.close();
  if (!file) {
    std::cerr << "makeplot: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
