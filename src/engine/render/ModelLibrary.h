#pragma once

#include "engine/render/ModelRef.h"
#include "engine/scene/Container.h"

namespace sh {

/// Every model that the game has asked for. Equal descriptions share one.
class ModelLibrary : public Service {
public:
    ModelLibrary();
    ~ModelLibrary() override;

    /// A name, or an object with "model" or "parts". Throws DataError.
    ModelRef Get(const Json& description);
    /// The names of the models in an asset.
    std::vector<std::string> NamesIn(std::string_view asset) const;

private:
    std::map<std::string, std::unique_ptr<Model>> _models;
    Inject<Assets> _assets{this};
};

} // namespace sh
