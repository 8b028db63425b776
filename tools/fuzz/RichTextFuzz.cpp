// Any bytes at all as a text with tags.
#include <cstddef>
#include <cstdint>

#include "engine/assets/Assets.h"
#include "engine/ui/RichText.h"
#include "shell/desktop/HeadlessPlatform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static sh::Assets palette(sh::DefaultAssetFolders());
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Read every name, so that the sanitizer sees one that points where it should not.
    volatile unsigned sum = 0;
    for (const sh::TextToken& token : sh::ParseRichText(text, 32, palette))
        for (const char letter : token.Name)
            sum = sum + static_cast<unsigned char>(letter);
    return 0;
}
