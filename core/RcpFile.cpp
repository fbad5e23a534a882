/*
 * Reads ".rcp" project text into a NetworkData and writes a CProject back in the same layout.
 * ReadNetwork pulls every number through RcpTokens, which turns each token into an int and builds
 * its error message only when a read fails. Whole-network checks are left to FindNetworkFault.
 * ReadRcpText builds the CProject only after both steps pass. Successors are 1-based in the text
 * and 0-based in memory, so the reader subtracts one and the writer adds it back.
 */
#include "core/RcpFile.h"

#include <climits>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/NetworkCheck.h"
#include "core/TextTokens.h"
#include "core/Utilities.h"

namespace {

// The tokens of a project file read as ints, with the line of each in the
// messages. The count of tokens still unread bounds every count the file
// declares, so no array is sized beyond what the text can fill.
class RcpTokens {
 public:
  explicit RcpTokens(std::string_view text) : m_tokens(text) {}

  // ReadNetwork compares each declared count against this before resizing, so a huge n or K fails
  // on the count instead of allocating.
  std::int64_t Remaining() const { return m_tokens.Remaining(); }

  // Reads the next token as an int; `what` () names the number for the
  // message, built only when there is one.
  template <class What>
  bool ReadInt(int& value, std::string& error, What what) {
    std::string_view token;
    if (!m_tokens.Next(token)) {
      error = "the file ends before " + what();
      return false;
    }
    if (!ParseInt(token, value)) {
      error = "line " + std::to_string(m_tokens.Line()) + ": \"" + ShownToken(token) +
              "\" is not an integer in the int range (" + what() + ")";
      return false;
    }
    return true;
  }

 private:
  // An optional sign and decimal digits, within the range of int.
  static bool ParseInt(std::string_view token, int& value) {
    std::size_t i = 0;
    bool negative = false;
    if (token[0] == '+' || token[0] == '-') {
      negative = token[0] == '-';
      i = 1;
    }
    // A lone sign such as "-" has no digits and is rejected here.
    if (i == token.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < token.size(); ++i) {
      if (token[i] < '0' || token[i] > '9') return false;
      magnitude = magnitude * 10 + (token[i] - '0');
      // The cap of INT_MAX + 1 lets "-2147483648" through and stops before the int64 can overflow.
      // "+2147483648" passes this cap but fails the range check below.
      if (magnitude > static_cast<std::int64_t>(INT_MAX) + 1) return false;
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue > INT_MAX || signedValue < INT_MIN) return false;
    value = static_cast<int>(signedValue);
    return true;
  }

  TextTokens m_tokens;
};

// Activities are numbered from 1 in messages.
std::string OfActivity(int i) { return "of activity " + std::to_string(i + 1); }

std::string Truncated(std::int64_t needed, std::int64_t remaining, const std::string& what) {
  return "the file is truncated: " + what + " need at least " + CountOf(needed, "more number", "more numbers") +
         ", only " + std::to_string(remaining) + (remaining == 1 ? " follows" : " follow");
}

// Reads the numbers of the file into `network`; checks the counts on the way.
// A UTF-8 byte-order mark at the very start, which some editors write, is
// passed over.
std::string ReadNetwork(std::string_view text, NetworkData& network) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  RcpTokens tokens(text);
  std::string error;
  // These references make the reads fill the network's own fields directly.
  int& n = network.n;
  int& K = network.K;
  if (!tokens.ReadInt(n, error, [] { return std::string("the number of activities"); }) ||
      !tokens.ReadInt(K, error, [] { return std::string("the number of resource types"); }))
    return error;
  // Any message for n < 2 or K < 0 comes from FindNetworkFault. Returning here also keeps negative
  // counts out of the size arithmetic below.
  if (n < 2 || K < 0) return FindNetworkFault(network);
  // Each activity takes its duration, K requirements and a successor count.
  const std::int64_t needed = static_cast<std::int64_t>(K) + static_cast<std::int64_t>(n) * (K + std::int64_t{2});
  if (needed > tokens.Remaining())
    return Truncated(needed, tokens.Remaining(),
                     CountOf(n, "activity", "activities") + " and " + CountOf(K, "resource type", "resource types"));

