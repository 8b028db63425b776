#pragma once

#include <string>
#include <vector>

#include "engine/scene/Container.h"

namespace sh {

class IHttpClient;
struct ProjectSettings;

/// Fetches a spreadsheet from "<SpreadsheetUrl>/<id>", which answers {"sheets": [{"title": ..., "values": [[...]]}]}.
class SheetCSVDownloader : public Service {
public:
    static constexpr char SEPARATOR = '\t';
    static constexpr char NEW_LINE = '\n';

    /// Saves each sheet in `savePath`, named after it. The file at `credentialsPath`, if any, holds the service's key.
    /// `done` gets the files written; after a failure, which is logged, none.
    void DownloadSheetsAsCSV(const std::string& spreadsheetId, const std::string& savePath,
                             const std::string& credentialsPath, Callback<const std::vector<std::string>&> done);

private:
    Inject<ProjectSettings> _settings{this};
    Inject<IHttpClient> _http{this};
};

} // namespace sh
