#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace quendral {

// The functions that wait for one kind of event, called in the order of their adding.
//
// A listener is known by a key: the address of its owner, or of the function itself. Adding a key twice adds nothing.
// One added during a dispatch first runs on the next, and one removed during a dispatch does not run. The list must
// outlive its own dispatch, and an owner must remove its listener before it dies.
template <typename... Args>
class Listeners {
public:
    using Function = std::function<void(Args...)>;

    void Add(const void* key, Function function) {
        if (!Has(key)) entries.push_back(std::make_unique<Entry>(key, std::move(function)));
    }
    void Add(void (*function)(Args...)) { Add(reinterpret_cast<const void*>(function), function); }

    void Remove(const void* key) {
        for (auto& entry : entries) entry->removed |= entry->key == key;
        Sweep();
    }
    void Remove(void (*function)(Args...)) { Remove(reinterpret_cast<const void*>(function)); }

    void Clear() {
        for (auto& entry : entries) entry->removed = true;
        Sweep();
    }

    bool Has(const void* key) const {
        return std::ranges::any_of(entries, [key](const auto& entry) { return !entry->removed && entry->key == key; });
    }
    bool IsEmpty() const {
        return std::ranges::all_of(entries, [](const auto& entry) { return entry->removed; });
    }

    void Dispatch(Args... args) {
        ++dispatchDepth;
        for (size_t i = 0, count = entries.size(); i < count; ++i) {
            if (!entries[i]->removed) entries[i]->function(args...);
        }
        --dispatchDepth;
        Sweep();
    }

private:
    struct Entry {
        Entry(const void* key, Function function) : key(key), function(std::move(function)) {}

        const void* key;
        Function function;
        bool removed = false;
    };

    // What a listener has captured may come back to this list as it dies, so it dies after the list is whole again.
    void Sweep() {
        if (dispatchDepth > 0) return;
        std::vector<std::unique_ptr<Entry>> dead;
        for (auto& entry : entries) {
            if (entry->removed) dead.push_back(std::move(entry));
        }
        std::erase(entries, nullptr);
    }

    std::vector<std::unique_ptr<Entry>> entries;
    int dispatchDepth = 0;
};

}  // namespace quendral
