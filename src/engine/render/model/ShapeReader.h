#pragma once

#include "engine/render/model/Part.h"

namespace sh {

class Fields;
class Json;

/// Reads the shape that a part names, with that shape's options, as one or more uncoloured parts about the origin.
/// Returns nothing when it names no shape.
std::vector<Part> ReadShape(const Json& part, Fields& fields);

} // namespace sh
