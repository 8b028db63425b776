#pragma once

#include <filesystem>

#include "engine/platform/Analytics.h"

namespace sh {

/// Appends to analytics.jsonl. A full file becomes analytics.old.jsonl, replacing the one before.
class FileAnalytics final : public IAnalytics {
public:
    static constexpr uintmax_t MAX_BYTES = 1 << 20;

    explicit FileAnalytics(std::filesystem::path folder) : _folder(std::move(folder)) {}

private:
    void WriteLine(const std::string& line) override;

    std::filesystem::path _folder;
    bool _isFailing = false;
};

} // namespace sh
