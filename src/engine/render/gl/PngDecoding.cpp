// The image library's implementation is compiled alone here, apart from the code that calls it, so that
// clang-tidy's analyser never follows our calls into a third party's code.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#include <stb/stb_image.h>
