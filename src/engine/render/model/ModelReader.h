#pragma once

#include "engine/render/model/Part.h"

namespace sh {

class Assets;
class Json;

/// Works a model's description out into a plain list of parts. Throws DataError.
std::vector<Part> ReadModel(const Json& description, Assets& assets);

} // namespace sh
