// The pictures and the icon group, embedded as GResource data under
// /org/pelmora/assets/ (face.jpg, keyboard.jpg, actionsheet.jpg,
// favseditor.jpg, favschooser.jpg, mask.bmp, AAA.ico).
#pragma once

#include <gio/gio.h>

// The resource registers itself when its object file is linked in. A static
// library's object is only linked when something refers to it, so a user
// must call this once (the result can be ignored) to keep it in the program.
#ifdef __cplusplus
extern "C" {
#endif
GResource* pelmora_assets_get_resource(void);
#ifdef __cplusplus
}
#endif
