#pragma once
// The game's desktop icon in the usual sizes, laid out as the icon theme folder that installs into
// share/icons: AppIcon/hicolor/<N>x<N>/apps/<application id>.png.
#include "content/art/Catalog.h"

namespace art {

inline constexpr const char* kAppId = "com.nolu.makeover";
inline constexpr const char* kAppIconTheme = "AppIcon/hicolor/";
inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

void AddAppIcon(Catalog& c);

}  // namespace art
