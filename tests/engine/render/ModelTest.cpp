/*
 * Turns short JSON descriptions into models and checks the meshes that come out: their volume,
 * bounds, joints, colours and triangle counts. Most tests go through Read, which asks the
 * ModelLibrary for a model under the file name test.json. Models that have to be found by path are
 * first put into Assets. The last tests cover what bad data is told and whether the game's own
 * characters can be built.
 */
#include "engine/render/model/Model.h"
#include "engine/assets/Assets.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/ModelRenderer.h"
#include "support/EngineTest.h"

namespace sh {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Rgba = std::array<uint8_t, 4>;

class ModelTest : public EngineTest {
protected:
    // The reference outlives the ModelRef it was taken from, so it relies on the library keeping
    // the model. The file name is what the error messages quote.
    const Model& Read(std::string_view json) { return *Get<ModelLibrary>().Get(Json::Parse(json, "test.json")).Get(); }
};

/// Only a closed mesh whose triangles all face outwards gives the true volume, wherever it stands.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
        // The shift keeps faces off planes through the origin. A face in such a plane adds nothing
        // to the sum, so a missing one would not show.
        const auto corner = [&](size_t at) { return mesh.Vertices[mesh.Indices[i + at]].Position + Vec3(3, 2, 1); };
        // Each triangle spans a tetrahedron with the origin, and the triple product is six times
        // its signed volume. Over a closed mesh, what lies outside the solid cancels out.
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

Rgba FirstColor(const Model& model) {
    return model.GetMesh(MeshKind::Solid).Vertices.at(0).Color;
}

TEST_F(ModelTest, EverySolidIsClosedAndFacesOutwards) {
    // The volumes are those of the ideal solids. A box of 2 with a rounding of 1 is a ball of
    // radius 1; the taper halves one side at one end, leaving a mean of 0.75; the dome is half a
    // ball and its mirror image the other half; the capsule of length 4 is a cylinder of 2 between
    // two half balls; the lathe stacks a cone of height 3 on a cylinder of height 1. The slab
    // lists its outline the other way round from the prism and is mirrored by its scale, yet must
    // still face outwards.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "round": 1})", 4 * PI / 3},
        {R"({"box": [2, 1, 2], "round": 0, "corner": 1})", PI},
        {R"({"box": 1, "round": 0, "taper": [0.5, 1], "flat": true})", 0.75f},
        {R"({"cylinder": [1, 2], "rotation": [30, 40, 50]})", 2 * PI},
        {R"({"cone": [1, 0, 3]})", PI},
        {R"({"sphere": [1, 2, 0.5]})", 4 * PI / 3},
        {R"({"dome": 1, "at": [2, 0, 0], "mirror": "x"})", 4 * PI / 3},
        {R"({"capsule": [1, 4]})", 2 * PI + 4 * PI / 3},
        {R"({"rod": [[0, 0, 0], [0, 3, 4]], "radius": 1})", 5 * PI},
        {R"({"torus": [2, 1]})", 4 * PI * PI},
        {R"({"lathe": [[1, 0], [1, 1], [0, 4]]})", 2 * PI},
        {R"({"prism": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 1})", 3},
        {R"({"slab": [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], "depth": 1, "scale": [-1, 1, 1]})", 3},
    };
    // Curved shapes are made of flat triangles and miss the ideal volume a little, hence the 2
    // percent.
    for (const auto& [json, volume] : cases)
        EXPECT_NEAR(Volume(Read(json).GetMesh(MeshKind::Solid)), volume, volume * 0.02f) << json;
}

TEST_F(ModelTest, PlacesThenRepeatsThenMirrors) {
    const Model& model = Read(R"({"box": [1, 2, 1], "on": [1, 5, 0], "joint": "ArmR", "mirror": "x",
        "repeat": [{"count": 3, "step": [2, 0, 0]}, {"count": 2, "step": [0, 0, 4]}]})");
    // The first box spans 0.5 to 1.5 in X, two more steps of 2 take it to 5.5, and the mirror then
    // gives -5.5. Mirroring before repeating would have ended at -1.5.
    EXPECT_EQ(model.GetBounds().Min, Vec3(-5.5f, 5, -0.5f));
    EXPECT_EQ(model.GetBounds().Max, Vec3(5.5f, 7, 4.5f));
    EXPECT_THAT(model.Joints(), ElementsAre("ArmR", "ArmL"));
}

