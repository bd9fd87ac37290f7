#include "engine/storage/json.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

/// Values are copied and compared by recursion, so hostile text must not choose its depth.
constexpr int kDeepestNesting = 32;

/// Builds the values as the library reads them. The library's own documents look each key up among all the members
/// before it, which would make a large object cost the square of its size.
class Reader : public nlohmann::json_sax<Document> {
public:
    Json Result() { return std::move(_result); }

    bool null() override { return Add(Json(std::monostate())); }
    bool boolean(bool value) override { return Add(Json(value)); }
    bool number_integer(int64_t value) override { return Add(Json(value)); }

    bool number_unsigned(uint64_t value) override
    {
        return Add(std::in_range<int64_t>(value) ? Json(static_cast<int64_t>(value))
                                                 : Json(static_cast<double>(value)));
    }

    bool number_float(double value, const std::string& /*text*/) override { return Add(Json(value)); }
    bool string(std::string& value) override { return Add(Json(std::move(value))); }
    bool binary(binary_t& /*value*/) override { throw JsonError("it is not JSON"); }

    bool start_object(size_t /*members*/) override { return Open(Json::Members()); }
    bool key(std::string& key) override
    {
        _open.back().key = std::move(key);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(size_t /*items*/) override { return Open(Json::List()); }
    bool end_array() override { return Close(); }

    bool parse_error(size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*failure*/) override
    {
        throw JsonError("it is not JSON");
    }

private:
    /// A list or an object whose end has not been read yet, and the key of its next member.
    struct Container {
        Json::Value value;
        std::string key;
    };

    bool Open(Json::Value container)
    {
        if (std::ssize(_open) == kDeepestNesting)
            throw JsonError("it is nested too deeply");
        _open.push_back({std::move(container), {}});
        return true;
    }

    bool Close()
    {
        Json::Value closed = std::move(_open.back().value);
        _open.pop_back();
        return Add(Json(std::move(closed)));
    }

    bool Add(Json value)
    {
        if (_open.empty())
            _result = std::move(value);
        else if (auto* items = std::get_if<Json::List>(&_open.back().value))
            items->push_back(std::move(value));
        else
            std::get<Json::Members>(_open.back().value).push_back({std::move(_open.back().key), std::move(value)});
        return true;
    }

    std::vector<Container> _open;
    Json _result;
};

} // namespace

Json Json::Parse(std::string_view text)
{
    // The library ends the text at a NUL byte, which JSON allows nowhere, so a damaged tail would pass unseen.
    if (text.find('\0') != std::string_view::npos)
        throw JsonError("it is not JSON");
    Reader reader;
    Document::sax_parse(text, &reader);
    return reader.Result();
}

} // namespace engine
