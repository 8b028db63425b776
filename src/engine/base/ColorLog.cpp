#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace sh {

namespace {

void WriteStyled(LogStyle style, ColorType color, std::string_view text) {
    const std::string line = fmt::format("<color={}>==[{}]==</color>: {}", NameOf(color), ToUpper(NameOf(style)), text);
    switch (style) {
    case LogStyle::LogMessage:
        return Log::Write(LogLevel::Info, line);
    case LogStyle::Error:
        return Log::Write(LogLevel::Error, line);
    case LogStyle::Warning:
        return Log::Write(LogLevel::Warning, line);
    }
}

} // namespace

void Log::ColorLog(std::string_view value, ColorType color, LogStyle style) {
    WriteStyled(style, color, value);
}

void Log::ColorLog(std::string_view value, LogStyle style) {
    ColorLog(value, static_cast<ColorType>(style), style);
}

void Log::ColorLogParams(LogStyle style, ColorType color, NamedValues list) {
    for (const auto& [name, value] : list)
        WriteStyled(style, color, fmt::format("{} is <color={}>{}</color>", name, NameOf(color), value));
}

void Log::ColorLogParams(LogStyle style, NamedValues list) {
    ColorLogParams(style, static_cast<ColorType>(style), list);
}

} // namespace sh
