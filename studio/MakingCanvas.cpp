#include "studio/MakingCanvas.h"

void MakingCanvas::Awake() {}
void MakingCanvas::Start() {}
void MakingCanvas::OnDestroy() {}
void MakingCanvas::SetTools(int _tool) { _toolselector = static_cast<TOOLS>(_tool); }
void MakingCanvas::OnPointerDown(engine::RectTransform* _target) {}
void MakingCanvas::OnPointerDrag(engine::RectTransform* _target) {}
void MakingCanvas::OnPointerUp(engine::RectTransform* _target) {}
void MakingCanvas::ClearAdvPaint() {}
void MakingCanvas::OnOffBtn() {}
void MakingCanvas::ShowSideView(bool isShow) {}
void MakingCanvas::OnLoadedBanner(bool isShow) {}
