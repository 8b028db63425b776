#pragma once

namespace sh {

/// Decides a dog's look, its treat and the pens that take it.
enum class DogType { Small, Big };

} // namespace sh
