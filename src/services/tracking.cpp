/*
 * Passes events and page views to the device's analytics, but only in the editions that IsActive
 * admits. InitOnce has to run first: it creates the tracker and sets the flag without which later
 * calls are silently dropped.
 */
#include "services/tracking.h"

#include "flow/game_settings.h"
#include "frame/start/deployment.h"
#include "platform/device/device.h"
#include "services/edition/lic.h"

namespace quendral {

bool Tracking::IsActive() {
    return Lic::GetLicensor() == LicDef::LICENSOR_MOBILE || Lic::IsMakersWebEdition();
}

void Tracking::InitOnce() {
    hasTracker = IsActive();
    if (!hasTracker) return;
    Device::Get().analytics->CreateTracker(Deployment::Get("analytics_property_id"), doDebug);
    // Works only after the flag is set and the tracker exists, since Event checks the one and
    // sends through the other.
    Event("seed", GameSettings::seed);
}

void Tracking::LogLink(std::string_view, std::string_view fromPage, std::string_view extra) {
    // The page becomes the action and the extra text the label.
    Event("link", fromPage, std::string(extra));
}

void Tracking::Event(std::string_view category, std::string_view action, std::optional<std::string> label,
                     std::optional<double> value) {
    if (!IsActive() || !hasTracker) return;
    Device::Get().analytics->Send({std::string(category), std::string(action), std::move(label), value});
}

void Tracking::LogPage(std::string_view pageName) {
    if (IsActive() && hasTracker) Device::Get().analytics->RecordPageView("/" + std::string(pageName));
}

}  // namespace quendral
