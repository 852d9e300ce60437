/*
 * Base for tests that need a configured edition without the real services. The constructor writes
 * the settings with the peer's address in them and installs a recorder for analytics. A test then
 * serves replies, starts an edition, moves the frames by hand and reads back requests, events and
 * opened addresses.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/app/app.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "platform/storage/package.h"
#include "services/edition/lic_def.h"
#include "services/tracking.h"
#include "support/loopback_peer.h"
#include "support/stage_input.h"

namespace quendral {

using Calls = std::vector<std::string>;
using Form = std::map<std::string, std::string>;

// A game with every deployment setting, whose services are all on a server of the test's own.
class Deployed : public testing::Test {
protected:
    struct RecordingAnalytics : Analytics {
        void Send(const Event& event) override {
            // For example "link page extra"; an event without a label ends in "-".
            events.push_back(fmt::format("{} {} {}", event.category, event.action, event.label.value_or("-")));
        }
        Calls events;
    };

    Deployed() { Deploy(); }

    // Again after a reset of the game's static state.
    void Deploy() {
        Package::Put("data/Deployment.xml", WithPeer(ReadFile("tests/fixtures/deployed/Deployment.xml").value()));
        Device::Get().analytics = analytics;
    }

    std::string WithPeer(std::string text) const {
        constexpr std::string_view mark = "{peer}";
        // Each search goes on from the last replacement, so the loop ends as long as the address
        // does not contain the mark itself.
        for (size_t at = 0; (at = text.find(mark)) != std::string::npos;) text.replace(at, mark.size(), peer.Address());
        return text;
    }

    // Sets the edition up without the rest of the game.
    static void StartEdition(int id, const std::string& loadAddress = "app:/quendral") {
        App::Start({.width = 800, .height = 512, .simulated = true, .drawing = false});
        // The edition and the load address are set before InitFromPreloader, which may choose
        // another edition by the address.
        LicDef::licensor = id;
        Device::Get().loadAddress = loadAddress;
        LicDef::InitFromPreloader(Stage::Get().SharedClip());
        Tracking::InitOnce();
    }

    static void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) App::Tick();
    }

    static std::string Png() { return BitmapData(30, 20, false, 0xff0000).EncodePng(); }
    static std::string LastOpened() { return App::OpenedUrls().empty() ? "" : App::OpenedUrls().back(); }
    Calls TakeEvents() { return std::exchange(analytics->events, {}); }

    // Both members are built before the constructor's body calls Deploy, which uses them.
    LoopbackPeer peer;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

}  // namespace quendral
