#include "app/resources.h"

#include "assets/pelmora_assets.h"
#include "platform/win32/resources.h"

namespace app {

void registerResources() {
    // Referring to the resource links it in, and linked in it registers itself.
    (void)pelmora_assets_get_resource();
    win32::setResourcePrefix("/org/pelmora/assets/");
}

}  // namespace app
