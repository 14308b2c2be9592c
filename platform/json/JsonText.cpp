/*
 * Turns Json trees into text and back, and takes typed values out of them. Write hands the tree to
 * AppendValue, which recurses through objects and arrays, appends to one string and passes strings
 * and floats to their own helpers. Parse goes the other way and turns a parser exception into an
 * error text. The Read overloads look a member up through Member, the ReadValue overloads take the
 * value itself, and both send integers through ReadInteger. No state is kept between calls, and a
 * reader assigns its target only after its checks have passed.
 */
#include "platform/json/JsonText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

void AppendString(std::string& out, const std::string& text) {
    // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
    // throw and abort the whole write.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendDouble(std::string& out, double value) {
    // JSON has no infinity or NaN, and to_chars would give "inf" or "nan", which cannot be parsed
    // back.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    // Without a precision, to_chars gives the shortest text that reads back to the same double, at
    // most 24 characters, so the buffer suffices. 5.0 comes out as "5" and gets ".0" below; 1e+30
    // already has an exponent and stays as it is.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view text(buffer, result.ptr - buffer);
    out += text;
    // Keep a fraction on whole floats so they read back as floats.
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

// Does nothing in compact style, so AppendValue can call it unconditionally. At depth 2 it indents
// by four spaces.
void Newline(std::string& out, JsonStyle style, int depth) {
    if (style == JsonStyle::Compact) return;
    out += '\n';
    out.append(static_cast<size_t>(depth) * 2, ' ');
}

void AppendValue(std::string& out, const Json& value, JsonStyle style, int depth) {
    switch (value.type()) {
        case Json::value_t::object: {
            // Empty containers return early; otherwise the line breaks below would split the two
            // brackets.
            if (value.empty()) {
                out += "{}";
                return;
            }
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                Newline(out, style, depth + 1);
                AppendString(out, key);
                out += style == JsonStyle::Compact ? ":" : ": ";
                AppendValue(out, member, style, depth + 1);
            }
            // The closing bracket goes back to the container's own depth, one level less than its
            // members.
            Newline(out, style, depth);
            out += '}';
            return;
        }
        case Json::value_t::array: {
            if (value.empty()) {
                out += "[]";
                return;
            }
            out += '[';
            bool first = true;
            for (const Json& element : value) {
                if (!first) out += ',';
                first = false;
                Newline(out, style, depth + 1);
                AppendValue(out, element, style, depth + 1);
            }
            Newline(out, style, depth);
            out += ']';
            return;
        }
        case Json::value_t::string:
            AppendString(out, value.get_ref<const std::string&>());
            return;
        case Json::value_t::number_float:
            AppendDouble(out, value.get<double>());
            return;
        default:  // null, boolean, integers, binary
            out += value.dump();
            return;
    }
}

template <typename T>
bool ReadInteger(const Json* member, T& target) {
    // Accepts the null that Member returns for an absent member, so callers need no check of their
    // own.
    if (!member || !member->is_number()) return false;
    // Must come before the signed case: is_number_integer is also true for unsigned values, and
    // one above the int64_t maximum would turn negative there. For int32_t, 3000000000 is refused
    // here.
    if (member->is_number_unsigned()) {
        const auto value = member->get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
        target = static_cast<T>(value);
        return true;
    }
    if (member->is_number_integer()) {
        const auto value = member->get<int64_t>();
        if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
        target = static_cast<T>(value);
        return true;
    }
    // A float token is taken only when it is a whole number in range.
    const double value = member->get<double>();
    // The upper bound is the negated minimum, 2^31 or 2^63, which a double holds exactly. The
    // int64_t maximum would round up to 2^63 and let that value through to an undefined cast. So
    // 7.0 gives 7, while 7.5 and, for int32_t, 2147483648.0 are refused. NaN fails the first test
    // because it never equals itself.
    if (value != std::trunc(value) || value < static_cast<double>(std::numeric_limits<T>::min()) ||
        value >= -static_cast<double>(std::numeric_limits<T>::min())) {
        return false;
    }
    target = static_cast<T>(value);
    return true;
}

}  // namespace

