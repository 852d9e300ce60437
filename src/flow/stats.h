#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class ByteReader;
class ByteWriter;

struct Stat {
    // Which way a record goes. Only the first kind can be added to.
    enum class Type { highest, lowest };
    // A time is a count of updates.
    enum class DisplayType { plain, time, dollar };

    explicit Stat(std::string_view name, DisplayType displayType = DisplayType::plain, Type type = Type::highest,
                  bool isBestPerLevelType = false);

    void InitForLevel();
    void Add(int n);
    // Takes the value if it breaks the record.
    void Test(int n);

    std::string name;
    DisplayType displayType;
    Type type;
    // Keeps the best sum of any one level in place of the sum over all.
    bool isBestPerLevelType;
    int value;
    int bestValueForLevel = 0;
    bool hasBeenSet = false;
    bool newRecordSet = false;
};

// The player's lifetime statistics. An unknown name is logged, changes nothing and reads as 0.
class Stats {
public:
    static inline std::vector<Stat> statList;

    static void InitOnce();
    static void ResetStats();

    static void Add(std::string_view name, int n);
    static void Test(std::string_view name, int n);
    // A time comes back in whole seconds.
    static int GetValueByName(std::string_view name);

    static int GetCount();
    // An index outside the list gives the empty text.
    static std::string GetNameString(int index);
    static std::string GetValueString(int index);
    static std::string GetString(int index);
    // One line for each statistic.
    static std::string GetAllString();
    static std::string GetAllNamesString();
    static std::string GetAllValuesString();

    static void ToByteArray(ByteWriter& stream);
    static void FromByteArray(ByteReader& stream);
};

}  // namespace quendral
