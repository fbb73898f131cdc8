// The component palette without an IDE: pages in the order of their first use, each with its
// classes in the order they were registered, and Register, which fills it and the property-
// editor registry for the whole library.
#pragma once

#include <string>
#include <vector>

namespace korvan {

inline constexpr const char* kPackageDescription = "Z-VOR Korvan7 technical Components";

struct TPalettePage {
  std::string Name;
  std::vector<std::string> Classes;
};

// Puts the classes on the page (made at the end of the palette when new). Each name must be
// registered in the class registry (EClassNotFound otherwise, and nothing of the call is
// placed); a class already on the palette stays where it is.
void RegisterComponents(const std::string& Page, const std::vector<std::string>& ClassNames);
const std::vector<TPalettePage>& PalettePages();
// nullptr when the palette has no such page.
const TPalettePage* FindPalettePage(const std::string& Name);
void ClearPalette();

// One registration call of the library: a page and its classes.
struct TPaletteCall {
  const char* Page;
  std::vector<std::string> Classes;
};
// Every call Register makes, in order, whether its classes are linked or not.
const std::vector<TPaletteCall>& PaletteLayout();
// The classes of one page as the layout places them.
std::vector<std::string> PaletteLayoutOf(const std::string& Page);
// The layout's classes that the class registry does not know (their unit is not linked).
std::vector<std::string> MissingPaletteClasses();

// Registers the hint and the graphic property editors, then the palette calls of the layout,
// each with those of its classes that are registered (a call left empty is skipped). Nothing
// is caught: an error of one registration ends the routine.
void Register();

}  // namespace korvan
