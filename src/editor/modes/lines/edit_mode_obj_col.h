#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/modes/lines/point_lists.h"
#include "editor/shell/edit_mode_base.h"
#include "world/level/phys_line.h"

namespace quendral {

// Draws outlines over a definition's art, and puts the first on the clipboard for the definition file. The outlines
// live only here: neither saving nor undo reaches them.
class EditMode_ObjCol : public EditMode_Base {
public:
    void EnterMode() override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void OnMouseUp(const DisplayEvent& event) override;
    void Update() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;

    // Where the art's origin is in the world.
    static Point ObjCol_GetCentrePos();

    // Tools without a key.
    void Lines_SelectLineByPoint(double x, double y);
    void Lines_MovePoints(double x, double y);
    void Lines_Subdivide(double x, double y);  // the segments between the selected point and the one there

    // Either index may name nothing, which counts as no selection.
    std::vector<std::shared_ptr<PhysLine>> objLines;
    int currentLineIndex = 0;
    int currentPointIndex = -1;
    bool addlineActive = false;
    std::string_view subMode = "null";

private:
    struct SubMode {
        std::string_view name;
        std::string_view cursorText;
        int heldKey;  // 0 for none
        void (EditMode_ObjCol::*press)();
    };
    static std::span<const SubMode> SubModes();

    void ChooseSubMode();
    void ReadKeys();
    PhysLine* GetCurrentLine() const;
    Point* GetCurrentPoint() const;
    Point Pointer() const { return {1.0 * mxs, 1.0 * mys}; }
    void SelectLine(int index);

    void StartScale();
    void PickLine();
    void NewLine();
    void SelectPoint();
    void DeleteLine();
    void DeletePoint();
    void InsertOnLine();
    void InsertAfter();
    void AddPoint();

    void Scale();
    void EnterID();
    void StepDefinition(int step);
    void Print() const;
    void Editor_RenderObjectCollisionLines() const;

    const PhysLine* scaledLine = nullptr;  // from the press that starts a scale until its release
    ShapeDrag shapeDrag;
};

}  // namespace quendral
