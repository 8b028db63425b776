/*
 * Builds each model on first request and keeps it under its description. Fields of type ModelRef
 * are read through the same Get, so equal descriptions lead to the same Model.
 */
#include "engine/render/ModelLibrary.h"

#include <fmt/core.h>

#include "engine/assets/Assets.h"
#include "engine/base/Lists.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/ModelReader.h"

namespace sh {

// Defined here because destroying the map's unique_ptrs needs the complete Model type.
ModelLibrary::ModelLibrary() = default;
ModelLibrary::~ModelLibrary() = default;

ModelRef ModelLibrary::Get(const Json& description) {
    const std::string key = description.IsString() ? description.AsString() : description.Dump();
    auto found = _models.find(key);
    if (found == _models.end()) {
        // Nothing is ever erased, so the count is a unique number. If reading throws, nothing is
        // stored and a later request tries again.
        auto model = std::make_unique<Model>(Count(_models), description, ReadModel(description, *_assets));
        found = _models.emplace(key, std::move(model)).first;
    }
    return *found->second;
}

std::vector<std::string> ModelLibrary::NamesIn(std::string_view asset) const {
    const Json* models = _assets->GetJson(asset).Find("models");
    // Without a "models" member, the asset itself is the one model.
    if (!models)
        return {std::string(asset)};
    std::vector<std::string> names;
    for (const Json::Member& model : models->Members())
        names.push_back(fmt::format("{}#{}", asset, model.Name));
    return names;
}

void Codec<ModelRef>::Read(const Json& json, ModelRef& value, const DataContext& context) {
    value = json.IsNull() ? ModelRef() : context.Library->GetContainer().Resolve<ModelLibrary>().Get(json);
}

Json Codec<ModelRef>::Write(const ModelRef& value, const DataContext&) {
    return value ? value->Description() : Json();
}

} // namespace sh
