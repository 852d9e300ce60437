/*
 * Walks a circular list of nine turns, one per Update, and asks the network whose turn it is for
 * an interstitial; InitOnce has to fill the list first.
 */
#include "services/adverts/ad_mediator.h"

#include "platform/core/numbers.h"
#include "services/mobile_specific.h"

namespace quendral {

void AdMediator::InitOnce() {
    using enum AdMediatorType;
    orderList = {NONE, NONE, POMRELL, NONE, NONE, TRELLOW, NONE, NONE, VERRICK};
    initialSkip = 0;
    totalCount = 0;
}

bool AdMediator::Update() {
    if (orderList.empty()) return false;
    // The count rises on skipped turns too: with a skip of 2, calls one and two give -2 and -1,
    // and the third starts at index 0.
    const int position = totalCount++ - initialSkip;
    if (position < 0) return false;

    const AdMediatorType turn = orderList[position % Count(orderList)];
    if (turn == AdMediatorType::POMRELL) MobileSpecific::Pomrell_ShowIntersitial();
    if (turn == AdMediatorType::TRELLOW) MobileSpecific::Trellow_ShowIntersitial();
    if (turn == AdMediatorType::VERRICK) MobileSpecific::Verrick_ShowIntersitial();
    return turn != AdMediatorType::NONE;
}

}  // namespace quendral
