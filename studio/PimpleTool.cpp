#include "studio/PimpleTool.h"

void PimpleTool::Update() {}
