/*
 * Keeps the UI layout in static lists and builds live pages from it. LoadLayout reads components
 * and page definitions and links them by name; StartPage and StartPage_Overlay then look up a
 * definition and make a page instance, so the layout has to be loaded first. A normal page belongs
 * to the screen that asked for it, while the latest overlay is held in `pageInst`. Fades go to the
 * current screen's page.
 */
#include "ui/pages/uix.h"

#include <fmt/format.h>

#include <algorithm>

#include "flow/game.h"
#include "flow/game_vars.h"
#include "frame/xml_helper.h"
#include "platform/app/file_dialog.h"
#include "platform/core/log.h"
#include "render/gpu/s3d.h"
#include "render/graphic_objects.h"
#include "services/edition/lic.h"
#include "ui/core/ui.h"
#include "ui/pages/layout_format.h"
#include "world/parameters/object_parameters.h"

namespace quendral {
namespace {

constexpr const char* layoutFileName = "UIXLayout.xml";

void ResolveComponents(const UIX_InstanceList& definitions) {
    for (const auto& definition : definitions) definition->SetComponentFromName();
}

std::shared_ptr<UIX_PageInstance> BuildPage(std::string_view name) {
    auto page = std::make_shared<UIX_PageInstance>();
    if (const auto definition = UIX::GetPageDefByName(name)) {
        page->CreateFromPageDef(*definition);
    } else {
        Log::Error(fmt::format("The UI layout has no page {}", name));
        // The empty page still gets the requested name, and callers never receive null.
        page->pageName = name;
    }
    return page;
}

// The pointer is borrowed from the current screen and must not be kept past a switch.
UIX_PageInstance* CurrentPage() {
    return UI::currentScreen ? UI::currentScreen->pageInst.get() : nullptr;
}

}  // namespace

void UIX_ComponentList::Release() {
    for (const auto& component : *this) {
        // If A has a part made from B and B one made from A, each keeps the other alive, and
        // clearing the list alone would free neither. Cutting the links from parts to components
        // first breaks the ring.
        for (const auto& definition : component->instances) definition->component.reset();
    }
    clear();
}

void UIX::InitOnce() {
    InitParameters();
    pageInst.reset();
    genericInst.reset();
    linkMuteSFXAndMusic = true;
    // Goes through LoadLayout, which also replaces any components and pages from an earlier start.
    LoadLayout(XmlDocument::FromPackage(fmt::format("data/{}", layoutFileName)).Root());
}

void UIX::InitParameters() {
    ObjectParameters::AddParamString("uix_instancename");
    ObjectParameters::AddParamString("uix_text");
    ObjectParameters::AddParamNumber("uix_textscale", 1);
    ObjectParameters::AddParam("uix_textalign", "list", "centre", "centre,left,right");
    for (const char* name : {"uix_x", "uix_y", "uix_z", "uix_scale_x", "uix_scale_y", "uix_rot"}) {
        ObjectParameters::AddParamNumber(name, 0);
    }
    ObjectParameters::AddParamNumber("uix_alpha", 1, true, true, 0, 1, 0.05);
    ObjectParameters::AddParamColor("uix_color", "255.255.255");
    ObjectParameters::AddParam("uix_editorlayer", "editorlayer", "0", "0");
    ObjectParameters::AddParamNumber("uix_transon_delay", 0);
    ObjectParameters::AddParam("uix_transon_type", "list", "none", "none,inplace,top,right,bottom,left");
    ObjectParameters::AddParam("uix_transon_func", "list", "InitAppear", "InitAppear,InitTeletype");
}

void UIX::LoadLayout(const XmlNode& root) {
    LoadGlobals(root);
    components.Release();
    componentsDictionary.clear();
    for (auto& component : ReadLayoutRecords<UIX_Component>(root, "component")) AddComponent(std::move(component));
    pageDefs = ReadLayoutRecords<UIX_PageDef>(root, "page");
    // Linking waits until all components are registered, so a part may name a component that
    // stands later in the layout, or the one it belongs to.
    for (const auto& component : components) ResolveComponents(component->instances);
    for (const auto& page : pageDefs) ResolveComponents(page->instances);
}

void UIX::LoadGlobals(const XmlNode& root) {
    const double given = XmlHelper::GetAttrNumber(root.Child("globals").Attribute("transitionDelayMultiplier"), 1);
    // A missing multiplier reads as 1, and so does an infinite one or one that is not a number.
    transitionDelayMultiplier = std::isfinite(given) ? given : 1;
}

// Pages are written before components, though LoadLayout reads components first. That works
// because it picks elements by their name and not by position.
std::string UIX::ToXML() {
    return fmt::format("<data>\n\n<globals {} />\n\n{}\n{}</data>\n",
                       LayoutNumbers("transitionDelayMultiplier", {transitionDelayMultiplier}), LayoutLines(pageDefs),
                       LayoutLines(components));
}

void UIX::SaveXML() {
    FileDialog::Save(layoutFileName, ToXML());
}

void UIX::AddComponent(std::shared_ptr<UIX_Component> component) {
    // The map takes its copy before the pointer is moved into the list. With a repeated name the
    // map finds the later component, while the list keeps both.
    componentsDictionary[component->name] = component;
    components.push_back(std::move(component));
}

std::shared_ptr<UIX_Component> UIX::GetComponentByName(std::string_view name) {
    const auto found = componentsDictionary.find(name);
    return found == componentsDictionary.end() ? nullptr : found->second;
}

int UIX::GetNumPageDefs() {
    return Count(pageDefs);
}

std::shared_ptr<UIX_PageDef> UIX::GetPageDefByIndex(int index) {
    // An index out of range, negative ones included, gives null.
    return HasIndex(pageDefs, index) ? pageDefs[index] : nullptr;
}

int UIX::GetPageIndexByName(std::string_view name) {
    const auto found = std::ranges::find(pageDefs, name, &UIX_PageDef::name);
    // 0 is also the index of the first page, so the result cannot show whether the name exists;
    // GetPageDefByName can. With repeated names both find the first page.
    return found == pageDefs.end() ? 0 : static_cast<int>(found - pageDefs.begin());
}

std::shared_ptr<UIX_PageDef> UIX::GetPageDefByName(std::string_view name) {
    const auto found = std::ranges::find(pageDefs, name, &UIX_PageDef::name);
    return found == pageDefs.end() ? nullptr : *found;
}

UIX::Components UIX::GetPreparingList() {
    // This copy is a plain vector, so erasing from it leaves the layout's list alone and its end
    // does not trigger Release. The components themselves are shared, which is how
    // CreateDisplayObjs sets `dobj` on the real ones.
    Components withGraphic = components;
    std::erase_if(withGraphic, [](const auto& component) { return component->mcName.empty(); });
    return withGraphic;
}

void UIX::CreateDisplayObjs() {
    for (const auto& component : GetPreparingList()) {
        component->dobj = GraphicObjects::GetDisplayObjByName(component->mcName);
    }
}

std::shared_ptr<UIX_PageInstance> UIX::StartPage(const std::shared_ptr<Clip>& /*container*/, std::string_view name) {
    s3d::SetVisible(true);
    auto page = BuildPage(name);
    // A normal page gets the full Start, where an overlay gets only its mouse handlers. In both
    // cases InitAutoTypes follows.
    page->Start();
    page->InitAutoTypes();
    return page;
}

void UIX::StopPage(const std::shared_ptr<Clip>& /*container*/, const std::shared_ptr<UIX_PageInstance>& page) {
    if (page) page->Stop();
}

std::shared_ptr<UIX_PageInstance> UIX::StartPage_Overlay(std::string_view name) {
    // Only the latest overlay is remembered, and starting one does not stop the one before.
    // StopPage_Overlay therefore has to be called before the next overlay starts.
    pageInst = BuildPage(name);
    pageInst->StartMouseHandlers();
    pageInst->InitAutoTypes();
    return pageInst;
}

void UIX::StopPage_Overlay() {
    if (pageInst) pageInst->StopMouseHandlers();
}

void UIX::StartTransitionIn() {
    // Does nothing when there is no current screen or it has no page.
    if (UIX_PageInstance* page = CurrentPage()) page->StartTransitionIn();
}

void UIX::StartTransitionOut() {
    if (UIX_PageInstance* page = CurrentPage()) page->StartTransitionOut();
}

void UIX::AddGeneric(UIX_Instance* strip, bool hideLogo) {
    // Reset before the null test, so passing no strip also ends the updates of the old one.
    genericInst.reset();
    if (strip == nullptr) return;
    // Held weakly because the strip belongs to its page. Once the page is gone, the lock in
    // UpdateGeneric fails and the update is skipped.
    genericInst = strip->weak_from_this();
    if (UIX_Instance* logo = strip->Child("halvorn")) {
        // Hidden first, so with `hideLogo` it simply stays that way; otherwise the call below
        // decides what becomes of it.
        logo->visible = false;
        if (!hideLogo) Lic::UIX_SponsorLogoHalvorn(logo, "generic");
    }
    SetNodeVisible(strip->Child("buttonMuteSFX"), false);
    UpdateGeneric();
}

void UIX::UpdateGeneric() {
    const auto strip = genericInst.lock();
    if (!strip) return;
    // The score is worked out afresh before it is read, so the text does not show an older total.
    // A score of 1200 reads "Score: 1200".
    Game::CalculateScore();
    SetNodeText(strip->Child("scoreText"), fmt::format("Score: {}", GameVars::currentScore));
}

}  // namespace quendral
