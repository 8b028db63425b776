/*
 * Checks how templates are filed as prefabs and how config assets are loaded, using short JSON
 * texts written for each case. PrefabsTest runs on the engine alone and binds its own registry,
 * while ConfigTest runs a game on a bare level. In both, an asset has to be put in place before
 * the service that reads it starts.
 */
#include "core/balance/GameBalanceConfigs.h"
#include "core/config/GameResources.h"
#include "core/config/Localization.h"
#include "core/config/Prefabs.h"
#include "core/level/LevelView.h"
#include "core/widgets/MoneyAdd.h"
#include "core/widgets/VIPMark.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "support/GameTest.h"

namespace sh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> NamesOf(const std::vector<Prefab>& prefabs) {
    std::vector<std::string> names;
    for (const Prefab& prefab : prefabs)
        names.push_back(prefab.Name);
    return names;
}

class PrefabsTest : public EngineTest {
protected:
    void PutTemplate(std::string_view name, std::string_view json) { Get<Assets>().Put(name, Json::Parse(json)); }

    // Initialize() reads the list and files the templates it names, so a test must put its
    // templates before calling this.
    Prefabs& Cache(std::string_view list) {
        PutTemplate(Prefabs::PATH, list);
        auto& prefabs = _engine.Services().Bind<Prefabs>();
        prefabs.Initialize();
        return prefabs;
    }
};

// Five templates contain a VIPMark, yet none is filed under it: three count as Canvas, their first
// component, one is named after MoneyAdd, and the last has the mark on a child only. The null
// entry is passed over with an error.
TEST_F(PrefabsTest, ATemplateIsFoundOnlyByItsMainComponentInTheOrderOfTheList) {
    for (const char* name : {"t/One", "t/Two", "t/Three"})
        PutTemplate(name, R"({"name": "Mark", "Canvas": {}, "VIPMark": {}})");
    // Named after its class, it is filed under that one and not under the first.
    PutTemplate("t/MoneyAdd", R"({"VIPMark": {}, "MoneyAdd": {}})");
    PutTemplate("t/part", R"({"children": [{"VIPMark": {}}]})");
    const Prefabs& prefabs = Cache(R"(["t/Two", null, "t/MoneyAdd", "t/One", "t/part", "t/Three"])");

    EXPECT_THAT(NamesOf(prefabs.LoadAllPrefabs<Canvas>()), ElementsAre("t/Two", "t/One", "t/Three"));
    EXPECT_EQ(prefabs.GetPrefab<Canvas>()->Name, "t/Two");
    EXPECT_EQ(prefabs.LoadPrefab<Canvas>([](const Prefab& prefab) { return prefab.Name == "t/Three"; })->Name,
              "t/Three");
    EXPECT_THAT(NamesOf(prefabs.LoadAllPrefabs<MoneyAdd>()), ElementsAre("t/MoneyAdd"));
    EXPECT_EQ(prefabs.LoadPrefab<MoneyAdd>([](const Prefab&) { return false; }), nullptr);
    EXPECT_FALSE(prefabs.HasPrefab<VIPMark>());
    EXPECT_THAT(prefabs.LoadAllPrefabs<VIPMark>(), IsEmpty());
    EXPECT_EQ(prefabs.GetPrefab<VIPMark>(), nullptr);
    EXPECT_THAT(_errors.Take(), ElementsAre(HasSubstr("null entries")));
}

class ConfigTest : public GameTest {
protected:
    ConfigTest() {
        Set("SkipTutorial=true");
        UseLevel("test_levels/bare");
    }
};

// Instance() returns the same object on each call, but not the one bound in the game. The replaced
// asset is read on Restart(), turning "K" into "k", and once the game has quit the call throws.
TEST_F(ConfigTest, EachAssetsInstanceIsACopyOfItsOwnLoadedAfreshByEachGame) {
    Start();
    Localization& texts = Localization::Instance();
    EXPECT_NE(&texts, &Get<Localization>());
    EXPECT_EQ(&texts, &Localization::Instance());
    EXPECT_EQ(texts.Get("exp3"), "K");
    EXPECT_NE(&GameBalanceConfigs::Instance(), &Get<GameBalanceConfigs>());
    EXPECT_EQ(GameBalanceConfigs::Instance().DefaultBalance().StartSoft, Balance().StartSoft);
    EXPECT_THAT(NamesOf(Prefabs::Instance().LoadAllPrefabs<LevelView>()), ElementsAre("test_levels/bare"));
    EXPECT_EQ(GameResources::Instance().GetSprite("Soft").Name(), "Soft");

    PutAsset(std::string(Localization::PATH),
             R"({"localizationData": [{"Token": "exp3", "Translations": ["", "k"]}]})");
    Restart();
    EXPECT_EQ(Localization::Instance().Get("exp3"), "k");
    Quit();
    EXPECT_THROW(Localization::Instance(), std::logic_error);
}

// Only BusCircle is in the upgrade list, so BusCircle_1 gets the placeholder there although
// GetSprite finds it. Case counts: busCircle_1 ends at the placeholder as well.
TEST_F(ConfigTest, TheUpgradeRowsPicturesAreAListOfTheirOwn) {
    PutAsset(std::string(GameResources::PATH), R"({"upgradePointSprites": ["BusCircle"], "placeholder": "Ad"})");
    Start();
    const auto& sprites = Get<GameResources>();
    EXPECT_EQ(sprites.GetUpgradePointSprite(GameParamType::BusCircle).Name(), "BusCircle");
    EXPECT_EQ(sprites.GetUpgradePointSprite("BusCircle_1").Name(), "Ad");
    EXPECT_EQ(sprites.GetSprite("BusCircle_1").Name(), "BusCircle_1");
    EXPECT_EQ(sprites.GetSprite("busCircle_1").Name(), "Ad");
}

} // namespace
} // namespace sh
