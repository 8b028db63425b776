#pragma once

#include <memory>

#include "core/balance/BalanceConfig.h"
#include "core/balance/RemoteConfigPair.h"
#include "engine/scene/Container.h"

namespace sh {

class Assets;

struct RemoteBalancePair {
    RemoteConfigPair RConfig;
    /// The folder of the members in which this variant differs from the default. Empty for none.
    std::string Balance;

    void Describe(Fields& fields);
};

/// A spreadsheet, and the asset that the table import fills from it.
struct TableInfo {
    std::string Name;
    std::string Asset;
    std::string SpreadSheetLink;

    void Describe(Fields& fields);
};

/// The default balance, its A/B variants, and the one in use.
/// A balance is a folder of assets, each an object with some of BalanceConfig's members.
class GameBalanceConfigs : public Service {
public:
    static constexpr std::string_view PATH = "config/balances";

    /// A copy of its own for code that has no container at hand, loaded on first use in each game.
    static GameBalanceConfigs& Instance();

    void Construct() override;
    void Describe(Fields& fields);

    /// The one in use, variant or not. Its rows keep their addresses.
    BalanceConfig& DefaultBalance() const { return *_inUse; }

    void SetDefaultBalance() { _inUse = &_balances.front(); }
    /// The first variant of exactly that pair, or else the default.
    void LoadRemoteConfigBalance(int id, std::string_view group);

    const std::vector<TableInfo>& TableInfos() const { return _tableInfos; }

private:
    void ReadFolder(const std::string& folder, BalanceConfig& balance) const;

    Inject<Assets> _assets{this};
    std::string _defaultBalance;
    std::vector<RemoteBalancePair> _remoteConfigBalances;
    std::vector<TableInfo> _tableInfos;
    /// The default, then one for each pair.
    std::vector<BalanceConfig> _balances;
    BalanceConfig* _inUse = nullptr;

    static std::unique_ptr<GameBalanceConfigs> _instance;
};

} // namespace sh
