/*
 * Turns the command line into PreviewOptions. Parse walks the arguments once, keeps bare words as
 * subjects and hands an option with its value to SetOption, which converts the text through
 * Numbers, Pair and Split. Bad input is reported by throwing, and main prints USAGE after an
 * std::invalid_argument. Later code relies on what is checked here: at least one subject, at least
 * one pose, and enough numbers in the lists that are read by index.
 */
#include "preview/Options.h"

#include <sstream>
#include <stdexcept>

namespace sh {

const char* const PreviewOptions::USAGE = R"(Draws models and templates to a picture, one cell for each.

  preview SUBJECT... [options]

A subject is a model (models/office#desk), a file of models (all of them), models worn together (a+b), or a template
(levels/1), whose game components are left out.

  -o FILE.png            where to write (preview.png)
  --size 540x960         of one cell; no wider than 3:4
  --columns N
  --pitch 50             how far the camera looks down: 90 is a plan, 10 is eye level
  --turn 0,150           turns the subject, a cell for each; 180 shows the +Z side
  --area X0,Z0,X1,Z1     frames this part of the floor instead of the whole subject
  --player X,Z           the game's own view, with the player there
  --camera X,Y,Z,PITCH,YAW[,FOV]
  --all                  switches every object of a template on
  --show A,B  --hide A,B switches the objects of these names on or off
  --animator NAME        poses models with this controller
  --pose Speed=1,Hand=1  a cell for each; also GroundSpeed=2, Layer1=1, or the name of a state or trigger
  --time 0.1,0.3         seconds to run poses, clips and particles for, a cell for each
)";

// Empty pieces in the middle are kept, so "a,,b" gives three. Empty text gives none, and a
// separator at the end adds none.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

namespace {

// Least is a lower bound and further numbers are kept, which lets --camera carry an optional sixth
// and --turn or --time a list of any length. Text that is no number makes std::stof throw.
std::vector<float> Numbers(const std::string& text, size_t least, char separator = ',') {
    std::vector<float> numbers;
    for (const std::string& piece : Split(text, separator))
        numbers.push_back(std::stof(piece));
    if (numbers.size() < least)
        throw std::invalid_argument("too few numbers in " + text);
    return numbers;
}

// Reads without a check of its own: the caller has to make sure of first + 2 numbers, as SetOption
// does through least.
Vec2 Pair(const std::vector<float>& numbers, size_t first = 0) {
    return {numbers[first], numbers[first + 1]};
}

// A repeated option replaces the earlier value, except --pose, which adds one. Commas already
// separate the settings within a pose, so several poses need several options: "--pose
// Speed=1,Hand=1 --pose Run" makes two. For --area, "0,1,4,5" gives the corners (0, 1) and (4, 5).
void SetOption(PreviewOptions& options, const std::string& name, const std::string& value) {
    if (name == "-o")
        options.Output = value;
    else if (name == "--size")
        options.Size = Pair(Numbers(value, 2, 'x'));
    else if (name == "--columns")
        options.Columns = std::stoi(value);
    else if (name == "--pitch")
        options.Pitch = std::stof(value);
    else if (name == "--turn")
        options.Turns = Numbers(value, 1);
    else if (name == "--area")
        options.Area = {Pair(Numbers(value, 4)), Pair(Numbers(value, 4), 2)};
    else if (name == "--player")
        options.Player = Pair(Numbers(value, 2));
    else if (name == "--camera")
        options.Camera = Numbers(value, 5);
    else if (name == "--show")
        options.Shown = Split(value, ',');
    else if (name == "--hide")
        options.Hidden = Split(value, ',');
    else if (name == "--animator")
        options.Animator = value;
    else if (name == "--pose")
        options.Poses.push_back(value);
    else if (name == "--time")
        options.Times = Numbers(value, 1);
    else
        throw std::invalid_argument("unknown option " + name);
}

} // namespace

PreviewOptions PreviewOptions::Parse(const std::vector<std::string>& arguments) {
    PreviewOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // The value of an option is taken by the ++i below and never tested here, so it may start
        // with a minus, as in "--turn -30,30".
        if (!argument.starts_with('-'))
            options.Subjects.push_back(argument);
        else if (argument == "--all")
            options.ShowsAll = true;
        else if (++i < arguments.size())
            SetOption(options, argument, arguments[i]);
    }
    if (options.Subjects.empty())
        throw std::invalid_argument("nothing to draw");
    // One empty pose keeps the loops in PlanShots running. It splits into no settings, so
    // animators are left as they are built.
    if (options.Poses.empty())
        options.Poses.emplace_back();
    return options;
}

} // namespace sh
