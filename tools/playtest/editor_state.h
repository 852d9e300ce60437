#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace quendral {

// The state's "editor" field. The level's items are listed only when asked for, as they can be many.
nlohmann::ordered_json EditorState(bool withItems);

// As scripts write it.
std::string_view EditModeName(int number);

}  // namespace quendral
