#pragma once

#include <string>
#include <string_view>

namespace sh {

class Localization;

/// Short texts for amounts and durations, and translated texts by token.
class PrettyPrint {
public:
    struct TimeInfo {
        int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    };

    struct MantissaAndExp {
        double Mantissa = 0;
        /// Counts thousands.
        int Exponent = 0;
    };

    static void Init(const Localization& localization);
    static void UpdateLocalization();
    /// The token itself when the table has no such entry.
    static std::string ToLocalized(std::string_view token);

    /// "950", "1.50K", "12.0K". After the format's point, a 0 is a digit always written and a # one that may be
    /// dropped.
    static std::string ToFormattedString(float value, std::string_view format = "0.##");
    /// "1K" for 1999.
    static std::string ToFormattedRoundedString(double value);
    static MantissaAndExp GetMantissaAndExp(double value);

    /// Rounds up to whole seconds.
    static TimeInfo ToTimeInfo(float timeInSeconds);
    /// "01:02:05", or "1h 2m 5s". A `maxValuesCount` of 0 sets no limit.
    static std::string ToTimeStr(float timeInSeconds, int maxValuesCount, bool printZeros, bool printSuffix);
    static std::string ToTimeStr(const TimeInfo& time, int maxValuesCount, bool printZeros, bool printSuffix);
};

} // namespace sh
