// The tuning variables of data/VarsData.xml.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class XmlNode;

struct Var {
    Var() = default;
    explicit Var(const XmlNode& element);

    void Trace() const;

    std::string name;
    std::string type;
    std::string valueString;
    double valueNumber = 0;
    int valueInt = 0;
    std::vector<std::string> valueArray{""};
};

class Vars {
public:
    static void InitOnce();

    // With Game::load_vars_data set, reads "VarsData.xml" from beside the program. A failure keeps the old values.
    static void ReloadXML();
    static void InitFromXml(const XmlNode& root);
    static void TraceAll();

    // A name that the file lacks is logged once and reads as 0, the empty text or a list of one empty text.
    static const std::string& GetVarAsString(std::string_view name) { return Required(name).valueString; }
    static double GetVarAsNumber(std::string_view name) { return Required(name).valueNumber; }
    static int GetVarAsInt(std::string_view name) { return Required(name).valueInt; }
    static const std::vector<std::string>& GetVarAsArray(std::string_view name) { return Required(name).valueArray; }

    // An entry that the list lacks is logged once and reads as 0.
    static double GetListEntry(std::string_view name, int index);
    static double GetVarAsNumberWithDefault(std::string_view name, double fallback = 0);
    static const Var* GetVar(std::string_view name);

private:
    static const Var& Required(std::string_view name);

    static inline std::vector<Var> list;
    static inline std::map<std::string, size_t, std::less<>> indexByName;
};

// One numeric field that a tuning overlay offers for editing.
struct VarEditItem {
    std::string GetValueString() const;
    void ModifyValue(double amount) const;

    std::string name;
    double* field = nullptr;
    std::string type = "Number";  // items of any other type are left alone
    double vel = 1;               // the step of one press
};

}  // namespace quendral
