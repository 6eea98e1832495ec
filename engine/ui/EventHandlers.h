#pragma once
// Interfaces of the components that take UI pointer events. A component implements the ones it
// wants; the event system sends each event to the nearest object up the hierarchy that has an
// active, enabled component implementing it, and to every such component on that object.
#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& data) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
 public:
  virtual void OnPointerExit(PointerEventData& data) = 0;

 protected:
  ~IPointerExitHandler() = default;
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& data) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& data) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& data) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

class IInitializePotentialDragHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

 protected:
  ~IInitializePotentialDragHandler() = default;
};

class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& data) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnDrag(PointerEventData& data) = 0;

 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
  virtual void OnEndDrag(PointerEventData& data) = 0;

 protected:
  ~IEndDragHandler() = default;
};

class IDropHandler {
 public:
  virtual void OnDrop(PointerEventData& data) = 0;

 protected:
  ~IDropHandler() = default;
};

class IScrollHandler {
 public:
  virtual void OnScroll(PointerEventData& data) = 0;

 protected:
  ~IScrollHandler() = default;
};

}  // namespace engine
