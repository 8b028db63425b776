/*
 * Finds the asset folders from the running program's own path, and chooses between files and
 * memory for what a windowless game stores.
 */
#include "shell/desktop/HeadlessPlatform.h"

#include "shell/desktop/FileAnalytics.h"
#include "shell/desktop/FileStore.h"

namespace sh {

std::vector<std::string> DefaultAssetFolders() {
    // Every program is built into a folder beside assets/.
    const std::filesystem::path build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program at /x/build/game gets /x/assets and /x/build/baked, whatever the current directory
    // is.
    return {build.parent_path() / "assets", build / "baked"};
}

HeadlessPlatform::HeadlessPlatform(const std::string& dataFolder) {
    if (dataFolder.empty()) {
        Store = std::make_unique<MemoryStore>();
        Analytics = std::make_unique<MemoryAnalytics>();
    } else {
        Store = std::make_unique<FileStore>(dataFolder);
        Analytics = std::make_unique<FileAnalytics>(dataFolder);
    }
}

} // namespace sh
