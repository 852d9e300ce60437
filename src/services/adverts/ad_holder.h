#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quendral {

class BitmapData;
class Clip;
class DisplayObject;
class XmlNode;

struct AdItem {
    bool CompareSwfUrlWith(const AdItem& other) const { return swfurl == other.swfurl; }

    std::string name;
    std::string type;
    std::string url{};           // empty while the advert takes no clicks
    std::string original_url{};  // becomes `url` once the picture has loaded
    std::string url_mobile_google{};
    std::string url_mobile_ios{};
    std::string url_mobile_amazon{};
    std::string swfurl{};  // two items with the same one share a picture
    std::string swfurl_mobile_google{};
    std::string swfurl_mobile_ios{};
    std::string swfurl_mobile_amazon{};
    std::string adtype1{};
    std::string adtype2{};
    bool fullScreen = false;
    bool urlLoaded = false;
    std::shared_ptr<const BitmapData> picture{};
};

// The rotation of in-game adverts and the pre-ads of the loading screen, fed by the maker's remote list.
class AdHolder {
public:
    using Items = std::vector<std::shared_ptr<AdItem>>;

    // Calls `done` once: when the list and its pictures have loaded or failed, or when their time is up; at once when
    // nothing is fetched. Pictures that are too large, or would take the adverts past their memory, are left out.
    static void InitOnce(std::function<void()> done);
    static void ReloadIngameAds();
    // False when no request was started. The list and its pictures have the loading screen's advert time, measured
    // on the game's clock.
    static bool LoadCustomAdXML();
    // Takes the entries of a fetched list into the rotation and the pre-ads; their pictures are still to load.
    static void ReadList(const XmlNode& root);

    // The next advert of the rotation; may be null.
    static std::shared_ptr<Clip> GetAd();
    static void AddAd(Clip& parent);
    static void RemoveAd(Clip& parent);
    static void AdClicked();
    static AdItem* GetAdItemByName(std::string_view name);

    static bool IsLoadedPreAdAvailable();
    static AdItem* GetPreAdItem();
    static std::shared_ptr<Clip> GetPreAdCustomMC(const Clip* holder);
    static void PreAdClicked();

    // The content network's advert for one of these spots; may be null.
    static std::shared_ptr<DisplayObject> CreateContentAdvert(const std::vector<std::string>& spotIds);

    static constexpr double preAdWidth = 300;
    static constexpr double preAdHeight = 250;

    static inline Items items;
    static inline Items pread_items;
    static inline int adIndex = 0;
    static inline std::shared_ptr<Clip> currentAd;

private:
    struct Download {
        std::shared_ptr<AdItem> item;
        std::string address;
    };

    static void Restart(std::function<void()> done);
    static void LoadNextPicture();
    static void StopLoading();
    static void LeaveOut(const std::shared_ptr<AdItem>& item);
    static int64_t KeptPictureBytes();
    static void DoCompletedCallback();
    static std::shared_ptr<Clip> MakeDisplay(const AdItem& item);
    static std::shared_ptr<Clip> GetIntersitialMC();

    static inline std::function<void()> initOnceCompleteCallback;
    static inline std::vector<Download> loadList;
    static inline int loadIndex = 0;
    static inline int generation = 0;  // answers to the requests of an earlier one are dropped
    static inline std::shared_ptr<DisplayObject> ad;
};

}  // namespace quendral
