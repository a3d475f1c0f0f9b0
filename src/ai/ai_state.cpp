/*
 * Keeps the computer player's contact and distance tables between areas, and the global `ai`
 * record. Contact rows hold only nonzero counts, sorted by area for binary search. Distance rows
 * come from a breadth-first search over the packed contacts when first read and are cached within
 * a memory bound; rows written by set outlive eviction and later follows.
 */
#include "ai/ai_state.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Rows of distances kept at once: a few megabytes, however many areas.
constexpr size_t kDistanceCellsKept = size_t(1) << 22;

constexpr auto byArea = [](const AreaContacts::Contact& c, int area) { return c.area < area; };

}  // namespace

void AreaContacts::reset(int areas) {
  size_ = areas < 0 ? 0 : areas;
  // Rows are emptied before the resize, which keeps old rows, so no contact outlives a reset.
  for (auto& row : rows_) row.clear();
  rows_.resize(size_t(size_) + 1);
}

int16_t AreaContacts::operator()(int a, int b) const {
  if (!inside(a, b)) return 0;
  const std::vector<Contact>& row = rows_[size_t(a)];
  const auto it = std::lower_bound(row.begin(), row.end(), b, byArea);
  return it != row.end() && it->area == b ? it->count : int16_t(0);
}

void AreaContacts::set(int a, int b, int16_t value) {
  if (!inside(a, b)) return;
  std::vector<Contact>& row = rows_[size_t(a)];
  const auto it = std::lower_bound(row.begin(), row.end(), b, byArea);
  if (it != row.end() && it->area == b) {
    if (value == 0)
      row.erase(it);
    else
      it->count = value;
  } else if (value != 0) {
    // Inserting at the lower bound keeps the row sorted.
    row.insert(it, Contact{b, value});
  }
}

void AreaContacts::bump(int a, int b) {
  if (!inside(a, b)) return;
  std::vector<Contact>& row = rows_[size_t(a)];
  const auto it = std::lower_bound(row.begin(), row.end(), b, byArea);
  if (it == row.end() || it->area != b)
    row.insert(it, Contact{b, 1});
  else if (it->count < std::numeric_limits<int16_t>::max())
    ++it->count;
}

const std::vector<AreaContacts::Contact>& AreaContacts::touching(int a) const {
  static const std::vector<Contact> none;
  return a >= 0 && a <= size_ ? rows_[size_t(a)] : none;
}

void AreaDistances::reset(int areas) {
  size_ = areas < 0 ? 0 : areas;
  areas_ = 0;
  firstWay_.clear();
  ways_.clear();
  rows_.assign(size_t(size_) + 1, {});
  setByHand_.assign(size_t(size_) + 1, 0);
  rowsKept_ = 0;
}

void AreaDistances::follow(const AreaContacts& contacts, int areas) {
  areas_ = std::clamp(areas, 0, std::max(size_, 0));
  // One offset per area plus a closing one at areas_+1, so area a's ways lie between firstWay_[a]
  // and firstWay_[a+1].
  firstWay_.assign(size_t(areas_) + 2, 0);
  ways_.clear();
  for (int a = 1; a <= areas_; ++a) {
    firstWay_[size_t(a)] = int32_t(ways_.size());
    for (const AreaContacts::Contact& c : contacts.touching(a))
      if (c.area >= 1 && c.area <= areas_ && c.count > 0) ways_.push_back(c.area);
  }
  firstWay_[size_t(areas_) + 1] = int32_t(ways_.size());
  // Rows worked out from the old contacts are dropped; hand-set rows stay.
  for (size_t a = 0; a < rows_.size(); ++a)
    if (!setByHand_[a]) rows_[a] = {};
}

// Breadth-first from a over the ways; a way that would reach kNoWay borders
// counts as none, as the sentinel says.
std::vector<int16_t>& AreaDistances::row(int a) const {
  std::vector<int16_t>& r = rows_[size_t(a)];
  if (!r.empty()) return r;
  // With 10000 areas the bound is 4194304 / 10001 = 419 rows. Reaching it drops every computed row
  // except a's own and recounts the hand-set ones.
  if (rowsKept_ >= std::max<size_t>(64, kDistanceCellsKept / (size_t(size_) + 1))) {
    rowsKept_ = 0;
    for (size_t k = 0; k < rows_.size(); ++k) {
      if (setByHand_[k])
        ++rowsKept_;
      else if (int(k) != a)
        rows_[k] = {};
    }
  }
  r.assign(size_t(size_) + 1, 0);
  ++rowsKept_;
  if (a < 1 || a > areas_) return r;
  // Area a stays at kNoWay too, so it reads its shortest way back to itself: if a touches b, r[b]
  // = 1, then r[a] = 2.
  std::fill(r.begin() + 1, r.begin() + areas_ + 1, kNoWay);
  std::vector<int32_t> queue;
  queue.reserve(size_t(areas_));
  const auto visit = [&](int from, int16_t step) {
    for (int32_t w = firstWay_[size_t(from)]; w < firstWay_[size_t(from) + 1]; ++w) {
      const int32_t c = ways_[size_t(w)];
      if (r[size_t(c)] > step) {
        r[size_t(c)] = step;
        queue.push_back(c);
      }
    }
  };
  visit(a, 1);
  for (size_t head = 0; head < queue.size(); ++head) {
    const int32_t b = queue[head];
    const int step = r[size_t(b)] + 1;
    // Distances never reach kNoWay; longer ways count as none.
    if (step >= kNoWay) continue;
    visit(b, int16_t(step));
  }
  return r;
}

int16_t AreaDistances::operator()(int a, int b) const {
  if (!inside(a, b)) return 0;
  const std::vector<int16_t>& kept = rows_[size_t(a)];
  if (!kept.empty()) return kept[size_t(b)];
  if (a < 1 || a > areas_ || b < 1 || b > areas_) return 0;
  return row(a)[size_t(b)];
}

void AreaDistances::set(int a, int b, int16_t value) {
  if (!inside(a, b)) return;
  // The row is worked out first, so its other entries are real distances.
  row(a)[size_t(b)] = value;
  setByHand_[size_t(a)] = 1;
}

// The record is never deleted, so `ai` stays valid for the whole program.
AiState& ai = *std::make_unique<AiState>().release();
