// A picture box: a native window holding a surface, so that it clips what it
// holds (the web view is larger than its host) and stacks as one.
#pragma once
#include "platform/forms/controls.h"
#include "platform/gtk/native.h"

namespace gtkbackend {

std::unique_ptr<Native> createPictureBox(forms::PictureBox& p);
void applyPictureBoxSize(forms::PictureBox& p);

}  // namespace gtkbackend
