/*
 * Covers the registry that describes types by name and creates them, and the hooks that run at
 * startup stages. Types are registered under string names with a list of the names they derive
 * from, and questions about assignability are answered from those lists. Both facilities keep
 * static state shared by the whole process, so each test clears it first and again at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/StartupHooks.h"
#include "engine/core/TypeRegistry.h"

using namespace engine;

namespace {
struct IService {
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
struct ISpecial : IService {};
struct Plain : IService {
    int Value() const override { return 1; }
};
struct Special : ISpecial {
    int Value() const override { return 2; }
};
// Throws while being constructed, to show what Create does with a failing constructor.
struct Failing : IService {
    Failing() { throw std::runtime_error("no"); }
    int Value() const override { return 0; }
};
}  // namespace

TEST(TypeRegistry, AnswersImplementersInOrderAndCreatesThem) {
    TypeRegistry::Clear();
    TypeRegistry::RegisterInterface<IService>({"Game.IService", "IService", "main", true, true, {}});
    TypeRegistry::RegisterInterface<ISpecial>({"Game.ISpecial", "ISpecial", "main", true, true, {"Game.IService"}});
    // Names only Game.ISpecial as its base, so it counts as an IService just through that
    // interface's own list.
    TypeRegistry::Register<Special, IService>({"Game.Special", "Special", "SDK", false, false, {"Game.ISpecial"}});
    TypeRegistry::Register<Plain, IService>({"Game.Plain", "Plain", "main", false, false, {"Game.IService"}});
    TypeRegistry::Register<Failing, IService>({"Game.Failing", "Failing", "main", false, false, {"Game.IService"}});

    std::vector<std::string> names;
    for (const TypeInfo* t : TypeRegistry::ImplementersOf("Game.IService")) names.push_back(t->shortName);
    // The order is that of registration, and the interface ISpecial is left out although it
    // derives from IService.
    EXPECT_EQ(names, (std::vector<std::string>{"Special", "Plain", "Failing"}));
    EXPECT_TRUE(TypeRegistry::IsAssignableFrom("Game.IService", "Game.Special"));
    EXPECT_FALSE(TypeRegistry::IsAssignableFrom("Game.ISpecial", "Game.Plain"));
    EXPECT_EQ(TypeRegistry::TypesOf("SDK").size(), 1u);
    EXPECT_EQ(TypeRegistry::Create<IService>("Game.Special")->Value(), 2);
    // Plain exists but is not an ISpecial, so the answer is null and not an exception.
    EXPECT_EQ(TypeRegistry::Create<ISpecial>("Game.Plain"), nullptr);
    // The constructor's exception reaches the caller unchanged; it is not turned into null.
    EXPECT_THROW(TypeRegistry::Create<IService>("Game.Failing"), std::runtime_error);
    EXPECT_EQ(TypeRegistry::NameOf<ISpecial>(), "Game.ISpecial");
    TypeRegistry::Clear();
}

TEST(StartupHooks, RunPerStageInOrderAndSurviveAFailure) {
    StartupHooks::Clear();
    std::vector<std::string> ran;
    // Registered first but for the later stage, so it must run last.
    StartupHooks::Register(StartupStage::BeforeFirstSceneLoad, "b", [&] { ran.push_back("b"); });
    // Comes before "a" in the same stage, so "a" runs only if Run catches the exception and goes
    // on to the next hook.
    StartupHooks::Register(StartupStage::BeforeAnySceneLoad, "fail", [] { throw std::runtime_error("x"); });
    StartupHooks::Register(StartupStage::BeforeAnySceneLoad, "a", [&] { ran.push_back("a"); });
    StartupHooks::Run(StartupStage::BeforeAnySceneLoad);
    StartupHooks::Run(StartupStage::BeforeFirstSceneLoad);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    StartupHooks::Clear();
}
