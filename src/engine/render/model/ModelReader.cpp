/*
 * Turns a model's JSON description into a flat list of parts. ReadPart is the centre: it takes
 * colour slots and style into its scope, gets parts from an included model, a list of children or
 * a shape, then places, repeats and mirrors them. Results travel outwards with transforms relative
 * to their group, and the group multiplies its own matrix in front. Scope travels inwards and is
 * copied for each part, so what a part sets reaches its descendants but not its siblings.
 */
#include "engine/render/model/ModelReader.h"

#include <cstdlib>

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/Assets.h"
#include "engine/base/Lists.h"
#include "engine/render/model/ShapeReader.h"

namespace sh {

namespace {

using Parts = std::vector<Part>;

// Counts nested "model" inclusions only; plain "parts" lists do not use it up.
constexpr int DEEPEST_NESTING = 24;
constexpr float DEFAULT_GROUT_GAP = 0.016f;

/// What a part inherits from the groups and models round it.
struct Scope {
    Assets& Library;
    // The library name of the file being read, empty for a description passed in directly.
    // Neighbouring models and shared colours are looked up from it.
    std::string File;
    std::map<std::string, Color, std::less<>> Slots;
    PartStyle Style;
    int Depth = 0;
};

struct Repeat {
    int Count = 1;
    Vec3 Step{0};
    float Turn = 0;

