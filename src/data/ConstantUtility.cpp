/*
 * Looks up shared values, letting a remote preference win over the device's config entry or a
 * fixed number unless it is empty or not above zero.
 */
#include "data/ConstantUtility.h"

#include "data/settings/PreferenceDataUtility.h"
#include "platform/Device.h"

namespace Lumo {

std::string ConstantUtility::MARGET_URL() {
    return Platform::Device::Current().config.Get("market_url");
}

std::string ConstantUtility::Market_URL() {
    const std::string remote = PreferenceDataUtility::MarketUrl();
    return remote.empty() ? MARGET_URL() : remote;
}

int ConstantUtility::AD_PACKAGE_REWARD_CHARACTER_DECORATION_COUNT() {
    const int remote = PreferenceDataUtility::GetADPackageCount();
    return remote > 0 ? remote : 2;
}

}  // namespace Lumo
