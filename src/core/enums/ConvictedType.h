#pragma once

namespace sh {

/// The judge's verdict.
enum class ConvictedType { None, Convicted, Justified };

} // namespace sh
