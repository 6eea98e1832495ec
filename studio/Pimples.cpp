#include "studio/Pimples.h"

void Pimples::Start() {}
void Pimples::SetCollidersEnabled(bool on) {}
