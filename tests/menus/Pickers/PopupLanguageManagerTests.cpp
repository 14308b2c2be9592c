/*
 * Tests the language popup, which keeps a pending choice apart from the language in use. Opening
 * it reads the selected locale, binds the buttons to the locales in order, ticks the matching one
 * and scrolls to it. A tap on a button moves the tick, and the confirm call then applies the
 * choice. The fixture builds the popup by hand and counts the change events of the localization
 * settings, which shows when a choice is really applied.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Debug.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "menus/Pickers/PopupLanguageManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::LocalizationSettings;
using menus::LanguageButton;
using menus::PopupLanguageManager;

// English, Spanish and Brazilian Portuguese with Spanish selected, and a popup with one button each.
class PopupLanguageTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        for (const char* code : {"en", "es", "pt-BR"})
            LocalizationSettings::Database().AddLocale({code, code});
        Select("es");
        // Added after Spanish is selected, so the count starts at 0 and setup does not show up in
        // it.
        LocalizationSettings::SelectedLocaleChanged.Add([this](const engine::Locale*) { ++changes; });
        engine::GameObject* root = engine::GameObject::Create("PopupLanguage");
        // A view 1000 high over content 3000 high leaves 2000 to scroll; without that overflow the
        // scroll position would mean nothing.
        root->AddComponent<engine::RectTransform>()->SetSizeDelta({500, 1000});
        popup = root->AddComponent<PopupLanguageManager>();
        popup->m_ScrollRect = root->AddComponent<engine::ScrollRect>();
        engine::GameObject* list = engine::GameObject::Create("Content", root->transform());
        auto* content = list->AddComponent<engine::RectTransform>();
        // Anchored along the top edge with the pivot at the top, so the content hangs down from
        // there as a list does.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 3000});
        popup->m_ScrollRect->SetContent(content);
        AddButtons(3);
    }
    void AddButtons(int count) {
        // Replaces the popup's list. Earlier button objects stay in the scene, but the popup no
        // longer refers to them.
        popup->m_CurrentButton.clear();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = engine::GameObject::Create("Language", popup->transform());
            auto* button = object->AddComponent<LanguageButton>();
            button->m_Content = object->AddComponent<engine::Text>();
            engine::GameObject* tick = engine::GameObject::Create("Tick", object->transform());
            button->m_CheckImage = tick->AddComponent<engine::RectTransform>();
            // A height other than zero lets a test see that placing the tick changes its
            // horizontal position and keeps this one.
            button->m_CheckImage->SetAnchoredPosition({0, 12});
            popup->m_CurrentButton.emplace_back(button);
        }
    }
    static void Select(const char* code) {
        LocalizationSettings::SetSelectedLocale(LocalizationSettings::GetLocale(code));
    }
    static std::string Selected() { return LocalizationSettings::SelectedLocale()->code; }
    bool Ticked(int i) const { return popup->m_CurrentButton[i]->m_CheckImage->gameObject()->activeSelf(); }

    PopupLanguageManager* popup = nullptr;
    int changes = 0;
};

TEST_F(PopupLanguageTest, OpeningMarksTheSelectedLanguageAndScrollsItIntoView) {
    popup->OnActive();
    EXPECT_EQ(popup->m_CurrentLocale->code, "es");
    EXPECT_FALSE(Ticked(0));
    EXPECT_TRUE(Ticked(1));
    EXPECT_FALSE(Ticked(2));
    EXPECT_EQ(popup->m_CurrentButton[1]->m_Content->color(), engine::Color::white());
    EXPECT_EQ(popup->m_CurrentButton[0]->m_Content->color(),
              (engine::Color{68 / 255.0f, 116 / 255.0f, 160 / 255.0f, 1}));
    // The position is 1 at the top and 0 at the bottom: the second of three buttons gives 1 - 1/2
    // = 0.5, the third 1 - 2/2 = 0.
    EXPECT_FLOAT_EQ(popup->m_ScrollRect->verticalNormalizedPosition(), 0.5f);
    const engine::RectTransform& tick = *popup->m_CurrentButton[1]->m_CheckImage;
    // The tick sits left of the centred text, by half the text's width plus the gap, so it moves
    // with the length of the name.
    EXPECT_FLOAT_EQ(tick.anchoredPosition().x,
                    -popup->m_CurrentButton[1]->m_Content->preferredWidth() / 2 - LanguageButton::kTickGap);
    EXPECT_FLOAT_EQ(tick.anchoredPosition().y, 12);
    Select("pt-BR");
    popup->OnActive();
    EXPECT_FLOAT_EQ(popup->m_ScrollRect->verticalNormalizedPosition(), 0.0f);
}

TEST_F(PopupLanguageTest, OnlyOkAppliesAChangedLanguage) {
    popup->OnActive();
    // Confirming without a new choice must not raise a change event, which would make its
    // listeners refresh for nothing.
    popup->OnClick_OK();
    EXPECT_EQ(changes, 0);

    popup->OnActive();
    // The tick moves at once while the selected locale stays Spanish, since the choice is still
    // pending.
    popup->m_CurrentButton[2]->OnClick();
    EXPECT_TRUE(Ticked(2));
    EXPECT_FALSE(Ticked(1));
    EXPECT_EQ(Selected(), "es");
    // Opening again reads the selected locale anew, which discards the pending choice.
    popup->OnActive();  // closed without OK and opened again
    EXPECT_TRUE(Ticked(1));

    popup->m_CurrentButton[0]->OnClick();
    popup->OnClick_OK();
    EXPECT_EQ(Selected(), "en");
    // One event for the whole sequence, so the abandoned choice has not raised any.
    EXPECT_EQ(changes, 1);
}

TEST_F(PopupLanguageTest, FewerButtonsThanLanguagesShowTheFirstOnesAndLogAnError) {
    AddButtons(2);
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine::Debug::AddSink(log);
    // The third language has no button now, so no tick may show, and the lookup must not run past
    // the two buttons.
    Select("pt-BR");
    popup->OnActive();
    engine::Debug::RemoveSink(log);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "The language popup has 2 buttons for 3 languages"));
    EXPECT_EQ(popup->m_CurrentButton[0]->locale->code, "en");
    EXPECT_EQ(popup->m_CurrentButton[1]->locale->code, "es");
    EXPECT_FALSE(Ticked(0));
    EXPECT_FALSE(Ticked(1));
}

}  // namespace
