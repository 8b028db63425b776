#pragma once

#include <filesystem>

#include "engine/platform/KeyValueStore.h"

namespace sh {

/// One file for each key. However the program dies, a file holds its old value or its new one.
class FileStore final : public IKeyValueStore {
public:
    explicit FileStore(std::filesystem::path folder);

    std::optional<std::string> Get(std::string_view key) const override;
    bool Set(std::string_view key, std::string_view value) override;
    void Delete(std::string_view key) override;

private:
    std::filesystem::path _folder;
};

} // namespace sh
