/*
 * Checks the events sent for the garage, the upgrade screen and the car popup, and the conversion
 * of unlock types they depend on. The event tests use tables of sender calls and expected fields,
 * compared in order. Enum arguments are written by name, and a value that is NONE or outside its
 * list drops the field while the rest of the event is still sent. The final test compares the
 * unlock enums of two events, whose numbers differ.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/KestrunTracking/GARAGE.h"
#include "services/KestrunTracking/GameConfigOld.h"
#include "services/KestrunTracking/POP_UP.h"
#include "services/KestrunTracking/UPGRADE.h"
#include "services/KestrunTracking/VehicleUnlockType.h"
#include "services/support/CatalogueFixture.h"

using Kestrun::Tracking::GameConfigOld;
using Kestrun::Tracking::GARAGE;
using Kestrun::Tracking::POP_UP;
using Kestrun::Tracking::UPGRADE;
using Kestrun::Tracking::VehicleUnlockType;

namespace {

using GarageEventTest = CatalogueFixture;

TEST_F(GarageEventTest, GarageSendersSendTheirFieldsInRecordOrder) {
    using ITEM = GARAGE::ITEM_TYPE;
    using TAB = GARAGE::TAB_NAME;
    using UNLOCK = GARAGE::UNLOCK_TYPE;
    // Durations are written with two decimals and at least two digits before the point: 5.25
    // becomes 05.25, 125.5 becomes 125.50, and 0.004 rounds to 00.00. The bool of the level-up
    // click turns into a status of _succeed or _fail. The cast tab value 5 and ITEM::NONE show
    // that an unnamed enum value removes its field but does not hold back the event.
    EXPECT_TRUE(EachSends({
        {"open", [] { GARAGE::_OPEN(); }, {{"garage", "action_type=_start"}}},
        {"upgrade button",
         [] { GARAGE::_CLICK_UPGRADE_BUTTON(); },
         {{"garage", "action_type=_action", "action_name=_click_button", "button_name=_upgrade"}}},
        {"tab",
         [] { GARAGE::_CHANGE_TAB(TAB::_led); },
         {{"garage", "action_type=_action", "action_name=_click_tab", "tab_name=_led"}}},
        {"tab outside the list",
         [] { GARAGE::_CHANGE_TAB(static_cast<TAB>(5)); },
         {{"garage", "action_type=_action", "action_name=_click_tab"}}},
        {"select",
         [] { GARAGE::_SELECT_ITEM(ITEM::_rim, "w_1"); },
         {{"garage", "action_type=_action", "action_name=_select_item", "item_type=_rim", "item_id=w_1"}}},
        {"select nothing",
         [] { GARAGE::_SELECT_ITEM(ITEM::NONE, ""); },
         {{"garage", "action_type=_action", "action_name=_select_item"}}},
        {"unlock for cash",
         [] { GARAGE::_UNLOCK_ITEM(ITEM::_car, "c_2", UNLOCK::_cash); },
         {{"garage", "action_type=_action", "action_name=_unlock_item", "item_type=_car", "item_id=c_2",
           "unlock_type=_cash"}}},
        {"unlock for adverts",
         [] { GARAGE::_UNLOCK_ITEM(ITEM::_color, "color_4", UNLOCK::_ads); },
         {{"garage", "action_type=_action", "action_name=_unlock_item", "item_type=_color", "item_id=color_4",
           "unlock_type=_ads"}}},
        {"unlock with a gift",
         [] {
             // A gift has no counterpart in the tracking enum, so the conversion gives NONE and
             // unlock_type is missing from the event, while the item's type and id are still sent.
             GARAGE::_UNLOCK_ITEM(ITEM::_led, "l_1",
                                  GameConfigOld::ToTrackingUnlockType(VehicleUnlockType::D7_GIFT));
         },
         {{"garage", "action_type=_action", "action_name=_unlock_item", "item_type=_led", "item_id=l_1"}}},
        {"level up",
         [] { GARAGE::_CLICK_LEVEL_UP(true); },
         {{"garage", "action_type=_action", "action_name=_click_button", "button_name=_level_up",
           "status_result=_succeed"}}},
        {"level up refused",
         [] { GARAGE::_CLICK_LEVEL_UP(false); },
         {{"garage", "action_type=_action", "action_name=_click_button", "button_name=_level_up",
           "status_result=_fail"}}},
        {"close after 5.25 s",
         [] { GARAGE::_CLOSE(5.25f); },
         {{"garage", "action_type=_end", "duration=05.25"}}},
        {"close after 125.5 s",
         [] { GARAGE::_CLOSE(125.5f); },
         {{"garage", "action_type=_end", "duration=125.50"}}},
        {"close at once", [] { GARAGE::_CLOSE(0.004f); }, {{"garage", "action_type=_end", "duration=00.00"}}},
    }));
}

TEST_F(GarageEventTest, UpgradeSendersSendTheirFieldsInRecordOrder) {
    using FROM = UPGRADE::FROM;
    using TYPE = UPGRADE::UPGRADE_TYPE;
    // Opening and closing send _start and _end as the action type, and the offer events send
    // _action. Origin is an argument for open, close and a bought step, but the offer senders take
    // none and write _garage themselves. Empty options are dropped without moving the others up:
    // when just the third car is given, it stays car_id_option_3.
    EXPECT_TRUE(EachSends({
        {"open",
         [] { UPGRADE::_OPEN(FROM::_level_end); },
         {{"upgrade", "action_type=_start", "from=_level_end"}}},
        {"open from nowhere", [] { UPGRADE::_OPEN(FROM::NONE); }, {{"upgrade", "action_type=_start"}}},
        {"close", [] { UPGRADE::_CLOSE(FROM::_garage); }, {{"upgrade", "action_type=_end", "from=_garage"}}},
        {"close from outside the list",
         [] { UPGRADE::_CLOSE(static_cast<FROM>(3)); },
         {{"upgrade", "action_type=_end"}}},
        {"bought step has no action type",
         [] { UPGRADE::_UP(TYPE::_handling, "c_4", FROM::_garage); },
         {{"upgrade", "from=_garage", "action_name=_upgrade", "upgrade_type=_handling", "car_id=c_4"}}},
        {"bought step of no known type",
         [] { UPGRADE::_UP(static_cast<TYPE>(-1), "", FROM::_level_end); },
         {{"upgrade", "from=_level_end", "action_name=_upgrade"}}},
        {"take the offered car",
         [] {
             // The first id is the car that was taken and the next three are the options it was
             // offered among, so c_7 appears twice in the event.
             UPGRADE::_SHOW_OFFER(GameConfigOld::ToTrackingUnlockTypeUpgrade(VehicleUnlockType::ADS), "c_7",
                                  "c_7", "c_8", "c_9");
         },
         {{"upgrade", "action_type=_action", "from=_garage", "action_name=_unlock_car", "car_id=c_7",
           "unlock_type=_ads", "car_id_option_1=c_7", "car_id_option_2=c_8", "car_id_option_3=c_9"}}},
        {"take a VIP car",
         [] {
             // VIP converts to NONE, so unlock_type is left out, and the two empty options vanish
             // in the same way.
             UPGRADE::_SHOW_OFFER(GameConfigOld::ToTrackingUnlockTypeUpgrade(VehicleUnlockType::VIP), "c_1",
                                  "c_1", "", "");
         },
         {{"upgrade", "action_type=_action", "from=_garage", "action_name=_unlock_car", "car_id=c_1",
           "car_id_option_1=c_1"}}},
        {"offer shown",
         [] { UPGRADE::_TRIGGER_OFFER("c_7", "c_8", "c_9"); },
         {{"upgrade", "action_type=_action", "from=_garage", "action_name=_trigger_offer",
           "car_id_option_1=c_7", "car_id_option_2=c_8", "car_id_option_3=c_9"}}},
        {"offer with one car",
         [] { UPGRADE::_TRIGGER_OFFER("", "", "c_9"); },
         {{"upgrade", "action_type=_action", "from=_garage", "action_name=_trigger_offer",
           "car_id_option_3=c_9"}}},
    }));
}

TEST_F(GarageEventTest, PopUpSendersSendTheirFieldsInRecordOrder) {
    using NAME = POP_UP::POP_UP_NAME;
    // These events carry no action type; the action name alone tells opening, closing and
    // unlocking apart. The unlock sender takes no popup name and fills in _unlock_car itself. Its
    // first argument is the car, ahead of the placement, whereas the other two senders begin with
    // the popup's name.
    EXPECT_TRUE(EachSends({
        {"receive",
         [] { POP_UP::_RECEIVE(NAME::_unlock_car, "home", "c_3", "c_6"); },
         {{"pop_up", "action_name=_open", "pop_up_name=_unlock_car", "placement=home", "car_id_option_1=c_3",
           "car_id_option_2=c_6"}}},
        {"receive with one option",
         [] { POP_UP::_RECEIVE(NAME::_unlock_car, "home", "c_3", ""); },
         {{"pop_up", "action_name=_open", "pop_up_name=_unlock_car", "placement=home",
           "car_id_option_1=c_3"}}},
        {"close",
         [] { POP_UP::_CLOSE(NAME::_unlock_car, "home", "c_3", "c_6"); },
         {{"pop_up", "action_name=_close", "pop_up_name=_unlock_car", "placement=home", "car_id_option_1=c_3",
           "car_id_option_2=c_6"}}},
        {"close an unnamed popup",
         [] { POP_UP::_CLOSE(static_cast<NAME>(2), "", "", ""); },
         {{"pop_up", "action_name=_close"}}},
        {"unlock",
         [] { POP_UP::_UNLOCK_CAR_IN_POPUP_OFFER("c_6", "home", "c_3", "c_6"); },
         {{"pop_up", "action_name=_unlock_car", "pop_up_name=_unlock_car", "placement=home", "car_id=c_6",
           "car_id_option_1=c_3", "car_id_option_2=c_6"}}},
    }));
}

// The two events have separate unlock enums that number cash and adverts the other way round.
// Casting one to the other, or sharing one conversion, would report a cash unlock as an advert and
// the reverse, which is why each event has its own conversion function.
TEST(GameConfigOldTest, OnlyCashAndAdvertsHaveAnUnlockTypeAndTheTwoEventsNumberThemApart) {
    using G = Kestrun::Tracking::Feature_GARAGE::UNLOCK_TYPE;
    using U = Kestrun::Tracking::Feature_UPGRADE::UNLOCK_TYPE;
    struct Case {
        VehicleUnlockType unlock;
        G garage;
        U upgrade;
        // The numbers are stored next to the enumerators so that the table pins both. For CASH
        // that is 1 in the garage enum and 2 in the upgrade enum; for ADS it is 2 and 1.
        int32_t garageValue;
        int32_t upgradeValue;
    };
    // Gifts, passes and VIP all convert to NONE in both enums, and so does 8, which is made by a
    // cast to show that the conversions accept a value without a name here.
    const std::vector<Case> cases = {
        {VehicleUnlockType::NONE, G::NONE, U::NONE, 0, 0},
        {VehicleUnlockType::CASH, G::_cash, U::_cash, 1, 2},
        {VehicleUnlockType::D3_GIFT, G::NONE, U::NONE, 0, 0},
        {VehicleUnlockType::D7_GIFT, G::NONE, U::NONE, 0, 0},
        {VehicleUnlockType::SS_PASS_1, G::NONE, U::NONE, 0, 0},
        {VehicleUnlockType::SS_PASS_2, G::NONE, U::NONE, 0, 0},
        {VehicleUnlockType::VIP, G::NONE, U::NONE, 0, 0},
        {VehicleUnlockType::ADS, G::_ads, U::_ads, 2, 1},
        {static_cast<VehicleUnlockType>(8), G::NONE, U::NONE, 0, 0},
    };
    for (const Case& c : cases) {
        // Printed as a number when a check fails, to identify the row.
        const int32_t unlock = static_cast<int32_t>(c.unlock);
        EXPECT_EQ(GameConfigOld::ToTrackingUnlockType(c.unlock), c.garage) << unlock;
        EXPECT_EQ(GameConfigOld::ToTrackingUnlockTypeUpgrade(c.unlock), c.upgrade) << unlock;
        // Comparing enumerators alone would still pass if someone reordered an enum, since both
        // sides would change together. The comparison with plain numbers catches that.
        EXPECT_EQ(static_cast<int32_t>(GameConfigOld::ToTrackingUnlockType(c.unlock)), c.garageValue)
            << unlock;
        EXPECT_EQ(static_cast<int32_t>(GameConfigOld::ToTrackingUnlockTypeUpgrade(c.unlock)), c.upgradeValue)
            << unlock;
    }
}

}  // namespace
