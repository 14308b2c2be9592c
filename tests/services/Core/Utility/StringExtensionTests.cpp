/*
 * Checks the conversion of identifiers to snake case and to spaced words, and of enum values to
 * snake case through their member names. The string tests run tables of input and expected output,
 * and print the input when a case fails.
 */
#include <gtest/gtest.h>

#include "services/Core/Utility/StringExtension.h"

using Morvik::StringExtension;

namespace {

enum class Provider { Default = 0, MaxDefault = 1, MaxBidfloor = 2, Admob = 3, MaxBidfloorSuper = 4 };

// A value without a member, such as the 17 used below, drops out of the switch to the empty view;
// EnumToSnakeCase is then expected to write the number.
std::string_view EnumName(Provider value) {
    switch (value) {
        case Provider::Default:
            return "Default";
        case Provider::MaxDefault:
            return "MaxDefault";
        case Provider::MaxBidfloor:
            return "MaxBidfloor";
        case Provider::Admob:
            return "Admob";
        case Provider::MaxBidfloorSuper:
            return "MaxBidfloorSuper";
    }
    return {};
}

struct Case {
    std::string input;
    std::string expected;
};

TEST(StringExtension, PascalCaseToSnakeCase) {
    // Each capital after the first character gets an underscore, whatever stands before it: ABC
    // becomes a_b_c, and Unit_Id gets a doubled underscore. Digits start no new word, and accented
    // letters pass through unchanged.
    const std::vector<Case> cases{
        {"", ""},
        {"A", "a"},
        {"a", "a"},
        {"MaxBidfloorSuper", "max_bidfloor_super"},
        {"MaxDefault", "max_default"},
        {"Admob", "admob"},
        {"camelCase", "camel_case"},
        {"ABC", "a_b_c"},
        {"Ad2Unit_Id", "ad2_unit__id"},
        {"Level10Done", "level10_done"},
        {"Déjà", "déjà"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StringExtension::PascalCaseToSnakeCase(c.input), c.expected) << c.input;
}

TEST(StringExtension, CamelCaseToWords) {
    // The first letter is raised and later capitals get a space in front, even after an existing
    // space, so "Ad Max" ends up with two.
    const std::vector<Case> cases{
        {"", ""},
        {"a", "A"},
        {"B", "B"},
        {"AdMaxDebugger", "Ad Max Debugger"},
        {"AdServiceDebugger", "Ad Service Debugger"},
        {"adMax", "Ad Max"},
        {"ABC", "A B C"},
        {"Ad Max", "Ad  Max"},
        {"level2Up", "Level2 Up"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtension::CamelCaseToWords(c.input), c.expected) << c.input;
}

TEST(StringExtension, EnumToSnakeCaseUsesTheMemberNameOrTheNumber) {
    EXPECT_EQ(StringExtension::EnumToSnakeCase(Provider::Default), "default");
    EXPECT_EQ(StringExtension::EnumToSnakeCase(Provider::MaxDefault), "max_default");
    EXPECT_EQ(StringExtension::EnumToSnakeCase(Provider::MaxBidfloor), "max_bidfloor");
    EXPECT_EQ(StringExtension::EnumToSnakeCase(Provider::Admob), "admob");
    EXPECT_EQ(StringExtension::EnumToSnakeCase(Provider::MaxBidfloorSuper), "max_bidfloor_super");
    EXPECT_EQ(StringExtension::EnumToSnakeCase(static_cast<Provider>(17)), "17");
}

}  // namespace
