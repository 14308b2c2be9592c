/*
 * Checks how the lucky wheel deals its eight slots for a UTC day, draws them, stops a spin on the
 * chosen slot and fades its popup. The popup is opened by a real flow command, and its components
 * are then read and driven directly. The dealt wheel is held by the feature data and not by the
 * popup, so it can be compared across closing and opening. Opening, closing and spinning need
 * simulated time, which is why frames are run after each of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "flow/ElementScripts/PopupLuckyWheelElement.h"
#include "menus/LuckyWheel/LuckySpin.h"
#include "menus/LuckyWheel/PopupLuckyWheelManager.h"
#include "menus/support/RewardPopupFixture.h"
#include "platform/sprites/SpriteCatalogueFile.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Feature/LuckyWheel.h"

using core::ItemType;
using menus::LuckySpin;
using menus::PopupLuckyWheelManager;
using state::LuckySpinItem;

namespace {

// An angle brought into (-180, 180].
float Wrapped(float degrees) {
    // The remainder keeps the sign of its input and stays within one turn, so a single correction
    // is enough: 350 becomes -10, and -180 becomes 180.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped > 180.0f) wrapped -= 360.0f;
    if (wrapped <= -180.0f) wrapped += 360.0f;
    return wrapped;
}

// The wheel's kinds of slot by their chances: Common, Uncommon, Rare, Epic.
std::string Arrangement(const std::vector<LuckySpinItem>& items) {
    std::string kinds;
    for (const LuckySpinItem& item : items) {
        // Exact comparison of floats works here because dealt slots carry the constants unchanged.
        // A slot with some other chance becomes a question mark, which matches no known
        // arrangement.
        if (item.rate == PopupLuckyWheelManager::kCommonRate)
            kinds += 'C';
        else if (item.rate == PopupLuckyWheelManager::kUncommonRate)
            kinds += 'U';
        else if (item.rate == PopupLuckyWheelManager::kRareRate)
            kinds += 'R';
        else if (item.rate == PopupLuckyWheelManager::kEpicFallbackRate)
            kinds += 'E';
        else
            kinds += '?';
    }
    return kinds;
}

// The game's sprite catalogues, a currency bar, and a locked special colour on the second car.
class LuckyWheelPopupTest : public RewardPopupFixture {
protected:
    void SetUp() override {
        RewardPopupFixture::SetUp();
        // Registered before a popup is opened, since its slots take their pictures from these
        // catalogues.
        ASSERT_TRUE(platform::SpriteCatalogueFile::RegisterFolder(RACER_SOURCE_DIR "/content/sprites"));
        car2->specialColor1 = special;
        special->graphic =
            engine::AssetDatabase::Create<engine::Sprite>("special", engine::Rect{0, 0, 40, 20});
        bar = engine::GameObject::Create("CurrencyBar")->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        // The loaders are shared by the whole process, so they are removed before the next test
        // registers its own.
        engine::Resources::ClearLoaders();
        RewardPopupFixture::TearDown();
    }

    PopupLuckyWheelManager* OpenPopup() {
        Travion::GameCommand::Add<Travion::PopupLuckyWheelElement>()
            .ActiveData(engine::Ref<engine::Canvas>(bar))
            .Build();
        // The command takes a few frames to build the screen. If there is none by then the result
        // is null, so callers check it before using popup.
        Frames(3);
        engine::GameObject* screen = ScreenOf<Travion::PopupLuckyWheelElement>();
        popup = screen ? screen->GetComponent<PopupLuckyWheelManager>() : nullptr;
        return popup;
    }
    void ClosePopup() {
        // The release waits for the fade-out, and half a second is enough for it. Afterwards popup
        // points to a screen that is gone, until OpenPopup sets it again.
        popup->ReleaseCanvas();
        Run(0.5);
        ASSERT_EQ(ScreenOf<Travion::PopupLuckyWheelElement>(), nullptr);
    }
    state::LuckyWheel& Wheel() const { return *feature->LuckyWheel(); }
    LuckySpin& Spin() const { return *popup->spin; }

    engine::Canvas* bar = nullptr;
    PopupLuckyWheelManager* popup = nullptr;
};

TEST_F(LuckyWheelPopupTest, TheWheelIsDealtOncePerUtcDayAndKeptForTheRunWithoutASave) {
    SetUtc(Utc(2025, 3, 14, 23, 59, 0));
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(popup->luckyData, feature->LuckyWheel())
        << "the record is made though the feature data is not loaded";
    // The id is the coming UTC midnight written as year, month, day and time: on 14 March at 23:59
    // it names 15 March, 00:00:00. It stays the same until that moment and then moves on by a day.
    EXPECT_EQ(Wheel().id, 20250315000000);
    ASSERT_EQ(Wheel().items.size(), 8u);
    const std::vector<LuckySpinItem> first = Wheel().items;
    ClosePopup();

    SetUtc(Utc(2025, 3, 14, 23, 59, 59));
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(Wheel().items, first) << "the same day shows the same wheel";
    ClosePopup();

    SetUtc(Utc(2025, 3, 15, 0, 0, 1));
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_EQ(Wheel().id, 20250316000000) << "dealt anew after midnight";
    ClosePopup();
    feature->LoadData();
    EXPECT_EQ(feature->LuckyWheel()->id, 20250316000000) << "loading keeps the run's wheel";
    EXPECT_EQ(Stored(kFeatureKey).find("epicId"), std::string::npos) << "nothing of the wheel is saved";
}

TEST_F(LuckyWheelPopupTest, EveryDealIsOneOfTheFourArrangementsWithChancesAddingUpToOne) {
    ASSERT_NE(OpenPopup(), nullptr);
    // Each string has four common, two uncommon, one rare and one epic slot. The arrangements
    // differ in order alone, so the chances have the same sum in all of them.
    const std::set<std::string> arrangements = {"CEUCCRCU", "ECRCUCCU", "CCCRUCUE", "CCECCURU"};
    std::set<std::string> seen;
    special->Unlock();  // the epic slot takes the rare-like fallback, its chance the epic one
    // If the four arrangements are equally likely, the chance that 60 deals miss one is below one
    // in a million, so the comparison of the sets at the end can be relied on.
    for (int deal = 0; deal < 60; ++deal) {
        popup->RenewData(20250315000000 + deal);
        const std::string dealt = Arrangement(Wheel().items);
        EXPECT_TRUE(arrangements.count(dealt)) << dealt;
        seen.insert(dealt);
        float total = 0.0f;
        for (const LuckySpinItem& item : Wheel().items) {
            total += item.rate;
            if (item.rate == PopupLuckyWheelManager::kCommonRate) {
                EXPECT_EQ(item.itemType, ItemType::Cash);
                EXPECT_TRUE(std::set<int32_t>({50, 80, 100, 120, 150, 170, 180, 200}).count(item.amount));
            } else if (item.rate == PopupLuckyWheelManager::kUncommonRate) {
                EXPECT_TRUE(item.itemType == ItemType::Nitro || item.itemType == ItemType::Shield);
                EXPECT_EQ(item.amount, 1);
            } else if (item.rate == PopupLuckyWheelManager::kRareRate) {
                EXPECT_EQ(item.amount, item.itemType == ItemType::Cash ? 500 : 2);
                EXPECT_EQ(Wheel().rateType, item.itemType) << "the rare slot's kind is kept";
            }
        }
        EXPECT_NEAR(total, 1.0f, 1e-5f);
    }
    EXPECT_EQ(seen, arrangements);
}

TEST_F(LuckyWheelPopupTest, TheEpicSlotIsALockedSpecialColourElseALargeRarePrize) {
    ASSERT_NE(OpenPopup(), nullptr);
    // While a special colour is still locked, the slot names it by id with an amount of 0, and the
    // wheel keeps that id as its epic prize.
    const LuckySpinItem colour = popup->GetEpic("");
    EXPECT_EQ(colour, (LuckySpinItem{0.03f, ItemType::luckyEpic, 0, special->id}));
    EXPECT_EQ(Wheel().epicId, special->id);

    special->Unlock();
    // Set beforehand so that a draw which overwrote the kept rare kind with cash or shield would
    // be noticed at the end.
    Wheel().rateType = ItemType::Nitro;
    std::set<ItemType> kinds;
    for (int draw = 0; draw < 30; ++draw) {
        const LuckySpinItem prize = popup->GetEpic(Wheel().epicId);
        kinds.insert(prize.itemType);
        EXPECT_FLOAT_EQ(prize.rate, 0.03f);
        EXPECT_EQ(prize.amount, prize.itemType == ItemType::Cash ? 1000 : 5);
    }
    EXPECT_EQ(kinds, (std::set<ItemType>{ItemType::Cash, ItemType::Nitro, ItemType::Shield}));
    EXPECT_EQ(Wheel().epicId, special->id);
    EXPECT_EQ(Wheel().rateType, ItemType::Nitro) << "the fallback keeps the last rare kind";
}

TEST_F(LuckyWheelPopupTest, SlotsShowTheirPictureAndAmountAndAreTurnedByIndex) {
    ASSERT_NE(OpenPopup(), nullptr);
    engine::Sprite* unknown = Spin().unknownSprite.Get();
    ASSERT_TRUE(unknown && Spin().normalCashSprite && Spin().bigCashSprite && Spin().nitroSprite &&
                Spin().shieldSprite);
    // The two cash rows lie on either side of the change of picture, between 120 and 150. The
    // colour slot shows no amount and is fitted to 105 where the others get 150.
    const struct {
        LuckySpinItem item;
        engine::Sprite* sprite;
        const char* amount;
        float size;
    } slots[] = {
        {{0.17f, ItemType::Cash, 120, {}}, Spin().normalCashSprite.Get(), "120", 150.0f},
        {{0.17f, ItemType::Cash, 150, {}}, Spin().bigCashSprite.Get(), "150", 150.0f},
        {{0.11f, ItemType::Nitro, 1, {}}, Spin().nitroSprite.Get(), "1", 150.0f},
        {{0.11f, ItemType::Shield, 1, {}}, Spin().shieldSprite.Get(), "1", 150.0f},
        {{0.03f, ItemType::luckyEpic, 0, special->id}, special->graphic, "", 105.0f},
    };
    std::vector<LuckySpinItem> items;
    for (const auto& slot : slots) items.push_back(slot.item);
    // The wheel is left turned on purpose. Without a reset the slots would start 30 degrees off
    // after new items are set.
    Spin().transform()->SetLocalEulerAngles({0, 0, 30});
    Spin().UpdateGraphic(items);
    EXPECT_EQ(Spin().totalReward, 5);
    EXPECT_NEAR(Spin().transform()->localEulerAngles().z, 0.0f, 1e-3f) << "the wheel's turn is reset";
    // Five items share the circle in steps of 360 / 5 = 72 degrees. Item 1 stands at -72 and its
    // line half a step further at -108, so lines fall between items. The three places left over
    // are hidden.
    for (int i = 0; i < LuckySpin::kSlots; ++i) {
        SCOPED_TRACE(i);
        const bool used = i < 5;
        EXPECT_EQ(Spin().itemRects[i]->gameObject()->activeSelf(), used);
        EXPECT_EQ(Spin().lines[i]->gameObject()->activeSelf(), used);
        if (!used) continue;
        EXPECT_EQ(Spin().itemImage[i]->sprite(), slots[i].sprite);
        EXPECT_EQ(Spin().itemAmount[i]->text(), slots[i].amount);
        const engine::Vector2 size = Spin().itemImage[i]->rectTransform()->sizeDelta();
        // The longer side is compared, because the pictures are not all square: the special
        // colour's is 40 by 20.
        EXPECT_FLOAT_EQ(std::max(size.x, size.y), slots[i].size);
        EXPECT_NEAR(Wrapped(Spin().itemRects[i]->localEulerAngles().z), Wrapped(-72.0f * i), 1e-2f);
        EXPECT_NEAR(Wrapped(Spin().lines[i]->localEulerAngles().z), Wrapped(-72.0f * (i + 0.5f)), 1e-2f);
    }

    // Without items the wheel falls back to all eight places with the unknown picture, 360 / 8 =
    // 45 degrees apart.
    Spin().UpdateGraphic({});
    EXPECT_EQ(Spin().totalReward, 8);
    for (int i = 0; i < LuckySpin::kSlots; ++i) {
        EXPECT_EQ(Spin().itemImage[i]->sprite(), unknown);
        EXPECT_EQ(Spin().itemAmount[i]->text(), "");
        EXPECT_NEAR(Wrapped(Spin().itemRects[i]->localEulerAngles().z), Wrapped(-45.0f * i), 1e-2f);
    }
}

TEST_F(LuckyWheelPopupTest, ASpinStopsWithTheChosenSlotAtTheTop) {
    ASSERT_NE(OpenPopup(), nullptr);
    for (const int32_t index : {0, 3, 7}) {
        SCOPED_TRACE(index);
        Spin().rewardIndex = index;
        Spin().Spin();
        // Half a second before the end the tween must still run. The next 0.7 s reach 0.2 s beyond
        // it, where it must be over.
        Run(Spin().duration - 0.5);
        EXPECT_TRUE(engine::Tweens::IsTweening(Spin().GetInstanceID())) << "still turning";
        Run(0.7);
        EXPECT_FALSE(engine::Tweens::IsTweening(Spin().GetInstanceID()));
        // A slot's place on the screen is the wheel's turn plus its own, and zero is the top. A
        // slot is 45 degrees wide, so up to 22.5 on either side still counts as the chosen one.
        const float slotAtTop =
            Wrapped(Spin().transform()->localEulerAngles().z + Spin().itemRects[index]->localEulerAngles().z);
        EXPECT_LE(std::fabs(slotAtTop), 22.5f + 1e-2f);
    }
}

TEST_F(LuckyWheelPopupTest, ThePopupFadesInAndOutAndRaisesTheCurrencyBarWhileOpen) {
    ASSERT_NE(OpenPopup(), nullptr);
    EXPECT_TRUE(bar->overrideSorting());
    EXPECT_EQ(bar->sortingOrder(), 6);
    EXPECT_LT(popup->canvasGroup->alpha(), 0.5f) << "the fade has begun";
    Run(0.35);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha(), 1.0f);
    // The popup stays on screen for its fade-out and is removed afterwards. The currency bar gets
    // its own sorting back with the removal, so it is checked last.
    popup->ReleaseCanvas();
    Frames(2);
    EXPECT_NE(ScreenOf<Travion::PopupLuckyWheelElement>(), nullptr) << "the release waits for the fade";
    Run(0.2);
    EXPECT_EQ(ScreenOf<Travion::PopupLuckyWheelElement>(), nullptr);
    EXPECT_FALSE(bar->overrideSorting());
}

}  // namespace
