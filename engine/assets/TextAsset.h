#pragma once
#include <string>

namespace engine {

class TextAsset {
 public:
  std::string name;
  std::string text;  // the file's bytes
};

}  // namespace engine
