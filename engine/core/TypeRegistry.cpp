/*
 * Keeps one list of type entries, unique by full name, and answers lookups by scanning it in
 * registration order. Inheritance is stored as base names, so IsAssignableFrom resolves each name
 * through Find, and ImplementersOf applies that test to each concrete entry. Returned TypeInfo
 * pointers point into the list: a later Add may move the entries and Clear destroys them.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {
std::vector<TypeRegistry::Entry>& TypeRegistry::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

void TypeRegistry::Add(Entry entry) {
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& e) { return e.info.fullName == entry.info.fullName; });
    // A repeated full name replaces the entry in place, so it keeps its position in the order.
    if (it != entries.end()) {
        *it = std::move(entry);
    } else {
        entries.push_back(std::move(entry));
    }
}

const TypeInfo* TypeRegistry::Find(const std::string& fullName) {
    for (const Entry& e : Entries())
        if (e.info.fullName == fullName) return &e.info;
    return nullptr;
}

// Short names may repeat across namespaces; the first one registered wins.
const TypeInfo* TypeRegistry::FindShort(const std::string& shortName) {
    for (const Entry& e : Entries())
        if (e.info.shortName == shortName) return &e.info;
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByType(std::type_index type) {
    for (const Entry& e : Entries())
        if (e.cppType == type) return &e.info;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::TypesOf(const std::string& module) {
    std::vector<const TypeInfo*> found;
    for (const Entry& e : Entries())
        if (e.info.module == module) found.push_back(&e.info);
    return found;
}

// Walks the base names upwards from candidate. If C implements B and B implements A, asking for A
// from C pops C, pushes B, then finds A among B's bases. The target itself need not be registered,
// since names are compared before they are looked up.
bool TypeRegistry::IsAssignableFrom(const std::string& target, const std::string& candidate) {
    if (target == candidate) return true;
    std::vector<std::string> pending{candidate};
    std::vector<std::string> seen;
    while (!pending.empty()) {
        const std::string name = pending.back();
        pending.pop_back();
        // Skips names already expanded, so shared bases are handled once and a cycle still ends.
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
        seen.push_back(name);
        const TypeInfo* info = Find(name);
        if (!info) continue;
        for (const std::string& base : info->implements) {
            if (base == target) return true;
            pending.push_back(base);
        }
    }
    return false;
}

std::vector<const TypeInfo*> TypeRegistry::ImplementersOf(const std::string& target) {
    std::vector<const TypeInfo*> found;
    for (const Entry& e : Entries())
        if (!e.info.isAbstract && !e.info.isInterface && IsAssignableFrom(target, e.info.fullName))
            found.push_back(&e.info);
    return found;
}

// Gives null both for an unknown name and for a type without a factory registered under exactly
// that type; no conversion through bases is tried.
std::shared_ptr<void> TypeRegistry::CreateAs(const std::string& fullName, std::type_index as) {
    for (const Entry& e : Entries()) {
        if (e.info.fullName != fullName) continue;
        auto it = e.factories.find(as);
        return it == e.factories.end() ? nullptr : it->second();
    }
    return nullptr;
}

void TypeRegistry::Clear() { Entries().clear(); }

}  // namespace engine
