/*
 * Turns attribute text into rectangles, matrices, colours, numbers and poses. All but colours rest
 * on ReadNumbers, which picks the numbers out of a text and passes over everything else, so its
 * callers need not deal with units, commas or brackets. Missing numbers lead to a fallback or to
 * no value, while an unknown tween setting throws.
 */
#include "platform/display/detail/svg_values.h"

#include <fmt/format.h>
#include <pango/pango.h>

#include <charconv>
#include <stdexcept>

#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace quendral {
namespace {

std::vector<double> ReadNumbers(std::string_view text) {
    std::vector<double> numbers;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data(); next < end;) {
        double number = 0;
        const auto [after, error] = std::from_chars(next, end, number);
        if (error == std::errc{}) numbers.push_back(number);
        // Moves on by at least one character either way, so the loop ends. "10-5,3px" gives 10, -5
        // and 3.
        next = error == std::errc{} ? after : next + 1;
    }
    return numbers;
}

Matrix ReadTransformStep(std::string_view step) {
    // Without a bracket the search gives npos, which the limit turns into an empty list of values.
    const std::vector<double> values = ReadNumbers(step.substr(std::min(step.find('('), step.size())));
    const auto value = [&values](size_t index, double fallback) {
        return index < values.size() ? values[index] : fallback;
    };
    const auto is = [step](std::string_view name) { return step.find(name) != std::string_view::npos; };

    if (is("matrix")) return {value(0, 1), value(1, 0), value(2, 0), value(3, 1), value(4, 0), value(5, 0)};
    if (is("translate")) return Matrix().Translate(value(0, 0), value(1, 0));
    // A single factor serves both axes.
    if (is("scale")) return Matrix().Scale(value(0, 1), value(1, value(0, 1)));
    if (is("rotate")) {
        const Point centre{value(1, 0), value(2, 0)};
        // Brings the centre to the origin, turns, and moves it back; the angle arrives in degrees.
        return Matrix().Translate(-centre.x, -centre.y).Rotate(value(0, 0) * pi / 180).Translate(centre.x, centre.y);
    }
    // Other steps, such as skewX, change nothing.
    return {};
}

void ReadPoseSetting(Pose& pose, std::string_view setting) {
    static constexpr std::pair<std::string_view, double Pose::*> properties[] = {
        {"x=", &Pose::x},         {"y=", &Pose::y}, {"scale=", &Pose::scale}, {"rotation=", &Pose::rotation},
        {"alpha=", &Pose::alpha},
    };
    for (const auto& [prefix, field] : properties) {
        if (!setting.starts_with(prefix)) continue;
        // An unreadable number leaves the property as it was.
        pose.*field = ReadSvgNumber(setting.substr(prefix.size()), pose.*field);
        return;
    }
    throw std::runtime_error(fmt::format("unknown tween setting \"{}\"", setting));
}

}  // namespace

std::optional<Rect> ReadSvgRect(std::string_view text) {
    const std::vector<double> numbers = ReadNumbers(text);
    if (numbers.size() != 4) return std::nullopt;
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

Matrix ReadSvgTransform(std::string_view text) {
    Matrix matrix;
    // The last step in the text acts first, as SVG demands: "translate(10 0) scale(2)" takes an x
    // of 3 to 6 and then to 16.
    for (const std::string& step : Split(text, ')')) matrix = ReadTransformStep(step).Concat(matrix);
    return matrix;
}

uint32_t ReadSvgColor(std::string_view text) {
    PangoColor color{};
    pango_color_parse(&color, std::string(text).c_str());
    // Pango gives 16 bits for each channel, of which the upper 8 are kept. The alpha bits stay 0.
    return static_cast<uint32_t>((color.red >> 8) << 16 | (color.green >> 8) << 8 | color.blue >> 8);
}

double ReadSvgNumber(std::string_view text, double fallback) {
    const std::vector<double> numbers = ReadNumbers(text);
    return numbers.empty() ? fallback : numbers.front();
}

std::vector<Pose> ReadTween(std::string_view text) {
    std::vector<Pose> poses;
    Pose pose;
    for (const std::string& key : Split(text, ';')) {
        const size_t colon = key.find(':');
        if (colon == std::string::npos) continue;
        pose.frame = ReadSvgNumber(std::string_view(key).substr(0, colon), pose.frame);
        for (const std::string& setting : Split(std::string_view(key).substr(colon + 1), ' ')) {
            // The space after the colon and doubled spaces give empty settings, which would
            // otherwise throw.
            if (!setting.empty()) ReadPoseSetting(pose, setting);
        }
        poses.push_back(pose);
    }
    return poses;
}

}  // namespace quendral
