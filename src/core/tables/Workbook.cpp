/*
 * Reads delimited text into tables of strings and leaves out rows and columns marked with '#'.
 * ParseCSV names each table after its file without the extension, and GetTable finds it by that
 * name. ParseTable takes the first line that is not empty as the header, which decides the columns
 * to drop.
 */
#include "core/tables/Workbook.h"

#include <filesystem>
#include <fstream>

#include "engine/assets/Json.h"
#include "engine/base/Lists.h"
#include "engine/base/Strings.h"

namespace sh {

namespace {

bool IsComment(const DataCell& cell) {
    return cell.starts_with('#');
}

void RemoveCommentColumns(std::vector<DataRow>& rows) {
    // A copy, because erasing also changes the header row itself while its names are still needed.
    const DataRow header = rows.front();
    // From right to left, so that an erased column does not shift those still to be visited.
    for (int column = Count(header) - 1; column >= 0; --column)
        for (DataRow& row : rows)
            if (IsComment(header[column]) && column < Count(row))
                row.erase(row.begin() + column);
}

} // namespace

const DataTable* Workbook::GetTable(std::string_view name) const {
    return FindIf(Tables, [&](const DataTable& table) { return table.Name == name; });
}

Workbook CSVReader::ParseCSV(std::string workbookName, const std::vector<std::string>& files, char valuesSeparator) {
    Workbook workbook{std::move(workbookName)};
    for (const std::string& path : files) {
        std::ifstream file(path, std::ios::binary);
        if (!file)
            throw DataError(path + ": cannot be read");
        const std::string text(std::istreambuf_iterator<char>(file), {});
        workbook.Tables.push_back(ParseTable(std::filesystem::path(path).stem(), text, valuesSeparator));
    }
    return workbook;
}

DataTable CSVReader::ParseTable(std::string name, std::string_view text, char valuesSeparator) {
    DataTable table{std::move(name)};
    for (std::string& line : SplitText(text, '\n')) {
        std::erase(line, '\r');
        // The first line stays even if it starts with '#', as that may just mark its first column
        // as a comment.
        if (!line.empty() && (table.Rows.empty() || !IsComment(line)))
            table.Rows.push_back(SplitText(line, valuesSeparator));
    }
    if (!table.Rows.empty())
        RemoveCommentColumns(table.Rows);
    return table;
}

} // namespace sh
