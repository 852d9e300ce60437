#pragma once

namespace quendral {

class Clip;

// Hands the pointer's events to the current mode. Presses count only inside the view.
void ConnectEditorPointer(Clip& editorDisplay);
void DisconnectEditorPointer();

}  // namespace quendral
