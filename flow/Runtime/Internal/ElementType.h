#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/TypeName.h"

namespace Travion {

class TravionElement;
class UIFlowElement;

// What the flow knows of one element class: its names, whether it is a UI element, and how to make
// an asset of it. An element class is registered on its first Of<T>(); descriptors live for the process,
// so a pointer to one identifies the class.
struct ElementType {
    std::type_index cppType = std::type_index(typeid(void));  // the C++ class
    std::string fullName;                                     // "Travion.MainMenuElement"
    std::string name;                                         // "MainMenuElement"
    std::string nameSpace;                                    // "Travion"
    bool isUI = false;                                        // a strict subclass of UIFlowElement
    std::function<std::unique_ptr<TravionElement>()> create;  // a fresh element asset of the class

    template <class T>
    static const ElementType& Of() {
        static const ElementType& type = Register(Describe<T>());
        return type;
    }
    // The registered class of a C++ type or a full name; null when never registered.
    static const ElementType* Find(std::type_index cppType);
    static const ElementType* FindByName(const std::string& fullName);

private:
    template <class T>
    static ElementType Describe() {
        static_assert(std::is_base_of_v<TravionElement, T>, "an element class derives from TravionElement");
        ElementType type;
        type.cppType = std::type_index(typeid(T));
        type.fullName = engine::QualifiedTypeName(typeid(T));
        type.name = engine::ShortTypeName(typeid(T));
        const size_t dot = type.fullName.rfind('.');
        type.nameSpace = dot == std::string::npos ? std::string() : type.fullName.substr(0, dot);
        type.isUI = std::is_base_of_v<UIFlowElement, T> && !std::is_same_v<UIFlowElement, T>;
        if constexpr (!std::is_abstract_v<T>)
            type.create = [] { return std::unique_ptr<TravionElement>(new T()); };
        return type;
    }
    static const ElementType& Register(ElementType type);
};

}  // namespace Travion
