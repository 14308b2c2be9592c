/*
 * Checks the exact events sent for currency, boosters, the shop and offer popups. Each test passes
 * the fixture's EachSends a table in which a row holds a label, a call to one static sender, and
 * the events expected from it. An expected event starts with its name, followed by key=value
 * fields in the order they are sent, so swapping two fields fails a test just as a wrong value
 * does.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "services/KestrunTracking/BOOSTER.h"
#include "services/KestrunTracking/CASH.h"
#include "services/KestrunTracking/PackTracking.h"
#include "services/KestrunTracking/SHOP.h"
#include "services/support/CatalogueFixture.h"

using Kestrun::Tracking::BOOSTER;
using Kestrun::Tracking::CASH;
using Kestrun::Tracking::PackTracking;
using Kestrun::Tracking::SHOP;

namespace {

using EconomyEventTest = CatalogueFixture;

TEST_F(EconomyEventTest, CurrencyAndBoosterSendersSendTheirFieldsInRecordOrder) {
    // Empty strings drop their field entirely instead of sending an empty value, as the rows
    // without placement, group or booster name show. Numbers are sent whatever they are: a booster
    // value of 0 appears as value=0, and INT_MIN keeps its sign and all its digits. The field
    // order differs between the two events: the currency event has action_name first, the booster
    // event has it after value.
    EXPECT_TRUE(EachSends({
        {"cash in",
         [] { CASH::_IN(250, "level_end", "gameplay"); },
         {{"hard_currency", "action_name=_in", "group_placement=gameplay", "currency=cash",
           "placement=level_end", "value=250", "action_type=_action"}}},
        {"cash in without placement and group",
         [] { CASH::_IN(5, "", ""); },
         {{"hard_currency", "action_name=_in", "currency=cash", "value=5", "action_type=_action"}}},
        {"cash out",
         [] { CASH::_OUT(1200, "garage", "unlock"); },
         {{"hard_currency", "action_name=_out", "group_placement=unlock", "currency=cash", "placement=garage",
           "value=1200", "action_type=_action"}}},
        {"cash out of the lowest amount",
         [] { CASH::_OUT(INT_MIN, "garage", ""); },
         {{"hard_currency", "action_name=_out", "currency=cash", "placement=garage", "value=-2147483648",
           "action_type=_action"}}},
        {"booster in",
         [] { BOOSTER::_IN(3, "nitro", "daily_gift"); },
         {{"booster_track", "placement=daily_gift", "value=3", "action_name=_in", "action_type=_action",
           "booster_name=nitro"}}},
        {"booster out of nothing",
         [] { BOOSTER::_OUT(0, "shield", ""); },
         {{"booster_track", "value=0", "action_name=_out", "action_type=_action", "booster_name=shield"}}},
        {"booster out without a name",
         [] { BOOSTER::_OUT(1, "", "race"); },
         {{"booster_track", "placement=race", "value=1", "action_name=_out", "action_type=_action"}}},
    }));
}

TEST_F(EconomyEventTest, ShopAndOfferPopupSendersSendTheirFieldsInRecordOrder) {
    // The shop senders take no origin, yet from=_home is in each of their events, so the sender
    // fills it in itself. For the popups the bool picks the type field: true gives _users_open and
    // false gives _auto. It has no empty form, so the type is still sent when placement, product
    // and popup name are left out.
    EXPECT_TRUE(EachSends({
        {"shop open", [] { SHOP::_OPEN(); }, {{"shop", "action_type=_start", "from=_home"}}},
        {"shop purchase",
         [] { SHOP::_PURCHASE("com.game.cash_1"); },
         {{"shop", "action_type=_action", "action_name=_purchase", "product_id=com.game.cash_1",
           "from=_home"}}},
        {"shop purchase without a product",
         [] { SHOP::_PURCHASE(""); },
         {{"shop", "action_type=_action", "action_name=_purchase", "from=_home"}}},
        {"popup opened by the player",
         [] { PackTracking::_SHOW_POPUP_IAP(true, "remove_ads", "home"); },
         {{"pop_up_iap", "action_type=_start", "action_name=_show", "type=_users_open", "placement=home",
           "pop_up_name=remove_ads"}}},
        {"popup shown by itself",
         [] { PackTracking::_SHOW_POPUP_IAP(false, "starter_pack", ""); },
         {{"pop_up_iap", "action_type=_start", "action_name=_show", "type=_auto",
           "pop_up_name=starter_pack"}}},
        {"popup purchase",
         [] { PackTracking::_PURCHASE_POPUP_IAP(false, "starter_pack", "level_end", "com.game.starter"); },
         {{"pop_up_iap", "action_type=_action", "action_name=_purchase", "type=_auto", "placement=level_end",
           "product_id=com.game.starter", "pop_up_name=starter_pack"}}},
        {"popup purchase with nothing named",
         [] { PackTracking::_PURCHASE_POPUP_IAP(true, "", "", ""); },
         {{"pop_up_iap", "action_type=_action", "action_name=_purchase", "type=_users_open"}}},
    }));
}

}  // namespace
