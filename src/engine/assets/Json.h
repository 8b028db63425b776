#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sh {

/// Wrong data. The message has the file, the line and what was expected.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A JSON value that remembers where it was read. Members keep their order. Copies share storage until changed.
class Json {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    struct Member;

    Json() = default;
    Json(bool value) : _kind(Kind::Bool), _number(value) {}
    Json(int value) : _kind(Kind::Number), _number(value) {}
    Json(double value) : _kind(Kind::Number), _number(value) {}
    Json(float value);
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}

    static Json Array(std::vector<Json> items = {});
    // Two overloads, not a default argument: Member is still incomplete here, and clang builds the default at once.
    static Json Object();
    static Json Object(std::vector<Member> members);

    /// Comments are allowed. Throws DataError.
    static Json Parse(std::string_view text, std::string_view fileName = "text");

    /// Compact: no spaces or line breaks.
    std::string Dump() const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // Each of these throws DataError for a value of another kind.
    bool AsBool() const;
    int AsInt() const;
    double AsNumber() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// Null when there is no such member, or this is not an object.
    const Json* Find(std::string_view name) const;
    /// Throws DataError when there is no such member.
    const Json& operator[](std::string_view name) const;

    Json& Set(std::string_view name, Json value);
    void Erase(std::string_view name);
    Json& Append(Json value);
    std::vector<Json>& EditItems();
    std::vector<Member>& EditMembers();

    /// Throws DataError: "levels/1.json:12: expected <what>, found <this value>".
    [[noreturn]] void Expected(std::string_view what) const;
    /// Throws DataError: "levels/1.json:12: <message>".
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class JsonBuilder;

    template <class T>
    T& Edit();
    void DumpTo(std::string& out) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    double _number = 0;
    std::shared_ptr<void> _content; // the string, items or members
    std::shared_ptr<const std::string> _file;
};

struct Json::Member {
    std::string Name;
    Json Value;
};

} // namespace sh