    void Describe(Fields& fields) {
        fields("count", Count);
        fields("step", Step);
        fields("turn", Turn);
        fields.Check(Count >= 1, "a count of 1 or more");
    }
};

Parts ReadPart(const Json& json, Scope scope);

// Colours

Color Shaded(Color color, float factor) {
    // A factor of 0.8 goes 20% of the way to black and 1.3 goes 30% of the way to white; from 2 on
    // the result is white. The extreme has the colour's own alpha, so shading leaves transparency
    // alone.
    const Color extreme = factor < 1 ? Color{0, 0, 0, color.A} : Color{1, 1, 1, color.A};
    return Lerp(color, extreme, Clamp01(std::abs(factor - 1)));
}

std::optional<Color> FindColor(const std::string& name, const Scope& scope) {
    if (const auto slot = scope.Slots.find(name); slot != scope.Slots.end())
        return slot->second;
    const Json* file = scope.File.empty() ? nullptr : &scope.Library.GetJson(scope.File);
    // Beside "models", "colors" is shared by the models of that file. Without "models" the file is
    // itself one model, and ReadIncluded reads its "colors" as slots.
    const Json* shared = file && file->Find("models") ? file->Find("colors") : nullptr;
    const Json* fallback = shared ? shared->Find(name) : nullptr;
    return fallback ? FromJson<Color>(*fallback, {.Library = &scope.Library}) : scope.Library.FindColor(name);
}

// Takes a name with an optional factor and alpha: "wood*0.8/0.5" is wood shaded by 0.8 with an
// alpha of 0.5. strtof stops where the number ends, so the factor need not be cut out first.
Color ReadColor(const Json& json, const Scope& scope) {
    const std::string& text = json.AsString();
    const std::string name = text.substr(0, text.find_first_of("*/"));
    std::optional<Color> color = FindColor(name, scope);
    if (!color)
        json.Expected("a colour slot, a colour of the palette or \"#rrggbb\"");
    if (const size_t star = text.find('*'); star != std::string::npos)
        color = Shaded(*color, std::strtof(&text[star + 1], nullptr));
    if (const size_t slash = text.find('/'); slash != std::string::npos)
        color->A = Clamp01(std::strtof(&text[slash + 1], nullptr));
    return *color;
}

Color ReadColorField(Fields& fields, std::string_view name, Color fallback, const Scope& scope) {
    Json json;
    fields(name, json);
    return json.IsNull() ? fallback : ReadColor(json, scope);
}

/// A model's own slots are only defaults, while those of a part hold over the ones round it.
void ReadSlots(Fields& fields, Scope& scope, bool areDefaults) {
    Json slots = Json::Object();
    fields("colors", slots);
    // Each slot is stored before the next is read, so a later one can refer to an earlier one.
    for (const Json::Member& slot : slots.Members())
        if (!areDefaults || !scope.Slots.contains(slot.Name))
            scope.Slots[slot.Name] = ReadColor(slot.Value, scope);
}

// Needs ReadSlots to have run, since "color" may name a slot that the same part sets.
void ReadStyle(Fields& fields, Scope& scope) {
    PartStyle& style = scope.Style;
    style.Color = ReadColorField(fields, "color", style.Color, scope);
    fields("flat", style.Flat);
    fields("glow", style.Glow);
    fields("shadow", style.Shadow);
    fields("joint", style.Joint);
    float detail = 1;
    fields("detail", detail);
    // Detail multiplies where the other fields replace: 0.5 inside a group of 0.5 makes 0.25.
    style.Detail *= detail;
}

// Content

Parts ReadList(const Json& list, const Scope& scope) {
    Parts parts;
    for (const Json& item : list.Items())
        for (Part& part : ReadPart(item, scope))
            parts.push_back(std::move(part));
    return parts;
}

// Also moves the caller's scope to the file it finds, so that names inside the model are resolved
// from the model's own file. A name such as "#leg" stays in the current file.
const Json& FindModel(const Json& name, Scope& scope) {
    const std::string& text = name.AsString();
    const size_t hash = text.find('#');
    const std::string path = text.substr(0, hash);
    // Read from "props/chair", the name "stool" leads to "props/stool", while "food/pie" is taken
    // as it stands.
    const bool isNeighbour = path.find('/') == std::string::npos;
    if (!path.empty())
        scope.File = isNeighbour ? scope.File.substr(0, scope.File.rfind('/') + 1) + path : path;
    if (!scope.Library.Has(scope.File))
        name.Expected("the name of a model");
    const Json& file = scope.Library.GetJson(scope.File);
    const Json* models = file.Find("models");
    const Json* model = models && hash != std::string::npos ? models->Find(text.substr(hash + 1)) : nullptr;
    // A file with "models" needs a "#name" that is among them; a file without is a single model
    // and takes no "#name".
    if (!model && (models || hash != std::string::npos))
        name.Expected(fmt::format("one of the \"models\" of {}.json", scope.File));
    return model ? *model : file;
}

Parts ReadIncluded(const Json& name, Scope scope) {
    if (++scope.Depth > DEEPEST_NESTING)
        name.Expected("a model that does not include itself");
    const Json& model = FindModel(name, scope);
    if (model.IsArray())
        return ReadList(model, scope);
    // A whole model is written like a part, so that a variant is just {"model": ..., "colors": ...}.
    const DataContext context;
    Fields fields(model, context);
    ReadSlots(fields, scope, true);
    // ReadPart would take "colors" as overriding slots and undo the choice of the including part,
    // so they are removed from a copy.
    Json content = model;
    content.Erase("colors");
    return ReadPart(content, scope);
}

// Only for parts fresh from ReadShape. Those of an included model or a list were dressed in their
// own ReadPart, with their own style.
void Dress(Part& part, Fields& fields, const Scope& scope) {
    part.Style = scope.Style;
    fields("taper", part.Taper);
    if (part.Shape.Type != Shape::Kind::Floor)
        return;
    const Color none{0, 0, 0, 0};
    part.Checker = ReadColorField(fields, "checker", part.Style.Color, scope);
    part.Grout = ReadColorField(fields, "grout", none, scope);
    if (part.Grout != none && part.Shape.Tiles.Gap == 0)
        part.Shape.Tiles.Gap = DEFAULT_GROUT_GAP;
}

Parts ReadContent(const Json& json, Fields& fields, const Scope& scope) {
    Json content;
    if (json.Find("model")) {
        fields("model", content);
        return ReadIncluded(content, scope);
    }
    if (json.Find("parts")) {
        fields("parts", content);
        return ReadList(content, scope);
    }
    Parts parts = ReadShape(json, fields);
    if (parts.empty())
        json.Fail("expected a shape, \"model\" or \"parts\"");
    for (Part& part : parts)
        Dress(part, fields, scope);
    return parts;
}

// Placing

float Underside(const Parts& parts) {
    Bounds bounds;
    for (const Part& part : parts)
        bounds.Add(part.GetBounds());
    return bounds.Min.y;
}

void Place(Parts& parts, Fields& fields, const Scope& scope) {
    std::optional<Vec3> at, on;
    Json rotation = 0;
    Vec3 scale{1};
    SH_FIELDS(fields, at, on, rotation, scale);
    fields.Check(!at || !on, "either \"at\" or \"on\"");
    fields.Check(scale.x * scale.y * scale.z != 0, "a scale other than 0");

    const Quat turn = rotation.IsNumber() ? Euler(0, rotation.AsFloat(), 0) : Euler(FromJson<Vec3>(rotation));
    Mat4 matrix = glm::scale(glm::translate(Mat4(1), on.value_or(at.value_or(Vec3(0)))) * glm::mat4_cast(turn), scale);
    // Multiplied in on the right, the lift happens before scaling and turning. A box 0.4 high has
    // its underside at -0.2 and is raised by 0.2, so at any scale its base lands on the point.
    if (on)
        matrix = glm::translate(matrix, UP * -Underside(parts));
    for (Part& part : parts) {
        part.Transform = matrix * part.Transform;
        // Scaling counts only where no joint is in force, be it the part's own or an inherited
        // one.
        part.RigScale *= scope.Style.Joint.empty() ? scale.y : 1;
    }
}

// `originals` is the length before copying starts, so copies are not copied again. Parts are
// reached by index because push_back may move the storage.
void AddCopies(Parts& parts, size_t originals, const Mat4& matrix) {
    for (size_t i = 0; i < originals; ++i) {
        Part copy = parts[i];
        copy.Transform = matrix * copy.Transform;
        parts.push_back(std::move(copy));
    }
}

void ApplyRepeats(Parts& parts, Fields& fields) {
    Json json = Json::Array();
    fields("repeat", json);
    // A single object counts as a list of one. An entry repeats the outcome of those before it:
    // counts of 3 and 2 make 6 of each part.
    for (const Repeat& repeat : FromJson<std::vector<Repeat>>(json.IsArray() ? json : Json::Array({json}))) {
        const size_t originals = parts.size();
        // The original serves as copy 0. Copy i is turned by i turns about the surrounding group's
        // origin, then moved by i steps.
        for (int i = 1; i < repeat.Count; ++i) {
            const float times = static_cast<float>(i);
            AddCopies(parts, originals,
                      glm::translate(Mat4(1), repeat.Step * times) * glm::mat4_cast(Euler(0, repeat.Turn * times, 0)));
        }
    }
}

void ChangeSides(std::string& joint) {
    if (joint.ends_with('L') || joint.ends_with('R'))
        joint.back() = joint.back() == 'L' ? 'R' : 'L';
}

void ApplyMirrors(Parts& parts, Fields& fields) {
    std::string axes;
    fields("mirror", axes);
    // Has to come before the letters are turned into column numbers below.
    fields.Check(axes.find_first_not_of("xyz") == std::string::npos, "a mirror made of the letters x, y and z");
    for (const char axis : axes) {
        // Each letter doubles what is there, so "xz" makes four of each part. Joints change sides
        // in the new copies only, and only across x.
        const size_t originals = parts.size();
        Mat4 mirror{1};
        mirror[axis - 'x'] *= -1;
        AddCopies(parts, originals, mirror);
        for (size_t i = originals; axis == 'x' && i < parts.size(); ++i)
            ChangeSides(parts[i].Style.Joint);
    }
}

// The order matters. Repeats and mirrors work on placed parts, so their steps and planes belong to
// the surrounding group's space, and mirrors double the repeats too. RejectUnknown stays last,
// after the readers have asked for their fields.
Parts ReadPart(const Json& json, Scope scope) {
    const DataContext context;
    Fields fields(json, context);
    ReadSlots(fields, scope, false);
    ReadStyle(fields, scope);
    Parts parts = ReadContent(json, fields, scope);
    Place(parts, fields, scope);
    ApplyRepeats(parts, fields);
    ApplyMirrors(parts, fields);
    fields.RejectUnknown();
    return parts;
}

} // namespace

std::vector<Part> ReadModel(const Json& description, Assets& assets) {
    const Scope scope{assets};
    return description.IsString() ? ReadIncluded(description, scope) : ReadPart(description, scope);
}

} // namespace sh
