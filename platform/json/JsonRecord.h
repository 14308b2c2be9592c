#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/json/JsonConverter.h"

namespace platform {

// The saved members of a record type R, declared once in their saved order, each with its name, its
// accessors and its converter (by default the one bound to the member's type). Writing gives the
// members in that order; reading fills a default-built record through the setters, so members absent
// from the text keep their defaults and members the record does not declare are ignored.
template <class R>
class JsonRecord {
public:
    // A member behind a getter and a setter (a property).
    template <class Converter = void, class Getter, class Setter>
    JsonRecord& Property(std::string name, Getter getter, Setter setter) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter, const R&>>;
        using C = std::conditional_t<std::is_void_v<Converter>, JsonConverter<T>, Converter>;
        m_Members.push_back(
            {std::move(name), [getter](const R& record) { return C::WriteJson(std::invoke(getter, record)); },
             [setter](const Json& json, R& record, std::string& error) {
                 T value{};
                 if (!C::ReadJson(json, value, error)) return false;
                 std::invoke(setter, record, std::move(value));
                 return true;
             }});
        return *this;
    }

    // A member that is a public field.
    template <class Converter = void, class T>
    JsonRecord& Field(std::string name, T R::*field) {
        using C = std::conditional_t<std::is_void_v<Converter>, JsonConverter<T>, Converter>;
        m_Members.push_back({std::move(name), [field](const R& record) { return C::WriteJson(record.*field); },
                             [field](const Json& json, R& record, std::string& error) {
                                 T value{};
                                 if (!C::ReadJson(json, value, error)) return false;
                                 record.*field = std::move(value);
                                 return true;
                             }});
        return *this;
    }

    Json Write(const R& record) const {
        Json json = Json::object();
        for (const Member& member : m_Members) json[member.name] = member.write(record);
        return json;
    }

    // False with the member's path and the reason in `error` when the text is no object or a member
    // does not fit; `record` may then be partly filled.
    bool Read(const Json& json, R& record, std::string& error) const {
        if (!json.is_object()) return JsonScalarConverter::Fail(error, "an object", json);
        for (const Member& member : m_Members) {
            const Json* value = JsonText::Member(json, member.name);
            if (!value) continue;
            if (!member.read(*value, record, error)) {
                error = "\"" + member.name + "\": " + error;
                return false;
            }
        }
        return true;
    }

private:
    struct Member {
        std::string name;                                                 // the JSON member
        std::function<Json(const R&)> write;                              // the member's value as JSON
        std::function<bool(const Json&, R&, std::string&)> read;          // converts and assigns it
    };
    std::vector<Member> m_Members;  // in saved order
};

// A record type: it declares its members with `static const JsonRecord<R>& JsonMembers()`.
template <class R>
concept JsonRecordType = requires {
    { R::JsonMembers() } -> std::same_as<const JsonRecord<R>&>;
};

template <class R>
requires JsonRecordType<R>
struct JsonConverter<R> {
    static Json WriteJson(const R& record) { return R::JsonMembers().Write(record); }
    static bool ReadJson(const Json& json, R& target, std::string& error) {
        return R::JsonMembers().Read(json, target, error);
    }
};

// The outcome of reading a saved text: a record, none (the text is JSON null), or the reason it could
// not be read.
template <class R>
struct JsonRecordRead {
    std::optional<R> value;  // the record read
    std::string error;       // why the text is unreadable; empty when read or null
    bool unreadable() const { return !error.empty(); }
};

// Saved records as JSON texts.
class JsonRecords {
public:
    template <class R>
    static std::string Write(const R& record, JsonStyle style = JsonStyle::Indented) {
        return JsonText::Write(JsonConverter<R>::WriteJson(record), style);
    }

    template <class R>
    static JsonRecordRead<R> Read(std::string_view text) {
        JsonRecordRead<R> result;
        JsonParseResult parsed = JsonText::Parse(text);
        if (!parsed.ok()) {
            result.error = parsed.error;
            return result;
        }
        if (parsed.value->is_null()) return result;
        R record{};
        if (!JsonConverter<R>::ReadJson(*parsed.value, record, result.error)) {
            if (result.error.empty()) result.error = "unreadable";
            return result;
        }
        result.value = std::move(record);
        return result;
    }
};

}  // namespace platform
