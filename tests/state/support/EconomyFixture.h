#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "flow/Runtime/Commands/AddCommand.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/Seams/GarageRewardHook.h"
#include "state/support/GarageFixture.h"

// The garage screen's side of a reward: what it was handed and whether it is on screen.
class FakeGarage final : public state::IGarageReward {
public:
    bool RewardVehicleData(state::BaseVehicleDataSO* item) override {
        pending.push_back(item);
        return isShow;
    }
    bool isShow = false;                             // the garage is on screen
    std::vector<state::BaseVehicleDataSO*> pending;  // items handed over, in order
};

// The economy hub wired to the garage fixture's assets, with a product list of its own, the log captured
// and every flow command kept in the queue (no flow runs) for the test to read.
class EconomyFixture : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        log = std::make_shared<engine::CaptureLogSink>();
        engine::Debug::AddSink(log);
        products = engine::AssetDatabase::Create<state::StoreConfigDatabase>("StoreConfigDatabase");
        hub = engine::AssetDatabase::Create<state::EconomicEventChannelSO>("EconomicEventChannelSO");
        hub->gameInfoData = gameInfo;
        hub->gamePlayData = gamePlay;
        hub->financeData = finance;
        hub->storeConfig = products;
        hub->currentEconomic = economy;
    }
    void TearDown() override {
        state::GarageRewardHook::Uninstall(&garage);
        engine::Debug::RemoveSink(log);
        GarageFixture::TearDown();
    }

    void InstallGarage(bool isShow) {
        garage.isShow = isShow;
        state::GarageRewardHook::Install(&garage);
    }
    // The queued commands as "+Element" for an add and "-Element" for a release.
    static std::vector<std::string> Commands() {
        std::shared_ptr<Travion::Command> current;
        std::vector<std::string> names;
        for (const auto& command : Travion::TravionRuntimeController::GetInfo(current))
            names.push_back((dynamic_cast<const Travion::AddCommand*>(command.get()) ? "+" : "-") +
                            command->elementType().name);
        return names;
    }
    // The payload of the last add of the element, or null.
    template <class T>
    static const T* Payload(const std::string& element) {
        std::shared_ptr<Travion::Command> current;
        const auto& queue = Travion::TravionRuntimeController::GetInfo(current);
        for (auto it = queue.rbegin(); it != queue.rend(); ++it)
            if (const auto* add = dynamic_cast<const Travion::AddCommand*>(it->get());
                add && add->elementType().name == element)
                return std::any_cast<T>(&add->activeData());
        return nullptr;
    }
    // Counters for cash and nitro on screen, each key recording its currency when it runs.
    void ShowCounters() {
        for (state::FinanceType own : {state::FinanceType::Cash, state::FinanceType::Nitro})
            finance->GetUIUpdateKey.Add(
                [this, own](state::FinanceType type, int32_t, int32_t, core::UiUpdateKey& key) {
                    if (type == own)
                        key = [this, own](const core::UiUpdateArgument&) {
                            ranKeys.emplace_back(state::kFinanceTypeNames.NameOf(own));
                        };
                });
    }
    int32_t Amount(state::FinanceType type) const {
        return finance->GetFinanceElement(type)->Value().Value();
    }
    bool AdsRemoved() const { return gameInfo->IsRemoveAds(); }

    std::shared_ptr<engine::CaptureLogSink> log;
    state::StoreConfigDatabase* products = nullptr;
    state::EconomicEventChannelSO* hub = nullptr;
    FakeGarage garage;
    std::vector<std::string> ranKeys;  // counter keys run, by currency
};
