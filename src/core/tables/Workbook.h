#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sh {

using DataCell = std::string;
using DataRow = std::vector<DataCell>;

struct DataTable {
    std::string Name;
    std::vector<DataRow> Rows;
};

/// The sheets of one spreadsheet, from which designers fill the balance and the texts.
struct Workbook {
    std::string Name;
    std::vector<DataTable> Tables;

    /// Null when there is none.
    const DataTable* GetTable(std::string_view name) const;
};

/// A cell that starts with "#" is a comment. In the first row it drops its column, and in the first column its row.
class CSVReader {
public:
    /// One table for each file, named after it. Throws DataError for a file that cannot be read.
    static Workbook ParseCSV(std::string workbookName, const std::vector<std::string>& files, char valuesSeparator);
    static DataTable ParseTable(std::string name, std::string_view text, char valuesSeparator);
};

} // namespace sh
