// The layout pass: every live layout group and size fitter, run per axis (horizontal first,
// since heights of wrapped text depend on widths): sizes are totalled children first, then
// placed parents first. It runs at the end of a frame in which any layout rectangle, label,
// or layout setting changed, and on demand.
#pragma once

namespace eng {

class LayoutRect;
class LayoutGroup;
class ContentSizeFitter;

class LayoutRebuilder {
 public:
  static void MarkDirty();
  static bool IsDirty();
  // Runs the pass when something changed since the last one.
  static void RebuildIfDirty();
  // Runs the pass now, whatever changed. (The rect names the tree asked about; the whole
  // pass runs so that parents sized by their content follow.)
  static void ForceRebuildLayoutImmediate(LayoutRect* rect = nullptr);
  // How many passes ran (for tests and the benchmark).
  static int RebuildCount();

  static void Register(LayoutGroup* group);
  static void Unregister(LayoutGroup* group);
  static void Register(ContentSizeFitter* fitter);
  static void Unregister(ContentSizeFitter* fitter);
};

}  // namespace eng
