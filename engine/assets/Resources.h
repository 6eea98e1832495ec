#pragma once
// Assets by path without extension under the asset root ("TOOL/soap" -> <root>/TOOL/soap.png).
// A missing asset is null, never a crash. Loaded assets are cached until UnloadUnusedAssets.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"

namespace engine {

class Resources {
 public:
  static void SetRoot(std::string root);
  static const std::string& root();

  // T is Texture2D, Sprite (whole picture, centre pivot), TextAsset (.csv/.txt/.json/.bytes) or AudioClip (.wav).
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path);
  // Every asset of type T directly in the folder, ordered by file name with digit runs compared as numbers.
  template <class T>
  static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder);

  static void UnloadUnusedAssets();
  // Lets go the unpacked pixels of pictures that still equal their files and were not used for
  // idleSeconds (a drawn picture lives in the renderer's surface, a read one in the reader's copy);
  // the next use unpacks them again. Looks at most twice a second.
  static void ReleaseIdlePixels(float idleSeconds = 2.0f);
  static void ClearCache();

  // "9" < "10" < "100"; digit runs compare as numbers, the rest as bytes.
  static bool NaturalLess(std::string_view a, std::string_view b);
};

}  // namespace engine
