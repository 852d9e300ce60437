#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "render/display_obj.h"

namespace quendral {

// The registry of all graphics. A name is here only if the bake list (render/pages/preparing_data.cpp) or a component
// of the UI layout names it.
class GraphicObjects {
public:
    static constexpr std::string_view layoutFileName = "GraphicObjectsLayout.xml";

    static void InitOnce();

    // Null for a name that is not registered.
    static DisplayObj* GetDisplayObjByName(std::string_view name);
    static DisplayObj* GetDisplayObjByIndex(int i);
    // The list keeps the graphic.
    static void RemoveDisplayObjByName(std::string_view name);
    static int GetFrameIndexLabel(int i, std::string_view label);
    static uint32_t GetPixelAt(int i, int frame, int x, int y);

    // The layout file. Load does nothing unless the pages come ready-made, and must follow TexturePages::Create.
    static void Load();
    static void Save();
    static void ReadLayout(const XmlNode& root);
    static std::string LayoutText();

    // Bakes an art asset. A missing one is logged, and leaves an empty entry in the list.
    static DisplayObj* Add(std::string_view mcName, const PreparingModifier* modifier = nullptr,
                           std::optional<std::string_view> instName = {});
    static void AddBitmapFont(const BitmapFont& font, std::string_view name, const PreparingModifier& modifier);

    // Appends the graphic to the list and files it under its `origName`.
    static DisplayObj* Register(std::unique_ptr<DisplayObj> graphic);

    // These two add to the list, under no name.
    static DisplayObj* AddDobjEmptyBitmap(int width, int height, bool transparent);
    static void Create(std::string_view className, const DisplayObj::FrameCallback& callback = {});

    static inline std::vector<std::unique_ptr<DisplayObj>> displayObjs;
};

}  // namespace quendral
