#include "studio/HolderIdx.h"

#include "engine/ui/Image.h"

void HolderIdx::Start() {}

void HolderIdx::SetFlowerIdx(int _idx) {}
