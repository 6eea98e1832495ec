#include "studio/CucumbleRemover.h"

void CucumbleRemover::OnPointDown() {}
