#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/scene/Container.h"

namespace sh {

class Assets;
class Node;

/// Makes scene objects from their descriptions in assets/. The notation is in docs/assets.md.
class Templates : public Service {
public:
    /// Throws DataError for wrong data, and leaves nothing behind. `active` overrides the template's own switch.
    Node& Instantiate(std::string_view name, Node& parent, std::optional<bool> active = {});
    Node& Build(const Json& description, Node& parent, std::optional<bool> active = {});

    /// A new object like the one that `original` was when it was made.
    Node& Copy(const Node& original, Node& parent, std::optional<bool> active = {});

    /// The description with its nested templates, parameters, overrides and repeats worked out.
    const Json& GetExpanded(std::string_view name);

    /// Reads a template and all its fields as Instantiate would, but runs no hook and keeps nothing.
    void Check(std::string_view name);

private:
    Json Expand(Json description, int depth);
    Json ExpandTemplate(const Json& name, const Json* arguments, int depth);
    Json ExpandChildren(const Json& children, int depth);
    void Merge(Json& target, const Json& changes, int depth);

    Node& Assemble(const Json& expanded, Node& parent, Node* scope);
    Node& Create(const Json& expanded, Node& parent, Node* scope, std::optional<bool> active);
    void AddContent(Node& node, const Json& expanded);
    void ReadComponents(Node& node, Node& scope);

    Inject<Assets> _assets{this};
    std::map<std::string, Json, std::less<>> _expanded;
};

} // namespace sh
