/*
 * Checks which special colour GetEpicItem offers as the epic prize as colours become owned, with
 * the race car's colours tried before those of the other cars, and with the colour passed in left
 * out.
 */
#include <gtest/gtest.h>

#include <optional>

#include "state/support/GarageFixture.h"

namespace {

using state::LuckySpinItem;

class EconomicDataTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        spA = Color("c_sp_a", 9, true);
        spB = Color("c_sp_b", 9, true);
        spC = Color("c_sp_c", 9, true);
        colors->_database = {c1, spA, spB, spC};
        // With only a second colour set, the search has to get past an empty first one.
        car2->specialColor2 = spB;  // car2 has no first special colour
        car3->specialColor1 = spC;
        car3->specialColor2 = spA;
        Load();
        vehicle->SetGarageBody(car3, true);  // the race body
    }
    static LuckySpinItem Epic(const state::VehicleColorDataSO* color) {
        return {0.03f, core::ItemType::luckyEpic, 0, color->id};
    }
    state::VehicleColorDataSO *spA = nullptr, *spB = nullptr, *spC = nullptr;
};

TEST_F(EconomicDataTest, TheEpicPrizeIsTheRaceCarsSpecialColourThenTheListsNeverAnOwnedOrCurrentOne) {
    EXPECT_EQ(economy->GetEpicItem(""), Epic(spC)) << "the race car first";
    EXPECT_EQ(economy->GetEpicItem(spC->id), Epic(spA)) << "its second colour when the first is current";

    // Once both race car colours are owned, only spB is left; passing it as the current one leaves
    // no prize at all.
    archive().UnlockColor(spC->id, car3, false);
    archive().UnlockColor(spA->id, car3, false);
    EXPECT_EQ(economy->GetEpicItem(""), Epic(spB)) << "then the cars in list order";
    EXPECT_EQ(economy->GetEpicItem(spB->id), std::nullopt);

    archive().UnlockColor(spB->id, car2, false);
    EXPECT_EQ(economy->GetEpicItem(""), std::nullopt) << "every special colour owned";
}

}  // namespace
