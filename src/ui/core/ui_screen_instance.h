#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace quendral {

class BitmapData;
class Clip;
class UIScreenInstance;
class UIX_Instance;
class UIX_PageInstance;

// One row of the screen table.
struct UIScreen {
    std::string_view name;
    std::shared_ptr<UIScreenInstance> (*theClass)();
};

// The base of every screen. Each visit makes a new instance, held by shared_ptr.
class UIScreenInstance : public std::enable_shared_from_this<UIScreenInstance> {
public:
    virtual ~UIScreenInstance() = default;

    const std::shared_ptr<Clip>& GetMC() const { return titleMC; }
    void Restart();
    void Start();
    void Stop() { ExitScreen(); }
    void OnComplete();
    virtual void RenderForTransition(BitmapData* target);
    virtual void InitScreen() {}
    virtual void ExitScreen() {}
    virtual void OnExitBeforeFade() {}

    const UIScreen* screenTemplate = nullptr;
    bool active = false;
    std::shared_ptr<Clip> titleMC;
    std::function<void()> onTransitionCompleteFunction;
    std::shared_ptr<UIX_PageInstance> pageInst;  // a screen that has one is left with a fade
    std::string uix_pageName;
};

// A screen that shows one page of the UI layout.
class UIPageScreen : public UIScreenInstance {
public:
    void ExitScreen() override;

protected:
    // Makes the container and starts the page.
    void StartPage(std::string_view pageName);

    // Starts the layout's entry animations and applies their first step, so that no node flashes up at full size.
    void StartEntryAnimations();

    // None when the page lacks it.
    UIX_Instance* Node(std::string_view name) const;

    // The action runs only while this screen is alive.
    void AddButton(std::string_view nodeName, std::function<void()> action);
    void AddButtonToScreen(std::string_view nodeName, std::string_view screenName);
    void AddSavingButtonToScreen(std::string_view nodeName, std::string_view screenName);

    // Pops the node up, if the page has it.
    void Appear(std::string_view nodeName, std::string_view edge, double delayTenths);
};

}  // namespace quendral