TEST_F(ModelTest, ColourSlotsReachIntoIncludedModels) {
    Get<Assets>().Put("models/test", Json::Parse(R"({"models": {
        "leg": {"colors": {"Paint": "#ff0000"}, "box": 1, "color": "Paint"},
        "table": [{"model": "#leg"}]}})"));
    EXPECT_EQ(FirstColor(Read(R"("models/test#table")")), (Rgba{255, 0, 0, 255}));

    ModelRenderer& renderer =
        *Build(R"({"ModelRenderer": {"model": "models/test#table", "colors": {"Paint": "#00c800*0.5"}}})")
             .GetComponent<ModelRenderer>();
    // The renderer's colour replaces the one the leg gives itself, two models down: c8 is 200, and
    // half of it 100.
    EXPECT_EQ(FirstColor(*renderer.GetModel().Get()), (Rgba{0, 100, 0, 255}));

    renderer.SetColor("Paint", {0, 0, 1});
    const ModelRef blue = renderer.GetModel();
    EXPECT_EQ(FirstColor(*blue.Get()), (Rgba{0, 0, 255, 255}));
    renderer.SetColor("Paint", {1, 1, 1});
    renderer.SetColor("Paint", {0, 0, 1});
    // Going back to a colour used before has to give the same model again.
    EXPECT_EQ(renderer.GetModel(), blue);
}

TEST_F(ModelTest, GroundAndGlassCastNoShadow) {
    const Model& model = Read(R"({"parts": [{"floor": [2, 2], "tile": 0.5}, {"box": [1, 0.02, 1], "on": [0, 0, 0]},
        {"box": 1, "color": "#ffffff/0.5"}]})");
    // The floor has 4 * 4 tiles of two triangles, and the thin box on it adds 12. The half
    // transparent box is counted in the other mesh.
    EXPECT_EQ(model.GetMesh(MeshKind::Solid).TriangleCount(), 16 * 2 + 12);
    EXPECT_GT(model.GetMesh(MeshKind::SeeThrough).TriangleCount(), 0);
    EXPECT_EQ(model.GetMesh(MeshKind::Shadow).TriangleCount(), 0);
}

TEST_F(ModelTest, WrongDataNamesItsPlace) {
    // This model includes itself, and its error has to name the file it was parsed from, not the
    // one that asked for it.
    Get<Assets>().Put("models/loop", Json::Parse(R"([{"model": "models/loop"}])", "loop.json"));
    const std::pair<const char*, const char*> cases[] = {
        {"{\"box\": 1,\n\"colour\": \"Snow\"}", "test.json:2: unknown field \"colour\""},
        {R"({"box": 1, "color": "Nocolour"})", "test.json:1: expected a colour"},
        {R"({"box": [1, 0, 1]})", "expected sizes above 0"},
        {R"({"at": 1})", "expected a shape"},
        {R"({"model": "models/particles#nothing"})", "one of the \"models\" of models/particles.json"},
        {R"("models/loop")", "loop.json:1: expected a model that does not include itself"},
    };
    // The reading happens inside the lambda, so that the matcher is the one to catch the error.
    for (const auto& entry : cases)
        EXPECT_THAT([&] { Read(entry.first); }, testing::ThrowsMessage<DataError>(HasSubstr(entry.second)));
}

TEST_F(ModelTest, EveryCharacterBuilds) {
    for (const std::string& file : Get<Assets>().List("models/characters")) {
        for (const std::string& name : Get<ModelLibrary>().NamesIn(file)) {
            const ModelRef model = Get<ModelLibrary>().Get(name);
            // The two meshes are added up because a character may be see-through altogether.
            EXPECT_GT(model->GetMesh(MeshKind::Solid).TriangleCount() +
                          model->GetMesh(MeshKind::SeeThrough).TriangleCount(),
                      0)
                << name;
        }
    }
}

} // namespace
} // namespace sh
