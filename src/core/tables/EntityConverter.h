#pragma once

#include <optional>

#include "core/tables/Workbook.h"

namespace sh {

class Localization;
struct BalanceConfig;

/// Fills assets from a workbook. What has no sheet, column or value stays as it is; anything wrong throws DataError.
class EntityConverter {
public:
    /// A cell without a value.
    static constexpr std::string_view NONE = "none";

    /// Takes numbers as spreadsheets write them: "1 234,5", "1E+3".
    static std::optional<float> TryParseFloat(std::string_view text);

    /// The sheet "Constants" has a name and a value in each row. A list of plain rows has a sheet of its own name,
    /// whose first row names the fields.
    static void Fill(BalanceConfig& balance, const Workbook& workbook);
    /// From the sheets "localizationData", "expData" and "tutorialData", with a "Translations" column per language.
    static void Fill(Localization& localization, const Workbook& workbook);
};

} // namespace sh
