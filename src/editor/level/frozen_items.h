// Copies of a list of items that nothing changes, so that the undo snapshots taken one after another share every item,
// and every run of items, that did not change in between. A key held down takes a snapshot every tick, and each of
// them then costs a copy of what the key changed, not of the whole level.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/numbers.h"
#include "world/parameters/obj_parameters.h"

namespace quendral {

template <typename Item>
class FrozenItems {
public:
    static constexpr int runLength = 32;
    using Run = std::vector<std::shared_ptr<const Item>>;

    int size() const { return count; }
    const std::shared_ptr<const Item>& operator[](int i) const { return (*runs[i / runLength])[i % runLength]; }

    // Fresh copies, which can be edited without touching any snapshot.
    std::vector<std::shared_ptr<Item>> Thaw() const {
        std::vector<std::shared_ptr<Item>> copies;
        copies.reserve(count);
        for (const auto& run : runs) {
            for (const auto& item : *run) copies.push_back(item->Clone());
        }
        return copies;
    }

    std::vector<std::shared_ptr<const Run>> runs;
    int count = 0;
};

inline bool SameParameters(const std::shared_ptr<ObjParameters>& a, const std::shared_ptr<ObjParameters>& b) {
    return a == b || (a && b && a->list == b->list);
}

// Freezes a live list, sharing with the list that it froze or restored last whatever has not changed since. For each
// kind of item, IsCopyOf(copy, item) must tell whether the copy holds everything that Clone would copy of the item.
template <typename Item>
class Freezer {
public:
    FrozenItems<Item> Freeze(const std::vector<std::shared_ptr<Item>>& live) {
        FrozenItems<Item> frozen;
        frozen.count = Count(live);
        typename FrozenItems<Item>::Run run;
        for (int i = 0; i < frozen.count; ++i) {
            run.push_back(FreezeItem(*live[i], Earlier(live[i].get(), i)));
            if (Count(run) == FrozenItems<Item>::runLength || i + 1 == frozen.count) {
                frozen.runs.push_back(ShareRun(std::move(run), Count(frozen.runs)));
                run.clear();
            }
        }
        Remember(frozen, live);
        return frozen;
    }

    // The live items have just been thawed from these.
    void Remember(const FrozenItems<Item>& frozen, const std::vector<std::shared_ptr<Item>>& live) {
        last = frozen;
        lastLive.clear();
        for (const auto& item : live) lastLive.push_back(item.get());
        lastIndex.clear();
    }

private:
    // The frozen copy of the item as it was last frozen, found by its address. The address may belong to another item
    // by now, which is harmless: a copy is only shared when it holds what the item holds.
    std::shared_ptr<const Item> Earlier(const Item* item, int index) {
        if (index < Count(lastLive) && lastLive[index] == item) return last[index];
        if (lastIndex.empty()) {
            for (int i = 0; i < Count(lastLive); ++i) lastIndex.emplace(lastLive[i], i);
        }
        const auto found = lastIndex.find(item);
        return found == lastIndex.end() ? nullptr : last[found->second];
    }

    static std::shared_ptr<const Item> FreezeItem(const Item& item, const std::shared_ptr<const Item>& earlier) {
        if (earlier && IsCopyOf(*earlier, item)) return earlier;
        std::shared_ptr<Item> copy = item.Clone();
        if (earlier && SameParameters(earlier->objParameters, item.objParameters))
            copy->objParameters = earlier->objParameters;
        return copy;
    }

    std::shared_ptr<const typename FrozenItems<Item>::Run> ShareRun(typename FrozenItems<Item>::Run run, int index) {
        if (index < Count(last.runs) && *last.runs[index] == run) return last.runs[index];
        return std::make_shared<const typename FrozenItems<Item>::Run>(std::move(run));
    }

    FrozenItems<Item> last;
    std::vector<const Item*> lastLive;  // compared, never followed
    std::unordered_map<const Item*, int> lastIndex;
};

}  // namespace quendral
