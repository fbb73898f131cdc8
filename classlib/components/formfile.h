// Form files: the text form of a component tree ("object Form1: TForm1 ... end"). The reader
// creates the children from their registered classes and applies the values through the
// setters in file order; the writer emits the stored published properties in declaration order.
#pragma once

#include <string>

#include "classlib/components/component.h"

namespace korvan {

// Reads a form into an existing root (a form class loading its own form in its constructor).
// On error the children created by this read are freed and EReadError (or EClassNotFound)
// names the file, the line and the property.
void ReadRootFromText(const std::string& Text, TComponent* Root,
                      const std::string& FileName = "form");

// Creates a new tree: the root from its registered class, owned by Owner. On error nothing of
// it is left.
TComponent* ReadComponentFromText(const std::string& Text, TComponent* Owner = nullptr,
                                  const std::string& FileName = "form");

// Reads the form embedded as the named resource into Root; EResNotFound when it is missing.
void ReadComponentRes(const std::string& ResourceName, TComponent* Root);

std::string WriteComponentToText(TComponent* Root);

}  // namespace korvan
