/*
 * Converts between calendar fields and seconds counted from the start of year 1. For real dates
 * the constructor and Split undo each other, and parsing relies on that: Match collects digits by
 * a pattern, builds a time and splits it again to turn away impossible dates.
 */
#include "engine/platform/DateTime.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

namespace sh {

namespace {

constexpr std::array<std::string_view, 12> MONTHS{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int DaysBeforeYear(int year) {
    // Leap days come from finished years only: 1970 gives 718685 + 492 - 19 + 4 = 719162.
    const int past = year - 1;
    return past * 365 + past / 4 - past / 100 + past / 400;
}

int DaysInMonth(int year, int month) {
    if (month == 2)
        return DaysBeforeYear(year + 1) - DaysBeforeYear(year) == 366 ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

int* DigitOf(DateTime::Parts& parts, char symbol) {
    // The order must follow the letters searched below, whose position is the index.
    int* const fields[] = {&parts.Year, &parts.Month, &parts.Day, &parts.Hour, &parts.Minute, &parts.Second};
    const size_t index = std::string_view("yodhns").find(symbol);
    return index == std::string_view::npos ? nullptr : fields[index];
}

/// In the pattern y, o, d, h, n and s are digits of the year, month, day, hour, minute and second; ? is anything.
std::optional<DateTime> Match(std::string_view text, std::string_view pattern, int month = 0) {
    DateTime::Parts parts{0, month, 0, 0, 0, 0};
    if (text.size() != pattern.size())
        return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        int* field = DigitOf(parts, pattern[i]);
        if (field && text[i] >= '0' && text[i] <= '9')
            *field = *field * 10 + (text[i] - '0');
        else if (field || (pattern[i] != '?' && pattern[i] != text[i]))
            return std::nullopt;
    }
    // A date such as 30 February does not survive the round trip.
    const DateTime time(parts);
    // 30 February 2026 would come back as 2 March. Year 0 is turned away before Split runs.
    return parts.Year > 0 && time.Split() == parts ? std::optional(time) : std::nullopt;
}

} // namespace

DateTime::DateTime(const Parts& parts) {
    int days = DaysBeforeYear(parts.Year) + parts.Day - 1;
    for (int month = 1; month < parts.Month; ++month)
        days += DaysInMonth(parts.Year, month);
    // SECONDS_PER_DAY is a double, so the product cannot overflow an int: 2026 begins beyond 63
    // billion seconds.
    _seconds = days * SECONDS_PER_DAY + parts.Hour * 3600 + parts.Minute * 60 + parts.Second;
}

DateTime DateTime::FromUnixSeconds(double seconds) {
    return DateTime(Parts{1970}).AddSeconds(seconds);
}

DateTime DateTime::Date() const {
    return DateTime(std::floor(_seconds / SECONDS_PER_DAY) * SECONDS_PER_DAY);
}

DateTime::Parts DateTime::Split() const {
    int days = static_cast<int>(_seconds / SECONDS_PER_DAY);
    // No year exceeds 366 days, so from day 0 on this guess is never too late: day 739616, 1
    // January 2026, starts at 2021 and climbs to 2026.
    Parts parts{days / 366 + 1};
    while (DaysBeforeYear(parts.Year + 1) <= days)
        ++parts.Year;
    // In 2026, 59 days left become 28 after January and 0 after February: 1 March.
    for (days -= DaysBeforeYear(parts.Year); days >= DaysInMonth(parts.Year, parts.Month); ++parts.Month)
        days -= DaysInMonth(parts.Year, parts.Month);
    const int seconds = static_cast<int>(*this - Date());
    return {parts.Year, parts.Month, days + 1, seconds / 3600, seconds / 60 % 60, seconds % 60};
}

std::string DateTime::ToString() const {
    const Parts p = Split();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", p.Month, p.Day, p.Year, p.Hour, p.Minute, p.Second);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    return Match(text, "oo/dd/yyyy hh:nn:ss");
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    return Match(text, "yyyy-oo-ddThh:nn:ss");
}

// The month's name is looked up first, as Match reads only digits. The weekday is not checked
// against the date.
std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    constexpr size_t MONTH_AT = 8;
    for (int month = 1; month <= 12; ++month)
        if (text.size() > MONTH_AT && text.substr(MONTH_AT, 3) == MONTHS[month - 1])
            return Match(text, "???, dd ??? yyyy hh:nn:ss GMT", month);
    return std::nullopt;
}

} // namespace sh
