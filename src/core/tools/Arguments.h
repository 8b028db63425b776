#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace sh {

class Arguments;

/// One value of any type. Text is kept as a string and a pointer to an Object as a handle.
class Argument {
public:
    template <class T>
    requires(!std::is_same_v<T, Argument> && !std::is_same_v<T, Arguments>) Argument(T value) { Store(value); }

    /// Numbers convert to one another, an enumeration member to a number, and an object to a Ref of any of its classes.
    template <class T>
    std::optional<T> As() const {
        if constexpr (std::is_arithmetic_v<T>)
            return _number ? std::optional(static_cast<T>(*_number)) : std::nullopt;
        else
            return Find(std::type_identity<T>());
    }

    /// An enumeration member gives its name, a record its ToString.
    const std::string& Text() const { return _text; }

private:
    template <class T>
    void Store(const T& value) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            _value = _text = std::string_view(value);
        else if constexpr (std::is_convertible_v<T, Object*>)
            _value = Ref<Object>(static_cast<Object*>(value));
        else if constexpr (std::is_pointer_v<T>)
            _value = static_cast<const std::remove_pointer_t<T>*>(value);
        else
            StoreValue(value);
    }

    template <class T>
    void StoreValue(const T& value) {
        _value = value;
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            _number = static_cast<double>(value);
        if constexpr (std::is_enum_v<T>)
            _text = NameOf(value);
        else if constexpr (std::is_arithmetic_v<T>)
            _text = TextOf(value);
        else if constexpr (requires { value.ToString(); })
            _text = value.ToString();
    }

    template <class T>
    std::optional<T> Find(std::type_identity<T>) const {
        const T* value = std::any_cast<T>(&_value);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    template <class T>
    std::optional<Ref<T>> Find(std::type_identity<Ref<T>>) const {
        const auto* object = std::any_cast<Ref<Object>>(&_value);
        const Ref<T> match = object ? object->template As<T>() : nullptr;
        return match ? std::optional(match) : std::nullopt;
    }

    static std::string TextOf(bool value);
    static std::string TextOf(float value);
    static std::string TextOf(double value);
    template <class Integer>
    static std::string TextOf(Integer value) {
        return std::to_string(value);
    }

    std::any _value;
    std::optional<double> _number;
    std::string _text;
};

/// What a game event or an opening window is given: `Arguments{roomId, PointType::Exit}`.
/// An object comes back as `Ref<T>`, and a pointer to a record as `const T*`.
class Arguments {
public:
    Arguments() = default;
    Arguments(std::initializer_list<Argument> values) : _values(values) {}

    int Count() const { return static_cast<int>(_values.size()); }
    bool IsEmpty() const { return _values.empty(); }

    /// Nothing when the list is shorter or the value is of another type.
    template <class T>
    std::optional<T> TryGet(int index) const {
        return index < Count() ? _values[index].As<T>() : std::nullopt;
    }

    template <class T>
    bool Is(int index) const {
        return TryGet<T>(index).has_value();
    }

    /// Throws where TryGet gives nothing.
    template <class T>
    T Get(int index) const {
        std::optional<T> value = TryGet<T>(index);
        if (!value)
            ThrowMismatch(index, TypeName<T>());
        return *std::move(value);
    }

    const std::string& Text(int index) const { return _values.at(index).Text(); }
    /// All the texts, joined by commas.
    std::string ToString() const;

private:
    [[noreturn]] void ThrowMismatch(int index, std::string_view typeName) const;

    std::vector<Argument> _values;
};

} // namespace sh
