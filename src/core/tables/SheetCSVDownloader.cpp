/*
 * Fetches a spreadsheet as JSON and writes each sheet to a tab-separated file. DownloadSheetsAsCSV
 * makes the request, and its callback runs SaveSheets, which checks the status, parses the answer
 * and passes each sheet to SaveSheet. Errors on the way are thrown as exceptions and end in an
 * empty list for the caller.
 */
#include "core/tables/SheetCSVDownloader.h"

#include <filesystem>
#include <fstream>

#include "core/config/ProjectSettings.h"
#include "engine/assets/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Http.h"

namespace sh {

namespace {

std::string CellText(const Json& cell) {
    std::string text = cell.IsString() ? cell.AsString() : cell.Dump();
    // The files have no quoting, so a tab or line break inside a cell would shift columns or split
    // the row.
    std::replace(text.begin(), text.end(), SheetCSVDownloader::SEPARATOR, ' ');
    std::replace(text.begin(), text.end(), SheetCSVDownloader::NEW_LINE, ' ');
    return text;
}

std::string SaveSheet(const Json& sheet, const std::filesystem::path& folder) {
    const std::string& title = sheet["title"].AsString();
    if (title.empty() || title.find_first_of("/\\") != std::string::npos)
        sheet["title"].Expected("a title that can name a file");

    std::string path = folder / (title + ".csv");
    std::ofstream file(path, std::ios::binary);
    for (const Json& row : sheet["values"].Items()) {
        // Comparing addresses singles out the first cell, so three cells get two separators and
        // none trails.
        for (const Json& cell : row.Items())
            (&cell == &row.Items().front() ? file : file.put(SheetCSVDownloader::SEPARATOR)) << CellText(cell);
        file << SheetCSVDownloader::NEW_LINE;
    }
    // Buffered writes may fail only here; a file that could not be opened is caught here too.
    if (!file.flush())
        throw DataError(path + ": cannot be written");
    return path;
}

std::vector<std::string> SaveSheets(const HttpResponse& response, const std::string& folder) {
    if (!response.Succeeded())
        throw DataError(fmt::format("The spreadsheet could not be fetched (status {})", response.Status));
    const Json answer = Json::Parse(response.Body, "spreadsheet");
    std::filesystem::create_directories(folder);
    std::vector<std::string> files;
    for (const Json& sheet : answer["sheets"].Items())
        files.push_back(SaveSheet(sheet, folder));
    return files;
}

} // namespace

void SheetCSVDownloader::DownloadSheetsAsCSV(const std::string& spreadsheetId, const std::string& savePath,
                                             const std::string& credentialsPath,
                                             Callback<const std::vector<std::string>&> done) {
    std::string key;
    // A missing file leaves the key empty, and the address then goes without it. Reading stops at
    // white space, so a final line break is not included.
    std::ifstream(credentialsPath) >> key;
    const auto save = [savePath, done = std::move(done)](const HttpResponse& response) {
        std::vector<std::string> files;
        // Assigned only after full success: if the third sheet fails, the list is empty although
        // two files exist.
        Guarded([&] { files = SaveSheets(response, savePath); });
        done(files);
    };
    _http->Get(_settings->SpreadsheetUrl + '/' + spreadsheetId + (key.empty() ? "" : "?key=" + key), {this, save});
}

} // namespace sh
