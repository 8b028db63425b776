/*
 * Converts between JSON and the engine's values, from numbers and colours to enumerations and
 * scene references. For a record, one Fields object is walked through the list in Describe and
 * either takes each member from the source or writes it to a new object; a null source means
 * writing. Reading notes each name asked for, so RejectUnknown has to come after Describe. Errors
 * are raised on the JSON value at fault, and the code after Expected relies on it not returning.
 */
#include "engine/assets/Fields.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/base/Lists.h"
#include "engine/scene/Component.h"

namespace sh {

namespace {

template <class Vector>
void ReadVector(const Json& json, Vector& vector) {
    // One number fills every part: 2 becomes (2, 2, 2) in a Vec3.
    if (json.IsNumber()) {
        vector = Vector(json.AsFloat());
        return;
    }
    if (!json.IsArray() || Count(json.Items()) != Vector::length())
        json.Expected(fmt::format("a list of {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = json.Items()[i].AsFloat();
}

// Writes the full list even when all parts are equal, which ReadVector takes back unchanged.
template <class Vector>
Json WriteVector(const Vector& vector) {
    Json json = Json::Array();
    for (int i = 0; i < Vector::length(); ++i)
        json.Append(vector[i]);
    return json;
}

// The node itself comes first, so a reference to a plain node never ends at a component. Inactive
// components count too.
Object* FindFitting(Node& node, bool (*fits)(Object&)) {
    if (fits(node))
        return &node;
    for (const auto& component : node.GetComponentsInChildren<Component>(Inactive::Include))
        if (fits(*component))
            return component;
    return nullptr;
}

} // namespace

// Both the source and the context are kept by address, so they must outlive this object.
Fields::Fields(const Json& source, const DataContext& context) : _source(&source), _context(context) {
    if (!source.IsObject())
        source.Expected("an object");
}

// Cuts one name off the front of the list. From "_text, Capacity" it returns "text" and leaves ",
// Capacity", whose comma and space the next call skips.
std::string_view Fields::NextName(std::string_view& names) {
    names.remove_prefix(names.find_first_not_of(", _"));
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(name.size());
    return name;
}

// The name is noted even when the source lacks it, so the message in RejectUnknown can list it.
// Only a view is kept, so the text must live as long as this object.
const Json* Fields::Take(std::string_view name) {
    _known.push_back(name);
    return _source->Find(name);
}

void Fields::Require(std::initializer_list<std::string_view> names) const {
    // IsReading is asked first because there is no source to search while writing.
    for (const std::string_view name : names)
        if (IsReading() && !_source->Find(name))
            _source->Fail(fmt::format("expected the field \"{}\"", name));
}

void Fields::Check(bool condition, std::string_view expected) const {
    if (IsReading() && !condition)
        _source->Fail(fmt::format("expected {}", expected));
}

// For reading only, as it goes through the source's members.
void Fields::RejectUnknown() const {
    if (_context.Format == DataFormat::Stored)
        return;
    for (const Json::Member& member : _source->Members())
        if (!Contains(_known, member.Name))
            member.Value.Fail(
                fmt::format("unknown field \"{}\", expected one of: {}", member.Name, fmt::join(_known, ", ")));
}

// NOLINTBEGIN(bugprone-macro-parentheses): the first argument is a type, the others statements
#define SH_DEFINE_CODEC(T, read, write)                                                                                \
    void Codec<T>::Read(const Json& json, T& value, const DataContext&) {                                              \
        read;                                                                                                          \
    }                                                                                                                  \
    Json Codec<T>::Write(const T& value, const DataContext&) {                                                         \
        return write;                                                                                                  \
    }
// NOLINTEND(bugprone-macro-parentheses)

SH_DEFINE_CODEC(bool, value = json.AsBool(), value)
SH_DEFINE_CODEC(int, value = json.AsInt(), value)
SH_DEFINE_CODEC(float, value = json.AsFloat(), value)
SH_DEFINE_CODEC(double, value = json.AsNumber(), value)
SH_DEFINE_CODEC(std::string, value = json.AsString(), value)
SH_DEFINE_CODEC(Json, value = json, value)
SH_DEFINE_CODEC(Vec2, ReadVector(json, value), WriteVector(value))
SH_DEFINE_CODEC(Vec3, ReadVector(json, value), WriteVector(value))
SH_DEFINE_CODEC(Vec4, ReadVector(json, value), WriteVector(value))

void Codec<Color>::Read(const Json& json, Color& value, const DataContext& context) {
    const std::string& text = json.AsString();
    // "Navy/0.5" splits into the name "Navy" and the alpha 0.5. Without a slash the whole text is
    // the name.
    const size_t slash = text.find('/');
    const std::string_view name = std::string_view(text).substr(0, slash);
    // Palette names need a Library; without one, only hex colours are understood.
    const auto color = context.Library ? context.Library->FindColor(name) : ParseHexColor(name);
    if (!color)
        json.Expected("a colour of the palette or \"#rrggbb\"");
    // The alpha after the slash replaces the colour's own, even one given by "#rrggbbaa".
    value = slash == std::string::npos ? *color : color->WithAlpha(Clamp01(std::strtof(&text[slash + 1], nullptr)));
}

Json Codec<Color>::Write(const Color& value, const DataContext&) {
    // Clamped first, since a part above 1 would need more than two hex digits. A part of 1 gives
    // ff.
    const auto byte = [](float part) { return RoundToInt(Clamp01(part) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(value.R), byte(value.G), byte(value.B), byte(value.A));
}

int detail::ReadEnum(const Json& json, const EnumTable& table, std::string_view typeName, const DataContext& context) {
    // Stored data survives the renaming of a member but not a change of its number.
    if (context.Format == DataFormat::Stored)
        return json.AsInt();
    // A value that is not a string is treated like an unknown name, so both get the same message.
    const auto value = json.IsString() ? table.ValueOf(json.AsString()) : std::nullopt;
    if (!value)
        json.Expected(fmt::format("a member of {}", typeName));
    return *value;
}

Object* detail::ReadReference(const Json& json, const DataContext& context, std::string_view typeName,
                              bool (*fits)(Object&)) {
    if (json.IsNull())
        return nullptr;
    // Without an Origin there is nowhere to search, so any name but null fails as not found.
    const Ref<Node> node = context.Origin ? context.Origin->FindNearest(json.AsString(), context.Scope) : nullptr;
    if (!node)
        json.Expected("the name or path of a scene object");
    Object* found = FindFitting(*node, fits);
    if (!found)
        json.Expected(fmt::format("a scene object with a {}", typeName));
    return found;
}

} // namespace sh
