#pragma once

#include "engine/Engine.h"
#include "engine/render/Bounds.h"
#include "preview/Options.h"

namespace sh {

class Camera;

/// One cell of the picture.
struct Shot {
    std::string Subject;
    std::string Pose;
    float Turn = 0;
    float Time = 0;
};

/// Puts one subject at a time on a plain floor, in front of a camera.
class Studio {
public:
    Studio(Engine& engine, const PreviewOptions& options);

    std::vector<Shot> PlanShots() const;
    void SetUp(const Shot& shot);
    int SubjectTriangles() const;

private:
    Json DescribeModels(const std::string& names) const;
    Json Simplified(Json node) const;
    void Act(const Shot& shot);
    Bounds SubjectBounds() const;
    void Aim();
    void FrameBounds(const Bounds& bounds);

    Engine& _engine;
    const PreviewOptions& _options;
    Ref<Camera> _camera;
    Ref<Node> _subject;
};

} // namespace sh