std::string JsonText::Write(const Json& value, JsonStyle style) {
    std::string out;
    AppendValue(out, value, style, 0);
    return out;
}

JsonParseResult JsonText::Parse(std::string_view text) {
    JsonParseResult result;
    try {
        // The text "null" is a success holding a null value, so ok() is true for it.
        result.value = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        result.error = e.what();
    }
    return result;
}

Json JsonText::Float(float value) {
    // Kept as a non-finite number here; Write later turns it into null.
    if (!std::isfinite(value)) return Json(static_cast<double>(value));
    char buffer[32];
    // Formats as a float, then reads that text as a double: 4.99f gives "4.99" and then 4.99.
    // Widening the float directly would keep its rounding error and show it in the output.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double nearest = 0;
    std::from_chars(buffer, written.ptr, nearest);
    return Json(nearest);
}

const Json* JsonText::Member(const Json& object, std::string_view member) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(member);
    // Points into `object`, so it is valid only while that object lives and its members are not
    // changed.
    return it == object.end() ? nullptr : &*it;
}

bool JsonText::Read(const Json& object, std::string_view member, bool& target) {
    const Json* value = Member(object, member);
    // Numbers are not taken as booleans: 1 is refused.
    if (!value || !value->is_boolean()) return false;
    target = value->get<bool>();
    return true;
}

bool JsonText::Read(const Json& object, std::string_view member, int32_t& target) {
    return ReadInteger(Member(object, member), target);
}

bool JsonText::Read(const Json& object, std::string_view member, int64_t& target) {
    return ReadInteger(Member(object, member), target);
}

bool JsonText::Read(const Json& object, std::string_view member, float& target) {
    // The double type selects the double overload, which keeps the full value for the range check;
    // 1e39 is refused rather than cast to a float that cannot hold it.
    double value = 0;
    if (!Read(object, member, value)) return false;
    if (std::abs(value) > std::numeric_limits<float>::max()) return false;
    target = static_cast<float>(value);
    return true;
}

bool JsonText::Read(const Json& object, std::string_view member, double& target) {
    const Json* value = Member(object, member);
    if (!value || !value->is_number()) return false;
    target = value->get<double>();
    return true;
}

bool JsonText::Read(const Json& object, std::string_view member, std::string& target) {
    const Json* value = Member(object, member);
    if (!value || !value->is_string()) return false;
    target = value->get<std::string>();
    return true;
}

bool JsonText::Read(const Json& object, std::string_view member, std::vector<std::string>& target) {
    const Json* value = Member(object, member);
    if (!value || !value->is_array()) return false;
    // Collected aside so that a list such as ["a", 1], which fails at its second element, leaves
    // `target` untouched.
    std::vector<std::string> items;
    for (const Json& element : *value) {
        if (!element.is_string()) return false;
        items.push_back(element.get<std::string>());
    }
    target = std::move(items);
    return true;
}

bool JsonText::ReadValue(const Json& value, bool& target) {
    if (!value.is_boolean()) return false;
    target = value.get<bool>();
    return true;
}

bool JsonText::ReadValue(const Json& value, int32_t& target) {
    return ReadInteger(&value, target);
}

bool JsonText::ReadValue(const Json& value, int64_t& target) {
    return ReadInteger(&value, target);
}

bool JsonText::ReadValue(const Json& value, uint8_t& target) {
    // Read as int32_t first because ReadInteger takes its float bound from the negated minimum;
    // for uint8_t that is 0, and 5.0 would be refused. The range check then limits the result to 0
    // through 255.
    int32_t wide = 0;
    if (!ReadInteger(&value, wide) || wide < 0 || wide > std::numeric_limits<uint8_t>::max()) return false;
    target = static_cast<uint8_t>(wide);
    return true;
}

bool JsonText::ReadValue(const Json& value, float& target) {
    if (!value.is_number()) return false;
    const double wide = value.get<double>();
    if (std::abs(wide) > std::numeric_limits<float>::max()) return false;
    target = static_cast<float>(wide);
    return true;
}

bool JsonText::ReadValue(const Json& value, std::string& target) {
    if (!value.is_string()) return false;
    target = value.get<std::string>();
    return true;
}

}  // namespace platform
