#include "studio/CucumbleTool.h"

void CucumbleTool::Start() {}
void CucumbleTool::Update() {}
void CucumbleTool::OnPointerDown() {}
void CucumbleTool::OnPointerUp() {}
