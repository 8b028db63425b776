#pragma once

#include <string>

namespace sh {

class Fields;

/// An A/B test and one of its groups. Id 0 is no test.
struct RemoteConfigPair {
    int Id = 0;
    std::string Group;

    void Describe(Fields& fields);
    bool operator==(const RemoteConfigPair&) const = default;
};

} // namespace sh
