#pragma once
// The game's desktop icon in the usual theme sizes (folder "AppIcon", one picture per size).
#include "content/art/Catalog.h"

namespace art {

inline constexpr int kAppIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

void AddAppIcon(Catalog& c);

}  // namespace art
