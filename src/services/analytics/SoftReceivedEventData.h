#pragma once

#include <string>

#include "core/enums/SoftReceivedPlace.h"
#include "engine/assets/Json.h"

namespace sh {

enum class SoftReceivedType { income, spend };

/// The soft currency earned, or spent, since the last report.
class SoftReceivedEventData {
public:
    explicit SoftReceivedEventData(SoftReceivedType type) : _type(type) {}

    /// Adds to the place's sum, if it has one. `soft_total` is set instead.
    void UpdateParam(SoftReceivedPlace place, int value);
    /// Keeps the total.
    void Reset() { _sums = {}; }

    /// The parameters of the "transaction" event. In a report of spending, the sources of income are null.
    Json GetEventParameters() const;
    /// The same names, with every value as a text.
    Json GetKeyValueData() const;
    std::string ToString() const;

private:
    struct Sums {
        int Room1 = 0, Room2 = 0, Room3 = 0, Room4 = 0;
        int Swat = 0, Room1Auto = 0, Room2Auto = 0, RewardedCase = 0;
    };

    int* SumOf(SoftReceivedPlace place);
    Json Values(bool withSources) const;

    SoftReceivedType _type;
    Sums _sums;
    int _totalSoft = 0;
};

} // namespace sh
