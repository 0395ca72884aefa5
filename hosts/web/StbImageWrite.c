/* stb_image_write's implementation for the web build: on the desktop it comes with
 * Debian's libstb; here only its header is at hand. */
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
