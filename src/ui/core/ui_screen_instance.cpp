/*
 * Carries a screen through its life and gives page screens short ways to bind actions to page
 * nodes. UI calls Start before the screen is shown, OnComplete once it has been added, and Stop
 * when it leaves. A page screen must call StartPage before the other page helpers, because they
 * use `pageInst` unchecked.
 */
#include "ui/core/ui_screen_instance.h"

#include "flow/save/save_data.h"
#include "platform/display/bitmap_data.h"
#include "platform/display/clip.h"
#include "ui/core/ui.h"
#include "ui/pages/uix.h"
#include "ui/pages/uix_game_obj.h"

namespace quendral {

void UIScreenInstance::Restart() {
    UI::StartTransition(screenTemplate->name);
}

void UIScreenInstance::Start() {
    // Cleared before InitScreen, so that a function set there survives until OnComplete.
    onTransitionCompleteFunction = {};
    InitScreen();
}

void UIScreenInstance::OnComplete() {
    // Runs a copy, so the function may replace or clear the member meanwhile.
    if (const auto function = onTransitionCompleteFunction) function();
}

void UIScreenInstance::RenderForTransition(BitmapData* target) {
    if (target != nullptr && titleMC) target->Draw(*titleMC);
}

void UIPageScreen::ExitScreen() {
    UIX::StopPage(titleMC, pageInst);
}

void UIPageScreen::StartPage(std::string_view pageName) {
    titleMC = std::make_shared<Clip>();
    uix_pageName = pageName;
    pageInst = UIX::StartPage(titleMC, uix_pageName);
}

void UIPageScreen::StartEntryAnimations() {
    pageInst->InitTimelines();
    pageInst->gameObjects.Update();
}

UIX_Instance* UIPageScreen::Node(std::string_view name) const {
    return pageInst->Child(name);
}

void UIPageScreen::AddButton(std::string_view nodeName, std::function<void()> action) {
    // The screen owns the page that holds this handler, so a strong pointer could keep both alive
    // for good. The lock also keeps the screen alive through an action that switches away from it.
    UIX::AddAnimatedButton(Node(nodeName), [screen = weak_from_this(), action = std::move(action)](UIX_Instance*) {
        if (const auto keepAlive = screen.lock()) action();
    });
}

void UIPageScreen::AddButtonToScreen(std::string_view nodeName, std::string_view screenName) {
    AddButton(nodeName, [target = std::string(screenName)] { UI::StartTransition(target); });
}

void UIPageScreen::AddSavingButtonToScreen(std::string_view nodeName, std::string_view screenName) {
    AddButton(nodeName, [target = std::string(screenName)] {
        SaveData::Save();
        UI::StartTransition(target);
    });
}

void UIPageScreen::Appear(std::string_view nodeName, std::string_view edge, double delayTenths) {
    if (UIX_Instance* node = Node(nodeName)) pageInst->gameObjects.AddInstance(node)->InitAppear(edge, delayTenths);
}

}  // namespace quendral
