#pragma once
// The branch record cdsParamPlaneja (PARAMPLANEJA, one row per branch): its
// life cycle on the screen (open, before edit/insert, before post, state
// change of dtsParamPlaneja) and its save with the copy to the branches
// that use it as their default branch.
namespace pp {

class TfrmParamPla;

class RegistroFilial {
 public:
  explicit RegistroFilial(TfrmParamPla& form);

  // --- what the shell runs
  // Runs on every state change of the branch record: the consumption
  // defaults' lookups and the tabs follow it.
  void dtsParamPlanejaStateChange();

  // --- the record's own handlers

 private:
  TfrmParamPla& f;
};

}  // namespace pp
