#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/localization/LocalizedVariables.h"

namespace engine {

// Turns a string-table entry into text: refreshed when enabled, on RefreshString and after every locale
// change. Subclasses show the text by overriding UpdateString; the base raises OnUpdateString.
class LocalizeStringEvent : public Component {
public:
    // The string table; empty means the default table of the localisation settings.
    const std::string& TableReference() const { return m_Table; }
    void SetTableReference(std::string table) { m_Table = std::move(table); }
    const std::string& TableEntryReference() const { return m_Entry; }
    void SetTableEntryReference(std::string entry) { m_Entry = std::move(entry); }

    // Named variables; a change shows at the next refresh.
    void SetVariable(const std::string& name, std::string value) {
        m_References.erase(name);
        m_Variables[name] = std::move(value);
    }
    void SetVariable(const std::string& name, int64_t value) { SetVariable(name, std::to_string(value)); }
    // A variable that shows another entry's text, looked up in the selected locale at every refresh (so
    // it follows a locale change); an empty table means the default one. It replaces a plain variable of
    // the same name.
    void SetVariableReference(const std::string& name, std::string table, std::string entry);
    void RemoveVariable(const std::string& name) {
        m_Variables.erase(name);
        m_References.erase(name);
    }
    const LocalizedVariables& Variables() const { return m_Variables; }

    // Looks the entry up in the selected locale and hands the text to UpdateString; nothing without an
    // entry or before a locale is selected.
    void RefreshString();

    Event<const std::string&> OnUpdateString;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateString(const std::string& value);

private:
    std::string m_Table;             // string table, or empty for the default one
    std::string m_Entry;             // entry key
    struct EntryReference {
        std::string table;
        std::string entry;
    };
    LocalizedVariables m_Variables;  // values for "{name}" in the text
    std::map<std::string, EntryReference, std::less<>> m_References;  // variables read from other entries
};

}  // namespace engine
