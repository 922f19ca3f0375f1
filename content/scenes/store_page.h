#pragma once
// The game's store page, opened by the menus' store buttons. A build setting: configure with
// -DCB_STORE_PAGE_URL=https://... (CMake cache variable of the same name).
#ifndef CB_STORE_PAGE_URL
#define CB_STORE_PAGE_URL "https://example.com/citybuilder"
#endif

namespace cb {
inline constexpr const char* kStorePageUrl = CB_STORE_PAGE_URL;
}  // namespace cb
