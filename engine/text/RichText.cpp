/*
 * Turns UTF-8 text with inline tags into a flat list of styled characters and sprites. The bytes
 * are first decoded to code points, then scanned: a recognised tag changes the parser's style
 * stack or adds an element, and other characters are added with the style on top of the stack. A
 * refused tag loses nothing, because its opening bracket is added as a plain character and the
 * scan goes on right behind it. The decoded text, the tag body and both stacks live in per-thread
 * buffers that the next parse on that thread overwrites.
 */
#include "engine/text/RichText.h"

#include <cctype>
#include <charconv>

#include "engine/math/ColorUtility.h"

namespace engine {

namespace {
// The attributes in force at one nesting depth; an opening tag pushes a copy of the current one
// with a single field changed.
struct Style {
    float size;
    bool bold;
    bool italic;
    std::optional<Color> color;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Removes one pair of matching quotes. A lone or mismatched quote stays in the value, and the size
// check keeps a single quote character from matching itself.
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

// The whole view has to be consumed, so 12 is accepted while 12px and an empty view give none.
// from_chars takes no leading plus sign, which is why ParseSize cuts it off first.
std::optional<float> ParseNumber(std::string_view s) {
    float value = 0.0f;
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

// Negative numbers are refused because a sprite index below zero means no sprite in
// RichTextElement.
std::optional<int> ParseIndex(std::string_view s) {
    int value = 0;
    s = Unquote(s);
    const auto result = std::from_chars(s.data(), s.data() + s.size(), value);
    if (result.ec != std::errc() || result.ptr != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Reads the value after "key=" inside a tag body such as `sprite name="coin"`.
std::optional<std::string_view> Attribute(std::string_view body, std::string_view key) {
    size_t at = 0;
    while ((at = body.find(key, at)) != std::string_view::npos) {
        // The key counts only at the start of a word and with an equals sign after it, so a search
        // for name passes over filename=; a failed match is skipped and the search goes on.
        const bool startsWord = at == 0 || std::isspace(static_cast<unsigned char>(body[at - 1]));
        size_t eq = at + key.size();
        while (eq < body.size() && body[eq] == ' ') ++eq;
        if (startsWord && eq < body.size() && body[eq] == '=') {
            std::string_view rest = Trim(body.substr(eq + 1));
            if (!rest.empty() && (rest.front() == '"' || rest.front() == '\'')) {
                // A quoted value may contain spaces and ends at the same quote character; with no
                // closing quote the attribute counts as absent.
                const size_t close = rest.find(rest.front(), 1);
                return close == std::string_view::npos ? std::nullopt
                                                       : std::optional(rest.substr(1, close - 1));
            }
            return rest.substr(0, rest.find(' '));
        }
        at += key.size();
    }
    return std::nullopt;
}

// Room kept from one parse to the next (per thread), so a parse allocates only when a text outgrows it.
struct ParseBuffers {
    std::u32string chars;       // the decoded text
    std::string body;           // a tag's body
    std::vector<Style> styles;  // the parser's open styles
    // Holds addresses of counters inside the Parser that filled it, so entries mean nothing once
    // that parser is gone; the next constructor clears them.
    std::vector<int*> kinds;    // the parser's open tag kinds
};

ParseBuffers& Buffers() {
    thread_local ParseBuffers buffers;
    return buffers;
}

void DecodeInto(std::string_view text, std::u32string& out) {
    out.clear();
    // Each code point takes at least one byte, so the byte count is an upper bound and the loop
    // does not reallocate.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell how many continuation bytes follow: 110 one, 1110 two,
        // 11110 three. A continuation byte in lead position gets -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For C3 A9, 0xC3 & 0x1F is 3, and (3 <<
        // 6) | 0x29 gives U+00E9.
        char32_t c = extra == 0 ? b : b & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto n = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((n & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (n & 0x3F);
        }
        // Only the lead byte is dropped, so a good character that begins inside the expected
        // sequence is still read.
        if (!valid) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += static_cast<size_t>(extra) + 1;
    }
}

class Parser {
public:
    Parser(float baseSize, std::vector<RichTextElement>& out, ParseBuffers& buffers)
        : m_Base(baseSize), m_Out(out), m_Styles(buffers.styles), m_Kinds(buffers.kinds) {
        m_Styles.clear();
        m_Kinds.clear();
        // The base style is never popped, so back() is always valid and m_Styles holds one entry
        // more than m_Kinds.
        m_Styles.push_back({baseSize, false, false, std::nullopt});
    }

    // Applies a tag body (between < and >); false when it is not a known tag.
    bool Apply(std::string_view body) {
        const bool closing = !body.empty() && body.front() == '/';
        if (closing) body.remove_prefix(1);
        const size_t eq = body.find('=');
        const size_t space = body.find(' ');
        // npos is the largest size_t, so the minimum also works when the equals sign or the space
        // is absent, and substr clamps it when both are.
        const std::string_view name = body.substr(0, std::min(eq, space));
        const std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : Trim(body.substr(eq + 1));
        if (EqualsNoCase(name, "b") || EqualsNoCase(name, "i")) {
            if (eq != std::string_view::npos) return false;
            const bool bold = EqualsNoCase(name, "b");
            if (closing)
                return Pop(bold ? m_Bold : m_Italic, [bold](Style& s, const Style& prev) {
                    (bold ? s.bold : s.italic) = bold ? prev.bold : prev.italic;
                });
            Style s = m_Styles.back();
            (bold ? s.bold : s.italic) = true;
            return Push(s, bold ? m_Bold : m_Italic);
        }
        if (EqualsNoCase(name, "color")) {
            if (closing) return Pop(m_Color, [](Style& s, const Style& prev) { s.color = prev.color; });
            const auto color = ColorUtility::TryParseHtmlString(Unquote(value));
            if (!color) return false;
            Style s = m_Styles.back();
            s.color = color;
            return Push(s, m_Color);
        }
        if (EqualsNoCase(name, "size")) {
            if (closing) return Pop(m_Size, [](Style& s, const Style& prev) { s.size = prev.size; });
            const auto size = ParseSize(Unquote(value));
            if (!size) return false;
            Style s = m_Styles.back();
            s.size = *size;
            return Push(s, m_Size);
        }
        if (EqualsNoCase(name, "br") && !closing && eq == std::string_view::npos) {
            Emit(U'\n');
            return true;
        }
        if (EqualsNoCase(name, "sprite") && !closing) return Sprite(body, eq, value);
        return false;
    }

    void Emit(char32_t c) {
        const Style& s = m_Styles.back();
        RichTextElement e;
        e.character = c;
        e.size = s.size;
        e.bold = s.bold;
        e.italic = s.italic;
        e.color = s.color;
        m_Out.push_back(std::move(e));
    }

private:
    // With a base of 20, 150% gives 30, +4 gives 24, -4 gives 16, -30 is held at 0, and both 18
    // and 18pt give 18. Percentages and signed values refer to the base size, not to the enclosing
    // size tag, so nesting them does not compound.
    std::optional<float> ParseSize(std::string_view v) const {
        if (v.empty()) return std::nullopt;
        if (v.back() == '%') {
            const auto p = ParseNumber(v.substr(0, v.size() - 1));
            return p ? std::optional(m_Base * *p / 100.0f) : std::nullopt;
        }
        if (v.front() == '+' || v.front() == '-') {
            const auto d = ParseNumber(v.front() == '+' ? v.substr(1) : v);
            return d ? std::optional(std::max(0.0f, m_Base + *d)) : std::nullopt;
        }
        // A point is one canvas unit, as the text's own size.
        if (v.size() > 2 && EqualsNoCase(v.substr(v.size() - 2), "pt")) v.remove_suffix(2);
        const auto p = ParseNumber(v);
        return p && *p >= 0.0f ? p : std::nullopt;
    }

    bool Sprite(std::string_view body, size_t eq, std::string_view value) {
        RichTextElement e;
        // 6 is the length of the word sprite. This form needs nothing but spaces between that word
        // and the equals sign; in sprite name="coin" the gap contains name, so the attribute
        // lookups run instead, and name wins over index.
        if (eq != std::string_view::npos &&
            (eq == 6 || body.substr(6, eq - 6).find_first_not_of(' ') == std::string_view::npos)) {
            // <sprite=N>
            const auto index = ParseIndex(value.substr(0, value.find(' ')));
            if (!index) return false;
            e.spriteIndex = *index;
        } else if (const auto name = Attribute(body, "name")) {
            e.spriteName = std::string(*name);
        } else if (const auto index = Attribute(body, "index")) {
            const auto i = ParseIndex(*index);
            if (!i) return false;
            e.spriteIndex = *i;
        } else {
            return false;
        }
        // Emit supplies the current style, then the sprite fields are filled in on the element it
        // appended. The failing paths return before this, so a refused tag leaves no element
        // behind.
        Emit(U'\uFFFC');
        RichTextElement& out = m_Out.back();
        out.spriteIndex = e.spriteIndex;
        out.spriteName = std::move(e.spriteName);
        return true;
    }

    // Each kind of tag keeps a count of open tags; a pop restores that one attribute.
    bool Push(const Style& s, int& open) {
        // Pushing to both stacks together keeps m_Styles[i] as the style before tag m_Kinds[i] and
        // m_Styles[i + 1] as the one after it; Pop relies on this pairing.
        m_Styles.push_back(s);
        m_Kinds.push_back(&open);
        ++open;
        return true;
    }

    template <class F>
    bool Pop(int& open, F restore) {
        if (open == 0) return true;  // a stray closing tag is dropped
        // Restore from the style before the most recent tag of this kind.
        for (size_t i = m_Kinds.size(); i-- > 0;) {
            if (m_Kinds[i] != &open) continue;
            const Style prev = m_Styles[i];
            // Tags opened later keep their own changes and lose only this attribute. After a bold
            // tag and a red tag the stack is base, bold, bold red; closing bold clears it in the
            // last two and erases the middle one, leaving base and plain red with the colour tag
            // still open.
            for (size_t j = i + 1; j < m_Styles.size(); ++j) restore(m_Styles[j], prev);
            m_Styles.erase(m_Styles.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            m_Kinds.erase(m_Kinds.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
        --open;
        return true;
    }

    float m_Base;                         // the text's font size
    std::vector<RichTextElement>& m_Out;  // parsed elements
    std::vector<Style>& m_Styles;         // the base style, then one per open tag
    std::vector<int*>& m_Kinds;           // kind of each open tag
    int m_Bold = 0;                       // open <b>
    int m_Italic = 0;                     // open <i>
    int m_Color = 0;                      // open <color>
    int m_Size = 0;                       // open <size>
};
}  // namespace

std::u32string RichText::Decode(std::string_view text) {
    std::u32string out;
    DecodeInto(text, out);
    return out;
}

void RichText::Parse(std::string_view text, float baseSize, bool richText,
                     std::vector<RichTextElement>& out) {
    out.clear();
    ParseBuffers& buffers = Buffers();
    const std::u32string& chars = buffers.chars;
    DecodeInto(text, buffers.chars);
    Parser parser(baseSize, out, buffers);
    for (size_t i = 0; i < chars.size(); ++i) {
        if (richText && chars[i] == U'<') {
            const size_t close = chars.find(U'>', i + 1);
            if (close != std::u32string::npos) {
                std::string& body = buffers.body;
                body.clear();
                bool ascii = true;
                for (size_t k = i + 1; k < close; ++k) {
                    // The body is narrowed to char, so one with a code point above 0x7F is left as
                    // text.
                    if (chars[k] > 0x7F) ascii = false;
                    body.push_back(static_cast<char>(chars[k]));
                }
                if (ascii && parser.Apply(Trim(body))) {
                    i = close;
                    continue;
                }
            }
        }
        // Reached by ordinary characters, by everything when richText is off, and by the opening
        // bracket of a refused or unclosed tag. Since only that bracket is consumed, a real tag
        // starting before the same closing bracket is still found.
        parser.Emit(chars[i]);
    }
}

}  // namespace engine
