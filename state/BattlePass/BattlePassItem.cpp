/*
 * Reads and writes one row of the pass table as JSON. The two item types go through a converter
 * that stores their names, so renumbering the enum does not change the meaning of a table, while
 * renaming an item does.
 */
#include "state/BattlePass/BattlePassItem.h"

#include <string>

namespace state {
namespace {

// An item type as its member name.
struct ItemTypeNameConverter {
    static platform::Json WriteJson(core::ItemType type) {
        return platform::Json(std::string(core::kItemTypeNames.NameOf(type)));
    }
    // Fails on a value that is not text and on a name the item table lacks, with the reason in
    // error. The target is assigned only after both checks, so a failed read leaves it as it was.
    static bool ReadJson(const platform::Json& json, core::ItemType& target, std::string& error) {
        std::string name;
        if (!platform::JsonText::ReadValue(json, name))
            return platform::JsonScalarConverter::Fail(error, "an item name", json);
        const std::optional<core::ItemType> type = core::kItemTypeNames.Parse(name);
        if (!type) {
            error = "unknown item \"" + name + "\"";
            return false;
        }
        target = *type;
        return true;
    }
};

}  // namespace

const platform::JsonRecord<BattlePassItem>& BattlePassItem::JsonMembers() {
    using R = BattlePassItem;
    static const auto members = platform::JsonRecord<R>()
                                    .Field<ItemTypeNameConverter>("typeFree", &R::typeFree)
                                    .Field("amountFree", &R::amountFree)
                                    .Field<ItemTypeNameConverter>("typeVip", &R::typeVip)
                                    .Field("amountVip", &R::amountVip)
                                    .Field("exp", &R::exp);
    return members;
}

}  // namespace state
