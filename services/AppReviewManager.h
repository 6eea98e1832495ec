#pragma once
// Counts the new dolls started and decides when to ask for a store review; runs the review flow.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Routine.h"

class AppReviewManager : public engine::Component {
 public:
  static inline engine::Singleton<AppReviewManager> Instance;

  std::vector<int> checkCounts;  // ascending (content)
  int maxCheckCount = 0;
  int appOpenCount = 0;
  bool isWriteReview = false;

  void Awake() override;
  void Start() override;

  // Counts one new doll; true when the game should ask for a review now.
  bool CheckAppReview();
  // The player accepted: never ask again, and run the review flow.
  void ShowAppReview();

 private:
  engine::Routine RunReviewFlow();
};
