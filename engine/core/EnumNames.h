#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

// The name table of an enumeration whose members run without gaps from `first`: names[i] is the text
// of the member first + i.
template <class E, size_t N>
class EnumNames {
    static_assert(std::is_enum_v<E>);
    using Underlying = std::underlying_type_t<E>;

public:
    constexpr explicit EnumNames(const std::array<std::string_view, N>& names, E first = E{})
        : m_Names(names), m_First(static_cast<long long>(static_cast<Underlying>(first))) {}

    // The member's text; empty for a value outside the table.
    constexpr std::string_view NameOf(E value) const {
        const long long index = static_cast<long long>(static_cast<Underlying>(value)) - m_First;
        if (index < 0 || index >= static_cast<long long>(N)) return {};
        return m_Names[static_cast<size_t>(index)];
    }

    // The member with exactly this text, if any.
    constexpr std::optional<E> Parse(std::string_view name) const {
        for (size_t i = 0; i < N; ++i)
            if (m_Names[i] == name)
                return static_cast<E>(static_cast<Underlying>(m_First + static_cast<long long>(i)));
        return std::nullopt;
    }

private:
    std::array<std::string_view, N> m_Names;  // texts in member order
    long long m_First;                        // value of the first member
};

}  // namespace engine
