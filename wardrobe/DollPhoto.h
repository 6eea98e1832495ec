#pragma once
// The dressing room's camera button: a photo of the doll as the thumbnail camera sees her, at the
// thumbnail's full resolution, saved as a new picture in the user's pictures folder. A white
// flash, then a notice with the picture and "Saved to Pictures"; a refusal (no folder, a folder
// that takes no files, a full disk) gets a notice that says so, and nothing of the game is touched.
#include <functional>
#include <memory>

#include "engine/app/Photo.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RawImage;
class Text;
class Texture2D;
}  // namespace engine
class DollFraming;

class DollPhoto : public engine::Component {
 public:
  static constexpr int kWidth = 1080;
  static constexpr int kHeight = 1920;
  static constexpr float kNoticeSeconds = 2.5f;

  engine::Ref<DollFraming> framing;             // where the doll stands for the thumbnail
  engine::Ref<engine::CanvasGroup> flash;       // a white sheet over the screen
  engine::Ref<engine::CanvasGroup> notice;      // the card that tells how it went
  engine::Ref<engine::RawImage> noticePicture;  // the photo on the card; hidden after a refusal
  engine::Ref<engine::Text> noticeText;
  // Where the picture goes; the pictures folder unless a test says otherwise.
  std::function<engine::PhotoResult(const engine::Texture2D&)> savePicture = [](const engine::Texture2D& t) {
    return engine::SavePhoto(t);
  };

  void OnClickCamera();
  bool IsTaking() const { return _taking; }
  // The last photo taken, as it was saved.
  const std::shared_ptr<engine::Texture2D>& lastPhoto() const { return _last; }

 private:
  engine::Routine Take();
  std::shared_ptr<engine::Texture2D> Capture();
  void Tell(bool saved, const char* key, const char* fallback);

  bool _taking = false;
  std::shared_ptr<engine::Texture2D> _last;
  engine::Coroutine _routine;
};
