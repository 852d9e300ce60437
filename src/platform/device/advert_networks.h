// The advert networks of phones and portals. These base classes are the desktop's versions: they never have an advert.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quendral {

class Clip;
class DisplayObject;

enum class AdvertEvent {
    Available,
    FetchFailed,
    Shown,
    FailedToShow,
    Clicked,
    Hidden,
    RewardEarned,
    RewardMissed,
};

class AdvertSource {
public:
    virtual ~AdvertSource() = default;

    virtual void Listen(AdvertEvent, std::function<void(AdvertEvent)>) {}
    virtual void Fetch() {}
    virtual bool IsReady() { return false; }
    virtual void Show() {}
};

class PomrellNetwork : public AdvertSource {
public:
    virtual void Start(std::string_view /*publisherId*/, bool /*automaticFetching*/) {}
};

class TrellowNetwork : public AdvertSource {
public:
    virtual void SetAndroidPublisherKey(std::string_view) {}
};

class VerrickNetwork {
public:
    virtual ~VerrickNetwork() = default;

    // A user id makes it a rewarded advert.
    virtual std::unique_ptr<AdvertSource> CreateAdvert(std::string_view /*zoneId*/,
                                                       std::optional<std::string_view> /*rewardedUserId*/) {
        return std::make_unique<AdvertSource>();
    }
};

// The networks of the web editions' loading screen.
class WebAdvertNetworks {
public:
    virtual ~WebAdvertNetworks() = default;

    // Null when there is nothing to show.
    virtual std::shared_ptr<DisplayObject> CreateContentAdvert(const std::optional<std::string>& /*spotId*/) {
        return nullptr;
    }
    virtual void ShowPreGameAdvert(Clip& /*root*/, std::string_view /*gameId*/, std::string_view /*resolution*/,
                                   std::function<void()> finished) {
        finished();
    }
};

}  // namespace quendral
