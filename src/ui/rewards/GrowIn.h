#pragma once

namespace sh {

class Node;

/// Makes a way out of a window appear only after a while, so that the offer is seen first.
void GrowIn(Node& button, float delay);

} // namespace sh
