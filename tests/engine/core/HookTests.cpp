/*
 * Checks a static hook that holds one implementation of an interface at a time. Installing
 * replaces the current one, and uninstalling has an effect only when given the one in place. The
 * test ends with the hook empty, as its first check expects to find it.
 */
#include <gtest/gtest.h>

#include "engine/core/Hook.h"

namespace {

class IGreeter {
public:
    virtual ~IGreeter() = default;
    virtual int Greet() = 0;
};

class Greeter : public IGreeter {
public:
    explicit Greeter(int value) : m_Value(value) {}
    int Greet() override { return m_Value; }

private:
    int m_Value;
};

using GreeterHook = engine::Hook<IGreeter>;

}  // namespace

TEST(HookTest, UninstallClearsOnlyTheInstalledImplementation) {
    EXPECT_EQ(GreeterHook::Get(), nullptr);
    Greeter first(1);
    Greeter second(2);
    GreeterHook::Install(&first);
    GreeterHook::Install(&second);
    EXPECT_EQ(GreeterHook::Get()->Greet(), 2);

    GreeterHook::Uninstall(&first);  // a replaced installer going away leaves its successor in place
    EXPECT_EQ(GreeterHook::Get(), &second);
    GreeterHook::Uninstall(&second);
    EXPECT_EQ(GreeterHook::Get(), nullptr);
}
