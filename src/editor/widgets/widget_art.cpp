/*
 * Builds clips for the editor's widgets, from named art or as a drawn sheet, and keeps mouse
 * events from passing beyond an object.
 */
#include "editor/widgets/widget_art.h"

#include "platform/core/log.h"
#include "platform/display/art.h"
#include "platform/display/text_field.h"

namespace quendral {

std::shared_ptr<Clip> MakeWidget(std::string_view artName, std::string_view label) {
    auto clip = Art::Create(artName);
    if (!clip) throw FatalError("the editor's art is missing: " + std::string(artName));
    if (const auto field = clip->ChildText("displayText")) {
        // Runs for an empty label too, and so replaces whatever text the art came with.
        field->SetText(label);
        // Keeps the label from taking the mouse in place of the clip.
        field->mouseEnabled = false;
    }
    return clip;
}

std::shared_ptr<Clip> MakeVeil(const Rect& area, std::uint32_t colour) {
    auto veil = std::make_shared<Clip>();
    veil->graphics.BeginFill(colour, 0.5);
    veil->graphics.DrawRect(area.x, area.y, area.width, area.height);
    veil->graphics.EndFill();
    StopPresses(*veil);
    return veil;
}

void StopPresses(DisplayObject& object) {
    using Type = DisplayEvent::Type;
    for (const Type type : {Type::MouseDown, Type::MouseUp, Type::Click})
        object.AddListener(type, &object, [](DisplayEvent& event) { event.StopPropagation(); });
}

}  // namespace quendral
