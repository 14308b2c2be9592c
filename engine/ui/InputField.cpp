/*
 * Edits a line of text from keyboard input while the field is selected and focused. Typed and
 * assigned text both end in one routine that filters it, stores it, refreshes the display and
 * reports a change. Focus starts on selection, a left click or submit, and ends on deselection,
 * disabling, Escape or Enter. Text is stored as UTF-8, but limits, filters and deletion work on
 * whole code points.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/input/Input.h"
#include "engine/text/RichText.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// The lead byte tells the length and each later byte carries six bits: U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Drops continuation bytes (10xxxxxx) up to and including the lead byte, so one backspace never
// leaves half a character.
void PopCodePoint(std::string& s) {
    while (!s.empty()) {
        const auto b = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((b & 0xC0) != 0x80) break;
    }
}
}  // namespace

Text* InputField::textComponent() const {
    return m_TextComponent.Get();
}

void InputField::SetTextComponent(Text* text) {
    m_TextComponent = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    m_Placeholder = placeholder;
    ShowText();
}

void InputField::SetCharacterLimit(int limit) {
    // Zero means no limit. Setting the current text again cuts it to the new limit and reports the
    // change if anything was lost.
    m_CharacterLimit = std::max(limit, 0);
    Set(m_Text, true);
}

void InputField::SetContentType(ContentType type) {
    m_ContentType = type;
    Set(m_Text, true);
}

bool InputField::Accepts(char32_t c, const std::string& current) const {
    // Control characters are refused for every content type, line breaks and tabs included.
    if (c < 0x20 || c == 0x7F) return false;
    switch (m_ContentType) {
        case ContentType::Standard:
        case ContentType::Autocorrected:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::IntegerNumber:
            // A minus is taken only as the first character, judged by what was accepted so far:
            // "1-2" becomes "12".
            return IsDigit(c) || (c == U'-' && current.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && current.empty()) ||
                   (c == U'.' && current.find('.') == std::string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::Name:
            return IsAsciiLetter(c) || c == U' ' || c == U'\'' || c == U'-' || c > 0x7F;
        case ContentType::EmailAddress:
            if (c == U'@') return current.find('@') == std::string::npos;
            return IsDigit(c) || IsAsciiLetter(c) ||
                   std::string_view("!#$%&'*+-/=?^_`{|}~.").find(static_cast<char>(c)) !=
                       std::string_view::npos;
    }
    return false;
}

void InputField::Set(std::string_view text, bool notify) {
    std::string next;
    int count = 0;
    for (char32_t c : RichText::Decode(text)) {
        // Only accepted characters count towards the limit: with limit 3, a pin from "1a2b3c4"
        // becomes "123".
        if (m_CharacterLimit > 0 && count >= m_CharacterLimit) break;
        if (!Accepts(c, next)) continue;
        AppendUtf8(next, c);
        ++count;
    }
    // Unchanged text raises no event, so a listener that writes the same text back does not loop.
    if (next == m_Text) return;
    m_Text = std::move(next);
    ShowText();
    if (notify) onValueChanged.Raise(m_Text);
}

void InputField::SetText(std::string_view text) {
    Set(text, true);
}
void InputField::SetTextWithoutNotify(std::string_view text) {
    Set(text, false);
}

void InputField::ShowText() {
    if (Text* t = m_TextComponent.Get()) {
        if (m_ContentType == ContentType::Password) {
            // One star per code point, not per byte, so the mask is as long as the text the user
            // typed.
            t->SetText(std::string(RichText::Decode(m_Text).size(), '*'));
        } else {
            t->SetText(m_Text);
        }
    }
    if (Graphic* p = m_Placeholder.Get()) p->SetEnabled(m_Text.empty());
}

void InputField::ActivateInputField() {
    // The focus check makes repeated calls harmless: a click that also selects the field does not
    // select all the text again.
    if (m_Focused || !isActiveAndEnabled() || !IsInteractable()) return;
    m_Focused = true;
    m_AllSelected = m_SelectAllOnFocus;
}

void InputField::DeactivateInputField() {
    // Several paths can end the same edit; this check lets onEndEdit fire once for it.
    if (!m_Focused) return;
    m_Focused = false;
    m_AllSelected = false;
    onEndEdit.Raise(m_Text);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    if (!m_Focused) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    onSelect.Raise(m_Text);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    // Editing ends first, so listeners get onEndEdit before onDeselect.
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
    onDeselect.Raise(m_Text);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!m_Focused) return;
    eventData.Use();
    // Escape keeps the text entered so far, ignores this update's typing and ends the edit without
    // onSubmit.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        DeactivateInputField();
        return;
    }
    // Typing is collected in a copy and stored once below, so several characters in one update
    // raise one change event.
    std::string next = m_Text;
    bool submit = false;
    for (char32_t c : RichText::Decode(Input::inputString())) {
        // A line break submits, and anything typed after it in the same update is dropped.
        if (c == U'\n' || c == U'\r') {
            submit = true;
            break;
        }
        // The first key replaces the selected text: "x" over "abc" leaves "x". A backspace has
        // done its work by clearing, so it must not go on to delete more.
        if (m_AllSelected) {
            next.clear();
            m_AllSelected = false;
            if (c == U'\b') continue;
        }
        if (c == U'\b') {
            PopCodePoint(next);
            continue;
        }
        // Checked after backspace, so a full field can still be shortened.
        if (m_CharacterLimit > 0 && static_cast<int>(RichText::Decode(next).size()) >= m_CharacterLimit)
            continue;
        if (Accepts(c, next)) AppendUtf8(next, c);
    }
    // Catches an Enter press that put no line break in the input string.
    if (!submit && (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)))
        submit = true;
    // Stored before submitting, so onSubmit and the onEndEdit that follows carry the final text.
    Set(next, true);
    if (submit) {
        onSubmit.Raise(m_Text);
        DeactivateInputField();
    }
}

}  // namespace engine
