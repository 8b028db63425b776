/*
 * Turns amounts and durations into short display texts. GetMantissaAndExp splits an amount into a
 * number and a count of thousands, FormatNumber writes the number and Suffix adds the unit. The
 * units and the table they come from are shared by all calls, so Init must run first for
 * translated units, and UpdateLocalization again when the table's texts change. Before that, a
 * thousand is marked "e3".
 */
#include "core/tools/PrettyPrint.h"

#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "core/config/Localization.h"
#include "engine/base/Lists.h"
#include "engine/base/Math.h"

namespace sh {

namespace {

constexpr double THOUSAND = 1000;
/// A shortened amount is padded to this many characters: "1.50", "12.0".
constexpr size_t MANTISSA_WIDTH = 4;

Ref<const Localization> table;
/// For a thousand, a million and so on.
std::vector<std::string> suffixes;

// Exponent 1 is the first suffix. Past the end of the list the power of ten is written: with four
// suffixes, 5 gives "e15".
std::string Suffix(int exponent) {
    if (exponent == 0)
        return "";
    return exponent <= Count(suffixes) ? suffixes[exponent - 1] : fmt::format("e{}", 3 * exponent);
}

/// Halves round away from zero.
std::string FormatNumber(double value, std::string_view format) {
    // Only the part after the point matters: "0.##" allows two decimals, and whatever stands
    // before the point is ignored.
    const size_t point = format.find('.');
    const std::string_view decimals = point == std::string_view::npos ? "" : format.substr(point + 1);
    const double scale = std::pow(10.0, Count(decimals));
    // Rounded here because fmt takes exact ties to the even digit: 2.5 without decimals would
    // become "2" instead of "3".
    const double rounded = std::round(value * scale) / scale;
    // The test for zero also catches negative zero, so -0.001 is not written as "-0".
    std::string text = fmt::format("{:.{}f}", rounded == 0 ? 0 : rounded, decimals.size());
    // Goes back through the format and the text together, so "0.##" turns "1.50" into "1.5" and
    // "0.0#" keeps "1.0". Whole digits are out of reach: without decimals, "100" stays.
    for (auto digit = decimals.rbegin(); digit != decimals.rend() && *digit == '#' && text.back() == '0'; ++digit)
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

void PrettyPrint::Init(const Localization& localization) {
    table = &localization;
    UpdateLocalization();
}

void PrettyPrint::UpdateLocalization() {
    suffixes.clear();
    // Asks for "exp3", "exp6" and so on until a token comes back untranslated. A gap therefore
    // ends the list, even if later tokens exist, and without a table it ends at once.
    for (int digits = 3;; digits += 3) {
        const std::string token = fmt::format("exp{}", digits);
        if (ToLocalized(token) == token)
            return;
        suffixes.push_back(ToLocalized(token));
    }
}

std::string PrettyPrint::ToLocalized(std::string_view token) {
    return table ? table->Get(token) : std::string(token);
}

// 1500 gives 1.5 and 1. A negative value is never divided, so -1500 keeps exponent 0. Infinity has
// to be kept out of the loop, as the unit would itself reach infinity and the condition would hold
// forever.
PrettyPrint::MantissaAndExp PrettyPrint::GetMantissaAndExp(double value) {
    double unit = 1;
    int exponent = 0;
    for (; std::isfinite(value) && unit * THOUSAND <= value; ++exponent)
        unit *= THOUSAND;
    return {value / unit, exponent};
}

std::string PrettyPrint::ToFormattedString(float value, std::string_view format) {
    const auto [mantissa, exponent] = GetMantissaAndExp(value);
    std::string text = FormatNumber(mantissa, format);
    if (exponent == 0)
        return text;
    // Makes "12" into "12.", which the next step fills to "12.0". "150" is left alone, as a point
    // would take up the whole width with no digit after it.
    if (!Contains(text, '.') && text.size() + 1 < MANTISSA_WIDTH)
        text += '.';
    if (Contains(text, '.') && text.size() < MANTISSA_WIDTH)
        text.resize(MANTISSA_WIDTH, '0');
    return text + Suffix(exponent);
}

std::string PrettyPrint::ToFormattedRoundedString(double value) {
    // Truncated before formatting, as FormatNumber would round 1.999 up to 2.
    const auto [mantissa, exponent] = GetMantissaAndExp(value);
    return FormatNumber(std::trunc(mantissa), "0") + Suffix(exponent);
}

PrettyPrint::TimeInfo PrettyPrint::ToTimeInfo(float timeInSeconds) {
    const int seconds = ClampToInt(std::ceil(timeInSeconds));
    return {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
}

std::string PrettyPrint::ToTimeStr(float timeInSeconds, int maxValuesCount, bool printZeros, bool printSuffix) {
    return ToTimeStr(ToTimeInfo(timeInSeconds), maxValuesCount, printZeros, printSuffix);
}

// Starts at the largest unit that is not zero and then writes the smaller ones even when they are:
// 3600 s gives "1:0:0", or "1:00:00" with `printZeros`. Parts over the limit are cut off, not
// rounded: 3725 s with a limit of 2 and suffixes gives "1h 2m".
std::string PrettyPrint::ToTimeStr(const TimeInfo& time, int maxValuesCount, bool printZeros, bool printSuffix) {
    std::string text;
    int written = 0;
    const auto write = [&](int value, bool padded, std::string_view unit) {
        // The limit is checked before each part, not only after the days: a limit of 1 would otherwise end the text
        // of any duration under a day before its first part, so that 3725 s gave nothing at all.
        if (maxValuesCount > 0 && written == maxValuesCount)
            return;
        if (written++ > 0)
            text += printSuffix ? ' ' : ':';
        text += fmt::format("{}{}{}", padded && value <= 9 ? "0" : "", value, printSuffix ? unit : "");
    };

    if (time.Days != 0)
        write(time.Days, false, "d");
    if (time.Hours != 0 || time.Days > 0)
        write(time.Hours, printZeros, "h");
    if (time.Minutes != 0 || time.Days + time.Hours > 0)
        write(time.Minutes, printZeros, "m");
    // With nothing written yet, a zero duration still gives "0".
    if (time.Seconds != 0 || time.Days + time.Hours + time.Minutes > 0 || written == 0)
        write(time.Seconds, printZeros, "s");
    return text;
}

} // namespace sh
