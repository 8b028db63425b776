#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sh {

/// Texts that outlast the program.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    /// Takes effect at once. A failed write is logged, leaves the old value and answers false.
    virtual bool Set(std::string_view key, std::string_view value) = 0;
    virtual void Delete(std::string_view key) = 0;

    bool Has(std::string_view key) const { return Get(key).has_value(); }
};

class MemoryStore final : public IKeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) const override {
        const auto found = _values.find(key);
        return found == _values.end() ? std::nullopt : std::optional(found->second);
    }

    bool Set(std::string_view key, std::string_view value) override {
        _values[std::string(key)] = value;
        return true;
    }

    void Delete(std::string_view key) override { _values.erase(std::string(key)); }

private:
    std::map<std::string, std::string, std::less<>> _values;
};

} // namespace sh
