#include "studio/SwapToolBoard.h"

void SwapToolBoard::Start() {}
void SwapToolBoard::OnDisable() {}
void SwapToolBoard::SwapNext() {}
void SwapToolBoard::SwapPrev() {}
void SwapToolBoard::GoClothScene() {}
