/*
 * Appends one line per call, sets a full file aside first, and warns when writing starts to fail,
 * not for each line.
 */
#include "shell/desktop/FileAnalytics.h"

#include <fstream>

#include "engine/base/Log.h"

namespace sh {

void FileAnalytics::WriteLine(const std::string& line) {
    const std::filesystem::path path = _folder / "analytics.jsonl";
    std::error_code error;
    // Reaching the limit counts as full, which leaves a byte for the newline. With no file yet,
    // file_size reports an error and the rename is skipped.
    if (const uintmax_t size = std::filesystem::file_size(path, error); !error && size + line.size() >= MAX_BYTES)
        std::filesystem::rename(path, _folder / "analytics.old.jsonl", error);

    std::ofstream file(path, std::ios::app);
    file << line << '\n' << std::flush;
    // A warning, since errors are themselves sent to analytics.
    if (!std::exchange(_isFailing, file.fail()) && _isFailing)
        Log::Warning("Could not write {}", path.string());
}

} // namespace sh
