#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class Clip;

// The editor's numbered messages, in a panel that pulls down from the top of the side area.
class EdConsole {
public:
    static void InitOnce();
    static void SetPosition();

    static void AddText(std::string_view text) { Add("", text); }
    static void AddWarning(std::string_view text) { Add("[WARNING] ", text); }
    static void AddError(std::string_view text) { Add("[ERROR] ", text); }

    static inline std::vector<std::string> lineList;  // as shown, with prefix and number
    static inline std::string fullText;
    static inline bool showAll = false;
    static inline std::shared_ptr<Clip> mc;

private:
    static void Add(std::string_view prefix, std::string_view text);
    static void ScrollTo(int row);

    static inline std::vector<std::string> rows;  // the messages, split at their line feeds
    static inline int lastRowShown = 0;
};

}  // namespace quendral
