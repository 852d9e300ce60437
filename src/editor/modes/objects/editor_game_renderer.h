#pragma once

namespace quendral {

class EdObj;
class PhysObj;

// Draws help-text objects into the editor's view with their text, as the game shows them.
class Editor_GameRenderer {
public:
    static void RenderHelpText(const PhysObj& definition, const EdObj& object);
    static void RenderHelpTextWithMarker(const PhysObj& definition, const EdObj& object);
};

}  // namespace quendral
