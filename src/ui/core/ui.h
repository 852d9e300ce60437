// The screen manager: keeps the table of named screens and switches between them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/clip_kit/clip_kit.h"
#include "ui/core/ui_screen_instance.h"

namespace quendral {

class UI : public ClipKit {
public:
    using Completion = std::function<void()>;
    using ButtonRemover = std::function<void(const std::shared_ptr<Clip>&)>;

    static void InitOnce();

    static std::span<const UIScreen> ScreenTemplates();
    static const UIScreen* FindScreen(std::string_view name);

    // Makes and starts a screen without showing it. None for an unknown name.
    static std::shared_ptr<UIScreenInstance> TransitionMakeInstance(std::string_view name);

    // A page fades out first; any other screen goes within the call. With no name, `onDone` runs in place of a new
    // screen. An unknown name is logged and changes nothing.
    static void StartTransition(std::optional<std::string_view> name, Completion onDone = {},
                                std::string_view returnName = {});
    static void StartTransitionImmediate(std::optional<std::string_view> name, Completion onDone = {},
                                         std::string_view returnName = {});

    // The second half of a fading switch, called by the page that has faded out.
    static void StartTransitionIn();

    // To the screen that the latest request named as its way back, or else to the title.
    static void StartTransitionToReturnScreen();

    // Switches on the clip's fourth frame from now.
    static void WaitAndStartTransition(const std::shared_ptr<Clip>& clip, std::string_view name);

    static void StopCurrent();
    static void StartOverlay(std::string_view name);
    static void RemoveOverlay();
    static void StopAllClips(Clip& clip);

    // The list through which a screen drops all its display-list buttons at once.
    static void StartAddButtons();
    static void AddToButtonList(std::shared_ptr<Clip> clip, ButtonRemover remover);
    static void RemoveAllButtons();
    static void ReorderButtonList(const std::shared_ptr<Clip>& clip);

    static inline std::shared_ptr<UIScreenInstance> currentScreen;
    static inline std::shared_ptr<UIScreenInstance> nextScreen;
    static inline std::string currentScreenName;
    static inline std::optional<std::string> toScreenName;
    static inline std::string returnScreenName;
    static inline Completion trans_completeFunction;

private:
    struct ListedButton {
        std::shared_ptr<Clip> clip;
        ButtonRemover remover;
    };

    static inline std::optional<std::vector<ListedButton>> addButtonList;
    static inline int exitScreenTimer = 0;
};

}  // namespace quendral
