// The controls a form is built from. Each is a thin bag of properties over Control;
// setting a property applies it to the native window at once.
#pragma once
#include "platform/forms/command_button.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image.h"
#include "platform/forms/label.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/text_box.h"
