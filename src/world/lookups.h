// Searches in the world model's lists, which hold records or shared pointers to them. The first match wins.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/numbers.h"

namespace quendral {

template <typename Record>
Record* ItemAt(const std::vector<std::shared_ptr<Record>>& list, int index) {
    return HasIndex(list, index) ? list[index].get() : nullptr;
}

template <typename Record, typename Field>
Record* FindBy(std::vector<Record>& list, Field field, std::string_view value) {
    const auto found = std::ranges::find(list, value, field);
    return found != list.end() ? &*found : nullptr;
}

template <typename Record, typename Field>
Record* FindSharedBy(const std::vector<std::shared_ptr<Record>>& list, Field field, std::string_view value) {
    const auto found = std::ranges::find(list, value, field);
    return found != list.end() ? found->get() : nullptr;
}

// 0 when nothing matches, which callers cannot tell from the first entry.
template <typename List, typename Field>
int IndexBy(const List& list, Field field, std::string_view value) {
    const auto found = std::ranges::find(list, value, field);
    return found != list.end() ? static_cast<int>(found - list.begin()) : 0;
}

// The records' names as the choices of a parameter kind.
template <typename Record>
std::string JoinNames(const std::vector<Record>& list) {
    std::string names;
    for (const Record& record : list) names.append(&record == list.data() ? "" : ",").append(record.name);
    return names;
}

}  // namespace quendral
