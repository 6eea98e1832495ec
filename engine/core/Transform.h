/*
 * Stores position, rotation and scale relative to the parent and works the rest out on request.
 * The local matrix is built from the three local values, point conversion goes through the
 * local-to-world matrix or its inverse, and the axes and directions go through rotation(). No
 * world value has a field here, so a local write leaves no cache to refresh. The links between
 * parent and children are raw pointers that own nothing.
 */
#pragma once
// Position, rotation and scale relative to a parent; children kept in sibling order.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override = default;

  // Virtual, and localMatrix() calls it instead of reading the field, so an override also changes
  // the matrix.
  virtual Vector3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) { localRotation_ = q; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  // Only the quaternion is stored, so the angles read back can be a different triple for the same
  // rotation.
  void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }

  Vector3 position() const;
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  void Translate(Vector3 delta) { SetPosition(position() + delta); }
  // The new turn is multiplied on the right, so it acts about the transform's own axes, whereas
  // Translate() moves in world space.
  void Rotate(Vector3 eulerDegrees) { localRotation_ = localRotation_ * Quaternion::Euler(eulerDegrees); }

  Matrix4x4 localMatrix() const { return Matrix4x4::TRS(localPosition(), localRotation_, localScale_); }
  Matrix4x4 localToWorldMatrix() const;
  // Inverted again on each call; keep the result when converting many points.
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
  // Uses the rotation alone, so position and scale have no effect on the result.
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return rotation().inverse() * d; }

  Transform* parent() const { return parent_; }
  Transform* root();
  // Re-parents; keeps the world position, rotation and scale unless worldPositionStays is false.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Direct child by name, or a path "A/B" below this transform.
  Transform* Find(std::string_view name) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* other) const;

 protected:
  // Called after the parent changed (RectTransform recomputes its layout).
  virtual void OnParentChanged() {}

 private:
  friend class GameObject;
  friend class World;
  void AttachTo(Transform* parent, int index);
  void Detach();

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  // Vector order is the sibling order.
  std::vector<Transform*> children_;
};

}  // namespace engine
