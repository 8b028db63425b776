/*
 * Turns workbook sheets into typed assets by way of Json. A default row written out as Json
 * supplies the name and kind of each field, SetField puts the cells into it, and the result is
 * read back into the asset. A sheet replaces its balance list as a whole, whereas constants and
 * localization are read back from an object holding just the keys that were found.
 */
#include "core/tables/EntityConverter.h"

#include <fmt/core.h>

#include "core/balance/BalanceConfig.h"
#include "core/config/Localization.h"
#include "engine/assets/Fields.h"
#include "engine/base/Strings.h"

namespace sh {

namespace {

bool HasValue(const DataCell& cell) {
    return !cell.empty() && cell != EntityConverter::NONE;
}

/// Gives the field the cell's value, read as whatever kind the field is. A list gains an item with each column,
/// and a nested record is skipped, being built from the row's other fields.
void SetField(Json& record, const std::string& field, const DataCell& cell, const DataTable& table) {
    const Json* current = record.Find(field);
    // Comes before the check for an empty cell, so an unknown column name throws even if the
    // column has no values.
    if (!current)
        throw DataError(fmt::format("{}: expected a field's name, found \"{}\"", table.Name, field));
    // Lists take empty cells too, to keep items in step with their columns: if the second of three
    // languages has no translation, the third must still land at index 2.
    if (!HasValue(cell) && !current->IsArray())
        return;

    if (current->IsArray())
        record.Set(field, Json(*current).Append(cell));
    else if (current->IsString())
        record.Set(field, cell);
    else if (current->IsBool())
        record.Set(field, ToLower(cell) == "true");
    else if (const auto number = EntityConverter::TryParseFloat(cell); number && current->IsNumber())
        record.Set(field, *number);
    else if (current->IsNumber())
        throw DataError(fmt::format("{}: expected a number for {}, found \"{}\"", table.Name, field, cell));
}

Json ReadRows(const DataTable& table, const Json& emptyRow) {
    Json records = Json::Array();
    for (size_t row = 1; row < table.Rows.size(); ++row) {
        // Taken inside the loop because an empty table has no front row.
        const DataRow& header = table.Rows.front();
        Json record = emptyRow;
        // A short row leaves its remaining fields at their defaults, and cells beyond the header
        // are ignored.
        for (size_t column = 0; column < std::min(header.size(), table.Rows[row].size()); ++column)
            SetField(record, header[column], table.Rows[row][column], table);
        records.Append(record);
    }
    return records;
}

template <class Row>
void FillList(std::vector<Row>& list, const Workbook& workbook, std::string_view sheet) {
    // A sheet with a header alone empties the list; a missing sheet leaves it untouched.
    if (const DataTable* table = workbook.GetTable(sheet))
        list = FromJson<std::vector<Row>>(ReadRows(*table, ToJson(Row())));
}

// The full record gives SetField the kinds and current values, but just the named fields are
// copied to the second object and read back.
void FillConstants(BalanceConfig& balance, const DataTable& table) {
    Json all = ToJson(balance);
    Json changed = Json::Object();
    for (const DataRow& row : table.Rows) {
        if (row.empty())
            continue;
        SetField(all, row.front(), row.size() > 1 ? row[1] : "", table);
        changed.Set(row.front(), all[row.front()]);
    }
    Codec<BalanceConfig>::Read(changed, balance, {});
}

} // namespace

std::optional<float> EntityConverter::TryParseFloat(std::string_view text) {
    // Takes two bytes in UTF-8, hence the extra step over it in the loop. "1 234,5" becomes
    // "1234.5"; a comma always counts as the decimal mark, so "1,234" reads as 1.234.
    constexpr std::string_view NO_BREAK_SPACE = "\u00a0";
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i).starts_with(NO_BREAK_SPACE))
            i += NO_BREAK_SPACE.size() - 1;
        else if (text[i] != ' ')
            plain += text[i] == ',' ? '.' : text[i];
    }
    const std::optional<double> number = TryParseNumber(plain);
    return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

void EntityConverter::Fill(BalanceConfig& balance, const Workbook& workbook) {
    if (const DataTable* constants = workbook.GetTable("Constants"))
        FillConstants(balance, *constants);
    FillList(balance.Levels, workbook, "Levels");
    FillList(balance.Skills, workbook, "Skills");
    FillList(balance.Tutorial, workbook, "Tutorial");
    FillList(balance.Boosts, workbook, "Boosts");
    FillList(balance.Tasks, workbook, "Tasks");
    FillList(balance.Ranks, workbook, "Ranks");
    FillList(balance.RewardOfferConfigs, workbook, "RewardOfferConfigs");
    FillList(balance.BusConfigs, workbook, "BusConfigs");
    FillList(balance.VipPrisonerRewardConfig, workbook, "VipPrisonerRewardConfig");
    FillList(balance.RewardPointConfig, workbook, "RewardPointConfig");
    FillList(balance.DailyRewards, workbook, "DailyRewards");
    FillList(balance.UpgradeParamForAdConfig, workbook, "UpgradeParamForAdConfig");
}

void EntityConverter::Fill(Localization& localization, const Workbook& workbook) {
    Json lists = Json::Object();
    for (const char* sheet : {"localizationData", "expData", "tutorialData"})
        if (const DataTable* table = workbook.GetTable(sheet))
            lists.Set(sheet, ReadRows(*table, ToJson(LocalizationData())));
    Codec<Localization>::Read(lists, localization, {});
    // Has to follow the read, since it works on the lists just filled.
    localization.OnParsed();
}

} // namespace sh
