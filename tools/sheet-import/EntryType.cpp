#include "EntryType.h"

namespace sheetimport {
namespace {

platform::Json DefaultOf(const EntryField& field) {
    if (field.isList) return platform::Json::array();
    switch (field.type.kind) {
        case CellKind::Int:
            return 0;
        case CellKind::Float:
            return platform::JsonText::Float(0.0f);
        case CellKind::Bool:
            return false;
        case CellKind::Enum:
            return field.type.enumNames.empty() ? std::string() : field.type.enumNames.front();
        case CellKind::String:
            break;
    }
    return std::string();
}

}  // namespace

const EntryField* EntryType::Find(std::string_view name) const {
    for (const EntryField& field : m_Fields)
        if (field.name == name) return &field;
    return nullptr;
}

platform::Json EntryType::NewEntry() const {
    platform::Json entry = platform::Json::object();
    for (const EntryField& field : m_Fields) entry[field.name] = DefaultOf(field);
    return entry;
}

}  // namespace sheetimport
