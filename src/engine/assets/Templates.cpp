/*
 * Turns expanded descriptions into scene objects. Instantiate, Build and Copy go through Create,
 * which assembles the tree, runs the components' construct hooks and then refreshes activity;
 * Check stops after assembling and destroys the result. Assembling takes two passes: AddContent
 * makes the nodes and components, and ReadComponents fills in the component fields. The
 * description that AddContent leaves on each node feeds the second pass and later copies.
 */
#include "engine/assets/Templates.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace sh {

Node& Templates::Instantiate(std::string_view name, Node& parent, std::optional<bool> active) {
    return Create(GetExpanded(name), parent, nullptr, active);
}

Node& Templates::Build(const Json& description, Node& parent, std::optional<bool> active) {
    return Create(Expand(description, 0), parent, nullptr, active);
}

// Starts from the expanded description kept on the node, so no template is worked out again and
// later changes to the original are not copied.
Node& Templates::Copy(const Node& original, Node& parent, std::optional<bool> active) {
    // A part of a template may refer to objects round it, so its references are not confined to the copy.
    return Create(original._description, parent, &GetScene().Root(), active);
}

void Templates::Check(std::string_view name) {
    Assemble(GetExpanded(name), GetScene().Root(), nullptr).Destroy();
}

Node& Templates::Create(const Json& expanded, Node& parent, Node* scope, std::optional<bool> active) {
    Node& node = Assemble(expanded, parent, scope);
    const Json* authored = expanded.Find("active");
    // The caller's choice wins, then the "active" member, then true.
    node._activeSelf = active.value_or(!authored || authored->AsBool());
    // The hooks wait until Assemble has read the fields of the whole tree, so they can rely on
    // them.
    for (Component* component : node.CollectComponents())
        component->RunConstruct();
    node.RefreshActivity();
    return node;
}

// All the objects exist before any field is read, so a reference may point forwards.
Node& Templates::Assemble(const Json& expanded, Node& parent, Node* scope) {
    Node& node = parent.AttachChild("");
    try {
        AddContent(node, expanded);
        // Without a given scope, the new node itself is the scope for its whole tree.
        ReadComponents(node, scope ? *scope : node);
    } catch (const DataError&) {
        node.Destroy();
        throw;
    }
    return node;
}

void Templates::AddContent(Node& node, const Json& expanded) {
    // Needed on every node, children included, because ReadComponents walks this description and
    // not the one passed in.
    node._description = expanded;
    for (const auto& [key, value] : expanded.Members()) {
        if (key == "name")
            node.SetName(value.AsString());
        else if (key == "active")
            node._activeSelf = value.AsBool();
        else if (key == "layer")
            node.SetLayer(value.AsInt());
        else if (key == "position")
            node.SetLocalPosition(FromJson<Vec3>(value));
        else if (key == "rotation")
            node.SetLocalRotation(value.IsNumber() ? Euler(0, value.AsFloat(), 0) : Euler(FromJson<Vec3>(value)));
        else if (key == "scale")
            node.SetLocalScale(FromJson<Vec3>(value));
        else if (key == "children")
            for (const Json& child : value.Items())
                AddContent(node.AttachChild(""), child);
        else if (auto component = ComponentCatalogue::Create(key))
            node.AttachComponent(std::move(component));
        else
            value.Fail(fmt::format("expected a component or a property of a scene object, found \"{}\"", key));
    }
}

// Walks the members and the node's components in step. AddContent attached one component for each
// catalogue name, in member order, so the iterator moves on only for those names. Attaching in
// another order, or adding a component between the passes, would give fields to the wrong
// component.
void Templates::ReadComponents(Node& node, Node& scope) {
    const DataContext context{.Library = &*_assets, .Origin = &node, .Scope = &scope};
    auto component = node._components.begin();
    for (const Json::Member& member : node._description.Members()) {
        if (!ComponentCatalogue::Has(member.Name))
            continue;
        Fields fields(member.Value, context);
        // Read here for each component, so Describe need not handle it. RejectUnknown has to
        // follow both reads.
        fields("enabled", (*component)->_enabled);
        (*component++)->Describe(fields);
        fields.RejectUnknown();
    }
    // The scope stays the same all the way down, while the origin becomes each child in turn.
    for (const auto& child : node._children)
        ReadComponents(*child, scope);
}

} // namespace sh
