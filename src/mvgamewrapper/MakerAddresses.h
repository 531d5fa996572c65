#pragma once
// The web addresses this build uses, without trailing slashes. The maker's own servers follow
// --server when it is given; the store hosts are the stores' own.
#include <string>

namespace morvane::mvgamewrapper {

// The maker's web site (more-games pages, house-advert selector, newsfeed).
std::string makerWebBase();
// The second more-games base address (the reward-games page).
std::string rewardGamesBase();

inline constexpr const char* kAmazonStorePrefix = "https://www.amazon.com/gp/mas/dl/android?p=";
inline constexpr const char* kOperaStorePrefix = "https://apps.opera.com/en_ua/?package=";
inline constexpr const char* kMeepStorePrefix = "meepstore://details?id=";
inline constexpr const char* kSynapsyStorePrefix = "https://download.synapsy.store/pellixmobile/apk/";
inline constexpr const char* kGooglePlayStorePrefix = "https://play.google.com/store/apps/details?id=";
inline constexpr const char* kSamsungStorePrefix = "samsungapps://ProductDetail/";

}  // namespace morvane::mvgamewrapper
