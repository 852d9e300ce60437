#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbers.h"

namespace quendral {

class Clip;

// Each input as typed, as a number and as an integer. The question box fills only the fields without a digit.
struct EdModalDialogResult {
    double resultNumber = notANumber;
    double resultNumber1 = notANumber;
    double resultNumber2 = notANumber;
    double resultNumber3 = notANumber;
    int resultInt = 0;
    int resultInt1 = 0;
    int resultInt2 = 0;
    int resultInt3 = 0;
    std::string resultString;
    std::string resultString0;
    std::string resultString1;
    std::string resultString2;
    std::string resultString3;
    bool yes = false;
    bool preview = false;
};

// One dialog at a time, over a veil, with the key reader off. Yes and No close it before the callback runs.
class EdModalDialog {
public:
    using Callback = std::function<void(const EdModalDialogResult&)>;

    static void Start(std::string_view title, std::string_view text, Callback callback);
    // A question alone, without the input, whose room its text takes.
    static void Ask(std::string_view question, Callback callback);
    // Also has Preview, which answers and stays open. An input with an empty label and text is not needed, and the box
    // closes up where it would be.
    static void StartAdjuster(std::string_view title, std::string_view label0, std::string_view text0,
                              std::string_view label1, std::string_view text1, std::string_view label2,
                              std::string_view text2, std::string_view label3, std::string_view text3,
                              Callback callback);
    // Yes and Preview refuse text that is no number in these inputs (counted from 0): the dialog says so on the
    // console, stays open and answers nothing.
    static void RequireNumbers(std::initializer_list<int> inputs);
    // Inputs that are read as integers: beside text that is no number, Yes and Preview refuse a number that no int
    // holds, which would come out wrapped round.
    static void RequireInts(std::initializer_list<int> inputs);
    // Then also what a rule refuses: it gives the console's reason, or "" for an answer that it takes.
    using Rule = std::function<std::string(const EdModalDialogResult&)>;
    static void Refuse(Rule rule);
    static void Stop();
    static bool IsOpen() { return mc != nullptr; }

    static inline std::shared_ptr<Clip> mc;  // the veil
    static inline std::shared_ptr<Clip> box;

private:
    static void Open(std::string_view artName, std::string_view title, Callback callback);
    static void Answer(bool yes, bool preview);

    static inline Callback cb;
    static inline std::vector<int> numberInputs;
    static inline std::vector<int> intInputs;
    static inline std::vector<Rule> rules;
};

}  // namespace quendral
