#pragma once

#include <vector>

#include "editor/widgets/parameters/edit_item_base.h"

namespace quendral {

class EditableObjectBase;

// Writes what is typed, on Enter and on the loss of the focus.
class EditParam_EditItem_Text : public EditParam_EditItem_Base {
protected:
    std::string_view ArtName() const override { return "Editor_EditItem_Text"; }
    void Build() override;

    virtual std::vector<std::string_view> FieldNames() const { return {"inputText"}; }
    virtual void ShowValue(const std::string& value);
    virtual std::string TypedValue() const;
    virtual void OnEnter() { CopyValueToParameter(); }
    virtual void OnFocusLost();

    void CopyValueToParameter();
    void SetAndWrite(const std::string& value);
    void KeepValue();  // shows the entry's value again, and writes nothing
    bool IsEdited() const { return TypedValue() != textWhenWritten; }

private:
    void OnKey(int keyCode);

    std::string textWhenWritten;
};

// Keeps to the kind's range, except when the focus is lost. Text that is no finite number leaves the entry's value, as
// a field that the entry is tied to keeps its own, and the console says so.
class EditParam_EditItem_Number : public EditParam_EditItem_Text {
protected:
    std::string_view ArtName() const override { return "Editor_EditItem_Number"; }
    void Build() override;
    void OnEnter() override { Step(0); }
    void OnFocusLost() override;

    virtual double StepSize() const;
    void Step(double change);

private:
    // Says on the console why the field can't hold the typed number, and keeps its value.
    bool RefusesRuledOut(std::string_view typed);
    // Writes the typed text, or the number in decimal where only the panel reads it so.
    void WriteNumber(const std::string& text);
    void SayIfGoldIsNotBelowTheLevelTime() const;
};

// Degrees clockwise from straight up, with a dial.
class EditParam_EditItem_Angle : public EditParam_EditItem_Number {
protected:
    std::string_view ArtName() const override { return "Editor_EditItem_Angle"; }
    void Build() override;
    void ShowValue(const std::string& value) override;
    double StepSize() const override { return 1; }
};

// "red.green.blue"
class EditParam_EditItem_ColorPicker : public EditParam_EditItem_Text {
protected:
    std::string_view ArtName() const override { return "Editor_EditItem_ColorPicker"; }
    std::vector<std::string_view> FieldNames() const override { return {"inputTextR", "inputTextG", "inputTextB"}; }
    void ShowValue(const std::string& value) override;
    std::string TypedValue() const override;
};

// The id of a level item, typed or picked in the view.
class EditParam_EditItem_Link : public EditParam_EditItem_Text {
protected:
    std::string_view ArtName() const override { return "Editor_EditItem_List"; }
    void Build() override;
    void OnFocusLost() override {}

    using PickHandler = std::function<void(const std::shared_ptr<EditableObjectBase>&)>;
    virtual void StartPick(PickHandler onPick) const = 0;
    static void EnterPicker(int mode, std::string_view cursorText);

private:
    void ElipsisPressed();
    void DrawHoverLine();

    std::shared_ptr<Clip> hoverLine = std::make_shared<Clip>();
};

class EditParam_EditItem_LinePicker : public EditParam_EditItem_Link {
    void StartPick(PickHandler onPick) const override;
};

class EditParam_EditItem_ObjectPicker : public EditParam_EditItem_Link {
    void StartPick(PickHandler onPick) const override;
};

}  // namespace quendral
