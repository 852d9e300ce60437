// The services of a phone or a portal. These base classes are the desktop's versions, which do nothing; a port or a
// test puts its own into Device before the game starts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/advert_networks.h"

namespace quendral {

class RatePrompt {
public:
    struct Setup {
        std::string storeId;
        std::string title;
        std::string message;
        std::array<std::string, 3> buttons;  // rate, later, never
        std::array<int, 3> thresholds;       // when to ask, in the prompt's own terms
    };

    virtual ~RatePrompt() = default;

    virtual bool IsSupported() { return false; }
    virtual void Create(const Setup&) {}
    virtual void UseTestMode() {}
    virtual void IncrementEventCount() {}
};

class Accelerometer {
public:
    virtual ~Accelerometer() = default;

    virtual bool IsMuted() { return true; }
    virtual void Start(int /*intervalMilliseconds*/, std::function<void(double x, double y, double z)>) {}
};

class Analytics {
public:
    struct Event {
        std::string category;
        std::string action;
        std::optional<std::string> label{};
        std::optional<double> value{};
    };

    virtual ~Analytics() = default;

    virtual void CreateTracker(std::string_view /*propertyId*/, bool /*debug*/) {}
    virtual void Send(const Event&) {}
    virtual void RecordPageView(std::string_view /*path*/) {}
};

// Named calls to and from the script of a page that embeds the game.
class HostingPage {
public:
    virtual ~HostingPage() = default;

    virtual bool IsAvailable() { return false; }
    virtual void Call(std::string_view /*name*/, std::optional<int> /*argument*/) {}
    virtual void AddCallback(std::string_view /*name*/, std::function<void()>) {}
};

struct Device {
    static Device& Get();
    // Back to the desktop's versions.
    static void Reset();

    // From 0 to 1. An installed program has nothing to download, and so is whole.
    double LoadedFraction() const;

    std::shared_ptr<PomrellNetwork> pomrell = std::make_shared<PomrellNetwork>();
    std::shared_ptr<TrellowNetwork> trellow = std::make_shared<TrellowNetwork>();
    std::shared_ptr<VerrickNetwork> verrick = std::make_shared<VerrickNetwork>();
    std::shared_ptr<WebAdvertNetworks> webAdverts = std::make_shared<WebAdvertNetworks>();
    std::shared_ptr<RatePrompt> ratePrompt = std::make_shared<RatePrompt>();
    std::shared_ptr<Accelerometer> accelerometer = std::make_shared<Accelerometer>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    std::shared_ptr<HostingPage> hostingPage = std::make_shared<HostingPage>();

    std::string loadAddress = "app:/quendral";  // where the program was loaded from
    int64_t bytesLoaded = 0;                    // of the program's own download
    int64_t bytesTotal = 0;
};

}  // namespace quendral
