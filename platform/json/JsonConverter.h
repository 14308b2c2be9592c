#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/json/JsonText.h"

namespace platform {

// How values of one type are written to and read from saved JSON:
//   static Json WriteJson(const T& value);
//   static bool ReadJson(const Json& json, T& target, std::string& error);
// ReadJson answers false with the reason in `error` when the token does not fit the type. A type gets
// its converter by specialising this template next to the type, so every record member of that type
// uses it.
template <class T>
struct JsonConverter;

// Scalars: the token must have the type's kind and fit its range. A string also reads from null (as
// empty), the way the saves' writer treats a missing text.
struct JsonScalarConverter {
    static bool Fail(std::string& error, const char* expected, const Json& json);
};

template <class T>
requires(std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> ||
         std::is_same_v<T, uint8_t> || std::is_same_v<T, float>)
struct JsonConverter<T> {
    static Json WriteJson(T value) {
        if constexpr (std::is_same_v<T, float>) {
            return JsonText::Float(value);
        } else {
            return Json(value);
        }
    }
    static bool ReadJson(const Json& json, T& target, std::string& error) {
        if (JsonText::ReadValue(json, target)) return true;
        if constexpr (std::is_same_v<T, bool>) return JsonScalarConverter::Fail(error, "a boolean", json);
        if constexpr (std::is_same_v<T, float>) return JsonScalarConverter::Fail(error, "a number", json);
        if constexpr (std::is_same_v<T, uint8_t>) return JsonScalarConverter::Fail(error, "a byte", json);
        return JsonScalarConverter::Fail(error, "an integer in range", json);
    }
};

template <>
struct JsonConverter<std::string> {
    static Json WriteJson(const std::string& value) { return Json(value); }
    static bool ReadJson(const Json& json, std::string& target, std::string& error) {
        if (json.is_null()) {
            target.clear();
            return true;
        }
        return JsonText::ReadValue(json, target) || JsonScalarConverter::Fail(error, "a text", json);
    }
};

// Enumerations are written as their number.
template <class E>
requires std::is_enum_v<E>
struct JsonConverter<E> {
    using Number = std::conditional_t<sizeof(E) <= sizeof(int32_t), int32_t, int64_t>;
    static Json WriteJson(E value) { return Json(static_cast<Number>(value)); }
    static bool ReadJson(const Json& json, E& target, std::string& error) {
        Number number = 0;
        if (!JsonConverter<Number>::ReadJson(json, number, error)) return false;
        target = static_cast<E>(number);
        return true;
    }
};

// None is written as null and read from null.
template <class T>
struct JsonConverter<std::optional<T>> {
    static Json WriteJson(const std::optional<T>& value) {
        return value ? JsonConverter<T>::WriteJson(*value) : Json(nullptr);
    }
    static bool ReadJson(const Json& json, std::optional<T>& target, std::string& error) {
        if (json.is_null()) {
            target.reset();
            return true;
        }
        T value{};
        if (!JsonConverter<T>::ReadJson(json, value, error)) return false;
        target = std::move(value);
        return true;
    }
};

// A shared part of a record: none is null; reading builds a new part.
template <class T>
struct JsonConverter<std::shared_ptr<T>> {
    static Json WriteJson(const std::shared_ptr<T>& value) {
        return value ? JsonConverter<T>::WriteJson(*value) : Json(nullptr);
    }
    static bool ReadJson(const Json& json, std::shared_ptr<T>& target, std::string& error) {
        if (json.is_null()) {
            target.reset();
            return true;
        }
        auto value = std::make_shared<T>();
        if (!JsonConverter<T>::ReadJson(json, *value, error)) return false;
        target = std::move(value);
        return true;
    }
};

template <class T>
struct JsonConverter<std::vector<T>> {
    static Json WriteJson(const std::vector<T>& values) {
        Json json = Json::array();
        for (const T& value : values) json.push_back(JsonConverter<T>::WriteJson(value));
        return json;
    }
    static bool ReadJson(const Json& json, std::vector<T>& target, std::string& error) {
        if (!json.is_array()) return JsonScalarConverter::Fail(error, "a list", json);
        std::vector<T> values;
        values.reserve(json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            T value{};
            if (!JsonConverter<T>::ReadJson(json[i], value, error)) {
                error = "[" + std::to_string(i) + "]: " + error;
                return false;
            }
            values.push_back(std::move(value));
        }
        target = std::move(values);
        return true;
    }
};

// Text-keyed maps are written in key order.
template <class T>
struct JsonConverter<std::map<std::string, T>> {
    static Json WriteJson(const std::map<std::string, T>& values) {
        Json json = Json::object();
        for (const auto& [key, value] : values) json[key] = JsonConverter<T>::WriteJson(value);
        return json;
    }
    static bool ReadJson(const Json& json, std::map<std::string, T>& target, std::string& error) {
        if (!json.is_object()) return JsonScalarConverter::Fail(error, "an object", json);
        std::map<std::string, T> values;
        for (const auto& [key, member] : json.items()) {
            T value{};
            if (!JsonConverter<T>::ReadJson(member, value, error)) {
                error = "\"" + key + "\": " + error;
                return false;
            }
            values.insert_or_assign(key, std::move(value));
        }
        target = std::move(values);
        return true;
    }
};

}  // namespace platform
