/*
 * Shows up to four flags in a row and sends taps to the manager. SetUp stores the codes, takes the
 * sprites from the manager and marks the player's flag; a tap goes through Tap to UpdateContent,
 * which calls back OnSelect on the list's rows to move the mark.
 */
#include "menus/Pickers/SelectFlagItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "menus/Pickers/SelectFlagManager.h"

namespace menus {

void SelectFlagItem::SetUp(const std::string& code1, const std::string& code2, const std::string& code3,
                           const std::string& code4, SelectFlagManager* owner,
                           const std::string& playerCode) {
    manager = owner;
    const std::array<const std::string*, 4> given{&code1, &code2, &code3, &code4};
    for (size_t i = 0; i < given.size(); ++i) {
        std::optional<std::string>& code = *Codes()[i];
        // Written even when the slot has no image, so a row set up again drops its earlier code
        // and a tap on an empty slot is ignored by Tap.
        code = given[i]->empty() ? std::nullopt : std::optional<std::string>(*given[i]);
        engine::Image* image = Images()[i]->Get();
        if (!image) continue;
        image->gameObject()->SetActive(code.has_value());
        if (code && manager) image->SetSprite(manager->GetSprite(*code));
    }
    OnSelect(playerCode);
}

void SelectFlagItem::OnSelect(const std::string& code) {
    for (size_t i = 0; i < 4; ++i) {
        engine::Image* image = Images()[i]->Get();
        if (!image || image->transform()->childCount() == 0) continue;
        const std::optional<std::string>& shown = *Codes()[i];
        // An empty slot holds no value and so stays unmarked even if the player's code is an empty
        // string.
        image->transform()->GetChild(0)->gameObject()->SetActive(shown && *shown == code);
    }
}

void SelectFlagItem::Tap(const std::optional<std::string>& code) {
    if (code && manager) manager->UpdateContent(*code);
}

void SelectFlagItem::OnClick_Flag1() {
    Tap(flag1);
}
void SelectFlagItem::OnClick_Flag2() {
    Tap(flag2);
}
void SelectFlagItem::OnClick_Flag3() {
    Tap(flag3);
}
void SelectFlagItem::OnClick_Flag4() {
    Tap(flag4);
}

}  // namespace menus
