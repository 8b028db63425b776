/*
 * Loads the default balance and its variants, and selects the one in use. Construct reads the
 * index first, then the default folder, then each variant's folder over a copy of the default.
 * Selecting only moves a pointer into the loaded list, so nothing is read again.
 */
#include "core/balance/GameBalanceConfigs.h"

#include <set>

#include <fmt/core.h>

#include "core/tools/AssetInstance.h"
#include "engine/assets/Assets.h"
#include "engine/base/Lists.h"

namespace sh {

void RemoteBalancePair::Describe(Fields& fields) {
    SH_FIELDS(fields, RConfig, Balance);
}

void TableInfo::Describe(Fields& fields) {
    SH_FIELDS(fields, Name, Asset, SpreadSheetLink);
}

void GameBalanceConfigs::Describe(Fields& fields) {
    SH_FIELDS(fields, _defaultBalance, _remoteConfigBalances, _tableInfos);
    fields.Require({"defaultBalance"});
}

std::unique_ptr<GameBalanceConfigs> GameBalanceConfigs::_instance;

// This object keeps its own selection, so choosing a variant on another GameBalanceConfigs does
// not change the one used here.
GameBalanceConfigs& GameBalanceConfigs::Instance() {
    return AssetInstance::Get(_instance, [](Container& services) { return services.Make<GameBalanceConfigs>(); });
}

void GameBalanceConfigs::Construct() {
    Codec<GameBalanceConfigs>::Read(_assets->GetJson(PATH), *this, {});
    BalanceConfig standard;
    ReadFolder(_defaultBalance, standard);
    // The list gets its full size at once, since _inUse and the row addresses point into it and a
    // later growth would move them.
    _balances.assign(_remoteConfigBalances.size() + 1, standard);
    for (size_t i = 0; i < _remoteConfigBalances.size(); ++i)
        if (const std::string& folder = _remoteConfigBalances[i].Balance; !folder.empty())
            ReadFolder(folder, _balances[i + 1]);
    // This has to follow the assign, because it takes the address of the first balance.
    SetDefaultBalance();
}

void GameBalanceConfigs::ReadFolder(const std::string& folder, BalanceConfig& balance) const {
    // The set starts empty for each folder, so a variant may name a member that the default also
    // names, but two files of one folder may not.
    std::set<std::string> seen;
    for (const std::string& name : _assets->List(folder)) {
        const Json& json = _assets->GetJson(name);
        for (const Json::Member& member : json.Members())
            if (!seen.insert(member.Name).second)
                member.Value.Fail(fmt::format("expected {} in only one file of the balance", member.Name));
        Codec<BalanceConfig>::Read(json, balance, {.Library = &*_assets});
    }
    // Files without a single member count as no balance, just like an empty folder.
    if (seen.empty())
        throw DataError(fmt::format("expected a balance in the folder \"{}\"", folder));
}

void GameBalanceConfigs::LoadRemoteConfigBalance(int id, std::string_view group) {
    const RemoteConfigPair wanted{id, std::string(group)};
    const auto* pair = FindIf(_remoteConfigBalances, [&](const auto& other) { return other.RConfig == wanted; });
    // The default sits at index 0, so the pair at index 1 uses the balance at index 2.
    if (pair && !pair->Balance.empty())
        _inUse = &_balances[pair - _remoteConfigBalances.data() + 1];
    else
        SetDefaultBalance();
}

} // namespace sh
