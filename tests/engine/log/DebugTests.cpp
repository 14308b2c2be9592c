/*
 * Checks that a logged exception keeps its stack text in a field apart from the message, and that
 * an exception object or a plain warning leaves that field empty in its entry.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/log/Debug.h"

using namespace engine;

TEST(Debug, AnExceptionCarriesItsStackApartFromItsMessage) {
    ScopedLogCapture capture;
    Debug::LogException("NullReferenceException", "Car.Drive () (at Car.cs:10)");
    Debug::LogException(std::runtime_error("broken"));
    Debug::LogWarning("plain");
    const auto entries = capture->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].type, LogType::Exception);
    EXPECT_EQ(entries[0].message, "NullReferenceException");
    EXPECT_EQ(entries[0].stack, "Car.Drive () (at Car.cs:10)");
    EXPECT_EQ(entries[1].message, "broken");
    EXPECT_EQ(entries[1].stack, "");
    EXPECT_EQ(entries[2].stack, "");
}
