#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace sh {

/// A reading of a clock, without a time zone. The default is the smallest: the start of 1 January of the year 1.
class DateTime {
public:
    static constexpr double SECONDS_PER_DAY = 86400;

    struct Parts {
        int Year = 1, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
        bool operator==(const Parts&) const = default;
    };

    DateTime() = default;
    explicit DateTime(const Parts& parts);
    static DateTime FromUnixSeconds(double seconds);

    Parts Split() const;
    /// The midnight that began this day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const { return DateTime(_seconds + seconds); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddSeconds(days * SECONDS_PER_DAY); }

    /// In seconds.
    double operator-(DateTime earlier) const { return _seconds - earlier._seconds; }
    // clang-tidy 14 takes the 0 that an ordering is compared with for a null pointer.
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)

    /// "12/31/2026 23:59:59"
    std::string ToString() const;
    static std::optional<DateTime> Parse(std::string_view text);
    /// "2026-12-31T23:59:59"
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "Thu, 31 Dec 2026 23:59:59 GMT"
    static std::optional<DateTime> ParseHttp(std::string_view text);

private:
    explicit DateTime(double seconds) : _seconds(seconds) {}

    double _seconds = 0;
};

} // namespace sh
