/*
 * Sets an entry to one of a fixed set of values, picked from a popup list or by a button for each
 * value. Both ways go through Write and then show the value as read back from the entry, so after
 * a refused write the old value still stands. The popup pointer also serves as the sign that the
 * list is open: OpenPopup sets it and ClosePopup empties it.
 */
#include "editor/widgets/parameters/choice_items.h"

#include <cstdint>
#include <utility>

#include "editor/items/material_texture.h"
#include "editor/widgets/editor_layers.h"
#include "editor/widgets/widget_art.h"
#include "frame/defs.h"
#include "platform/app/app.h"
#include "platform/core/numbers.h"
#include "platform/display/text_field.h"
#include "ui/clip_kit/clip_kit.h"
#include "world/definitions/poly_materials.h"
#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

// In the panel's coordinates.
constexpr Rect editorArea{-Defs::editor_x, 0, Defs::editor_area_w, Defs::displayarea_h};
constexpr double popupMargin = 10;
constexpr double popupFoot = Defs::displayarea_h - 20;
constexpr double columnStep = 190;
constexpr std::uint32_t popupBacking = 0x161b22;  // the panel's own colour

}  // namespace

// The value's text opens the list as its button does, since that is where a designer clicks first.
void EditParam_EditItem_List::Build() {
    ShowValue();
    for (const std::string_view opener : {"buttonElipsis", "inputText"}) OnClick(opener, [this] { OpenPopup(); });
}

void EditParam_EditItem_List::ShowValue() {
    mc->ChildText("inputText")->SetText(Value());
    Illustrate(*mc, Value());
}

void EditParam_EditItem_List::OpenPopup() {
    // A choice or Escape closes the popup, and until then the editor takes no keys.
    if (!IsLive() || kind->valueList.empty() || popup) return;
    const auto rows = std::make_shared<Clip>();
    rows->name = "rows";
    Point next{popupMargin, popupMargin};
    for (const std::string& value : kind->valueList) {
        const auto row = MakeRow(value);
        row->x = next.x;
        row->y = next.y;
        rows->AddChild(row);
        next.y += ToInt(row->Height());
        // The test is on where the next row would start, so the last row of a column may reach
        // below popupFoot. Columns start at 10, 200, 390 and so on.
        if (next.y >= popupFoot) next = {next.x + columnStep, popupMargin};
    }
    // A block of columns that runs 100 past the right edge moves left by 100; the min with 0
    // leaves one that fits where it is.
    rows->x = std::min(0.0, editorArea.Right() - rows->Bounds().Right());

    // The rows leave gaps between them and their columns, through which the panel and its key help would show.
    const auto backing = std::make_shared<Clip>();
    // Measured after the shift, so that the backing lies under the rows where they end up.
    const Rect covered = rows->BoundsInParent();
    backing->graphics.BeginFill(popupBacking, 1);
    backing->graphics.DrawRect(covered.x - popupMargin, covered.y - popupMargin, covered.width + 2 * popupMargin,
                               covered.height + 2 * popupMargin);
    backing->graphics.EndFill();

    popup = MakeVeil(editorArea, 0x000000);
    // EditParams::IsChoosing looks for this name among the panel's own children, so the popup has
    // to be added to the item's parent and not to the item.
    popup->name = "popup";
    // The backing goes in before the rows, or it would cover them.
    popup->AddChild(backing);
    popup->AddChild(rows);
    mc->Parent()->AddChild(popup);
}

std::shared_ptr<Clip> EditParam_EditItem_List::MakeRow(const std::string& value) {
    const auto row = MakeWidget("Editor_EditItem_ListItem", value);
    row->name = value;
    row->useHandCursor = true;
    row->mouseChildren = false;
    row->GetChildByName("highlight")->visible = value == Value();
    Illustrate(*row, value);
    // The popup closes before Write, whose callback may replace the whole panel. ShowValue can
    // still run after that, because a panel taken down is kept until the tick ends.
    ClipKit::AddButton(row, [this, value](DisplayEvent&) {
        ClosePopup();
        Write(value);
        ShowValue();
    });
    return row;
}

void EditParam_EditItem_List::ClosePopup() {
    if (!popup) return;
    popup->RemoveFromParent();
    // The click that closes the popup comes from one of its rows, and freeing the popup here would
    // destroy that row's handler while it runs. Emptying the pointer lets the list open again.
    App::KeepUntilTickEnds(std::exchange(popup, nullptr));
}

void EditParam_EditItem_MaterialList::Illustrate(Clip& row, const std::string& value) const {
    const Rect box = row.GetChildByName("displayBox")->BoundsInParent();
    // The item's clip is illustrated again after each choice, so the swatch from before has to go
    // or they would pile up. A value without a texture then shows none.
    row.RemoveChild(row.GetChildByName("swatch"));
    const auto texture = FillTextureOf(PolyMaterials::GetByName(value));
    if (!texture) return;
    const auto swatch = std::make_shared<Clip>();
    swatch->name = "swatch";
    swatch->graphics.BeginBitmapFill(texture, {}, true, true);
    swatch->graphics.DrawRect(box.x, box.y, box.width, box.height);
    swatch->graphics.EndFill();
    row.AddChild(swatch);
}

void EditParam_EditItem_Buttons::AddChoice(std::string_view button, std::string value) {
    const auto clip = mc->ChildClip(button);
    // The handler holds its own copy of the value, as the original is moved into choices below.
    const auto choose = [this, value](DisplayEvent&) {
        Write(value);
        SetMarks();
    };
    // The mark doubles as the hover light, which goes out when the pointer leaves.
    ClipKit::AddBarebonesMCButton(clip, choose, {}, [this](DisplayEvent&) { SetMarks(); });
    choices.emplace_back(clip, std::move(value));
}

void EditParam_EditItem_Buttons::SetMarks() {
    // Lights the button whose value equals MarkedValue and darkens the rest; a value that matches
    // no button leaves them all dark.
    for (const auto& [button, value] : choices) button->GetChildByName("highlight")->visible = value == MarkedValue();
}

// A text that is neither word, such as "1", marks buttonFalse by way of MarkedValue, but the entry
// keeps that text until a button is clicked.
void EditParam_EditItem_Bool::Build() {
    AddChoice("buttonTrue", "true");
    AddChoice("buttonFalse", "false");
    SetMarks();
}

// The choices are the numbers that data holds, from 1, and not the indices that the queries of
// EditorLayers take. The art needs a button for each, button1 to button8.
void EditParam_EditItem_EditorLayer::Build() {
    for (int layer = 1; layer <= EditorLayers::count; ++layer)
        AddChoice("button" + std::to_string(layer), std::to_string(layer));
    SetMarks();
}

}  // namespace quendral
