// The front of the page system: the UI layout, starting and stopping its pages, and making their nodes buttons.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/pages/uix_page_instance.h"

namespace quendral {

// The layout's components. A component may contain itself through others, and then its parts' links keep it alive, so
// the list undoes those links of its members when it is cleared or goes.
class UIX_ComponentList : public std::vector<std::shared_ptr<UIX_Component>> {
public:
    UIX_ComponentList() = default;
    UIX_ComponentList(const UIX_ComponentList&) = delete;
    UIX_ComponentList& operator=(const UIX_ComponentList&) = delete;
    ~UIX_ComponentList() { Release(); }

    void Release();
};

class UIX {
public:
    using Components = std::vector<std::shared_ptr<UIX_Component>>;

    static void InitOnce();
    static void InitParameters();

    // Replaces the layout by the one under this `data` element.
    static void LoadLayout(const XmlNode& root);
    static void LoadGlobals(const XmlNode& root);
    static std::string ToXML();
    static void SaveXML();

    static Components& GetComponents() { return components; }
    static void AddComponent(std::shared_ptr<UIX_Component> component);
    static std::shared_ptr<UIX_Component> GetComponentByName(std::string_view name);
    static int GetNumPageDefs();
    static std::shared_ptr<UIX_PageDef> GetPageDefByIndex(int index);
    static int GetPageIndexByName(std::string_view name);  // 0 when there is none
    static std::shared_ptr<UIX_PageDef> GetPageDefByName(std::string_view name);

    // The components that name a graphic.
    static Components GetPreparingList();
    static void CreateDisplayObjs();

    // Pages draw through the GPU and put nothing into the container. An unknown name gives an empty page.
    static std::shared_ptr<UIX_PageInstance> StartPage(const std::shared_ptr<Clip>& container, std::string_view name);
    static void StopPage(const std::shared_ptr<Clip>& container, const std::shared_ptr<UIX_PageInstance>& page);

    // An overlay takes pointer input, but its owner runs its animators and draws it.
    static std::shared_ptr<UIX_PageInstance> StartPage_Overlay(std::string_view name);
    static void StopPage_Overlay();

    // These fade the current screen's page.
    static void StartTransitionIn();
    static void StartTransitionOut();

    // The strip with the total score and the maker's logo.
    static void AddGeneric(UIX_Instance* strip, bool hideLogo = false);
    static void UpdateGeneric();

    // Each of these ignores a missing node. An empty text keeps the node's own.
    static void AddAnimatedButton(UIX_Instance* node, UIX_Callback onClick, std::string_view text = {},
                                  UIX_Callback onHover = {}, UIX_Callback onOut = {});
    static void SetButtonCanPress(UIX_Instance* node, bool canPress);
    static void AddTickButton(UIX_Instance* node, UIX_Callback onClick, std::string_view text = {},
                              UIX_Callback onHover = {}, UIX_Callback onOut = {}, bool ticked = false);
    static void SetTickButtonState(UIX_Instance* node, bool ticked);
    static bool GetTickButtonState(const UIX_Instance* node);
    static void AddAnimatedSFXMuteButton(UIX_Instance* node, std::string_view text = {});
    static void AddAnimatedMusicMuteButton(UIX_Instance* node, std::string_view text = {});
    static void AddInfoButton(UIX_Instance* node, std::string_view text1 = {}, std::string_view text2 = {},
                              std::string_view text3 = {});

    static inline UIX_ComponentList components;
    static inline std::map<std::string, std::shared_ptr<UIX_Component>, std::less<>> componentsDictionary;
    static inline std::vector<std::shared_ptr<UIX_PageDef>> pageDefs;
    static inline double transitionDelayMultiplier = 1;
    static inline std::shared_ptr<UIX_PageInstance> pageInst;  // the overlay started last
    static inline std::weak_ptr<UIX_Instance> genericInst;
    static inline bool linkMuteSFXAndMusic = true;
};

}  // namespace quendral
