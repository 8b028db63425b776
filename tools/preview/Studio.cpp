/*
 * Plans the shots and stages them one at a time in the engine's scene. The constructor adds a
 * floor and a camera that stay for the whole run, while SetUp replaces the subject, plays its pose
 * through engine steps and then aims the camera. A shot must be drawn before the next SetUp, which
 * destroys its subject. The engine and the options are held by reference and have to outlive the
 * studio.
 */
#include "preview/Studio.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"
#include "engine/base/Lists.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/model/Model.h"

namespace sh {

namespace {

constexpr float FRAME = 1.0f / 60;
/// As in templates/core/game_camera.
constexpr float PLAY_FIELD_OF_VIEW = 70;
constexpr float FRAMING_FIELD_OF_VIEW = 24;
constexpr float FRAMING_MARGIN = 1.12f;
/// Room for what bounds at rest do not show: poses and particles.
const Bounds POSE_SPACE{{-0.2f, 0, -0.2f}, {0.2f, 0.5f, 0.2f}};
const Bounds EFFECT_SPACE{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}};

constexpr std::string_view FLOOR = R"({"position": [0, -0.03, 0],
    "ModelRenderer": {"parts": [{"floor": [400, 400], "at": [0, 0.027, 0], "color": "#cfe0f0"}]}})";

bool IsModel(const std::string& subject) {
    return subject.starts_with("models/");
}

/// Applies "Name=value" or a state's name, and returns the ground speed that it asks for.
float ApplySetting(Animator& animator, const std::string& setting) {
    // Without an equals sign find gives npos, and substr then takes the whole setting as the name.
    const size_t equals = setting.find('=');
    const std::string name = setting.substr(0, equals);
    const float value = equals == std::string::npos ? 0 : std::stof(setting.substr(equals + 1));
    if (equals == std::string::npos)
        animator.Play(name);
    else if (name.starts_with("Layer"))
        animator.SetLayerWeight(name.back() - '0', value);
    else
        animator.SetFloat(name, value);
    // GroundSpeed is set on the animator like other parameters, and returned as well because Act
    // moves the subject by it. For layers the last character is the index, so "Layer1=0.5" gives
    // layer 1 a weight of 0.5.
    return name == "GroundSpeed" ? value : 0;
}

} // namespace

Studio::Studio(Engine& engine, const PreviewOptions& options) : _engine(engine), _options(options) {
    Templates& templates = engine.Get<Templates>();
    templates.Build(Json::Parse(FLOOR), engine.Root());
    // The CameraRig is there for --player, where Aim looks it up on this node.
    const Json camera = Json::Parse(R"({"Camera": {"near": 0.3, "far": 250}, "CameraRig": {}})");
    _camera = templates.Build(camera, engine.Root()).GetComponent<Camera>();
}

// Time changes fastest, then turn, pose and subject. Turns 0,150 with times 0.1,0.3 give 0 at 0.1,
// 0 at 0.3, 150 at 0.1 and 150 at 0.3.
std::vector<Shot> Studio::PlanShots() const {
    std::vector<Shot> shots;
    for (const std::string& name : _options.Subjects) {
        // "models/office" stands for all models in that file, while "models/office#desk" or a name
        // with a plus stays one subject.
        const bool isFile = IsModel(name) && name.find_first_of("#+") == std::string::npos;
        for (const std::string& subject : isFile ? _engine.Get<ModelLibrary>().NamesIn(name) : std::vector{name})
            for (const std::string& pose : _options.Poses)
                for (const float turn : _options.Turns)
                    for (const float time : _options.Times)
                        shots.push_back({subject, pose, turn, time});
    }
    return shots;
}

void Studio::SetUp(const Shot& shot) {
    if (_subject)
        _subject->Destroy();
    Templates& templates = _engine.Get<Templates>();
    const Json json =
        IsModel(shot.Subject) ? DescribeModels(shot.Subject) : Simplified(templates.GetExpanded(shot.Subject));
    _subject = &templates.Build(json, _engine.Root(), true);
    // The turn comes on top of the subject's own rotation. It precedes Act, which moves the
    // subject along its forward direction, and Act precedes Aim, which measures where the subject
    // ended up.
    _subject->SetRotation(Euler(0, shot.Turn, 0) * _subject->Rotation());
    Act(shot);
    Aim();
}

// "a+b" becomes one node with a child for each model. The animator sits on the parent, so the
// models worn together share it.
Json Studio::DescribeModels(const std::string& names) const {
    Json children = Json::Array();
    for (const std::string& name : Split(names, '+'))
        children.Append(Json::Object({{"ModelRenderer", Json::Object({{"model", name}})}}));
    Json node = Json::Object({{"children", children}});
    if (!_options.Animator.empty())
        node.Set("Animator", Json::Object({{"controller", _options.Animator}}));
    return node;
}

Json Studio::Simplified(Json node) const {
    // Members with a capital are taken as components, while "name", "children" and the like stay.
    // Components missing from the catalogue go, and so do Camera and CameraRig, which the studio
    // supplies itself.
    std::erase_if(node.EditMembers(), [](const Json::Member& member) {
        return std::isupper(member.Name[0]) &&
               (!ComponentCatalogue::Has(member.Name) || member.Name.starts_with("Camera"));
    });
    const std::string name = node.Find("name") ? node["name"].AsString() : "";
    // Nodes that no option names keep the template's own "active". Hiding wins: a name in both
    // lists, or hidden together with --all, ends up inactive.
    if (_options.ShowsAll || Contains(_options.Shown, name) || Contains(_options.Hidden, name))
        node.Set("active", !Contains(_options.Hidden, name));
    // The pointer leads into node, so the new list is built aside and set after the loop.
    if (const Json* children = node.Find("children")) {
        Json simplified = Json::Array();
        for (const Json& child : children->Items())
            simplified.Append(Simplified(child));
        node.Set("children", simplified);
    }
    return node;
}

