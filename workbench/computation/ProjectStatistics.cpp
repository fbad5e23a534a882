/*
 * Builds the multi-line statistics text for a project: network complexity, order strength and
 * resource factor, then each resource type's strength and constrainedness, each followed by its
 * average.
 */
#include "workbench/computation/ProjectStatistics.h"

#include <cstdarg>
#include <cstdio>

#include "core/Project.h"

namespace {

void AppendFormat(std::string& text, const char* format, ...) {
  char line[128];
  va_list arguments;
  va_start(arguments, format);
  // Each formatted line is cut off at 127 characters to fit the buffer.
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  text += line;
}

}  // namespace

std::string ProjectStatisticsText(const CProject& project) {
  const int K = project.GetNumberOfResources();
  std::string text;
  AppendFormat(text, "Coefficient of network complexity: %f\n", project.GetCoefficientOfNetworkComplexity());
  AppendFormat(text, "Order strength: %f\n\n", project.GetOrderStrength());
  AppendFormat(text, "Resource factor: %f\n", project.GetResourceFactor());
  text += "Resource strengths:\n";
  double strengthSum = 0.0;
  int defined = 0;
  for (int k = 0; k < K; ++k) {
    const double strength = project.GetResourceStrength(k);
    // A strength of -1.0 stands for an infinite one; it is shown as +Infinity and left out of the
    // average.
    if (strength == -1.0) {
      AppendFormat(text, "       - RS %d: +Infinity\n", k + 1);
    } else {
      strengthSum += strength;
      ++defined;
      AppendFormat(text, "       - RS %d: %f\n", k + 1, strength);
    }
  }
  // This averages only over the finite strengths counted in defined.
  AppendFormat(text, "Average resource strength: %f\n", strengthSum / defined);
  text += "Resource constrainedness:\n";
  float constrainednessSum = 0.0f;
  for (int k = 0; k < K; ++k) {
    const double constrainedness = project.GetResourceConstrainedness(k);
    constrainednessSum += constrainedness;
    AppendFormat(text, "       - RC %d: %f\n", k + 1, constrainedness);
  }
  // Unlike the strengths, every type's constrainedness counts toward this average. The text ends
  // without a newline.
  AppendFormat(text, "\nAverage resource constrainedness: %f", constrainednessSum / K);
  return text;
}
