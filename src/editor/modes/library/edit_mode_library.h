#pragma once

#include <memory>
#include <string>
#include <vector>

#include "editor/shell/edit_mode_base.h"
#include "editor/widgets/paged_grid.h"

namespace quendral {

class PhysObj;
struct EdModalDialogResult;

// Shows the object definitions, or the layout templates, to pick from. It also edits, copies and deletes definitions,
// which undo does not reach.
class EditMode_Library : public EditMode_Base {
public:
    using Definitions = std::vector<std::shared_ptr<PhysObj>>;

    void InitOnce() override;
    void EnterMode() override;
    void ExitMode() override;
    void OnMouseDown(const DisplayEvent& event) override;
    void OnRightMouseDown(const DisplayEvent& event) override;
    void OnMouseMove(const DisplayEvent& event) override;
    void OnMouseWheel(int delta) override;
    void Update() override;
    void Render(BitmapData& view) override;
    int RenderHud(int x, int y) override;
    std::string GetHudDetail() const override;
    // The definitions or the templates, whichever are shown.
    void Save() override;

    int GetNumLibraryPages() const { return grid.NumPages(Count(libraryPieces)); }

    bool isTemplateMode = false;
    PagedGrid grid;             // the templates are paged by the number of definitions, too
    Definitions libraryPieces;  // those that pass the filter
    Definitions selectedObjects;
    std::vector<std::string> libraryFilters;
    int libraryFilterIndex = 0;
    std::string library_hoverPieceName;

private:
    // edit_mode_library.cpp: browsing and picking.
    void InitLibraryFilter();
    void SetLibraryFilter(int index);
    void GetLibraryPieces();
    std::shared_ptr<PhysObj> GetPieceAtMouse(const DisplayEvent& event) const;
    std::shared_ptr<PhysObj> PieceAt(Point pointer) const;
    void UpdateHoverName();
    void Library_PickPiece(const DisplayEvent& event) const;
    void PickTemplate(const DisplayEvent& event) const;
    void PlaceSelection() const;
    void Select(Definitions definitions);
    void RenderObjects(BitmapData& view) const;

    // library_edits.cpp: changing the definitions.
    void AddMenu();
    void SetSelectedParameters();
    void ShowSelectedParameters();
    void ParameterChanged(ObjParameter& entry);
    void EditDefaults() const;
    void AskToDuplicate();
    void DuplicateSelected(const std::string& name);
    void DeleteSelected();
    void RemoveInstancesOfSelected();

    std::shared_ptr<ObjParameters> selectedParameters;  // merged
};

}  // namespace quendral
