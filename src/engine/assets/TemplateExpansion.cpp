// Turns a description as its author wrote it into a plain tree of nodes and components.
#include <deque>

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Templates.h"

namespace sh {

namespace {

// A template enters the cache only when its expansion is finished, so one that contains itself is
// never found there, and this limit is what ends the recursion.
constexpr int MAX_NESTING = 40;
// The message in Repeat::Describe spells this number out, so change both together. A count of 0 is
// valid and adds no object.
constexpr int MAX_REPEATS = 500;

struct Repeat {
    int _count = 1;
    Vec3 _step{0};

    void Describe(Fields& fields) {
        SH_FIELDS(fields, _count, _step);
        fields.Check(_count >= 0 && _count <= MAX_REPEATS, "a count from 0 to 500");
    }
};

// The upper-case first letter tells components from properties. Merge combines a component field
// by field, but replaces a property such as "position" whole.
bool IsComponentName(std::string_view name) {
    return !name.empty() && name[0] >= 'A' && name[0] <= 'Z';
}

std::string NameOfNode(const Json& node) {
    const Json* name = node.Find("name");
    return name ? name->AsString() : "";
}

/// Replaces each text "$name" by the value of that parameter.
void Substitute(Json& json, const Json& parameters) {
    // Only a whole text counts: "$speed" is replaced by a value of whatever kind, "at $speed" is
    // not. A name without a parameter stays as it is, and an inserted value is not searched again.
    if (json.IsString() && json.AsString().starts_with('$')) {
        if (const Json* value = parameters.Find(std::string_view(json.AsString()).substr(1)))
            json = *value;
    } else if (json.IsArray()) {
        for (Json& item : json.EditItems())
            Substitute(item, parameters);
    } else if (json.IsObject()) {
        for (Json::Member& member : json.EditMembers())
            Substitute(member.Value, parameters);
    }
}

/// Breadth first, like Node::FindDescendant.
Json* FindDescription(Json& root, std::string_view path) {
    // For "body/wheel" this finds the first "body" below the root and then looks for "wheel" below
    // that. It does not go back to try a second "body".
    const size_t slash = path.find('/');
    for (std::deque<Json*> open{&root}; !open.empty(); open.pop_front()) {
        for (Json::Member& member : open.front()->EditMembers()) {
            if (member.Name != "children")
                continue;
            for (Json& child : member.Value.EditItems()) {
                if (NameOfNode(child) == path.substr(0, slash))
                    return slash == std::string_view::npos ? &child : FindDescription(child, path.substr(slash + 1));
                // The pointer stays good while the search goes on: editing a child may replace the
                // child's own storage, but not the list that holds it.
                open.push_back(&child);
            }
        }
    }
    return nullptr;
}

// Null removes the component. Otherwise the new fields win and the old ones fill the gaps: {"a":
// 1, "b": 2} changed by {"b": 3} gives b = 3 and a = 1. This goes one level deep, so a field that
// is itself an object is replaced whole.
void MergeComponent(Json& node, const Json::Member& component) {
    const Json* existing = node.Find(component.Name);
    if (component.Value.IsNull()) {
        node.Erase(component.Name);
        return;
    }
    // The more specific description stays, so that an error about the whole component points at it.
    Json merged = component.Value;
    if (existing)
        for (const Json::Member& field : existing->Members())
            if (!merged.Find(field.Name))
                merged.Set(field.Name, field.Value);
    node.Set(component.Name, std::move(merged));
}

void AppendRepeats(Json& children, Json child, const Repeat& repeat) {
    const Json* position = child.Find("position");
    const Vec3 first = position ? FromJson<Vec3>(*position) : Vec3(0);
    const std::string name = NameOfNode(child);
    for (int i = 0; i < repeat._count; ++i) {
        // Names count from 1 and steps from 0, so the first copy stays at the written position.
        // With "lamp" at x = 1, a step of 2 and a count of 3, lamp1, lamp2 and lamp3 stand at 1, 3
        // and 5.
        child.Set("name", fmt::format("{}{}", name, i + 1));
        child.Set("position", ToJson(first + repeat._step * static_cast<float>(i)));
        // The list now shares storage with child, and the next Set splits it, so earlier copies
        // keep their name and position.
        children.Append(child);
    }
}

} // namespace

const Json& Templates::GetExpanded(std::string_view name) {
    if (const auto found = _expanded.find(name); found != _expanded.end())
        return found->second;
    // ExpandTemplate has stored the result by now, so this emplace finds that entry and returns
    // it. Map entries do not move, so the reference survives later additions.
    return _expanded.emplace(name, ExpandTemplate(name, nullptr, 0)).first->second;
}

// The name comes as a Json so that errors point at the line that asked for the template. Only
// expansions without arguments are cached, since arguments change the result.
Json Templates::ExpandTemplate(const Json& name, const Json* arguments, int depth) {
    const std::string& path = name.AsString();
    if (const auto found = _expanded.find(path); !arguments && found != _expanded.end())
        return found->second;
    if (!_assets->Has(path))
        name.Expected("the name of a template");
    if (depth > MAX_NESTING)
        name.Expected("a template that does not contain itself");

    Json description = _assets->GetJson(path);
    // The "params" member lists the parameters with their defaults. It is copied out before it is
    // erased, and an argument may only replace a name listed there.
    Json parameters = description.Find("params") ? description["params"] : Json::Object();
    description.Erase("params");
    if (arguments) {
        for (const Json::Member& argument : arguments->Members()) {
            if (!parameters.Find(argument.Name))
                argument.Value.Fail(fmt::format("expected a parameter of {}, found \"{}\"", path, argument.Name));
            parameters.Set(argument.Name, argument.Value);
        }
    }
    // Done before Expand, so that parameters also reach the "template" and "with" of nested
    // objects and can be passed on.
    if (!parameters.Members().empty())
        Substitute(description, parameters);

    Json expanded = Expand(std::move(description), depth + 1);
    // The last part of the path is the default name: "props/lamp" gives "lamp". Without a slash,
    // rfind returns npos, adding 1 wraps to 0, and the whole path is used.
    if (!expanded.Find("name"))
        expanded.Set("name", path.substr(path.rfind('/') + 1));
    if (!arguments)
        _expanded.emplace(path, expanded);
    return expanded;
}

Json Templates::Expand(Json description, int depth) {
    const Json* base = description.Find("template");
    Json result = base ? ExpandTemplate(*base, description.Find("with"), depth) : Json::Object();
    // Both members are erased so that Merge does not copy them into the result as properties. That
    // has to wait until ExpandTemplate has returned, because its arguments point into the
    // description.
    if (base) {
        description.Erase("template");
        description.Erase("with");
    }
    Merge(result, description, depth);
    return result;
}

Json Templates::ExpandChildren(const Json& children, int depth) {
    Json expanded = Json::Array();
    for (const Json& child : children.Items()) {
        Json single = child;
        // Expand would keep "repeat" as a property, so it is dropped from the copy and read from
        // the original. The child is expanded once, however often it is repeated.
        single.Erase("repeat");
        if (const Json* repeat = child.Find("repeat"))
            AppendRepeats(expanded, Expand(single, depth), FromJson<Repeat>(*repeat));
        else
            expanded.Append(Expand(single, depth));
    }
    return expanded;
}

void Templates::Merge(Json& target, const Json& changes, int depth) {
    for (const Json::Member& change : changes.Members()) {
        if (IsComponentName(change.Name)) {
            MergeComponent(target, change);
        } else if (change.Name == "children") {
            // New children are added after those of the base, even when names are equal. Changing
            // an existing child takes "overrides".
            Json children = target.Find("children") ? target["children"] : Json::Array();
            const Json added = ExpandChildren(change.Value, depth);
            for (const Json& child : added.Items())
                children.Append(child);
            target.Set("children", std::move(children));
        } else if (change.Name != "overrides") {
            target.Set(change.Name, change.Value);
        }
    }
    // Overrides come last, whatever their place in the text, so that they can also reach children
    // added above.
    if (const Json* overrides = changes.Find("overrides")) {
        for (const Json::Member& change : overrides->Members()) {
            Json* descendant = FindDescription(target, change.Name);
            if (!descendant)
                change.Value.Fail(fmt::format("expected an object \"{}\" to override", change.Name));
            // An override is a full set of changes: it can remove a component with null, add
            // children or hold overrides of its own.
            Merge(*descendant, change.Value, depth);
        }
    }
}

} // namespace sh
