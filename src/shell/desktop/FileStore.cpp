/*
 * Keeps each value in a file named after its key. Set writes a draft beside the real file, forces
 * it to disk and then renames it over the old one, so a reader never meets half a value.
 */
#include "shell/desktop/FileStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "engine/base/Log.h"

namespace sh {

namespace {

bool WriteThrough(const std::filesystem::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // Order matters: fflush hands C's buffer to the system, then fsync makes it reach the disk.
    // Otherwise the rename could survive a crash that the contents did not.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    // Closes the file even after a failed write, and a failure to close counts as one too.
    return std::fclose(file) == 0 && written;
}

} // namespace

FileStore::FileStore(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(_folder, reportedByTheFirstWrite);
}

std::optional<std::string> FileStore::Get(std::string_view key) const {
    std::ifstream file(_folder / key, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream value;
    // An empty file gives an empty string, not nullopt, which is kept for a file that cannot be
    // opened.
    value << file.rdbuf();
    return value.str();
}

bool FileStore::Set(std::string_view key, std::string_view value) {
    const std::filesystem::path path = _folder / key;
    // In the same folder, since a rename replaces a file in one step only within one file system.
    const std::filesystem::path draft = path.string() + ".tmp";
    if (WriteThrough(draft, value) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    // Copied before the draft is removed, as that call can change errno.
    const std::string reason = std::strerror(errno);
    std::remove(draft.c_str());
    Log::Error("Could not write {}: {}", path.string(), reason);
    return false;
}

void FileStore::Delete(std::string_view key) {
    // Deleting a key that has no file is not an error.
    std::error_code error;
    std::filesystem::remove(_folder / key, error);
    if (error)
        Log::Error("Could not delete {}: {}", (_folder / key).string(), error.message());
}

} // namespace sh
