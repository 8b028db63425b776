#pragma once

#include "engine/assets/Json.h"

namespace sh {

class Session;

/// What the `state` command answers with.
Json ReportState(Session& session);

} // namespace sh
