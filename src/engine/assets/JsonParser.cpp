// The only file that includes the JSON library, which is slow to compile.
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Json.h"

namespace sh {

namespace {

/// Feeds the parser and keeps the line of the last visible character, which is that of the value just read.
struct LineCountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // Points at the builder's line, so copies of the iterator all report to the same place, while
    // each copy counts its own Line.
    const char* Position;
    int* TokenLine;
    int Line = 1;

    reference operator*() const { return *Position; }
    bool operator==(const LineCountingIterator& other) const { return Position == other.Position; }

    // A line break raises Line but does not report it; the next other character does. The parser
    // must read past a number to see that it has ended, and in "5" followed by a line break the
    // reported line is still that of the 5.
    LineCountingIterator& operator++() {
        if (*Position++ == '\n')
            ++Line;
        else
            *TokenLine = Line;
        return *this;
    }
};

} // namespace

/// Receives the parser's events; the method names are the library's.
class JsonBuilder {
public:
    // One string holds the file name for all values of a text.
    explicit JsonBuilder(std::string_view fileName) : _file(std::make_shared<const std::string>(fileName)) {}

    Json Build(std::string_view text) {
        const LineCountingIterator begin{text.data(), &_line}, end{text.data() + text.size(), &_line};
        // The last two arguments demand that nothing follows the value, and let comments through.
        // The result needs no check, because parse_error throws. The root is then moved out, so a
        // builder serves for one text.
        nlohmann::json::sax_parse(begin, end, this, nlohmann::json::input_format_t::json, true, true);
        return std::move(_root);
    }

    bool null() { return Add(Located({})); }
    bool boolean(bool value) { return Add(Located(value)); }
    // Integers become doubles and are exact only up to 2^53: 9007199254740993 is stored as
    // 9007199254740992.
    bool number_integer(int64_t value) { return Add(Located(static_cast<double>(value))); }
    bool number_unsigned(uint64_t value) { return Add(Located(static_cast<double>(value))); }
    bool number_float(double value, const std::string&) { return Add(Located(value)); }
    bool string(std::string& value) { return Add(Located(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Json::Object()); }
    bool start_array(size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    bool key(std::string& name) {
        if (_open.back().Find(name))
            Located({}).Fail(fmt::format("expected \"{}\" only once", name));
        // The member starts as null and stays the last one until Add fills in its value.
        _open.back().EditMembers().push_back({std::move(name), {}});
        return true;
    }

    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        // Keeps what follows the first " - ", which is three characters long, because Fail puts
        // the file and line in front itself.
        const size_t detail = message.find(" - ");
        Located({}).Fail(detail == std::string_view::npos ? message : message.substr(detail + 3));
    }

private:
    static constexpr size_t MAX_DEPTH = 100;

    Json Located(Json value) const {
        value._file = _file;
        value._line = _line;
        return value;
    }

    bool Open(Json container) {
        // The container takes the line of its opening bracket. It is pushed before the test so
        // that the error can point at it: 100 levels pass and the 101st fails.
        _open.push_back(Located(std::move(container)));
        if (_open.size() > MAX_DEPTH)
            _open.back().Fail("expected less nesting");
        return true;
    }

    bool Close() {
        // Taken off the stack before Add, which looks at the top to find the parent.
        Json finished = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(finished));
    }

    // With nothing open the value is the root. In an object it belongs to the member that key()
    // has just added.
    bool Add(Json value) {
        if (_open.empty())
            _root = std::move(value);
        else if (_open.back().IsArray())
            _open.back().Append(std::move(value));
        else
            _open.back().EditMembers().back().Value = std::move(value);
        return true;
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Json> _open;
    Json _root;
    int _line = 1;
};

Json Json::Parse(std::string_view text, std::string_view fileName) {
    return JsonBuilder(fileName).Build(text);
}

} // namespace sh