// Settings and effects are applied before the first step, so that the whole time runs with them.
// With several animators the largest GroundSpeed counts.
void Studio::Act(const Shot& shot) {
    float groundSpeed = 0;
    for (const auto& animator : _subject->GetComponentsInChildren<Animator>())
        for (const std::string& setting : Split(shot.Pose, ','))
            groundSpeed = std::max(groundSpeed, ApplySetting(*animator, setting));
    if (const auto effect = _subject->GetComponent<ParticleEffect>())
        effect->Play();
    // A time of 0.3 makes 0.3 * 60 = 18 steps, and a time of 0 still makes one. With GroundSpeed=2
    // those 18 steps carry the subject 0.6 forward.
    for (int frame = 0; frame < std::max(1, RoundToInt(shot.Time / FRAME)); ++frame) {
        _subject->SetPosition(_subject->Position() + _subject->Forward() * groundSpeed * FRAME);
        _engine.Step(FRAME);
    }
}

// Uses world matrices, so the result follows the turn and the distance walked in Act. Renderers
// without a model add nothing.
Bounds Studio::SubjectBounds() const {
    Bounds bounds;
    for (const auto& renderer : _subject->GetComponentsInChildren<ModelRenderer>())
        if (const ModelRef model = renderer->GetModel())
            bounds.Add(model->GetBounds().Transformed(renderer->GetNode().WorldMatrix()));
    // A subject without model bounds, such as a lone particle effect, gets EFFECT_SPACE. Otherwise
    // POSE_SPACE is added if the first pose has text, and that one pose decides for all shots.
    // Parse makes sure that front() exists.
    if (bounds.IsEmpty() || !_options.Poses.front().empty())
        bounds.Add((bounds.IsEmpty() ? EFFECT_SPACE : POSE_SPACE).Transformed(_subject->WorldMatrix()));
    return bounds;
}

// Counts solid and see-through meshes alike, and a renderer without a model as 0.
int Studio::SubjectTriangles() const {
    int triangles = 0;
    for (const auto& renderer : _subject->GetComponentsInChildren<ModelRenderer>())
        for (const MeshKind kind : {MeshKind::Solid, MeshKind::SeeThrough})
            triangles += renderer->GetModel() ? renderer->GetModel()->GetMesh(kind).TriangleCount() : 0;
    return triangles;
}

// The first view that is given wins: --player, then --camera, then --area, and without them the
// subject's bounds.
void Studio::Aim() {
    Node& node = _camera->GetNode();
    if (_options.Player) {
        Node& player = _subject->CreateChild("Player");
        player.SetPosition(Unflat(*_options.Player));
        CameraRig& rig = *node.GetComponent<CameraRig>();
        rig.SetFieldOfView(PLAY_FIELD_OF_VIEW);
        rig.SetFollow(&player);
        rig.SetLookAt(&player);
        // The engine is not stepped again before the drawing, so the rig has to reach its place at
        // once.
        rig.Snap();
    } else if (const auto& camera = _options.Camera) {
        // Parsing has made sure of five numbers; a sixth is the field of view.
        node.SetPosition({camera->at(0), camera->at(1), camera->at(2)});
        node.SetRotation(Euler(camera->at(3), camera->at(4), 0));
        if (camera->size() > 5)
            _camera->SetFieldOfView(camera->at(5));
    } else {
        const auto& area = _options.Area;
        FrameBounds(area ? Bounds{Unflat(area->Min), Unflat(area->Max)} : SubjectBounds());
    }
}

void Studio::FrameBounds(const Bounds& bounds) {
    const Quat rotation = Euler(_options.Pitch, 0, 0);
    // Undoing the camera's rotation puts the box in the camera's axes, where x is the width in
    // view and y the height.
    const Vec3 half = bounds.Transformed(glm::mat4_cast(glm::conjugate(rotation))).Size() / 2.0f;
    // Half the height that must be visible, from the box's height or from its width over the
    // aspect. Half sizes of 1.5 by 1 at aspect 0.75 give max(1, 2) * 1.12 = 2.24. Aspects below
    // 9:16 count as 9:16.
    const float height =
        std::max(half.y, half.x / std::max(_engine.Get<Screen>().Aspect(), 9.0f / 16)) * FRAMING_MARGIN;
    // Half the height over the tangent of half the angle: 2.24 / tan(12°) is about 10.5. The
    // minimum of 0.6 keeps the centre of tiny subjects beyond the near plane at 0.3.
    const float distance = std::max(0.6f, height / std::tan(glm::radians(FRAMING_FIELD_OF_VIEW) / 2));
    _camera->SetFieldOfView(FRAMING_FIELD_OF_VIEW);
    _camera->GetNode().SetRotation(rotation);
    _camera->GetNode().SetPosition(bounds.Center() - rotation * FORWARD * distance);
}

} // namespace sh
