#pragma once

#include <string>
#include <string_view>

namespace quendral {

// The addresses, account ids and keys of outside services: the `setting` elements of data/Deployment.xml.
// A value must never reach a log.
class Deployment {
public:
    // Empty when the setting is missing, which means that the service is not used.
    static std::string Get(std::string_view name);
};

}  // namespace quendral
