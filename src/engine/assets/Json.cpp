/*
 * Stores a JSON value as a kind, a double that serves both booleans and numbers, and a shared
 * pointer to a string, items or members. Readers check the kind and then cast the untyped pointer,
 * so kind and content must be set together. Writers reach the content through Edit, which first
 * splits off storage that another value shares. A failed check ends in Fail, which throws with the
 * file and line if the value has them.
 */
#include "engine/assets/Json.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include <fmt/core.h>

namespace sh {

namespace {

void DumpString(std::string_view text, std::string& out) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\')
            out += {'\\', c};
        else if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20)
            out += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            out += c;
    }
    out += '"';
}

} // namespace

// Going through the shortest text keeps 0.1f from being written as 0.10000000149.
Json::Json(float value) : Json(std::strtod(fmt::format("{}", value).c_str(), nullptr)) {}

Json::Json(std::string_view text) : _kind(Kind::String), _content(std::make_shared<std::string>(text)) {}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array._kind = Kind::Array;
    array._content = std::make_shared<std::vector<Json>>(std::move(items));
    return array;
}

Json Json::Object() {
    return Object(std::vector<Member>());
}

// Repeated names are not checked here. Find and Set would use the first of them, while Erase
// removes them all.
Json Json::Object(std::vector<Member> members) {
    Json object;
    object._kind = Kind::Object;
    object._content = std::make_shared<std::vector<Member>>(std::move(members));
    return object;
}

bool Json::AsBool() const {
    if (!IsBool())
        Expected("true or false");
    return _number != 0;
}

int Json::AsInt() const {
    using Limits = std::numeric_limits<int>;
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined. 2.0 passes and 2.5 does not. NaN fails as it equals nothing, infinity by the
    // range.
    if (!IsNumber() || _number != std::floor(_number) || _number < Limits::min() || _number > Limits::max())
        Expected("a whole number");
    return static_cast<int>(_number);
}

double Json::AsNumber() const {
    if (!IsNumber())
        Expected("a number");
    return _number;
}

float Json::AsFloat() const {
    // Tests the narrowed value: 1e39 is finite as a double but too large for a float.
    if (!std::isfinite(static_cast<float>(AsNumber())))
        Expected("a smaller number");
    return static_cast<float>(_number);
}

const std::string& Json::AsString() const {
    if (!IsString())
        Expected("a text");
    return *static_cast<const std::string*>(_content.get());
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray())
        Expected("a list");
    return *static_cast<const std::vector<Json>*>(_content.get());
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject())
        Expected("an object");
    return *static_cast<const std::vector<Member>*>(_content.get());
}

// A linear search that gives the first match. The pointer leads into the member list, so adding or
// erasing members can leave it dangling.
const Json* Json::Find(std::string_view name) const {
    if (IsObject())
        for (const Member& member : Members())
            if (member.Name == name)
                return &member.Value;
    return nullptr;
}

const Json& Json::operator[](std::string_view name) const {
    const Json* value = Find(name);
    if (!value)
        Expected(fmt::format("an object with \"{}\"", name));
    return *value;
}

template <class T>
T& Json::Edit() {
    // The copy is shallow: nested values go on sharing their storage until they are edited in
    // turn. T must be the type that belongs to the kind. Do not keep the returned reference across
    // a copy of this value, since writing through it would then change both.
    if (_content.use_count() > 1)
        _content = std::make_shared<T>(*static_cast<const T*>(_content.get()));
    return *static_cast<T*>(_content.get());
}

std::vector<Json>& Json::EditItems() {
    if (!IsArray())
        Expected("a list");
    return Edit<std::vector<Json>>();
}

std::vector<Json::Member>& Json::EditMembers() {
    if (!IsObject())
        Expected("an object");
    return Edit<std::vector<Member>>();
}

Json& Json::Set(std::string_view name, Json value) {
    // A known name keeps its place in the order, and a new one goes to the end.
    for (Member& member : EditMembers()) {
        if (member.Name == name) {
            member.Value = std::move(value);
            return *this;
        }
    }
    EditMembers().push_back({std::string(name), std::move(value)});
    return *this;
}

void Json::Erase(std::string_view name) {
    // Looking first avoids copying shared storage for nothing, and makes this a no-op on a value
    // that is not an object, where EditMembers would throw.
    if (Find(name))
        std::erase_if(EditMembers(), [&](const Member& member) { return member.Name == name; });
}

Json& Json::Append(Json value) {
    EditItems().push_back(std::move(value));
    return *this;
}

std::string Json::Dump() const {
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& out) const {
    const char* separator = "";
    switch (_kind) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Bool:
        out += _number != 0 ? "true" : "false";
        break;
    case Kind::Number:
        out += fmt::format("{}", std::isfinite(_number) ? _number : 0); // JSON has no infinity
        break;
    case Kind::String:
        DumpString(AsString(), out);
        break;
    case Kind::Array:
        out += '[';
        for (const Json& item : Items()) {
            // The exchange yields an empty text for the first item and a comma for each later one.
            out += std::exchange(separator, ",");
            item.DumpTo(out);
        }
        out += ']';
        break;
    case Kind::Object:
        out += '{';
        for (const Member& member : Members()) {
            out += std::exchange(separator, ",");
            DumpString(member.Name, out);
            out += ':';
            member.Value.DumpTo(out);
        }
        out += '}';
        break;
    }
}

void Json::Expected(std::string_view what) const {
    // Containers are only named, which keeps the message short; other values are shown in full.
    const std::string found = IsObject() ? "an object" : IsArray() ? "a list" : Dump();
    Fail(fmt::format("expected {}, found {}", what, found));
}

void Json::Fail(std::string_view message) const {
    throw DataError(_file ? fmt::format("{}:{}: {}", *_file, _line, message) : std::string(message));
}

} // namespace sh
