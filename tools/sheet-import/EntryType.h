#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonText.h"

namespace sheetimport {

// What a cell's text is read as.
enum class CellKind { String, Int, Float, Bool, Enum };

struct CellType {
    CellKind kind = CellKind::String;
    std::vector<std::string> enumNames;  // the members of an enumeration, in order
};

// One field of a catalogue entry: its member name in the catalogue file and what it holds.
struct EntryField {
    std::string name;
    CellType type;
    bool isList = false;  // a list of the type, one element per line of the cell
};

// The fields of one kind of catalogue entry, in the order they are written. Headers name these fields.
class EntryType {
public:
    EntryType(std::string name, std::vector<EntryField> fields)
        : m_Name(std::move(name)), m_Fields(std::move(fields)) {}

    const std::string& Name() const { return m_Name; }
    // The field of the name, or none.
    const EntryField* Find(std::string_view name) const;
    // A new entry: every field with its default (empty text, 0, false, the first member, an empty list).
    platform::Json NewEntry() const;

private:
    std::string m_Name;                // the entry type's name in messages
    std::vector<EntryField> m_Fields;  // in member order
};

}  // namespace sheetimport
