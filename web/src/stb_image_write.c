// The PNG writer's implementation (Debian's libstb is built for the host, not for the browser).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
