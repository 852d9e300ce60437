// The registry of parameter kinds: what a parameter's name says of its type, default and choices.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

struct ObjParam {
    std::string name;
    std::string type;
    std::string defaultValue;
    std::vector<std::string> valueList;
    bool number_useRangeMin = false;
    bool number_useRangeMax = false;
    double number_min = 0;
    double number_max = 0;
    double number_step = 1;

    // The empty text leaves the choices as they are.
    void AddValuesString(std::string_view values);
};

// The first registration of a name wins, so the order of start-up decides every default. Kinds never move.
class ObjectParameters {
public:
    static void InitOnce();
    static void LoadObjectParams();

    static ObjParam& AddParam(std::string_view name, std::string_view type, std::string_view defaultValue,
                              std::string_view values = "");
    static void AddParamBool(std::string_view name, bool defaultValue);
    static void AddParamAngle(std::string_view name, double defaultValue);
    static void AddParamString(std::string_view name, std::string_view defaultValue = "");
    static void AddParamColor(std::string_view name, std::string_view defaultValue);

    // Unlike the rest, the range and step follow the latest registration.
    static void AddParamNumber(std::string_view name, double defaultValue, bool useMin = false, bool useMax = false,
                               double min = 0, double max = 0, double step = 1);

    static ObjParam* GetObjectParamByName(std::string_view name);
    static std::optional<std::string> GetDefault(std::string_view name);

    // "name=value,...", where an empty or missing value stands for the kind's default.
    static std::string GetObjParamString(std::span<const std::string> names, std::span<const std::string> values);

    static inline std::deque<ObjParam> objparamList;
};

// Adds "name=value" to a parameter string.
void AppendParam(std::string& text, std::string_view name, std::string_view value);

}  // namespace quendral
