#pragma once

#include <string>

#include "bake/Grid.h"

namespace sh {

/// Pictures packed in shelves on one image.
class Sheet {
public:
    Sheet(const std::vector<Picture>& pictures, int width, int gap);

    /// The texture coordinates of a picture's left, bottom, right and top.
    Vec4 UvOf(size_t index) const;

    /// The bytes of a PNG file.
    std::string EncodeColors() const;
    std::string EncodeAlpha() const;

private:
    std::string Encode(const std::vector<unsigned char>& bytes, int channels) const;

    Picture _image;
    std::vector<Rect> _places;
};

} // namespace sh
