/*
 * Decides which cards a rank-up offers, and turns a card's type into an upgrade or a description.
 * ChooseCards takes the rank's fixed cards if the balance has them; otherwise it gathers the open,
 * uncapped staff upgrades, puts Soft in front, finds a card for each type, and draws or pads to
 * the wanted count. The staff table also routes UpgradeParam and GetInfo to the police system,
 * while the player kinds go to the player upgrades. Cards are pointers into the balance data, so
 * they are valid only as long as that data stays in place.
 */
#include "ui/levelup/LevelUpRewardHelper.h"

#include "core/balance/BalanceConfig.h"
#include "core/balance/GameBalanceConfigs.h"
#include "core/state/GameFlags.h"
#include "core/tools/Random.h"
#include "engine/base/Lists.h"
#include "engine/base/Log.h"
#include "progression/upgrades/UpgradePlayerSystem.h"
#include "units/dispatch/AIPoliceSystem.h"

namespace sh {

namespace {

using Cards = LevelUpRewardHelper::Cards;

struct StaffKind {
    GameParamType Type;
    /// The flag of its room; the first room has none.
    std::optional<GameFlag> Room;
    /// What a head count counts; empty for a speed or a capacity.
    std::string_view People;
};

// The order here is also the order of the cards when no draw is needed.
constexpr StaffKind STAFF_KINDS[] = {
    {GameParamType::SecurityCapacity, {}, ""},
    {GameParamType::SecurityCount, {}, "Policemans"},
    {GameParamType::SecuritySpeed, {}, ""},
    {GameParamType::ClerkCount, GameFlag::VisitorsUnlocked, "Clerks"},
    {GameParamType::ClerkSpeed, GameFlag::VisitorsUnlocked, ""},
    {GameParamType::AssistantCount, GameFlag::Room3Unlocked, "Judge Assistant"},
    {GameParamType::AssistantSpeed, GameFlag::Room3Unlocked, ""},
    {GameParamType::PoliceRoom4Count, GameFlag::Room4Unlocked, "Assistant"},
    {GameParamType::PoliceRoom4Speed, GameFlag::Room4Unlocked, ""},
    {GameParamType::DogSecurityCapacity, GameFlag::RoomDogsUnlocked, ""},
    {GameParamType::DogSecurityCount, GameFlag::RoomDogsUnlocked, "Dog Assistant"},
    {GameParamType::DogSecuritySpeed, GameFlag::RoomDogsUnlocked, ""},
};

constexpr GameParamType PLAYER_KINDS[] = {GameParamType::CriminalCapacity, GameParamType::ItemCapacity,
                                          GameParamType::PlayerSpeed};

const StaffKind* FindStaffKind(GameParamType type) {
    return FindIf(STAFF_KINDS, [&](const StaffKind& kind) { return kind.Type == type; });
}

std::string StepText(float current, float next) {
    return fmt::format("值: {}<color=#FFF400>-＞ {}</color>", current, next);
}

/// Fills `hand` up to `count` from `deck`, each draw weighted by the cards' chances.
Cards DrawInto(Cards hand, Cards deck, int count) {
    // There is no stop for an empty deck, so hand and deck together must hold at least `count`
    // cards. Draw keeps to this, being called only with more candidates than `count`.
    while (Count(hand) < count) {
        // Rebuilt on each pass, because every draw shortens the deck and the indices must match
        // it.
        std::vector<float> chances;
        for (const LevelUpRewardItemData* card : deck)
            chances.push_back(card->Chance);
        const auto drawn = deck.begin() + Random::GetRandomItemIndex(chances);
        // Copied before the erase, which invalidates the iterator. Erasing keeps a card from being
        // drawn twice.
        hand.push_back(*drawn);
        deck.erase(drawn);
    }
    return hand;
}

/// Cards that pass one roll come first.
Cards Draw(const Cards& candidates, int count) {
    // One roll serves all candidates. With chances 100, 60, 30 and 10, a count of 3 and a roll of
    // 40, the first two are kept and the third card is drawn from the other two.
    const float roll = Random::Range(1.0f, 100.0f);
    Cards kept, others;
    for (const LevelUpRewardItemData* card : candidates)
        (card->Chance >= roll ? kept : others).push_back(card);
    return Count(kept) < count ? DrawInto(kept, others, count) : DrawInto({}, kept, count);
}

} // namespace

std::vector<GameParamType> LevelUpRewardHelper::GetAvailableUpgrades() const {
    std::vector<GameParamType> upgrades;
    for (const StaffKind& kind : STAFF_KINDS)
        if ((!kind.Room || _flags->Has(*kind.Room)) && !_police->IsCap(kind.Type))
            upgrades.push_back(kind.Type);
    return upgrades;
}

Cards LevelUpRewardHelper::GetAvailableRewards() const {
    std::vector<GameParamType> types = GetAvailableUpgrades();
    // Being first makes Soft the card that ChooseCards repeats when it pads, provided the pool has
    // a card for it.
    types.insert(types.begin(), GameParamType::Soft);

    Cards cards;
    const auto& pool = _balance->DefaultBalance().LevelUpRewardConfig.Data;
    // A type without a card in the pool is dropped, and one with several gets the first.
    for (const GameParamType type : types)
        if (const auto* card = FindIf(pool, [&](const LevelUpRewardItemData& each) { return each.Type == type; }))
            cards.push_back(card);
    return cards;
}

const LevelUpRewardItemDataWithLevel* LevelUpRewardHelper::FindFixedCards(int rank) const {
    const auto& entries = _balance->DefaultBalance().LevelUpRewardConfig.ConcreteRewardsData;
    // Entries count from one below the rank: an entry with Level 4 serves rank 5.
    return FindIf(entries, [&](const auto& entry) { return entry.Level + 1 == rank; });
}

bool LevelUpRewardHelper::HasFixedCards(int rank) const {
    return FindFixedCards(rank) != nullptr;
}

Cards LevelUpRewardHelper::ChooseCards(int rank, int count) const {
    Cards cards;
    if (const auto* fixed = FindFixedCards(rank)) {
        for (int i = 0; i < std::min(count, Count(fixed->Data)); ++i)
            cards.push_back(&fixed->Data[i]);
        return cards;
    }

    cards = GetAvailableRewards();
    if (Count(cards) > count)
        return Draw(cards, count);
    // Two cards A and B padded to three become A, B, A. An empty list stays empty, and the window
    // then closes itself.
    while (!cards.empty() && Count(cards) < count)
        cards.push_back(cards.front());
    return cards;
}

void LevelUpRewardHelper::UpgradeParam(GameParamType type) {
    // A type in neither list, such as a boost, changes nothing here.
    if (FindStaffKind(type))
        _police->UpgradeParam(type);
    else if (Contains(PLAYER_KINDS, type))
        _playerUpgrades->UpgradeParam(type);
}

LevelUpRewardHelper::Info LevelUpRewardHelper::GetInfo(GameParamType type) const {
    if (const StaffKind* kind = FindStaffKind(type)) {
        const float value = _police->GetParamValue(type, false);
        // Head counts always read as one more, while speeds and capacities show the value before
        // and after.
        return {_police->GetLevel(type), kind->People.empty()
                                             ? StepText(value, _police->GetParamValue(type, true))
                                             : fmt::format("{}: {}<color=#FFF400>+1</color>", kind->People, value)};
    }
    Info info{_playerUpgrades->GetLevel(type), ""};
    if (Contains(PLAYER_KINDS, type))
        info.Text = StepText(_playerUpgrades->GetParamValue(type, false), _playerUpgrades->GetParamValue(type, true));
    return info;
}

} // namespace sh
