// The browser build compiles stb's PNG and JPEG writer itself; the desktop
// build links Debian's compiled copy (libstb).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
