#pragma once

#include <exception>
#include <string_view>

#include <fmt/core.h>

#include "engine/base/Event.h"

namespace sh {

enum class LogLevel { Debug, Info, Warning, Error };

enum class LogStyle { LogMessage, Error, Warning };
/// The first three are the usual colours of the three styles.
enum class ColorType { Lime, Red, Orange, Green, Blue, Aqua, Lightblue, Magenta, Brown, Olive, Teal, Purple };

class Log {
public:
    /// Hears every line, whatever its level. Lines logged by a handler are printed but not raised again.
    static inline Event<LogLevel, std::string_view> OnMessage;

    /// Lines below this level are not printed.
    static inline LogLevel PrintLevel = LogLevel::Info;

    static void Write(LogLevel level, std::string_view message);

    // Lines with rich-text colours, for a console that shows them.
    using NamedValues = std::initializer_list<std::pair<std::string_view, std::string_view>>;
    static void ColorLog(std::string_view value, ColorType color, LogStyle style);
    static void ColorLog(std::string_view value, LogStyle style);
    /// One line for each pair.
    static void ColorLogParams(LogStyle style, ColorType color, NamedValues list);
    static void ColorLogParams(LogStyle style, NamedValues list);

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, const Args&... args) {
        Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
};

/// Runs a piece of game code; when it throws, the error is logged and the game goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Error, error.what());
    }
}

} // namespace sh
