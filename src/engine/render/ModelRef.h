#pragma once

#include "engine/assets/Fields.h"

namespace sh {

class Model;

/// A field that names a model, with its colours: `"models/items#bill"`, `{"model": ..., "colors": {...}}` or
/// `{"parts": [...]}`. The model is checked when the field is read, and lives as long as the game.
class ModelRef {
public:
    ModelRef() = default;
    ModelRef(const Model& model) : _model(&model) {}

    explicit operator bool() const { return _model != nullptr; }
    const Model* Get() const { return _model; }
    const Model* operator->() const { return _model; }
    bool operator==(const ModelRef&) const = default;

private:
    const Model* _model = nullptr;
};

SH_DECLARE_CODEC(ModelRef);

} // namespace sh
