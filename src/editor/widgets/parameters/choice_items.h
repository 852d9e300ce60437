#pragma once

#include <vector>

#include "editor/widgets/parameters/edit_item_base.h"

namespace quendral {

// One of the kind's values, chosen from a popup that a click on the value or on its button opens.
class EditParam_EditItem_List : public EditParam_EditItem_Base {
public:
    void ClosePopup();

protected:
    std::string_view ArtName() const override { return "Editor_EditItem_List"; }
    void Build() override;

    // Adds whatever illustrates a value to the item's clip or to a row of the popup.
    virtual void Illustrate(Clip& /*row*/, const std::string& /*value*/) const {}

private:
    void ShowValue();
    void OpenPopup();
    std::shared_ptr<Clip> MakeRow(const std::string& value);

    std::shared_ptr<Clip> popup;
};

class EditParam_EditItem_MaterialList : public EditParam_EditItem_List {
protected:
    std::string_view ArtName() const override { return "Editor_EditItem_MaterialList"; }
    void Illustrate(Clip& row, const std::string& value) const override;
};

// A button for each value.
class EditParam_EditItem_Buttons : public EditParam_EditItem_Base {
protected:
    void AddChoice(std::string_view button, std::string value);
    void SetMarks();
    virtual std::string MarkedValue() const { return Value(); }

private:
    std::vector<std::pair<std::shared_ptr<Clip>, std::string>> choices;
};

class EditParam_EditItem_Bool : public EditParam_EditItem_Buttons {
protected:
    std::string_view ArtName() const override { return "Editor_EditItem_Bool"; }
    void Build() override;
    std::string MarkedValue() const override { return Value() == "true" ? "true" : "false"; }
};

class EditParam_EditItem_EditorLayer : public EditParam_EditItem_Buttons {
protected:
    std::string_view ArtName() const override { return "Editor_EditItem_EditorLayer"; }
    void Build() override;
};

}  // namespace quendral
