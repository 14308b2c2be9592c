#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

// A one-line text entry. Selecting it focuses it; while focused it takes the frame's typed text
// (filtered by the content type, up to the character limit); Return, deselection or Escape end the edit.
class InputField : public Selectable,
                   public IPointerClickHandler,
                   public ISubmitHandler,
                   public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard,
        Autocorrected,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    Event<const std::string&> onValueChanged;  // after every change of the text
    Event<const std::string&> onEndEdit;       // when an edit ends
    Event<const std::string&> onSubmit;        // when Return ends an edit
    Event<const std::string&> onSelect;        // when it is selected
    Event<const std::string&> onDeselect;      // when it loses the selection

    const std::string& text() const { return m_Text; }
    // Keeps the characters the content type allows, up to the limit; raises onValueChanged on a change.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // Characters (code points) allowed; 0 is no limit.
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType type);
    // Typing first replaces the whole text after the field gains focus.
    bool onFocusSelectAll() const { return m_SelectAllOnFocus; }
    void SetOnFocusSelectAll(bool value) { m_SelectAllOnFocus = value; }
    Text* textComponent() const;
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return m_Placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    bool isFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnDisable() override;

private:
    void Set(std::string_view text, bool notify);
    // Whether the code point may be added after `current`.
    bool Accepts(char32_t c, const std::string& current) const;
    void ShowText();

    std::string m_Text;        // the value
    int m_CharacterLimit = 0;  // 0 = none
    ContentType m_ContentType = ContentType::Standard;
    bool m_SelectAllOnFocus = false;  // first typing replaces everything
    Ref<Text> m_TextComponent;        // shows the value
    Ref<Graphic> m_Placeholder;       // shown while empty
    bool m_Focused = false;           // taking typed text
    bool m_AllSelected = false;       // the next typing replaces the text
};

}  // namespace engine
