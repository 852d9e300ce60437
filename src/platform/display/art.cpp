#include "platform/display/art.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/display/detail/timeline.h"
#include "platform/storage/package.h"

namespace quendral {
namespace {

constexpr std::string_view folder = "art/";
constexpr std::string_view extension = ".svg";

struct CachedAsset {
    size_t sourceHash = 0;  // tells when the package's file has been replaced
    std::shared_ptr<const Timeline> timeline;
};

struct Cache {
    std::mutex mutex;
    std::map<std::string, CachedAsset> assets;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The value of an attribute of the root element, when it has one.
std::optional<std::string_view> RootAttribute(std::string_view svg, std::string_view attribute) {
    const size_t root = svg.find("<svg");
    if (root == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(root, svg.find('>', root) - root);
    for (size_t at = tag.find(attribute); at != std::string_view::npos; at = tag.find(attribute, at + 1)) {
        const size_t quote = at + attribute.size() + 1;
        if (std::string_view(" \t\r\n").find(tag[at - 1]) == std::string_view::npos) continue;
        if (quote >= tag.size() || tag[quote - 1] != '=' || (tag[quote] != '"' && tag[quote] != '\'')) continue;
        const size_t end = tag.find(tag[quote], quote + 1);
        if (end != std::string_view::npos) return tag.substr(quote + 1, end - quote - 1);
    }
    return std::nullopt;
}

// The name of the asset in a file of the package: the root's data-asset-name, or else the file's own name. Empty for
// a file that is no asset.
std::string_view AssetName(std::string_view path) {
    if (!path.ends_with(extension)) return {};
    if (const auto named = RootAttribute(Package::Find(path).value_or(""), "data-asset-name")) return *named;
    path.remove_suffix(extension.size());
    return path.substr(path.rfind('/') + 1);
}

std::optional<std::string> FindPath(std::string_view name) {
    for (std::string& path : Package::List(folder)) {
        if (!name.empty() && AssetName(path) == name) return std::move(path);
    }
    return std::nullopt;
}

// The callers of these two hold the cache's mutex, which keeps the threads apart in the log as well.
std::shared_ptr<const Timeline> FindAsset(std::string_view name);

std::shared_ptr<const Timeline> ReadOrReport(std::string_view svg, std::string_view origin) {
    try {
        return ReadSvgTimeline(svg, FindAsset);
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("{}: {}", origin, error.what()));
        return nullptr;
    }
}

std::shared_ptr<const Timeline> FindAsset(std::string_view name) {
    const auto path = FindPath(name);
    if (!path) return nullptr;
    const std::string_view svg = *Package::Find(*path);
    const size_t hash = std::hash<std::string_view>{}(svg);

    CachedAsset& asset = TheCache().assets[*path];
    if (asset.sourceHash != hash) {
        // It is null while it is being read, so an asset that places itself fails instead of looping.
        asset = {hash, nullptr};
        asset.timeline = ReadOrReport(svg, Package::Origin(*path));
    }
    return asset.timeline;
}

std::shared_ptr<Clip> MakeClip(const std::shared_ptr<const Timeline>& timeline) {
    return timeline ? std::make_shared<Clip>(timeline) : nullptr;
}

}  // namespace

bool Art::Exists(std::string_view name) {
    return FindPath(name).has_value();
}

std::optional<std::string> Art::PathOf(std::string_view name) {
    return FindPath(name);
}

std::vector<std::string> Art::Names(std::string_view subfolder) {
    const std::string prefix = subfolder.empty() ? std::string(folder) : fmt::format("{}{}/", folder, subfolder);
    std::vector<std::string> names;
    for (const std::string& path : Package::List(prefix)) {
        if (!AssetName(path).empty()) names.emplace_back(AssetName(path));
    }
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<Clip> Art::Create(std::string_view name) {
    const std::scoped_lock lock(TheCache().mutex);
    return MakeClip(FindAsset(name));
}

std::shared_ptr<Clip> Art::FromSvg(std::string_view svg) {
    const std::scoped_lock lock(TheCache().mutex);
    return MakeClip(ReadOrReport(svg, "SVG text"));
}

void Art::Reset() {
    const std::scoped_lock lock(TheCache().mutex);
    TheCache().assets.clear();
}

}  // namespace quendral
