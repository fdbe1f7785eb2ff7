// The command button: a GtkButton in a native window.
#pragma once
#include "platform/forms/controls.h"
#include "platform/gtk/native.h"

namespace gtkbackend {

std::unique_ptr<Native> createCommandButton(forms::CommandButton& b);
void applyButtonCaption(forms::CommandButton& b);

}  // namespace gtkbackend
