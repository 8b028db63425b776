/*
 * Holds what one run shall draw, filled by Parse and then read by the sheet layout and the studio.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace sh {

/// The command line of the preview tool; see USAGE.
struct PreviewOptions {
    static const char* const USAGE;

    std::vector<std::string> Subjects;
    std::string Output = "preview.png";
    std::optional<Vec2> Size;
    // Zero stands for as many as fit the sheet's width.
    int Columns = 0;
    float Pitch = 50;
    std::vector<float> Turns{0};
    std::optional<Vec2> Player;
    // At least five numbers: position, pitch and yaw, then perhaps the field of view.
    std::optional<std::vector<float>> Camera;
    std::optional<Rect> Area;
    std::string Animator;
    std::vector<std::string> Poses;
    std::vector<float> Times{0.3f};
    std::vector<std::string> Shown, Hidden;
    bool ShowsAll = false;

    /// Throws std::invalid_argument.
    static PreviewOptions Parse(const std::vector<std::string>& arguments);
};

std::vector<std::string> Split(const std::string& text, char separator);

} // namespace sh
