#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// What the registry knows of one class.
struct TypeInfo {
    std::string fullName;                  // namespace-qualified, e.g. "Morvik.IAdService"
    std::string shortName;                 // without the namespace
    std::string module;                    // the module that declares it (main, first-pass, SDK, other)
    bool isAbstract = false;               // cannot be created
    bool isInterface = false;              // an interface type
    std::vector<std::string> implements;   // full names of the bases and interfaces it derives from directly
};

// Explicit registration in place of reflection: names, modules, "assignable from" and factories.
class TypeRegistry {
public:
    // Registers a class with the interfaces it can be created as (each must be a base of T).
    template <class T, class... As>
    static void Register(TypeInfo info) {
        Entry entry;
        entry.info = std::move(info);
        entry.cppType = std::type_index(typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            (AddFactory<T, As>(entry), ...);
            AddFactory<T, T>(entry);
        }
        Add(std::move(entry));
    }
    // Registers an interface or abstract class (names only, no factory).
    template <class T>
    static void RegisterInterface(TypeInfo info) {
        info.isInterface = true;
        info.isAbstract = true;
        Entry entry;
        entry.info = std::move(info);
        entry.cppType = std::type_index(typeid(T));
        Add(std::move(entry));
    }

    static const TypeInfo* Find(const std::string& fullName);
    static const TypeInfo* FindShort(const std::string& shortName);
    template <class T>
    static const TypeInfo* Of() { return FindByType(std::type_index(typeid(T))); }
    // The full name of a registered C++ type, or its mangled name when unregistered.
    template <class T>
    static std::string NameOf() {
        const TypeInfo* info = Of<T>();
        return info ? info->fullName : typeid(T).name();
    }

    // Classes of a module in registration order.
    static std::vector<const TypeInfo*> TypesOf(const std::string& module);
    // True when candidate is target or derives from it, directly or through other registered types.
    static bool IsAssignableFrom(const std::string& target, const std::string& candidate);
    // Concrete classes assignable to target, in registration order.
    static std::vector<const TypeInfo*> ImplementersOf(const std::string& target);
    // Creates the class as I; null when it has no factory for I. The factory's exception propagates.
    template <class I>
    static std::shared_ptr<I> Create(const std::string& fullName) {
        std::shared_ptr<void> created = CreateAs(fullName, std::type_index(typeid(I)));
        return std::static_pointer_cast<I>(created);
    }

    // Drops every registration (tests).
    static void Clear();

private:
    struct Entry {
        TypeInfo info;
        std::type_index cppType = std::type_index(typeid(void));
        std::unordered_map<std::type_index, std::function<std::shared_ptr<void>()>> factories;
    };
    template <class T, class As>
    static void AddFactory(Entry& entry) {
        static_assert(std::is_base_of_v<As, T>);
        entry.factories[std::type_index(typeid(As))] = [] {
            std::shared_ptr<As> created = std::make_shared<T>();
            return std::shared_ptr<void>(created, created.get());
        };
    }
    static std::vector<Entry>& Entries();
    static void Add(Entry entry);
    static const TypeInfo* FindByType(std::type_index type);
    static std::shared_ptr<void> CreateAs(const std::string& fullName, std::type_index as);
};

}  // namespace engine
