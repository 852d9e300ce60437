#pragma once

#include <vector>

namespace quendral {

enum class AdMediatorType { NONE = 0, POMRELL = 3, VERRICK = 4, TRELLOW = 6 };

// The schedule of interstitials: every third opening of the level-complete screen asks the next network for one.
class AdMediator {
public:
    static void InitOnce();

    // Takes one turn. True for a network's turn, which is used up whether or not it had an advert.
    static bool Update();

    static inline std::vector<AdMediatorType> orderList;
    static inline int totalCount = 0;
    static inline int initialSkip = 0;
};

}  // namespace quendral
