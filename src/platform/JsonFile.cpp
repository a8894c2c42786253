#include "platform/JsonFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

namespace fs = std::filesystem;

/// Follows a parse to where it gave up: the token and the field it was reading. The library's own
/// refusal of a number too large for a double names neither.
class Locator final : public nlohmann::json_sax<nlohmann::json> {
public:
    std::size_t tokenStart = 0; ///< offset of the first byte of the token the parse gave up on
    std::string token;
    /// The field being read when the parse gave up, as a JSON pointer ("/restaurants/0/levelDB/3/star1").
    std::string field() const {
        std::string out;
        for (std::size_t i = 0; i < frames_.size(); ++i) {
            const Frame& f = frames_[i];
            // The failing value itself was never begun, so the innermost list is one short of it.
            const std::size_t index = i + 1 == frames_.size() ? f.count : f.count - 1;
            out += "/" + (f.list ? std::to_string(index) : f.key);
        }
        return out.empty() ? "/" : out;
    }

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override { return open(false); }
    bool key(string_t& k) override {
        frames_.back().key = k;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(true); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t at, const std::string& last, const nlohmann::detail::exception&) override {
        // at counts the bytes read, the whole token included.
        tokenStart = at - std::min(at, last.size());
        token = last;
        return false;
    }

private:
    struct Frame {
        bool list;
        std::size_t count = 0; ///< list entries begun so far
        std::string key;
    };
    std::vector<Frame> frames_;

    bool value() {
        if (!frames_.empty() && frames_.back().list) ++frames_.back().count;
        return true;
    }
    bool open(bool list) {
        value();
        frames_.push_back({list, 0, {}});
        return true;
    }
    bool close() {
        frames_.pop_back();
        return true;
    }
};

/// "line L, column C" of the byte at offset in text, both counted from 1.
std::string lineAndColumn(const std::string& text, std::size_t offset) {
    offset = std::min(offset, text.size());
    const auto before = text.begin() + static_cast<std::ptrdiff_t>(offset);
    const auto line = 1 + std::count(text.begin(), before, '\n');
    const std::size_t lineStart = offset == 0 ? std::string::npos : text.rfind('\n', offset - 1);
    const std::size_t column = lineStart == std::string::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

/// The file's bytes; false with the line that refuses it. Anything but a regular file is refused before it
/// is opened: a folder cannot be read and a named pipe would wait for a writer for ever.
bool readText(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = path + ": cannot be read";
        return false;
    }
    if (fs::is_directory(status)) {
        error = path + ": is a folder, not a file";
        return false;
    }
    if (!fs::is_regular_file(status)) {
        error = path + ": is not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = path + ": cannot be read";
        return false;
    }
    return true;
}

template <class Json>
bool read(const std::string& path, Json& doc, std::string& error,
          const typename Json::parser_callback_t& onEvent = nullptr) {
    std::string text;
    if (!readText(path, text, error)) return false;
    try {
        doc = Json::parse(text, onEvent);
    } catch (const nlohmann::json::exception& e) {
        constexpr int kNumberOverflow = 406;
        if (e.id != kNumberOverflow) {
            // The library's text already says "parse error at line L, column C: ..."; drop its id prefix.
            std::string what = e.what();
            const auto close = what.find("] ");
            error = path + ": " + (close == std::string::npos ? what : what.substr(close + 2));
            return false;
        }
        // A number too large for a double: the library names neither the place nor the field.
        Locator where;
        nlohmann::json::sax_parse(text, &where);
        error = path + ": number too large at " + lineAndColumn(text, where.tokenStart) + ": " + where.token +
                " (field " + where.field() + ")";
        return false;
    }
    return true;
}

} // namespace

bool readJsonFile(const std::string& path, nlohmann::json& doc, std::string& error) {
    return read(path, doc, error);
}

bool readJsonFile(const std::string& path, nlohmann::json& doc, std::string& error,
                  const nlohmann::json::parser_callback_t& onEvent) {
    return read(path, doc, error, onEvent);
}

bool readJsonFile(const std::string& path, nlohmann::ordered_json& doc, std::string& error) {
    return read(path, doc, error);
}

} // namespace engine
