#pragma once
// The grown-ups' settings, reached from the settings pop-ups through the grown-ups' gate: the
// game's language, music and sound effects apart, and the saved dolls with a deletion of them all
// that asks twice.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine
class IntroCanvas;

class GrownUpsSettings : public engine::Component {
 public:
  struct LanguageButton {
    std::string language;                        // the table's column
    engine::Ref<engine::Text> label;             // lettered with the language's own name
    engine::Ref<engine::GameObject> chosenMark;  // shown on the language in use
  };

  engine::Ref<IntroCanvas> canvas;
  engine::Ref<engine::GameObject> settingsPannel;
  engine::Ref<engine::GameObject> settingsBox;
  std::vector<LanguageButton> languageButtons;
  engine::Ref<engine::Image> musicIcon;
  engine::Ref<engine::Image> effectsIcon;
  std::shared_ptr<engine::Sprite> musicOnImg, musicOffImg, effectsOnImg, effectsOffImg;
  engine::Ref<engine::Text> dollCountText;
  engine::Ref<engine::Button> deleteAllButton;
  // The two questions before every doll goes.
  engine::Ref<engine::GameObject> confirmPannel;
  engine::Ref<engine::GameObject> confirmBox;
  engine::Ref<engine::Text> confirmText;
  // The saved dolls, bound by the scene to the slot store.
  std::function<int()> countDolls;
  std::function<bool()> deleteAllDolls;

  // The settings pop-up's grown-ups button: the pop-up closes, the gate asks, the settings open.
  void OnClickGrownUps();
  void Open();
  void OnClickClose();
  void OnClickLanguage(int index);
  void OnClickMusic();
  void OnClickEffects();
  // Asks once, then again; the second yes deletes.
  void OnClickDeleteAll();
  void OnClickConfirmYes();
  void OnClickConfirmNo();

  bool IsOpen() const;
  // 0 no question on show, 1 the first, 2 the second.
  int confirmStep() const { return _confirmStep; }

 private:
  void Refresh();
  void Ask(int step);

  int _confirmStep = 0;
};
