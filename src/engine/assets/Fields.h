#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"

/// Lists fields under their own names, less a leading underscore: `SH_FIELDS(fields, _text, Capacity);`
#define SH_FIELDS(fields, ...) (fields).List(#__VA_ARGS__, __VA_ARGS__)

namespace sh {

class Assets;
class Fields;
class Node;

/// Assets are strict and name their enumeration members. Stored text has numbers, and may have unknown members.
enum class DataFormat { Asset, Stored };

struct DataContext {
    DataFormat Format = DataFormat::Asset;
    /// For named colours, and for fields that refer to other assets.
    Assets* Library = nullptr;
    /// Where the search for a named scene object starts, and the ancestor that it stops at.
    Node* Origin = nullptr;
    Node* Scope = nullptr;
};

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

/// How a type is read from and written to JSON. Specialise it for a type with a notation of its own.
template <class T>
struct Codec;

/// Walks the one list of fields that a record or a component gives in `Describe`, to read or to write them.
/// A member missing from the data leaves the field's default.
class Fields {
public:
    /// For reading.
    Fields(const Json& source, const DataContext& context);
    /// For writing.
    explicit Fields(const DataContext& context) : _context(context), _written(Json::Object()) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!IsReading())
            _written.Set(name, Codec<T>::Write(field, _context));
        else if (const Json* value = Take(name))
            Codec<T>::Read(*value, field, _context);
    }

    template <class... T>
    void List(std::string_view names, T&... fields) {
        ((*this)(NextName(names), fields), ...);
    }

    /// Fails the reading unless the data has each of these members.
    void Require(std::initializer_list<std::string_view> names) const;
    /// Fails the reading unless the condition holds; `expected` completes "expected ...".
    void Check(bool condition, std::string_view expected) const;

    bool IsReading() const { return _source != nullptr; }
    const DataContext& Context() const { return _context; }

    /// Ends a reading: in an asset, a member that no field took is an error.
    void RejectUnknown() const;
    const Json& Written() const { return _written; }

private:
    static std::string_view NextName(std::string_view& names);
    const Json* Take(std::string_view name);

    const Json* _source = nullptr;
    const DataContext& _context;
    std::vector<std::string_view> _known;
    Json _written;
};

template <class T>
T FromJson(const Json& json, const DataContext& context = {}) {
    T value{};
    Codec<T>::Read(json, value, context);
    return value;
}

template <class T>
Json ToJson(const T& value, const DataContext& context = {}) {
    return Codec<T>::Write(value, context);
}

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type
#define SH_DECLARE_CODEC(T)                                                                                            \
    template <>                                                                                                        \
    struct Codec<T> {                                                                                                  \
        static void Read(const Json& json, T& value, const DataContext& context);                                      \
        static Json Write(const T& value, const DataContext& context);                                                 \
    }
// NOLINTEND(bugprone-macro-parentheses)

SH_DECLARE_CODEC(bool);
SH_DECLARE_CODEC(int);
SH_DECLARE_CODEC(float);
SH_DECLARE_CODEC(double);
SH_DECLARE_CODEC(std::string);
SH_DECLARE_CODEC(Json);
// A vector is a list of numbers, or one number for all of them.
SH_DECLARE_CODEC(Vec2);
SH_DECLARE_CODEC(Vec3);
SH_DECLARE_CODEC(Vec4);
// A colour is a palette name, "#rrggbb" or "#rrggbbaa"; "Navy/0.5" sets the alpha.
SH_DECLARE_CODEC(Color);

template <Record T>
struct Codec<T> {
    static void Read(const Json& json, T& record, const DataContext& context) {
        Fields fields(json, context);
        record.Describe(fields);
        fields.RejectUnknown();
    }

    static Json Write(const T& record, const DataContext& context) {
        Fields fields(context);
        const_cast<T&>(record).Describe(fields); // writing changes no field
        return fields.Written();
    }
};

namespace detail {
int ReadEnum(const Json& json, const EnumTable& table, std::string_view typeName, const DataContext& context);
Object* ReadReference(const Json& json, const DataContext& context, std::string_view typeName, bool (*fits)(Object&));
} // namespace detail

template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Json& json, E& value, const DataContext& context) {
        value = static_cast<E>(detail::ReadEnum(json, EnumTableOf<E>(), TypeName<E>(), context));
    }

    static Json Write(E value, const DataContext& context) {
        return context.Format == DataFormat::Stored ? Json(static_cast<int>(value)) : Json(NameOf(value));
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, const DataContext& context) {
        list.clear();
        for (const Json& item : json.Items())
            list.push_back(FromJson<T>(item, context));
    }

    static Json Write(const std::vector<T>& list, const DataContext& context) {
        Json json = Json::Array();
        for (const T& item : list)
            json.Append(ToJson(item, context));
        return json;
    }
};

template <class T, class Less>
struct Codec<std::map<std::string, T, Less>> {
    static void Read(const Json& json, std::map<std::string, T, Less>& map, const DataContext& context) {
        map.clear();
        for (const Json::Member& member : json.Members())
            map.emplace(member.Name, FromJson<T>(member.Value, context));
    }

    static Json Write(const std::map<std::string, T, Less>& map, const DataContext& context) {
        Json json = Json::Object();
        for (const auto& [name, value] : map)
            json.Set(name, ToJson(value, context));
        return json;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, const DataContext& context) {
        value = json.IsNull() ? std::nullopt : std::optional<T>(FromJson<T>(json, context));
    }

    static Json Write(const std::optional<T>& value, const DataContext& context) {
        return value ? ToJson(*value, context) : Json();
    }
};

/// A reference to a node or a component is the name or path of its node (see Node::FindNearest); null is none.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& handle, const DataContext& context) {
        const auto fits = [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; };
        handle = dynamic_cast<T*>(detail::ReadReference(json, context, TypeName<T>(), fits));
    }

    static Json Write(const Ref<T>&, const DataContext&) { return {}; }
};

} // namespace sh