  network.availabilities.resize(K);
  for (int k = 0; k < K; ++k)
    if (!tokens.ReadInt(network.availabilities[k], error,
                        [k] { return "the availability of resource type " + std::to_string(k + 1); }))
      return error;
  network.durations.resize(n);
  network.requirements.resize(n);
  network.successorLists.resize(n);
  for (int i = 0; i < n; ++i) {
    if (!tokens.ReadInt(network.durations[i], error, [i] { return "the duration " + OfActivity(i); })) return error;
    std::vector<int>& requirements = network.requirements[i];
    requirements.resize(K);
    for (int k = 0; k < K; ++k)
      if (!tokens.ReadInt(requirements[k], error, [i, k] {
            return "the requirement " + OfActivity(i) + " of resource type " + std::to_string(k + 1);
          }))
        return error;
    int count = 0;
    if (!tokens.ReadInt(count, error, [i] { return "the successor count " + OfActivity(i); })) return error;
    // A negative count is rejected before it can size the successor array.
    if (count < 0)
      return "activity " + std::to_string(i + 1) + " has the negative successor count " + std::to_string(count);
    // For example, with i = 0, n = 3, K = 2 and count = 2, this is 2 + 2 * 4 = 10 numbers: this
    // activity's successors plus the minimum for each later activity.
    const std::int64_t stillNeeded = count + static_cast<std::int64_t>(n - 1 - i) * (K + 2);
    if (stillNeeded > tokens.Remaining())
      return Truncated(
          stillNeeded, tokens.Remaining(),
          "the " + CountOf(count, "successor", "successors") + " " + OfActivity(i) + " and the activities after it");
    std::vector<int>& successors = network.successorLists[i];
    successors.resize(count);
    for (int j = 0; j < count; ++j) {
      int successor = 0;
      if (!tokens.ReadInt(successor, error,
                          [i, j] { return "successor " + std::to_string(j + 1) + " " + OfActivity(i); }))
        return error;
      if (successor < 1 || successor > n)
        return "activity " + std::to_string(i + 1) + " has the successor " + std::to_string(successor) +
               ", outside 1.." + std::to_string(n);
      // Successors are stored 0-based.
      successors[j] = successor - 1;
    }
  }
  // An empty text means the read succeeded.
  return {};
}

}  // namespace

RcpReadResult ReadRcpText(const std::string& text) {
  RcpReadResult result;
  NetworkData network;
  result.error = ReadNetwork(text, network);
  // The whole-network check runs only after the numbers have been read without error.
  if (result.error.empty()) result.error = FindNetworkFault(network);
  if (!result.error.empty()) return result;
  // The network's arrays are moved into the project because the network is not used after this
  // point.
  result.project =
      std::make_unique<CProject>(network.n, network.K, std::move(network.availabilities), std::move(network.durations),
                                 std::move(network.requirements), std::move(network.successorLists));
  return result;
}

std::string WriteRcpText(const CProject& project) {
  const int n = project.GetNumberOfActivities();
  const int K = project.GetNumberOfResources();
  std::string text = std::to_string(n) + " " + std::to_string(K) + "\n";
  // Every number is followed by a space, so each line ends with a blank. The reader accepts this
  // because it splits on whitespace.
  auto put = [&text](int value) {
    text += std::to_string(value);
    text += ' ';
  };
  for (int k = 0; k < K; ++k) put(project.GetAvailability(k));
  text += '\n';
  for (int i = 0; i < n; ++i) {
    put(project.GetDuration(i));
    for (int k = 0; k < K; ++k) put(project.GetResourceRequirement(i, k));
    put(project.GetNumberOfSuccessors(i));
    // Successors are written 1-based, reversing the subtraction the reader makes.
    for (int s : project.GetSuccessors(i)) put(s + 1);
    text += '\n';
  }
  return text;
}
